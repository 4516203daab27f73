#pragma once

#include "CommonCore/Juggler/IPauseHandler.h"
#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Player/Controllers/Tournament/TournamentKinds.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The bot tournaments: one object per supported kind of the library, at most
// one current, ticked on the server clock every 60th frame.
class TournamentsController : public SliceSubcontroller<TournamentsSaveData, &PlayerData::tournaments>,
                              public Core::IUpdateHandler,
                              public Core::IPauseHandler {
public:
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;
    static const std::vector<TournamentKind>& SupportedTournamentTypes();

    ~TournamentsController() override;

    void ReloadData(PlayerData* newData) override;
    void Init() override;
    void Clear() override;
    void Dispose() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    bool HasActiveTournament() const { return _current != nullptr; }
    // None while no tournament runs or waits.
    Tournament* CurrentTournament() const { return _current; }
    template <typename T>
    T* GetCurrentTournamentTyped(bool logError) const
    {
        if (auto* typed = dynamic_cast<T*>(_current))
            return typed;
        if (logError)
            LogNotCurrent(T::TYPE_NAME_FOR_LOG);
        return nullptr;
    }
    Tournament* GetTournamentByType(TournamentKind type, bool logError) const;
    HiverTournament* GetHiverTournament(bool logError) const;
    int CurrentServerTime() const { return Tournament::ServerTime(); }
    Engine::Event<ITournament&>& OnTournamentActivated() { return _onTournamentActivated; }
    // Every tournament object, in creation order.
    const std::vector<std::unique_ptr<Tournament>>& Tournaments() const { return _tournaments; }
    // The tournaments' chains ask a player without a nickname once a session:
    // every chain ends with all windows closed, which starts the next chain.
    bool NicknameAsked = false;

private:
    static void LogNotCurrent(const char* className);
    void TryCreateSupportedTournamentsFromLibrary();
    void PrepareCurrentTournamentForActivation();
    void OnTournamentStateChanged(ITournament& tournament, TournamentState state);
    void Detach();
    void StopTimer();

    std::vector<std::unique_ptr<Tournament>> _tournaments;
    Tournament* _current = nullptr;
    // The tournament the two handlers below are on.
    Tournament* _attached = nullptr;
    Engine::Event<ITournament&> _onTournamentActivated;
    Engine::EventHandle _stateHandle = 0;
    Engine::EventHandle _dataHandle = 0;
    // Bumped on every preparation, so a late package answer of an earlier one is dropped.
    int _preparation = 0;
    int _skipFrameCount = 0;
    bool _isTimerActive = false;
    bool _updatedAfterSessionStart = false;
};

} // namespace Norvellan::Game

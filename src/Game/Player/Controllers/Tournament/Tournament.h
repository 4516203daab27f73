#pragma once

#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Player/Controllers/Tournament/ITournament.h"
#include "Game/Player/Controllers/Tournament/TournamentContestants.h"
#include "Helpers/NVExtension.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

struct BotSaveData;
struct TournamentData;
struct TournamentsSaveData;

// The state of the current or last iteration, mirrored into the save's
// TournamentData by Tournament::WriteToSave.
struct TournamentLocalPlayerData {
    TournamentState State = TournamentState::Empty;
    int Id = 0;
    TournamentKind Type = TournamentKind::Invalid;
    int StartStamp = 0;
    int UserPoints = 0;
    std::vector<std::unique_ptr<TournamentBotContestant>> Bots;
    int StartLevel = 0;
    int FinishLevel = 0;
    int FinishPlace = 0;
    bool IsOneOff = false;
    // Looked up by PostLoad.
    TournamentsLibItem* LibItem = nullptr;

    // A library item, an id, and every bot's library item.
    bool IsValid() const;
    void PostLoad();
    // 1 + the bots shown above the player: a tie ranks the player ahead.
    int UserPosition() const;
    // The drops of FinishPlace; none outside places 1 to 10.
    const std::vector<DropData>* UserReward() const;
    // Highest shown points first.
    void SortBots();
};

// The base of the bee and race tournaments: runs iterations on the library's
// time grid, switches states, ticks the bots and keeps one save record.
// Every time is whole seconds of server time; 0 means none is known and makes
// every timed operation do nothing.
class Tournament : public ITournament {
public:
    using UpdateHandler = std::function<void(int timeLeft)>;

    ~Tournament() override;
    Tournament(const Tournament&) = delete;
    Tournament& operator=(const Tournament&) = delete;

    // Where the server time comes from: the ping controller unless a test says otherwise.
    static void SetServerTimeSource(std::function<int()> source);
    static int ServerTime();
    // Where the content packages come from: the assets controller unless a test says otherwise.
    static void SetBundleFactorySource(AssetsLoadingHelper::FactorySource source);

    TournamentLocalPlayerData* Data() const override { return _localPlayerData.get(); }
    // The library's name of the tournament, which titles its windows; empty without its record.
    std::string Title() const;
    AssetsLoadingHelper* AssetManager() const override { return _assetManager.get(); }
    Engine::Event<ITournament&, TournamentState>& OnChangeState() override { return _onChangeState; }
    Engine::Event<>& OnDataChanged() override { return _onDataChanged; }
    bool IsValid() const override;
    bool IsReadyToShow() const override;
    bool IsReadyToShowNoConnection() const override;
    void SwitchToState(TournamentState state) override;
    void Init() override;
    bool TryStartNewIteration(int time) override;
    void Finish() override;
    void Update(int time) override;
    void LogFirstUpdateInSession() override;
    void Abort() override;
    void LoadBundles(std::function<void(bool)> onDone) override;
    void ReloadData(PlayerData* data) override { ReloadTournamentData(data); }
    void Dispose() override;
    void Clear() override;
    void OnApplicationPause(bool) override {}

    TournamentPlayerContestant* PlayerContestant() const { return _playerContestant.get(); }
    bool IsDisposed() const { return _isDisposed; }
    int TimeLeft() const { return _timeLeft; }
    int Duration() const;
    int Cooldown() const;
    int WholeIterationDuration() const { return Duration() + Cooldown(); }
    int StartStamp() const;
    // Wide, then held to an int: a damaged saved start near the limit must not wrap into the past.
    int EndStamp() const { return Helpers::NVExtension::SumToInt32(StartStamp(), Duration()); }
    bool IsTimeExpired() const { return _timeLeft < 1; }
    int BotUpdateInterval() const;
    int BotsUpdateHack() const;
    void SetBotsUpdateHack(int seconds);
    int BotMinUpdateDelta() const;
    int BotMaxUpdateDelta() const;
    std::shared_ptr<Core::IAssetFactory> UiBundleFactory() const;
    std::shared_ptr<Core::IAssetFactory> ArtBundleFactory() const;
    // The player first, then the bots in their stored order.
    std::vector<const ITournamentContestant*> Leaderboard() const;
    // A handler is kept once per owner.
    void AddOnUpdate(const void* owner, UpdateHandler handler);
    void RemoveOnUpdate(const void* owner);
    void GiveReward();
    // The start of the grid iteration that holds the time; 0 before the begin
    // or when the period is not positive.
    static int LastNearestStartStampOfCurrentIteration(int time, const TournamentLibData& data);
    void DebugResetTournament() { Finish(); }

    // The player's points after a won level; 0 changes nothing.
    virtual void TryUpdateUserPoints(int count) = 0;
    virtual void GenerateBots() = 0;
    // The save's record, made when missing; none without player data.
    virtual std::shared_ptr<TournamentData> GetSaveData();
    // Binds the tournament to the player data whose record it keeps.
    virtual void ReloadTournamentData(PlayerData* data);
    virtual std::unique_ptr<TournamentBotContestant> CreateNewBot(const BotSaveData& save) = 0;
    virtual std::unique_ptr<TournamentBotContestant> CreateNewBotById(int id, int index) = 0;

    bool NeedToShowStartWindow = false;
    bool NeedToShowAddPointsOverlay = false;

protected:
    Tournament() = default;

    virtual void TimeUpdater();
    virtual void TournamentTimeOver(int time);
    void WriteToSave();
    void CleanBotsFromSave();
    void UpdateBots(int time);
    void CheckTime(int time);
    // The save record of the player data in hand, made when missing.
    std::shared_ptr<TournamentData> SharedRecord();
    // The shared record, or a new empty one in its place when it is a one-off
    // record of a kind whose newbie run is over and its state is not kept.
    std::shared_ptr<TournamentData> RecordPastNewbie(std::initializer_list<TournamentState> kept);
    TournamentsSaveData* SaveSlice() const;
    void ForceAllShownPoints(int time);
    // The tier lists, names, gold frames and start points of a new field of bots.
    void MakeBots(bool withVeryStrong);
    // Analytics "TOURNAMENT" with the player's points and the bots.
    void LogStatus(const char* status, int step) const;
    static bool NewbieCompleted(TournamentKind kind);

    std::unique_ptr<TournamentLocalPlayerData> _localPlayerData;
    PlayerData* _playerData = nullptr;

private:
    bool LoadFromSave();
    std::unique_ptr<TournamentLocalPlayerData> CreateDefaultData() const;
    void MakeAssetManager();

    std::unique_ptr<TournamentPlayerContestant> _playerContestant;
    std::unique_ptr<AssetsLoadingHelper> _assetManager;
    Engine::Event<ITournament&, TournamentState> _onChangeState;
    Engine::Event<> _onDataChanged;
    std::vector<std::pair<const void*, UpdateHandler>> _onUpdate;
    bool _isDisposed = false;
    int _timeLeft = 0;
    bool _tournamentDataIsNotValid = false;
    // Bad library data is reported once per object, not on every tick.
    bool _periodErrorLogged = false;
    bool _intervalErrorLogged = false;
};

} // namespace Norvellan::Game

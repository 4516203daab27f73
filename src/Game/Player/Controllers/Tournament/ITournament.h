#pragma once

#include "Core/Event.h"
#include "Game/Library/Items/TournamentsLibItem.h"
#include "Game/Player/Data/AvatarData.h"

#include <functional>
#include <string>

namespace Norvellan::Game {

class AssetsLoadingHelper;
class PlayerData;
struct TournamentLocalPlayerData;

enum class TournamentState {
    Empty = 0,
    WaitingForActivation = 1,
    Active = 2,
    TimeOver = 3,
    GivingReward = 4,
    Complete = 5,
    Aborted = 6
};

// The look of a leaderboard entry's frame: Special is the gold one.
enum class FrameType { Normal = 0, Special = 1 };

// One entry of a tournament's leaderboard: the player or a bot.
class ITournamentContestant {
public:
    virtual ~ITournamentContestant() = default;

    virtual int Id() const = 0;
    virtual int Index() const = 0;
    virtual float Points() const = 0;
    virtual int ShownPoints() const = 0;
    virtual std::string Name() const = 0;
    virtual int AvatarId() const = 0;
    virtual EAvatarType AvatarType() const = 0;
    virtual FrameType Frame() const = 0;
    virtual bool IsPlayer() const = 0;
    virtual int FinishPlace() const = 0;
};

// A tournament as the controller, the windows, panels and debug tools use it.
class ITournament {
public:
    using StateHandler = std::function<void(ITournament&, TournamentState)>;

    virtual ~ITournament() = default;

    // None when no iteration data could be made.
    virtual TournamentLocalPlayerData* Data() const = 0;
    virtual TournamentKind Type() const = 0;
    virtual AssetsLoadingHelper* AssetManager() const = 0;
    virtual Engine::Event<ITournament&, TournamentState>& OnChangeState() = 0;
    virtual Engine::Event<>& OnDataChanged() = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsReadyToShow() const = 0;
    virtual bool IsReadyToShowNoConnection() const = 0;
    virtual void SwitchToState(TournamentState state) = 0;
    virtual void Init() = 0;
    virtual bool TryStartNewIteration(int time) = 0;
    virtual void Finish() = 0;
    virtual void Update(int time) = 0;
    virtual void LogFirstUpdateInSession() = 0;
    virtual void Abort() = 0;
    // The callback gets whether every package loaded; an invalid tournament never calls it.
    virtual void LoadBundles(std::function<void(bool)> onDone) = 0;
    virtual void ReloadData(PlayerData* data) = 0;
    virtual void Dispose() = 0;
    virtual void Clear() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

} // namespace Norvellan::Game

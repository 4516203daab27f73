#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Items/TournamentsLibItem.h"

#include <functional>
#include <vector>

namespace Norvellan::Game {

enum class TournamentState {
    Empty = 0,
    WaitingForActivation = 1,
    Active = 2,
    TimeOver = 3,
    GivingReward = 4,
    Complete = 5,
    Aborted = 6
};

// The player's own standing in a tournament.
struct ITournamentLocalPlayerData {
    TournamentState State = TournamentState::Empty;
    int UserPoints = 0;
    std::vector<DropData> UserReward;
};

// A running tournament as the location's window chain sees it. Its rules
// (bots, points, rewards, packages) come with the tournaments; until then
// the members are plain and a tournament has nothing to show.
class Tournament {
public:
    explicit Tournament(TournamentKind type) : _type(type) {}
    virtual ~Tournament() = default;
    Tournament(const Tournament&) = delete;
    Tournament& operator=(const Tournament&) = delete;

    TournamentKind Type() const { return _type; }
    // Ready and the device online.
    virtual bool IsReadyToShow() const;
    virtual void Finish() { LocalPlayerData.State = TournamentState::Complete; }

    // Ready apart from the connection.
    bool Ready = false;
    bool NeedToShowStartWindow = false;
    bool NeedToShowAddPointsOverlay = false;
    ITournamentLocalPlayerData LocalPlayerData;

private:
    TournamentKind _type;
};

// The honey racing tournament: its end is checked on the location.
class HoneyRacingTournament final : public Tournament {
public:
    // How the tournament ended, as its rules would decide it: not yet, won
    // (a finish place under 4) or finished without a win.
    enum class EEnd { None, Win, Finish };

    HoneyRacingTournament() : Tournament(TournamentKind::HoneyRacing) {}

    // A win or a finish opens its window, which calls onDone when closed;
    // otherwise onDone at once.
    void CheckIsTournamentEnded(std::function<void()> onDone);

    EEnd End = EEnd::None;
};

} // namespace Norvellan::Game

#pragma once

#include "CommonCore/Processes/SerialProcess.h"

namespace Norvellan::Game {

// The location chain's hiver tournament windows: its start, its end with
// points, the player's nickname while it has none, and the leaderboard.
class HiverProcess final : public Core::SerialProcess {
public:
    HiverProcess();

    void TryShowHiverTournamentWindow(DoneCallback onDone);
    void TryShowHiverCompleteWindow(DoneCallback onDone);
    void TryShowHiverNicknameWindow(DoneCallback onDone);
    void TryShowHiverLeaderboardWindow(DoneCallback onDone);
};

} // namespace Norvellan::Game

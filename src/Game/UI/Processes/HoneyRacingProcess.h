#pragma once

#include "CommonCore/Processes/SerialProcess.h"

namespace Norvellan::Game {

// The location chain's honey racing windows: the points added in the last
// level (an overlay over its side item), its start, the leaderboard after
// points were added in this chain, its end, and the player's nickname.
class HoneyRacingProcess final : public Core::SerialProcess {
public:
    HoneyRacingProcess();

    void TryShowHoneyRacingAddPointsOverlay(DoneCallback onDone);
    void TryShowHoneyRacingTournamentWindow(DoneCallback onDone);
    void TryShowHoneyRacingLeaderboardWindow(DoneCallback onDone);
    void TryShowHoneyRacingCompleteWindow(DoneCallback onDone);
    void TryShowHoneyRacingNicknameWindow(DoneCallback onDone);

private:
    bool _needShowAfterAdded = false;
};

} // namespace Norvellan::Game

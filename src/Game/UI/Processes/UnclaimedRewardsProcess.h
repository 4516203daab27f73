#pragma once

#include "CommonCore/Processes/SerialProcess.h"

namespace Norvellan::Game {

// The rewards three events hold unclaimed (the jackpot, the three precious
// boxes, the mystery case), one event a step: the reward is credited, shown
// in a drop window with the event's title and text, and the event's
// unclaimed state cleared, so a later chain does not give it again.
class UnclaimedRewardsProcess final : public Core::SerialProcess {
public:
    UnclaimedRewardsProcess();

    // The jackpot's needs no connection; the other two wait for one.
    void TryShowJackpotUnclaimedRewards(DoneCallback onDone);
    void TryShowThreeBoxesUnclaimedRewards(DoneCallback onDone);
    void TryShowMysteryCaseUnclaimedRewards(DoneCallback onDone);
};

} // namespace Norvellan::Game

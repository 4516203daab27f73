#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/StartAndFailBoostsInfo.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonus.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

// What a replay takes from the start-bonus level data and, for playback,
// puts back: the start boosts and the win-streak bonuses the game set before
// the round. The start-bonus level data implements it.
class IStartBonusReplayLevelData {
public:
    virtual ~IStartBonusReplayLevelData() = default;
    virtual std::vector<StartAndFailBoostsInfo>& StartBoostsInfos() = 0;
    // The bonuses are shared with the replays made from the level.
    virtual std::vector<std::shared_ptr<StartBonus>>& WinStreakBonuses() = 0;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/Levels/BoostSpawnAllowanceMark.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartAndFailBoostsInfo.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonus.h"
#include "Engines/Match3/Models/Replays/IStartBonusReplayLevelData.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

// The start bonuses of a round and where their boosters may land. The
// match-3 scene fills the bonuses before the round loads (a replay puts back
// the ones it recorded); the level's optional start bonus block gives the
// spawn restrictions.
class StartBonusLevelMech final : public Match3Core::BaseLevelMech, public IStartBonusReplayLevelData {
public:
    // Appends the block's prohibited cells and allowance marks.
    void Import(Match3Core::IBaseLevelImporter& importer) override;

    std::vector<StartAndFailBoostsInfo>& StartBoostsInfos() override { return startBoostsInfos; }
    std::vector<std::shared_ptr<StartBonus>>& WinStreakBonuses() override { return winStreakBonuses; }
    void AddWinStreakBonus(std::shared_ptr<StartBonus> bonus) { winStreakBonuses.push_back(std::move(bonus)); }

    // The start boosts as bonuses, in list order, each with event type None
    // and the boost's free flag: a colour bomb, a double jet, or a line and
    // then a bomb for BombAndRocket; None yields nothing. Any other type is
    // an engine fault, "invalid start boost: {type}".
    std::vector<std::shared_ptr<StartBonus>> EnumerateSimpleBonuses() const;

    std::vector<Match3Core::GridCell> BoostSpawnProhibitedPoses;
    std::vector<BoostSpawnAllowanceMark> BoostSpawnAllowanceMarks;
    std::vector<StartAndFailBoostsInfo> startBoostsInfos;
    std::vector<std::shared_ptr<StartBonus>> winStreakBonuses;
};

} // namespace Norvellan::Match3

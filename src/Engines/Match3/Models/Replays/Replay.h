#pragma once

#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartAndFailBoostsInfo.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonus.h"
#include "Engines/Match3/Models/Replays/GenColorWeightOverride.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

// The game's replay: the level's place in its library and the tuning values
// the game sets outside the level file, taken from the level data of the
// start-bonus, generator, turn, swap, gravity and jet mechs.
//
// A level without one of these level data is a fault (the level lookup's).
// A level data that only keeps its block's text (PendingLevelMech, which test
// rounds use as a stand-in) contributes nothing: its values stay 0 or empty.
class Replay final : public Match3Core::BaseTypedReplay<Level> {
public:
    int levelId = 0;
    int levelLib = 0;
    std::vector<StartAndFailBoostsInfo> startBoostsInfos;
    // Shared with the level data they came from.
    std::vector<std::shared_ptr<StartBonus>> winStreakStartBonuses;
    std::vector<GenColorWeightOverride> genColorWeightOverrides;
    int turnCountOverride = 0;
    // Milliseconds.
    int swapDuration = 0;
    float gravityMaxVel = 0.0f;
    float gravityAcc = 0.0f;
    int jetFlightDurationCoef1 = 0;
    int jetFlightDurationCoef2 = 0;
    int jetFlightMaxTotalDuration1 = 0;
    int jetFlightMaxTotalDuration2 = 0;

protected:
    void PerformImportDataFromLevel(Level& level) override;
    // levelId and levelLib are not written back.
    void PerformExportDataToLevel(Level& level) const override;
    void PerformClear() override;
    void PerformWriteDebugInfo(std::vector<std::string>& lines) const override;
};

} // namespace Norvellan::Match3

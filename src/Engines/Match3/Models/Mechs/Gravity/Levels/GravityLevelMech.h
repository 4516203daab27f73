#pragma once

#include "Engines/Match3/Models/Replays/IGravityReplayLevelData.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

namespace Norvellan::Match3 {

// Gravity's level data. Level files carry no gravity block, so both values
// stay 0 and the move process's defaults apply; a replay may write them back.
class GravityLevelMech final : public Match3Core::BaseLevelMech, public IGravityReplayLevelData {
public:
    void Import(Match3Core::IBaseLevelImporter& /*importer*/) override {}

    // Cells per ms.
    float MaxVel() const override { return _maxVel; }
    void SetMaxVel(float maxVel) override { _maxVel = maxVel; }
    // Cells per ms squared.
    float Acc() const override { return _acc; }
    void SetAcc(float acc) override { _acc = acc; }

private:
    float _maxVel = 0.0f;
    float _acc = 0.0f;
};

} // namespace Norvellan::Match3

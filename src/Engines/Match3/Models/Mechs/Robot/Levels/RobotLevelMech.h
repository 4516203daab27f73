#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The robot element's level data: the batteries placed at the start and
// one road per robot, in level order.
class RobotLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Battery {
        Match3Core::GridCell Pos;
        std::optional<int> ColorId;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // The most batteries on the active page; below 1 there is no limit.
    int MaxBatteriesOnBoard = 0;
    std::vector<Battery> Batteries;
    // Each in walking order; a robot starts on the first cell.
    std::vector<std::vector<Match3Core::GridCell>> Roads;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Goals/GoalMode.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The level's goals as its goal block (or the older element blocks) give
// them, in block order. Always imported: there is no default.
class GoalLevelMech final : public Match3Core::BaseLevelMech {
public:
    // One goal record.
    struct Goal {
        // 20 (the goal mech) for a round goal, another mech for a special goal.
        int DestMechId = 0;
        // Which object of the destination the goal belongs to; 0 for round goals.
        int DestSubId = 0;
        // The provider's mech id.
        int SrcMechId = 0;
        // The total; ignored for Collect.
        int Count = 0;
        int SubId = 0;
        GoalMode Mode = GoalMode::Count;

        bool operator==(const Goal&) const = default;
    };

    // Appends the goals of the level importer's first goal importer.
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Goals.clear(); }

    std::vector<Goal> Goals;
};

} // namespace Norvellan::Match3

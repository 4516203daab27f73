#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/Levels/Importers/Json/BoostTileGoalMechBlockData.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>
#include <vector>

namespace Norvellan::Match3 {

// The boost tile goal block of one version. The mech has no level data: the
// block only carries goals, which the older versions hand to the goal import
// in place of a goal block.
template <class TData>
class BoostTileGoalMechBlockImporter : public Match3Core::BlockImporter<TData> {
public:
    BoostTileGoalMechBlockImporter() : Match3Core::BlockImporter<TData>(MechId::BOOST_TILE_GOAL) {}

    std::string GetM3SenderTitle() const { return "BoostTileGoalMechBlockImporterV" + std::to_string(TData().Version()); }

protected:
    // One counting goal per entry, in order.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals() const
    {
        const TData* data = this->SourceData();
        if (data == nullptr)
            throw Match3Core::M3Exception(GetM3SenderTitle(), "boost tile goal block has no record");
        std::vector<GoalMechMissingBlockImporter::LegacyGoal> goals;
        goals.reserve(data->goals.size());
        for (const BoostTileGoalBlockRecord::GoalData& goal : data->goals)
            goals.push_back({goal.cnt, goal.m, false});
        return goals;
    }
};

// Versions 38 and 44: their goals stand in for a goal block the level lacks.
template <class TData>
class BoostTileGoalMechLegacyBlockImporter final : public BoostTileGoalMechBlockImporter<TData>,
                                                   public GoalMechMissingBlockImporter::IGoalProvider {
public:
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> EnumerateLegacyGoals() const override
    {
        return this->LegacyGoals();
    }
};

using BoostTileGoalMechBlockImporterV38 = BoostTileGoalMechLegacyBlockImporter<BoostTileGoalMechBlockDataV38>;
using BoostTileGoalMechBlockImporterV44 = BoostTileGoalMechLegacyBlockImporter<BoostTileGoalMechBlockDataV44>;

// Version 55 provides no goals: from then on they come from the goal block.
class BoostTileGoalMechBlockImporterV55 final : public BoostTileGoalMechBlockImporter<BoostTileGoalMechBlockDataV55> {
};

} // namespace Norvellan::Match3

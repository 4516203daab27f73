#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileLegacyGoals.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockDataV44.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockImporter.h"

namespace Norvellan::Match3 {

// The simple tile block's importer for version 44; its colour goals stand in
// for a goal block that the level lacks.
class SimpleTileMechBlockImporterV44 final : public SimpleTileMechBlockImporter<SimpleTileMechBlockDataV44>,
                                            public GoalMechMissingBlockImporter::IGoalProvider {
public:
    SimpleTileMechBlockImporterV44() = default;

    std::vector<GoalMechMissingBlockImporter::LegacyGoal> EnumerateLegacyGoals() const override
    {
        return SimpleTileLegacyGoals(Data());
    }
};

} // namespace Norvellan::Match3

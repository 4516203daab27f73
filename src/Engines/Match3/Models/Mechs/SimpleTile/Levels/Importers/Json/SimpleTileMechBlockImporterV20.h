#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileLegacyGoals.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockImporter.h"

namespace Norvellan::Match3 {

// The simple tile block's importer for version 20; its colour goals stand in
// for a goal block that the level lacks.
class SimpleTileMechBlockImporterV20 final : public SimpleTileMechBlockImporter<SimpleTileMechBlockDataV20>,
                                            public GoalMechMissingBlockImporter::IGoalProvider {
public:
    SimpleTileMechBlockImporterV20() = default;

    std::vector<GoalMechMissingBlockImporter::LegacyGoal> EnumerateLegacyGoals() const override
    {
        return SimpleTileLegacyGoals(Data());
    }
};

} // namespace Norvellan::Match3

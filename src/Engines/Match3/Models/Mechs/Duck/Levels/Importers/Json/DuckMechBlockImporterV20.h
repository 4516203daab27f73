#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Duck/Levels/Importers/Json/DuckMechBlockDataV20.h"

namespace Norvellan::Match3 {

// The duck block of version 20; its goal stands in for a missing goal block.
class DuckMechBlockImporterV20 final : public GuidableTileGoalBlockImporter<DuckMechBlockDataV20> {
public:
    DuckMechBlockImporterV20() : GuidableTileGoalBlockImporter(MechId::DUCK) {}
};

} // namespace Norvellan::Match3

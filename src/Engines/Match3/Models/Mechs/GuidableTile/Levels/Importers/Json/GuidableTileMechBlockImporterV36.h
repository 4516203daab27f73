#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockImporter.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockDataV36.h"

namespace Norvellan::Match3 {

// A guidable element's block of version 36 (its goal stands in for a goal block the level lacks).
class GuidableTileMechBlockImporterV36 final : public GuidableTileGoalBlockImporter<GuidableTileMechBlockDataV36> {
public:
    explicit GuidableTileMechBlockImporterV36(int mechId) : GuidableTileGoalBlockImporter(mechId) {}
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockImporter.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockDataV44.h"

namespace Norvellan::Match3 {

// A guidable element's block of version 44 (its goal stands in for a goal block the level lacks).
class GuidableTileMechBlockImporterV44 final : public GuidableTileGoalBlockImporter<GuidableTileMechBlockDataV44> {
public:
    explicit GuidableTileMechBlockImporterV44(int mechId) : GuidableTileGoalBlockImporter(mechId) {}
};

} // namespace Norvellan::Match3

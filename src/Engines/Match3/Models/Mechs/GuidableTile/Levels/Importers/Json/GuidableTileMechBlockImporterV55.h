#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockImporter.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockDataV55.h"

namespace Norvellan::Match3 {

// A guidable element's block of version 55 (no goal of its own).
class GuidableTileMechBlockImporterV55 final : public GuidableTileBlockImporter<GuidableTileMechBlockDataV55> {
public:
    explicit GuidableTileMechBlockImporterV55(int mechId) : GuidableTileBlockImporter(mechId) {}
};

} // namespace Norvellan::Match3

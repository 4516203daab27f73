#pragma once

#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockDataV55.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockImporter.h"

namespace Norvellan::Match3 {

// The simple tile block's importer for version 55 (no goals of its own).
class SimpleTileMechBlockImporterV55 final : public SimpleTileMechBlockImporter<SimpleTileMechBlockDataV55> {
public:
    SimpleTileMechBlockImporterV55() = default;
};

} // namespace Norvellan::Match3

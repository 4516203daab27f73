#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Key/Levels/Importers/Json/KeyMechBlockDataV31.h"

namespace Norvellan::Match3 {

// The key block of version 31; its goal stands in for a missing goal block.
class KeyMechBlockImporterV31 final : public GuidableTileGoalBlockImporter<KeyMechBlockDataV31> {
public:
    KeyMechBlockImporterV31() : GuidableTileGoalBlockImporter(MechId::KEY) {}
};

} // namespace Norvellan::Match3

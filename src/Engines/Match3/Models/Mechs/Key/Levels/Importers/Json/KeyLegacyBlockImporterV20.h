#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Key/Levels/Importers/Json/KeyLegacyBlockDataV20.h"

namespace Norvellan::Match3 {

// The old "mech:rune" block of version 20, read as the key block.
class KeyLegacyBlockImporterV20 final : public GuidableTileGoalBlockImporter<KeyLegacyBlockDataV20> {
public:
    KeyLegacyBlockImporterV20() : GuidableTileGoalBlockImporter(MechId::KEY) {}
};

} // namespace Norvellan::Match3

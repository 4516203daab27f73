#pragma once

#include "Engines/Match3/Models/Mechs/Coconut/CoconutMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMechDescriptor.h"

namespace Norvellan::Match3 {

// The "coconut" element: in a level with its block of version 84.
class CoconutMechDescriptor final : public LevelledTileMechDescriptor<CoconutTraits> {
public:
    static constexpr int MAX_COCONUT_LEVEL = CoconutTraits::MAX_LEVEL;

    // Null for a version not listed above.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3

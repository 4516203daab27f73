#pragma once

#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMechDescriptor.h"

namespace Norvellan::Match3 {

// The "bobbin" element: in a level with its block of version 79.
class BobbinMechDescriptor final : public LevelledTileMechDescriptor<BobbinTraits> {
public:
    static constexpr int MAX_BOBBIN_LEVEL = BobbinTraits::MAX_LEVEL;

    // Null for any other version.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Jelly/JellyMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMechDescriptor.h"

namespace Norvellan::Match3 {

// The "jelly" element: in a level with its block of version 64.
class JellyMechDescriptor final : public LevelledTileMechDescriptor<JellyTraits> {
public:
    static constexpr int MAX_JELLY_LEVEL = JellyTraits::MAX_LEVEL;

    // Null for any other version.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3

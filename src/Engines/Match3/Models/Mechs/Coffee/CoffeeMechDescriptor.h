#pragma once

#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMechDescriptor.h"

namespace Norvellan::Match3 {

// The "coffee" element: in a level with its block of version 70.
class CoffeeMechDescriptor final : public LevelledTileMechDescriptor<CoffeeTraits> {
public:
    static constexpr int MAX_CUP_LEVEL = CoffeeTraits::MAX_LEVEL;

    // Null for a version not listed above.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3

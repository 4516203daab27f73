/*
 * Makes the flower-pot element's round mech, its level data and the importer for one block
 * version. Each call returns a new object that the caller owns, and nothing is kept here between
 * calls.
 */
#include "Engines/Match3/Models/Mechs/FlowerPot/FlowerPotMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/FlowerPot/FlowerPotMech.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/FlowerPotLevelMech.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/Importers/Json/FlowerPotMechBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> FlowerPotMechDescriptor::CreateMech() const
{
    return std::make_unique<FlowerPotMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> FlowerPotMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<FlowerPotLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> FlowerPotMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The match is exact, so 43 gives null and does not fall back to 42. Versions 37, 42 and 44
    // resolve to aliases wrapped for a goal declared in the block itself; 55 is the bare importer.
    switch (blockVersion) {
    case 37:
        return std::make_unique<FlowerPotMechBlockImporterV37>();
    case 42:
        return std::make_unique<FlowerPotMechBlockImporterV42>();
    case 44:
        return std::make_unique<FlowerPotMechBlockImporterV44>();
    case 55:
        return std::make_unique<FlowerPotMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

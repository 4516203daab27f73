/*
 * Creates the ice-cream mech, its level data and the importer for the block version found in a
 * level. The importer fills the level data, from which the mech later builds its stands.
 */
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMech.h"
#include "Engines/Match3/Models/Mechs/IceCream/Levels/IceCreamLevelMech.h"
#include "Engines/Match3/Models/Mechs/IceCream/Levels/Importers/Json/IceCreamMechBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> IceCreamMechDescriptor::CreateMech() const
{
    return std::make_unique<IceCreamMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> IceCreamMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<IceCreamLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> IceCreamMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Each version has an importer class of its own, so a new version needs both a class and a
    // case here.
    switch (blockVersion) {
    case 49:
        return std::make_unique<IceCreamMechBlockImporterV49>();
    case 55:
        return std::make_unique<IceCreamMechBlockImporterV55>();
    case 82:
        return std::make_unique<IceCreamMechBlockImporterV82>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

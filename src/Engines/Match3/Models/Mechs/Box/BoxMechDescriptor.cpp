/*
 * Creates the box mech and picks the importer that reads its level block, by block version.
 */
#include "Engines/Match3/Models/Mechs/Box/BoxMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/BaseBox/Levels/Importers/Json/BaseBoxBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Box/BoxMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BoxMechDescriptor::CreateMech() const
{
    return std::make_unique<BoxMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> BoxMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions match exactly, with no fallback to a nearer one: 30 gives the V30 importer, while
    // 31 reaches the default and gives null.
    switch (blockVersion) {
    case 20:
        return std::make_unique<BoxMechBlockImporterV20>();
    case 30:
        return std::make_unique<BoxMechBlockImporterV30>();
    case 44:
        return std::make_unique<BoxMechBlockImporterV44>();
    case 55:
        return std::make_unique<BoxMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

/*
 * Creates the objects that lollipop boxes need: the mech that plays them, the level part and the
 * importer that fits a data block's version. Each successful call makes a new object that the
 * caller owns.
 */
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/LollipopBox/Levels/Importers/Json/LollipopBoxMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/Levels/LollipopBoxLevelMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> LollipopBoxMechDescriptor::CreateMech() const
{
    return std::make_unique<LollipopBoxMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> LollipopBoxMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<LollipopBoxLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> LollipopBoxMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions are matched exactly: 54 gets null just as 52 does, with no fallback to a neighbour.
    switch (blockVersion) {
    case 53:
        return std::make_unique<LollipopBoxMechBlockImporterV53>();
    case 55:
        return std::make_unique<LollipopBoxMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

/*
 * Supplies the nesting cat's round mech, its level data and, by block version, its importer. Each
 * successful call returns a new object that the caller owns.
 */
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/NestingCat/Levels/Importers/Json/NestingCatMechBlockImporterV77.h"
#include "Engines/Match3/Models/Mechs/NestingCat/Levels/NestingCatLevelMech.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> NestingCatMechDescriptor::CreateMech() const
{
    return std::make_unique<NestingCatMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> NestingCatMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<NestingCatLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> NestingCatMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The version match is exact, with no fallback to an older layout: 76 and 78 both get null.
    if (blockVersion == 77)
        return std::make_unique<NestingCatMechBlockImporterV77>();
    return nullptr;
}

} // namespace Norvellan::Match3

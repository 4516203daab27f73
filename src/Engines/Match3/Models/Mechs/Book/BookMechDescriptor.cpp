/*
 * Builds the book element's runtime mech, its level data and its block importer, each a fresh
 * object that the caller owns.
 */
#include "Engines/Match3/Models/Mechs/Book/BookMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Book/BookMech.h"
#include "Engines/Match3/Models/Mechs/Book/Levels/BookLevelMech.h"
#include "Engines/Match3/Models/Mechs/Book/Levels/Importers/Json/BookMechBlockImporterV59.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BookMechDescriptor::CreateMech() const
{
    return std::make_unique<BookMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> BookMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<BookLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> BookMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Version 59 gets the importer; 58 or 60 gets null, so the caller must check before using the
    // result.
    return blockVersion == 59 ? std::make_unique<BookMechBlockImporterV59>() : nullptr;
}

} // namespace Norvellan::Match3

/*
 * Creates the TV mech, its level data and the importer that matches the version of a data block.
 */
#include "Engines/Match3/Models/Mechs/Tv/TvMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Tv/Levels/Importers/Json/TvMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Tv/Levels/TvLevelMech.h"
#include "Engines/Match3/Models/Mechs/Tv/TvMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> TvMechDescriptor::CreateMech() const
{
    return std::make_unique<TvMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> TvMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<TvLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> TvMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions are matched exactly, with no fallback to a neighbour: 48 gets its own importer,
    // while 47 ends in the default branch and returns null.
    switch (blockVersion) {
    case 46:
        return std::make_unique<TvMechBlockImporterV46>();
    case 48:
        return std::make_unique<TvMechBlockImporterV48>();
    case 55:
        return std::make_unique<TvMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

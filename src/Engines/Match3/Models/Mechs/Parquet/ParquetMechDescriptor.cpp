/*
 * Builds the parquet mech, its level data and the block importer that matches a stored version.
 * The objects belong to the caller, and the descriptor keeps no link to them.
 */
#include "Engines/Match3/Models/Mechs/Parquet/ParquetMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Parquet/Levels/Importers/Json/ParquetMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Parquet/Levels/ParquetLevelMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/ParquetMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> ParquetMechDescriptor::CreateMech() const
{
    return std::make_unique<ParquetMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> ParquetMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<ParquetLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> ParquetMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 27:
        return std::make_unique<ParquetMechBlockImporterV27>();
    case 44:
        return std::make_unique<ParquetMechBlockImporterV44>();
    case 55:
        return std::make_unique<ParquetMechBlockImporterV55>();
    default:
        // No nearest version is tried: 28, for instance, ends here although 27 has an importer, so
        // a caller has to test the result for null.
        return nullptr;
    }
}

} // namespace Norvellan::Match3

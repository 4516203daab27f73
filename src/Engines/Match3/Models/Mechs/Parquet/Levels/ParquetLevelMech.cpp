/*
 * Copies the starting parquet cells from the level's parquet importer into the level mech,
 * appending to what the list already holds, so order and repeats carry over until Dispose clears
 * it.
 */
#include "Engines/Match3/Models/Mechs/Parquet/Levels/ParquetLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Parquet/Levels/IParquetLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void ParquetLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IParquetLevelMechImporter>(MechId::PARQUET);
    for (const Match3Core::GridCell& cell : blockImporter.EnumerateParquetCells())
        ParquetCells.push_back(cell);
}

} // namespace Norvellan::Match3

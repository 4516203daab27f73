/*
 * Builds the line booster's parts on request: the mech that plays, the level data it loads from,
 * and the block importer that fits a block's version. Each call makes a new object that the caller
 * owns.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/Importers/Json/LineMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/LineLevelMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> LineMechDescriptor::CreateMech() const
{
    return std::make_unique<LineMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> LineMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<LineLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> LineMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions must match exactly: 30 gets null, not the version 20 importer.
    switch (blockVersion) {
    case 20:
        return std::make_unique<LineMechBlockImporterV20>();
    case 50:
        return std::make_unique<LineMechBlockImporterV50>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

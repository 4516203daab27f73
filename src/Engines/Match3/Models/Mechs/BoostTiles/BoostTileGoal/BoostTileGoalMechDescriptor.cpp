/*
 * Builds the goal mech and picks the block importer by block version, so that a block's text
 * reaches the record type written for that version.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/BoostTileGoalMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/BoostTileGoalMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/Levels/Importers/Json/BoostTileGoalMechBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BoostTileGoalMechDescriptor::CreateMech() const
{
    return std::make_unique<BoostTileGoalMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> BoostTileGoalMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 38:
        return std::make_unique<BoostTileGoalMechBlockImporterV38>();
    case 44:
        return std::make_unique<BoostTileGoalMechBlockImporterV44>();
    case 55:
        return std::make_unique<BoostTileGoalMechBlockImporterV55>();
    // Versions match exactly, not as ranges: a block of version 45 gets null, not the version 44
    // importer.
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

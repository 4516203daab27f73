/*
 * Supplies the bomb's parts: the mech, its level data and the importer for a block of level data.
 * Each call builds a new object that the caller owns.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/BombLevelMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/Importers/Json/BombMechBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/Importers/Json/BombMechBlockImporterV50.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BombMechDescriptor::CreateMech() const
{
    return std::make_unique<BombMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> BombMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<BombLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> BombMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 20:
        return std::make_unique<BombMechBlockImporterV20>();
    case 50:
        return std::make_unique<BombMechBlockImporterV50>();
    // Just block versions 20 and 50 have an importer; for another number, say 30, the result is
    // null, which the caller has to check.
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

/*
 * Builds the objects the colour bomb brings to a level: the mech, its level data and the importer
 * for a data block of a given version. Each call makes a new object and hands its ownership to the
 * caller.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/Levels/ColorBombLevelMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/Levels/Importers/Json/ColorBombMechBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/Levels/Importers/Json/ColorBombMechBlockImporterV50.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> ColorBombMechDescriptor::CreateMech() const
{
    return std::make_unique<ColorBombMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> ColorBombMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<ColorBombLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> ColorBombMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 20:
        return std::make_unique<ColorBombMechBlockImporterV20>();
    case 50:
        return std::make_unique<ColorBombMechBlockImporterV50>();
    // Any other version, 30 for example, yields null, so the caller must test the result before
    // use.
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

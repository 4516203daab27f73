/*
 * Builds the objects behind the simple tile element: the mech itself, its level data and, chosen
 * by block version, the importer that reads its block. Each call makes a new object and hands its
 * ownership to the caller; the descriptor keeps no pointer to it.
 */
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockImporterV44.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileMechBlockImporterV55.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/SimpleTileLevelMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> SimpleTileMechDescriptor::CreateMech() const
{
    return std::make_unique<SimpleTileMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> SimpleTileMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<SimpleTileLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> SimpleTileMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The match is exact: version 45 gets null, not the importer for 44, so a new block version
    // needs its own case here.
    switch (blockVersion) {
    case 20:
        return std::make_unique<SimpleTileMechBlockImporterV20>();
    case 44:
        return std::make_unique<SimpleTileMechBlockImporterV44>();
    case 55:
        return std::make_unique<SimpleTileMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

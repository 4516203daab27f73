/*
 * Builds the jet's round mech, its level mech and the importer for its data block, each as a new
 * object that the caller owns.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/Importers/Json/JetMechBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/Importers/Json/JetMechBlockImporterV50.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/JetLevelMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> JetMechDescriptor::CreateMech() const
{
    return std::make_unique<JetMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> JetMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<JetLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> JetMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions are matched exactly: 50 gets its own importer, while 30 gets null rather than the
    // importer for 20, so the caller must handle null.
    switch (blockVersion) {
    case 20:
        return std::make_unique<JetMechBlockImporterV20>();
    case 50:
        return std::make_unique<JetMechBlockImporterV50>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

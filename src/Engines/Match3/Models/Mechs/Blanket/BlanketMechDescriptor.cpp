/*
 * Creates the parts of the blanket element: the mech that plays it, its level data, and the
 * importer for its block, which is chosen by block version.
 */
#include "Engines/Match3/Models/Mechs/Blanket/BlanketMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Blanket/BlanketMech.h"
#include "Engines/Match3/Models/Mechs/Blanket/Levels/BlanketLevelMech.h"
#include "Engines/Match3/Models/Mechs/Blanket/Levels/Importers/Json/BlanketMechBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BlanketMechDescriptor::CreateMech() const
{
    return std::make_unique<BlanketMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> BlanketMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<BlanketLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> BlanketMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 44:
        return std::make_unique<BlanketMechBlockImporterV44>();
    case 55:
        return std::make_unique<BlanketMechBlockImporterV55>();
    // Version 50, say, gives null rather than the nearest importer, so each new block version
    // needs its own case.
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

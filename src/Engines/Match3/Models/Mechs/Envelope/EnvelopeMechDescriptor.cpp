/*
 * Builds the objects the envelope mech needs: the mech for the board, the level mech that holds
 * its loaded data, and the importer for a block of a given version. Each call makes a fresh object
 * and hands its ownership to the caller.
 */
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeMech.h"
#include "Engines/Match3/Models/Mechs/Envelope/Levels/EnvelopeLevelMech.h"
#include "Engines/Match3/Models/Mechs/Envelope/Levels/Importers/Json/EnvelopeMechBlockImporter.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> EnvelopeMechDescriptor::CreateMech() const
{
    return std::make_unique<EnvelopeMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> EnvelopeMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<EnvelopeLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> EnvelopeMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions are matched exactly, with no fallback to a lower one: 44 gives the V44 importer, 45
    // gives null.
    switch (blockVersion) {
    case 39:
        return std::make_unique<EnvelopeMechBlockImporterV39>();
    case 44:
        return std::make_unique<EnvelopeMechBlockImporterV44>();
    case 55:
        return std::make_unique<EnvelopeMechBlockImporterV55>();
    case 73:
        return std::make_unique<EnvelopeMechBlockImporterV73>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

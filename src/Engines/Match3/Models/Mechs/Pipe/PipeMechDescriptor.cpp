/*
 * Makes the pipe mech, its level data and the importer that fits a block's version; each call
 * builds a new object and hands its ownership to the caller.
 */
#include "Engines/Match3/Models/Mechs/Pipe/PipeMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Pipe/Levels/Importers/Json/PipeMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Pipe/Levels/PipeLevelMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/PipeMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> PipeMechDescriptor::CreateMech() const
{
    return std::make_unique<PipeMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> PipeMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<PipeLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> PipeMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Each supported version has its own record type, so the importer template is instantiated per
    // case; version 23, say, falls to the default and gives null, not an exception.
    switch (blockVersion) {
    case 22:
        return std::make_unique<PipeMechBlockImporter<PipeMechBlockDataV22>>();
    case 61:
        return std::make_unique<PipeMechBlockImporter<PipeMechBlockDataV61>>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

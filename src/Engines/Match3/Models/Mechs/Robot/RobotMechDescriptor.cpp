/*
 * Each call builds a new object and hands its sole ownership to the caller; the descriptor keeps
 * no reference to what it made.
 */
#include "Engines/Match3/Models/Mechs/Robot/RobotMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Robot/Levels/Importers/Json/RobotMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Robot/Levels/RobotLevelMech.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> RobotMechDescriptor::CreateMech() const
{
    return std::make_unique<RobotMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> RobotMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<RobotLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> RobotMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Versions match exactly, with no fallback to a nearby one: 44 gives the V44 importer, but 45
    // gives null, so the caller must test the result.
    switch (blockVersion) {
    case 34:
        return std::make_unique<RobotMechBlockImporterV34>();
    case 44:
        return std::make_unique<RobotMechBlockImporterV44>();
    case 55:
        return std::make_unique<RobotMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3

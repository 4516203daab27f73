/*
 * Copies the battery limit, batteries and roads from the level's robot block into plain fields and
 * resets them on disposal; the block is read through an interface, so its version does not matter
 * here.
 */
#include "Engines/Match3/Models/Mechs/Robot/Levels/RobotLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Robot/Levels/IRobotLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void RobotLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IRobotLevelMechImporter>(MechId::ROBOT);
    MaxBatteriesOnBoard = blockImporter.GetMaxOnBoardBatteryCount();
    Batteries = blockImporter.EnumerateBatteries();
    Roads = blockImporter.EnumerateRoads();
}

void RobotLevelMech::Dispose()
{
    MaxBatteriesOnBoard = 0;
    Batteries.clear();
    Roads.clear();
}

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Robot/Levels/RobotLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the robot level data reads from its block importer.
class IRobotLevelMechImporter {
public:
    virtual ~IRobotLevelMechImporter() = default;
    virtual int GetMaxOnBoardBatteryCount() const = 0;
    virtual std::vector<RobotLevelMech::Battery> EnumerateBatteries() const = 0;
    virtual std::vector<std::vector<Match3Core::GridCell>> EnumerateRoads() const = 0;
};

} // namespace Norvellan::Match3

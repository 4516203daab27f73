#pragma once

#include "Engines/Match3/Models/Mechs/DonutBox/Levels/DonutBoxLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the donut box level data reads from its block importer.
class IDonutBoxLevelMechImporter {
public:
    virtual ~IDonutBoxLevelMechImporter() = default;
    virtual std::vector<DonutBoxLevelMech::Box> EnumerateBoxes() const = 0;
    virtual int GetMaxTotalDonutCount() const = 0;
    virtual int GetMaxOnBoardDonutCount() const = 0;
    virtual std::vector<Match3Core::GridCell> EnumerateDonutPoses() const = 0;
};

} // namespace Norvellan::Match3

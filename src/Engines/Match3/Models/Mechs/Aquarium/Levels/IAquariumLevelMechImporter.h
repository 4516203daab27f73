#pragma once

#include "Engines/Match3/Models/Mechs/Aquarium/Levels/AquariumLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the aquarium level data reads from its block importer.
class IAquariumLevelMechImporter {
public:
    virtual ~IAquariumLevelMechImporter() = default;
    virtual int GetMaxOnBoardFishFoodCount() const = 0;
    virtual std::vector<Match3Core::GridCell> EnumerateFishFoodPoses() const = 0;
    virtual std::vector<AquariumLevelMech::Aquarium> EnumerateAquariums() const = 0;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Levels/LevelGoalData.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"

#include <vector>

namespace Norvellan::Match3 {

// The game's level: the imported level data plus its place in a level library.
class Level : public Match3Core::BaseLevel {
public:
    // levelId and levelLib to 0, then the base Clear.
    void Clear() override;

    // The round goals of the goal data (destination: the goal mech), in
    // level order, as the start-level window shows them; special goals are
    // left out. Empty before an import.
    std::vector<LevelGoalData> Goals() const;

    // The level's id in its level library.
    int levelId = 0;
    // 1 for the ordinary levels, 2 for event levels.
    int levelLib = 0;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class Blanket;
class Button;

// The blankets of a snapshot; the cells' blanket and button slots are saved
// with the board cells.
class BlanketMechState final : public Match3Core::BaseMechState {
public:
    struct BlanketState {
        std::vector<Button*> buttons;
        // One slot per button the blanket had at load.
        std::vector<int> buttonLevelsByIdx;
    };
    std::vector<Blanket*> blankets;
    // One per blanket of the level, by idx.
    std::vector<BlanketState> blanketStatesByIdx;
    std::optional<Match3Core::M3CountRelationState> accurateMainGoalProgress;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// A strip's cover: its length, its cells from the head outwards and its rectangle.
struct StripState {
    int length = 0;
    std::vector<BoardCell*> cells;
    Match3Core::GridRect rect;
};

// A strip element's snapshot: the strips still on the board by reference,
// every strip of the level's cover by idx and the level-exact goal count.
template <class TStrip>
class StripMechState final : public Match3Core::BaseMechState {
public:
    std::vector<TStrip*> strips;
    std::vector<StripState> stripStatesByIdx;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3

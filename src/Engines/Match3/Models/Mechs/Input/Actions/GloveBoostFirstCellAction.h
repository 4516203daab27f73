#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/CellPosInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The glove's first chosen cell; kept only so that the replay shows it.
class GloveBoostFirstCellAction final : public CellPosInputAction {
public:
    explicit GloveBoostFirstCellAction(const Match3Core::GridCell& pos = Match3Core::GridCell::ZERO)
        : CellPosInputAction(InputActionId::GLOVE_BOOST_FIRST_CELL, "glove boost first cell at ", pos)
    {
    }
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/CellPosInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// Debug: one strong hit on a cell.
class DbgHitAction final : public CellPosInputAction {
public:
    explicit DbgHitAction(const Match3Core::GridCell& pos = Match3Core::GridCell::ZERO)
        : CellPosInputAction(InputActionId::DBG_HIT, "dbg hit at ", pos)
    {
    }
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/CellPosInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// Debug: a jet takes off from a cell.
class DbgJetAction final : public CellPosInputAction {
public:
    explicit DbgJetAction(const Match3Core::GridCell& startPos = Match3Core::GridCell::ZERO)
        : CellPosInputAction(InputActionId::DBG_JET, "dbg jet start at ", startPos)
    {
    }

    // The jet's start cell (kept in Pos).
    const Match3Core::GridCell& StartPos() const { return Pos; }
};

} // namespace Norvellan::Match3

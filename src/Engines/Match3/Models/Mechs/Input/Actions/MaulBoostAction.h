#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/CellPosInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The maul booster strikes a cell and fires two lines from it.
class MaulBoostAction final : public CellPosInputAction {
public:
    explicit MaulBoostAction(const Match3Core::GridCell& pos = Match3Core::GridCell::ZERO)
        : CellPosInputAction(InputActionId::MAUL_BOOST, "maul boost at ", pos)
    {
    }
};

} // namespace Norvellan::Match3

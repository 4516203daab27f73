/*
 * Binds the hammer's id and text to the single-cell action base, which supplies the text form and
 * the replay reading and writing.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/CellPosInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The hammer booster strikes a cell.
class HammerBoostAction final : public CellPosInputAction {
public:
    explicit HammerBoostAction(const Match3Core::GridCell& pos = Match3Core::GridCell::ZERO)
        : CellPosInputAction(InputActionId::HAMMER_BOOST, "hammer boost at ", pos)
    {
    }
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/CellPosInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// A double tap on a cell: fires the booster lying there.
class BoostTileTriggerAction final : public CellPosInputAction {
public:
    explicit BoostTileTriggerAction(const Match3Core::GridCell& pos = Match3Core::GridCell::ZERO)
        : CellPosInputAction(InputActionId::BOOST_TILE_TRIGGER, "boost trigger at ", pos)
    {
    }
};

} // namespace Norvellan::Match3

#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Combo/Combo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/LineAndBomb/LineAndBombComboProcess.h"

namespace Norvellan::Match3 {

class ILineAndBombComboListener;

// A line tile and a bomb tile, in either order: two crossing bands of lines
// three wide.
class LineAndBombCombo final : public ComboOf<LineAndBombComboProcess> {
public:
    bool TestTileTypesAcceptableForStart(int tile1MechId, int tile2MechId) const override
    {
        return (tile1MechId == MechId::LINE && tile2MechId == MechId::BOMB)
            || (tile1MechId == MechId::BOMB && tile2MechId == MechId::LINE);
    }

    Engine::Observers<ILineAndBombComboListener> listeners;
};

} // namespace Norvellan::Match3

#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Combo/Combo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleLine/DoubleLineComboProcess.h"

namespace Norvellan::Match3 {

class IDoubleLineComboListener;

// Two line tiles: a cross of line waves from the to-cell.
class DoubleLineCombo final : public ComboOf<DoubleLineComboProcess> {
public:
    bool TestTileTypesAcceptableForStart(int tile1MechId, int tile2MechId) const override
    {
        return tile1MechId == MechId::LINE && tile2MechId == MechId::LINE;
    }

    Engine::Observers<IDoubleLineComboListener> listeners;
};

} // namespace Norvellan::Match3

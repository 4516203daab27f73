#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Combo/Combo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/DoubleBombComboProcess.h"

namespace Norvellan::Match3 {

class IDoubleBombComboListener;

// Two bomb tiles: a diamond explosion that grows ring by ring.
class DoubleBombCombo final : public ComboOf<DoubleBombComboProcess> {
public:
    bool TestTileTypesAcceptableForStart(int tile1MechId, int tile2MechId) const override
    {
        return tile1MechId == MechId::BOMB && tile2MechId == MechId::BOMB;
    }

    Engine::Observers<IDoubleBombComboListener> listeners;
};

} // namespace Norvellan::Match3

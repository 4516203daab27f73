/*
 * Accepts a pair only when both tiles carry the colour bomb id, so the order of the two makes no
 * difference, and holds the listeners that its process reaches through the parent combo and
 * notifies.
 */
#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Combo/Combo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/DoubleColorBombComboProcess.h"

namespace Norvellan::Match3 {

class IDoubleColorBombComboListener;

// Two colour bombs: a diamond wave over the whole current page.
class DoubleColorBombCombo final : public ComboOf<DoubleColorBombComboProcess> {
public:
    bool TestTileTypesAcceptableForStart(int tile1MechId, int tile2MechId) const override
    {
        return tile1MechId == MechId::COLOR_BOMB && tile2MechId == MechId::COLOR_BOMB;
    }

    Engine::Observers<IDoubleColorBombComboListener> listeners;
};

} // namespace Norvellan::Match3

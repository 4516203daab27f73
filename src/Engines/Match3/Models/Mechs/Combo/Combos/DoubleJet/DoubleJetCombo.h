#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Combo/Combo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleJet/DoubleJetComboProcess.h"

namespace Norvellan::Match3 {

class IDoubleJetComboListener;

// Two jet tiles: three jets from the to-cell, the first with a square of
// launch hits.
class DoubleJetCombo final : public ComboOf<DoubleJetComboProcess> {
public:
    bool TestTileTypesAcceptableForStart(int tile1MechId, int tile2MechId) const override
    {
        return tile1MechId == MechId::JET && tile2MechId == MechId::JET;
    }

    Engine::Observers<IDoubleJetComboListener> listeners;
};

} // namespace Norvellan::Match3

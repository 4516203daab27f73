#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Combo/Combo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/JetAndBoostTile/JetAndBoostTileComboProcess.h"

namespace Norvellan::Match3 {

class IJetAndBoostTileComboListener;

// A jet with a line or bomb: the jet carries the other booster's effect to
// its target. Its start cells stay open to gravity, gestures and taps while
// the jet flies; only tiles resting in them waits for the end.
class JetAndBoostTileCombo final : public ComboOf<JetAndBoostTileComboProcess> {
public:
    bool TestTileTypesAcceptableForStart(int tile1MechId, int tile2MechId) const override
    {
        return tile1MechId == MechId::JET || tile2MechId == MechId::JET;
    }
    bool BlocksGravityMovingTemporary(BoardCell&, BoardCell&) const override { return false; }
    bool BlocksNearbyPosActionTemporary(BoardCell&, BoardCell&) const override { return false; }
    bool BlocksNearbyPosActionFromCellTemporary(BoardCell&) const override { return false; }
    bool TestBlocksBoostTrigger(BoardCell&) const override { return false; }

    Engine::Observers<IJetAndBoostTileComboListener> listeners;
};

} // namespace Norvellan::Match3

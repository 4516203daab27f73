#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/TileSlotBlockerMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Sculpt/ISculptMechListener.h"
#include "Engines/Match3/Models/Mechs/Sculpt/Sculpt.h"
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMechDescriptor.h"

namespace Norvellan::Match3 {

// Sculptures: a sculpture fills its cell's tile slot; every real hit, a
// match beside it too, takes a level, and a hit at level 1 removes it. Its
// cell stays locked a short while, shorter while the sculpture goal is open.
// A sculpture goal must ask for all of them.
class SculptMech final : public TileSlotBlockerMech<Sculpt, &BoardCellSavedFields::sculpt>,
                         public IWeakHitSenseMech {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Sculpt; }
    void Dispose() override
    {
        TileSlotBlockerMech::Dispose();
        EndListeners(listeners);
    }
    static constexpr int GOAL_PRIORITY = 6;
    static constexpr int MAX_SCULPT_LEVEL = SculptMechDescriptor::MAX_SCULPT_LEVEL;
    static constexpr int SCULPT_VARIATION_COUNT = SculptMechDescriptor::SCULPT_VARIATION_COUNT;
    static constexpr int DESTROY_LOCK_TIME_WHILE_GOAL_OPEN = 350;
    static constexpr int DESTROY_LOCK_TIME = 600;

    SculptMech() : TileSlotBlockerMech(GOAL_PRIORITY, true) {}

    // Draws the open looks, one per sculpture in list order.
    void Load(Match3Core::BaseLevel& level) override;
    // 143 when the sculpture goal does not ask for all of them.
    int TryPostLoad(Match3Core::BaseLevel& level) override;


    bool HasSculptAtCell(const BoardCell& cell) const { return HasElementAtCell(cell); }
    Sculpt* GetSculptAtCell(const BoardCell& cell) const { return GetElementAtCell(cell); }
    const std::vector<Sculpt*>& Sculpts() const { return AllElements(); }
    Goal* MainGoal() const { return TileSlotBlockerMech::MainGoal(); }

    Engine::Observers<ISculptMechListener> listeners;

protected:
    void ReactOnRealHit(BoardCell& cell, Sculpt& sculpt) override;
    void DestroyElement(Sculpt& sculpt) override;
    void OnElementMoved(Sculpt& sculpt) override;
};

} // namespace Norvellan::Match3

#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Bulb/BulbStand.h"
#include "Engines/Match3/Models/Mechs/CellChain/CellChainMech.h"

namespace Norvellan::Match3 {

class IBulbMechListener;

// Bulb stands: every hit on an unlit bulb, weak or strong, lights it, one
// goal step each; a fully lit stand leaves REMOVAL_DELAY later and frees its
// cells together. Bulbs lit by the level count for nothing, and a stand lit
// at the start does not load (132).
class BulbMech final : public CellChainMech<BulbStand, &BoardCellSavedFields::bulbStandSlot> {
public:
    static constexpr int REMOVAL_DELAY = 1700;

    BulbMech();

    void Dispose() override;

    // Out of the list, then its cells freed together.
    void DestroyStand(BulbStand& stand) { DestroyChainAtOnce(stand); }
    bool HasStandAtCell(const BoardCell& cell) const { return FindStandSlotAtCell(cell) != nullptr; }
    BulbStandSlot* FindStandSlotAtCell(const BoardCell& cell) const { return FindLinkAtCell(cell); }
    const std::vector<BulbStand*>& Stands() const { return Chains(); }

    Engine::Observers<IBulbMechListener> listeners;

protected:
    void ReactOnRealLinkHit(BulbStandSlot& slot) override;
    bool WillHaveEffectOnLinkHit(const BulbStandSlot& slot) const override { return !slot.LightIsOn(); }
    bool HoldsPage(const BulbStandSlot& slot) const override { return !slot.LightIsOn(); }
    bool IsOneHitFromGoal(const BulbStandSlot& slot) const override { return !slot.LightIsOn(); }
    // Each unlit bulb whose slot shows, worth one hit.
    void MarkChainRemoval(IJetHitCellMarker& marker, BulbStand& stand) override;
    int LayerLevel(const BulbStandSlot& slot) const override { return slot.LightIsOn() ? 0 : 1; }
    void OnChainRemovedAtOnce(BulbStand& stand) override;
};

} // namespace Norvellan::Match3

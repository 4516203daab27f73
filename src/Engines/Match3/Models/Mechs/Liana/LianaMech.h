#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/CellChain/CellChainMech.h"
#include "Engines/Match3/Models/Mechs/Liana/Liana.h"

namespace Norvellan::Match3 {

class ILianaMechListener;

// Lianas: every hit on a flower, weak or strong, lowers it by one; the first
// flower at 0 completes its liana, one goal step. END_FLOWER_RISE_TIME later
// the liana leaves with its cells locked, and they are freed in a wave out
// from the broken flower, DESTROY_UNLOCK_MIN_DELAY plus DESTROY_WAVE_STEP_TIME
// a flower along the chain. A liana complete at the start, or without
// flowers, does not load (139).
class LianaMech final : public CellChainMech<Liana, &BoardCellSavedFields::lianaFlower> {
public:
    static constexpr int END_FLOWER_RISE_TIME = 900;
    static constexpr int DESTROY_UNLOCK_MIN_DELAY = 500;
    static constexpr int DESTROY_WAVE_STEP_TIME = 70;

    LianaMech();

    void Dispose() override;

    // Out of the list with every cell locked; each cell freed at its moment of the wave.
    void OnLianaDestroy(LianaFlower& targetFlower);
    void OnFlowerDestroyed(LianaFlower& flower);
    void DestroyLiana(Liana& liana) { DestroyChainAtOnce(liana); }
    bool HasLianaAtCell(const BoardCell& cell) const { return FindLianaFlowerAtCell(cell) != nullptr; }
    LianaFlower* FindLianaFlowerAtCell(const BoardCell& cell) const { return FindLinkAtCell(cell); }
    const std::vector<Liana*>& Lianas() const { return Chains(); }

    Engine::Observers<ILianaMechListener> listeners;

protected:
    void ReactOnRealLinkHit(LianaFlower& flower) override;
    bool WillHaveEffectOnLinkHit(const LianaFlower& /*flower*/) const override { return true; }
    bool HoldsPage(const LianaFlower& /*flower*/) const override { return true; }
    bool IsOneHitFromGoal(const LianaFlower& flower) const override { return flower.Level() == 1; }
    // Flowers nearer breaking rank higher, each worth its level in hits; a
    // complete liana is worth nothing.
    void MarkChainRemoval(IJetHitCellMarker& marker, Liana& liana) override;
    int LayerLevel(const LianaFlower& flower) const override { return flower.Level(); }
};

} // namespace Norvellan::Match3

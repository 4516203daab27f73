#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamStand.h"
#include "Engines/Match3/Models/Mechs/SquareObject/SquareObjectMech.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class IIceCreamMechListener;

// Ice-cream stands of 2x2 cells. A strong hit throws out a random filled
// socket's ice cream, a weak one (a match beside the stand) the first of its
// colour; each ice cream is a step of the goal. An emptied stand stays a
// second, inert, then leaves and frees its cells.
class IceCreamMech final : public SquareObjectMech<IceCreamStand>, public IWeakHitSenseMech {
public:
    static constexpr int DELAY_BEFORE_STAND_REMOVAL = 1000;

    void Load(Match3Core::BaseLevel& level) override;
    // INVALID_ICE_CREAM_COLOR for a socket colour the generators do not make.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- ICellTileSlotOccupyMech: the progression throws every ice cream out ----
    void UnoccupyCellTileSlot(BoardCell& targetCell) override;

    // The stands not yet removed, emptied ones too, in level order.
    const std::vector<IceCreamStand*>& Stands() const { return Objects(); }
    bool HasStandAtCell(const BoardCell& cell) const { return At(cell) != nullptr; }

    Engine::Observers<IIceCreamMechListener> listeners;

private:
    void ReactOnRealHit(IceCreamStand& stand, Hit& hit) override { PerformStandReactionOnHit(stand, &hit); }
    bool IsAtItsLastHit(const IceCreamStand& stand) const override { return stand.FilledSocketCount() == 1; }
    int LayerLevel(const IceCreamStand& stand) const override { return stand.FilledSocketCount(); }
    bool IsJetTarget(const IceCreamStand& stand) const override { return stand.HasFilledSlots(); }
    void PerformStandReactionOnHit(IceCreamStand& stand, const Hit* hit);
    void RemoveStand(IceCreamStand& stand);

    std::vector<int> _generatableColorIds;
};

} // namespace Norvellan::Match3

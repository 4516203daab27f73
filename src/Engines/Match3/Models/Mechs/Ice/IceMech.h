#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/TileShieldMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Ice/IIceMechListener.h"
#include "Engines/Match3/Models/Mechs/Ice/IceElement.h"
#include "Engines/Match3/Models/Mechs/Ice/IceMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Kite/IKiteLiftAffectMech.h"

namespace Norvellan::Match3 {

// Ice: a layer that freezes the tile of its cell. Besides shielding the
// tile, it holds it in place: no tile falls into or out of the cell, none
// is fixed there and no kite lifts through it. Broken ice re-checks gravity
// and fixing around the cell and seeks a match there again.
class IceMech final : public TileShieldMech<IceElement, &BoardCellSavedFields::iceElement>,
                      public IGravityRouteAffectMech,
                      public IFixTilesInCellAffectMech,
                      public IKiteLiftAffectMech {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Ice; }
    void Dispose() override
    {
        TileShieldMech::Dispose();
        EndListeners(listeners);
    }
    static constexpr int GOAL_PRIORITY = 5;
    static constexpr int MAX_ELEMENT_LEVEL = IceMechDescriptor::MAX_ELEMENT_LEVEL;

    IceMech() : TileShieldMech(GOAL_PRIORITY) {}

    bool AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType /*routeType*/) override
    {
        return !HasIceAtCell(fromCell) && !HasIceAtCell(toCell);
    }
    bool AllowsGravityRouteFromGenerator(BoardCell& toCell) override { return !HasIceAtCell(toCell); }
    void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) override;
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell,
                                                 RouteLink::MovingType routeType) override;
    bool AllowsFixTilesInCell(BoardCell& targetCell) override { return !HasIceAtCell(targetCell); }
    bool AllowsKiteLifting(BoardCell& fromCell, BoardCell& toCell) override
    {
        return !HasIceAtCell(fromCell) && !HasIceAtCell(toCell);
    }
    bool AllowsKiteLifting(BoardCell& fromCell) override { return !HasIceAtCell(fromCell); }
    // Asked for a cell the ice keeps parquet out of: the hits the ice needs.
    void MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell) override;

    bool HasIceAtCell(const BoardCell& cell) const { return HasElementAtCell(cell); }

    Engine::Observers<IIceMechListener> listeners;

protected:
    void ReactOnRealHit(BoardCell& cell, IceElement& element) override;
    void DestroyElement(IceElement& element) override;
    void OnElementMoved(IceElement& element) override;

private:
    void MarkIceHits(IJetHitCellMarker& marker, BoardCell& cell);
};

} // namespace Norvellan::Match3

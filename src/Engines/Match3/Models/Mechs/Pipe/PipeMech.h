#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingAffectMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/IDirectionHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Kite/IKiteLiftAffectMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/IPipeMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/Joint.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class HiddenCellsMech;
class IPipeMechListener;
class RouteManager;

// Pipes: segments on the edges between cells, walls to gravity, swaps,
// conveyors, spreading and kites. Where segments meet at a node the joint's
// shape decides whether a diagonal through it is open. A strong hit across a
// segment, a robot stepping over it or a page leaving it behind destroys it;
// a weak hit across it stops with its whole wave.
class PipeMech final : public Match3Core::BaseApiMech<MechApi>,
                       public IDirectionHitReactMech,
                       public IGravityRouteAffectMech,
                       public IConveyorMovingAffectMech,
                       public IRobotReactMech,
                       public ISpreadableElementSpawnAffectMech,
                       public INearbyPosActionStableAffectMech,
                       public IHinderingMech,
                       public IKiteLiftAffectMech,
                       public IPipeMech,
                       public ICellLayerReportMech {
public:
    static constexpr int HIT_REACT_ORDER = 0;

    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    // A record of another board area is a fault.
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- Hits ----
    int HitReactOrder() const override { return HIT_REACT_ORDER; }
    // A hit across a segment stops unless a cell beside it is hidden; a weak
    // one stops its wave, a real strong one destroys the segment.
    void ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit) override;

    // ---- Passages ----
    // Portal routes are never blocked.
    bool AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType routeType) override;
    bool AllowsGravityRouteFromGenerator(BoardCell& /*toCell*/) override { return true; }
    // A page left behind: the segments on the cell's edges that have a cell
    // across them go.
    void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) override;
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& /*marker*/, BoardCell& /*fromCell*/,
                                                 BoardCell& /*toCell*/, RouteLink::MovingType /*routeType*/) override
    {
    }
    // Only a segment between two neighbours refuses.
    bool AllowsConveyorMoving(BoardCell& fromCell, BoardCell& toCell) override;
    bool IsReadyToReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override { return true; }
    // A robot stepping over a segment destroys it.
    bool ReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell) override;
    bool AllowsSpreadableElementSpreading(BoardCell& fromCell, BoardCell& toCell) override
    {
        return !HasPipe(Match3Core::GridEdge(fromCell.Pos(), toCell.Pos()));
    }
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        return TestPassageBlockedByPipe(cell1, cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& /*targetCell*/) override { return false; }
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& /*marker*/) override {}
    bool WillDamageHindranceOnStrongCellHit(BoardCell& /*targetCell*/) override { return false; }
    bool AllowsKiteLifting(BoardCell& fromCell, BoardCell& toCell) override
    {
        return !TestPassageBlockedByPipe(fromCell, toCell);
    }
    bool AllowsKiteLifting(BoardCell& /*fromCell*/) override { return true; }

    // ---- IPipeMech ----
    // The routes of the cell's neighbours change with it: a detour around a
    // node may have opened or closed.
    void OnGravityRouteAffected(BoardCell& cell) override;

    // ---- ICellLayerReportMech: the mask of the cell's edges holding
    // segments, 1 top, 2 left, 4 right, 8 bottom ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    // Orthogonal neighbours: a segment between them. Diagonal ones: a segment
    // at their shared node, and no open detour or a joint that cuts this
    // diagonal. Any other pair: never.
    bool TestPassageBlockedByPipe(const BoardCell& cell1, const BoardCell& cell2) const;
    bool HasPipe(const Match3Core::GridEdge& edge) const;
    // The present segments, in level order.
    const std::vector<Match3Core::GridEdge>& PipeEdges() const { return _pipeEdges; }
    // Null for a node outside the board area.
    const Joint* JointAt(const Match3Core::GridNode& node) const;

    Engine::Event<Match3Core::GridEdge> PipeDestroyed;
    Engine::Observers<IPipeMechListener> listeners;

private:
    void AddPipe(const Match3Core::GridEdge& edge);
    void DestroyPipe(const Match3Core::GridEdge& edge, BoardCell& adjCell1, BoardCell& adjCell2);
    Joint* MutableJointAt(const Match3Core::GridNode& node);
    bool TestHopOpen(const Match3Core::GridCell& from, const Match3Core::GridCell& to) const;
    bool IsHiddenCell(const BoardCell& cell) const;

    Match3Core::GridRect _area;
    std::vector<Match3Core::GridEdge> _pipeEdges;
    // By the board area's edge index.
    std::vector<bool> _edgeHasPipe;
    // By node, in the order of the board area's nodes.
    std::vector<Joint> _joints;
    bool _gravityRouteRedispatchInProgress = false;
    std::vector<HiddenCellsMech*> _hiddenCellsMechs;
    const RouteManager* _routeManager = nullptr;
};

} // namespace Norvellan::Match3

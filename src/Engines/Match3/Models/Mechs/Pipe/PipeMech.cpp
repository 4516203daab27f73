/*
 * Keeps the pipe segments in three forms that have to agree: a list in level order, a flag for
 * each edge index and a joint at each grid node. AddPipe and DestroyPipe change all three
 * together, and LoadState brings them back from one record. Gravity, kites and nearby actions ask
 * TestPassageBlockedByPipe, which also judges diagonals, while conveyors, robots and direction
 * hits look at the single edge between two neighbours. Each destruction informs the listeners and
 * then reports the surrounding cells as route-affected, since a lost segment can open diagonals
 * too.
 */
#include "Engines/Match3/Models/Mechs/Pipe/PipeMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteManager.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hollow/HiddenCellsMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/IPipeMechListener.h"
#include "Engines/Match3/Models/Mechs/Pipe/Levels/PipeLevelMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/PipeMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <cstdlib>

namespace Norvellan::Match3 {

namespace {

// The sum is 1 for one step along one axis: (2,3) and (2,4) give 1, a diagonal pair 2, a cell with
// itself 0. Callers test this before they form an edge from two arbitrary cells.
bool AreOrthogonalNeighbours(const Match3Core::GridCell& cell1, const Match3Core::GridCell& cell2)
{
    return std::abs(cell1.row - cell2.row) + std::abs(cell1.col - cell2.col) == 1;
}

// The directions an edge takes from its first node and from its second.
std::pair<int, int> EdgeDirections(const Match3Core::GridEdge& edge)
{
    // A vertical edge leaves its first node downwards, so seen from the second node the same
    // segment goes up.
    if (edge.isVertical)
        return {JointType::DOWN, JointType::UP};
    return {JointType::RIGHT, JointType::LEFT};
}

} // namespace

void PipeMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _area = api->BoardArea();
    const int edgeCount = _area.colCount * (_area.rowCount + 1) + _area.rowCount * (_area.colCount + 1);
    _edgeHasPipe.assign(static_cast<size_t>(std::max(edgeCount, 0)), false);
    // JointAt computes its index from this order, row by row, and AddPipe below needs both the
    // flags and the joints in place.
    for (const Match3Core::GridNode node : _area.Nodes())
        _joints.emplace_back(node);
    for (const Match3Core::GridEdge& edge : level.GetMech<PipeLevelMech>(Id()).PipeEdges)
        AddPipe(edge);
    _hiddenCellsMechs = api->GetMechsOfType<HiddenCellsMech>();
    // Without a gravity mech the pointer stays null, and TestHopOpen judges hops by itself.
    if (auto* gravity = api->FindMech<GravityMech>())
        _routeManager = &gravity->GetRouteManagerForHack();
}

void PipeMech::AddPipe(const Match3Core::GridEdge& edge)
{
    // The importer keeps every edge on the board area.
    if (!_area.HasEdge(edge))
        throw Match3Core::M3Exception(*this, "pipe " + edge.ToString() + " lies outside the board!");
    // A repeated edge must not enter the list twice, or the list would no longer match the one
    // flag per edge.
    if (HasPipe(edge))
        return;
    _pipeEdges.push_back(edge);
    _edgeHasPipe[static_cast<size_t>(_area.IndexOfEdge(edge))] = true;
    const auto [first, second] = EdgeDirections(edge);
    MutableJointAt(edge.Node1())->AddDirection(first);
    MutableJointAt(edge.Node2())->AddDirection(second);
}

void PipeMech::Dispose()
{
    _pipeEdges.clear();
    _edgeHasPipe.clear();
    _joints.clear();
    _routeManager = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> PipeMech::CreateState()
{
    return std::make_unique<PipeMechState>();
}

void PipeMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<PipeMechState>(*this, state);
    typed.pipeEdges = _pipeEdges;
    typed.jointTypes.clear();
    // The pointers lead into the constant JOINT_TYPES table, so they stay valid however long the
    // record is kept.
    for (const Joint& joint : _joints)
        typed.jointTypes.push_back(joint.type);
}

void PipeMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<PipeMechState>(*this, state);
    // Tested before anything is changed, so a refused record leaves the mech as it was.
    if (typed.jointTypes.size() != _joints.size())
        throw Match3Core::M3Exception(*this, "pipe state of another board!");
    _pipeEdges = typed.pipeEdges;
    // The flags are not part of the record; they are rebuilt from the restored list. Listeners
    // hear nothing of the change.
    std::fill(_edgeHasPipe.begin(), _edgeHasPipe.end(), false);
    for (const Match3Core::GridEdge& edge : _pipeEdges)
        _edgeHasPipe[static_cast<size_t>(_area.IndexOfEdge(edge))] = true;
    for (size_t i = 0; i < _joints.size(); ++i)
        _joints[i].type = typed.jointTypes[i];
}

bool PipeMech::HasPipe(const Match3Core::GridEdge& edge) const
{
    // HasEdge has to come first, since the index is only meaningful for an edge of the area. This
    // lets callers ask about edges beyond the rim, such as the up edge of a node in the top row.
    return _area.HasEdge(edge) && _edgeHasPipe[static_cast<size_t>(_area.IndexOfEdge(edge))];
}

const Joint* PipeMech::JointAt(const Match3Core::GridNode& node) const
{
    if (!_area.HasNode(node))
        return nullptr;
    // Each row holds one node more than it has cells. In an area that starts at (0,0) with 3
    // columns, node (1,2) is joint 1 * 4 + 2 = 6.
    const int index = (node.row - _area.row) * (_area.colCount + 1) + (node.col - _area.col);
    return &_joints[static_cast<size_t>(index)];
}

Joint* PipeMech::MutableJointAt(const Match3Core::GridNode& node)
{
    return const_cast<Joint*>(JointAt(node));
}

bool PipeMech::IsHiddenCell(const BoardCell& cell) const
{
    return std::any_of(_hiddenCellsMechs.begin(), _hiddenCellsMechs.end(),
                       [&](const HiddenCellsMech* mech) { return mech->IsHidden(cell); });
}

void PipeMech::ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit)
{
    if (!AreOrthogonalNeighbours(fromCell.Pos(), toCell.Pos()))
        return;
    const Match3Core::GridEdge edge(fromCell.Pos(), toCell.Pos());
    // A hidden cell beside the segment takes the hit itself.
    if (!HasPipe(edge) || IsHiddenCell(fromCell) || IsHiddenCell(toCell))
        return;
    // Both strengths stop at the segment. A weak hit also ends its wave and leaves the segment
    // whole; a strong one for which IsHypo() holds stops here without changing the board.
    hit.Stop();
    if (hit.Strength() == HitStrength::Weak) {
        hit.StopParentWave();
        return;
    }
    if (!hit.IsHypo())
        DestroyPipe(edge, fromCell, toCell);
}

bool PipeMech::AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType routeType)
{
    return routeType == RouteLink::MovingType::Portal || !TestPassageBlockedByPipe(fromCell, toCell);
}

void PipeMech::RemoveGravityRouteAffectionAtCell(BoardCell& targetCell)
{
    const Match3Core::GridCell pos = targetCell.Pos();
    for (const Match3Core::GridCell other : {pos.UpCell(), pos.LeftCell(), pos.RightCell(), pos.DownCell()}) {
        const Match3Core::GridEdge edge(pos, other);
        if (!HasPipe(edge))
            continue;
        // With no board cell across the edge the segment stays, because DestroyPipe needs the
        // cells on both sides.
        if (BoardCell* otherCell = api->GetBoardCell(other))
            DestroyPipe(edge, targetCell, *otherCell);
    }
}

bool PipeMech::AllowsConveyorMoving(BoardCell& fromCell, BoardCell& toCell)
{
    if (_pipeEdges.empty() || !AreOrthogonalNeighbours(fromCell.Pos(), toCell.Pos()))
        return true;
    return !HasPipe(Match3Core::GridEdge(fromCell.Pos(), toCell.Pos()));
}

bool PipeMech::ReactOnRobotMove(BoardCell& fromCell, BoardCell& toCell)
{
    if (!AreOrthogonalNeighbours(fromCell.Pos(), toCell.Pos()))
        return false;
    const Match3Core::GridEdge edge(fromCell.Pos(), toCell.Pos());
    if (!HasPipe(edge))
        return false;
    DestroyPipe(edge, fromCell, toCell);
    return true;
}

bool PipeMech::TestPassageBlockedByPipe(const BoardCell& cell1, const BoardCell& cell2) const
{
    if (_pipeEdges.empty())
        return false;
    const Match3Core::GridCell p1 = cell1.Pos();
    const Match3Core::GridCell p2 = cell2.Pos();
    if (AreOrthogonalNeighbours(p1, p2))
        return HasPipe(Match3Core::GridEdge(p1, p2));
    if (std::abs(p1.row - p2.row) != 1 || std::abs(p1.col - p2.col) != 1)
        return false;
    // Node (r,c) is the upper-left corner of cell (r,c), so the larger row and column give the
    // shared one: cells (2,3) and (3,2) meet at node (3,3).
    const Match3Core::GridNode node(std::max(p1.row, p2.row), std::max(p1.col, p2.col));
    // With no segment at the node, pipes have no say in this diagonal, even if something else
    // closes it.
    if (!HasPipe(node.UpEdge()) && !HasPipe(node.DownEdge()) && !HasPipe(node.LeftEdge()) &&
        !HasPipe(node.RightEdge()))
        return false;
    // These are the other two cells around the node. A detour through one of them counts only if
    // both of its hops are open.
    const Match3Core::GridCell via1(p1.row, p2.col);
    const Match3Core::GridCell via2(p2.row, p1.col);
    const bool detourOpen =
        (TestHopOpen(p1, via1) && TestHopOpen(via1, p2)) || (TestHopOpen(p1, via2) && TestHopOpen(via2, p2));
    // Here even a lone segment end can block, though its joint type blocks no diagonal: from (0,0)
    // to (1,1) a segment below the node shuts the way through (1,0), and the diagonal closes if
    // the way through (0,1) is shut as well.
    if (!detourOpen)
        return true;
    const JointType& type = *JointAt(node)->type;
    // Row minus column is equal along the primary diagonal: (2,2) and (3,3) both give 0, while
    // (2,3) and (3,2) give -1 and 1. A joint with code 3, down and right, therefore blocks the
    // first pair but not the second.
    const bool primary = p1.row - p1.col == p2.row - p2.col;
    return primary ? type.blocksPrimaryDiagPassage : type.blocksSecondaryDiagPassage;
}

bool PipeMech::TestHopOpen(const Match3Core::GridCell& from, const Match3Core::GridCell& to) const
{
    BoardCell* fromCell = api->GetBoardCell(from);
    BoardCell* toCell = api->GetBoardCell(to);
    if (!fromCell || !toCell)
        return false;
    // In this fallback a hop needs two enabled cells and no segment between them.
    if (!_routeManager)
        return fromCell->IsEnabled() && toCell->IsEnabled() && !HasPipe(Match3Core::GridEdge(from, to));
    return _routeManager->TestRouteAllowed(fromCell, toCell, RouteLink::MovingType::Default);
}

// The edge must hold a segment, as its index is used unchecked; callers ask HasPipe first. List,
// flag and joints are all updated before the first notification, so a listener that queries the
// mech sees the segment gone.
void PipeMech::DestroyPipe(const Match3Core::GridEdge& edge, BoardCell& adjCell1, BoardCell& adjCell2)
{
    // The edge must not refer to an element of this list, which the erase shifts while the edge is
    // still needed below; callers pass a local one.
    std::erase(_pipeEdges, edge);
    _edgeHasPipe[static_cast<size_t>(_area.IndexOfEdge(edge))] = false;
    const auto [first, second] = EdgeDirections(edge);
    Joint& joint1 = *MutableJointAt(edge.Node1());
    Joint& joint2 = *MutableJointAt(edge.Node2());
    joint1.RemoveDirection(first);
    joint2.RemoveDirection(second);
    if (!listeners.Empty()) {
        listeners.Notify(&IPipeMechListener::OnJointChanged, joint1);
        listeners.Notify(&IPipeMechListener::OnJointChanged, joint2);
    }
    PipeDestroyed.Raise(edge);
    listeners.Notify(&IPipeMechListener::OnPipeDestroy, edge);
    // The cells whose straight and diagonal passages through the edge's end
    // nodes may have changed.
    api->OnGravityRouteAffected(adjCell1);
    api->OnGravityRouteAffected(adjCell2);
    for (BoardCell* cell : {&adjCell1, &adjCell2}) {
        // The sides lie along the edge, not across it. For the vertical edge between (2,3) and
        // (2,4) they are (1,3), (3,3), (1,4) and (3,4), which with the two adjoining cells makes
        // the six cells around both end nodes.
        BoardCell* sides[2] = {edge.isVertical ? cell->UpCell : cell->RightCell,
                               edge.isVertical ? cell->DownCell : cell->LeftCell};
        for (BoardCell* side : sides)
            if (side)
                api->OnGravityRouteAffected(*side);
    }
}

void PipeMech::OnGravityRouteAffected(BoardCell& cell)
{
    // The API calls below lead back into this method. The flag ends the spread after one ring of
    // neighbours; without it, adjacent cells would keep reporting each other.
    if (_gravityRouteRedispatchInProgress)
        return;
    _gravityRouteRedispatchInProgress = true;
    for (const Match3Core::GridCell pos : cell.Pos().EnumerateAdjCells())
        if (BoardCell* adjCell = api->GetBoardCell(pos))
            api->OnGravityRouteAffected(*adjCell);
    _gravityRouteRedispatchInProgress = false;
}

void PipeMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    const Match3Core::GridCell pos = cell.Pos();
    // Segments on the top and right edges give 1 + 4 = 5. A shared segment shows up in both cells:
    // as 4 in the left one and as 2 in its right neighbour.
    const int mask = (HasPipe(pos.TopEdge()) ? 1 : 0) | (HasPipe(pos.LeftEdge()) ? 2 : 0) |
                     (HasPipe(pos.RightEdge()) ? 4 : 0) | (HasPipe(pos.BottomEdge()) ? 8 : 0);
    if (mask != 0)
        layers.push_back({Name(), mask});
}

} // namespace Norvellan::Match3

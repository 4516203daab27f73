// The route manager's laying of the routes at a load: the passages, the
// generators, the straight chains and the diagonal links, the last load's
// laying made again where it read the same, and the forced updates kept
// from the last load carried over where the same routes were laid.

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Generator/IGeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteDescription.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteManager.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteUpdateMemo.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Norvellan::Match3 {

using Match3Core::GridCell;
using Match3Core::GridDir;
using MovingType = RouteLink::MovingType;
using Priority = RouteLink::Priority;
using Strength = RouteLink::Strength;

void RouteManager::LoadDefaultCellPassages()
{
    const auto gravityOf = [](const BoardCell* cell) { return cell ? cell->gravityCell : nullptr; };
    for (BoardCell* boardCell : _mech.Api().BoardCells()) {
        GravityCell& cell = *boardCell->gravityCell;
        cell.SetPassageCell(GridDir::LEFT, gravityOf(boardCell->LeftCell));
        cell.SetPassageCell(GridDir::RIGHT, gravityOf(boardCell->RightCell));
        cell.SetPassageCell(GridDir::UP, gravityOf(boardCell->UpCell));
        cell.SetPassageCell(GridDir::DOWN, gravityOf(boardCell->DownCell));
    }
}

void RouteManager::ResolvePassagesByPortals()
{
    if (!_portalMech)
        return;
    MechApi& api = _mech.Api();
    for (const PortalMech::Portal* portal : _portalMech->Portals()) {
        const PortalGatewayLayout& gateway1 = portal->Gateway1Layout;
        const PortalGatewayLayout& gateway2 = portal->Gateway2Layout;
        BoardCell* cell1 = api.GetBoardCell(gateway1.Pos);
        BoardCell* cell2 = api.GetBoardCell(gateway2.Pos);
        // The portal block's importer refuses such levels; this is the last guard.
        if (!cell1 || !cell2)
            throw Match3Core::M3Exception(_mech, "portal gateway is off the board: " + portal->ToString());
        cell1->gravityCell->SetPassageCell(gateway1.Dir, cell2->gravityCell);
        cell2->gravityCell->SetPassageCell(gateway2.Dir, cell1->gravityCell);
    }
    // A cell outside a gate that falls into its edge has no way through the
    // portal: the first move routed there would fault mid-round.
    for (BoardCell* boardCell : api.EnabledBoardCells()) {
        const GravityCell& cell = *boardCell->gravityCell;
        if (cell.outDir == GridDir::ZERO)
            continue;
        const GridCell& pos = boardCell->Pos();
        const PortalMech::Portal* portal = _portalMech->GetPortalOnEdge(pos.GetEdge(cell.outDir));
        if (portal && portal->Gateway1Layout.Pos != pos && portal->Gateway2Layout.Pos != pos)
            throw Match3Core::M3Exception(*_portalMech, "cell " + pos.ToString() + " falls into a gate of "
                                                            + portal->ToString() + " from outside!");
    }
}

bool RouteManager::TrySetGenerator(BoardCell& boardCell, GridDir generatorDir)
{
    if (!TestRouteFromGeneratorAllowed(&boardCell))
        return false;
    GravityCell& cell = *boardCell.gravityCell;
    _links->OnPlanInputsChanged();
    cell.hasGenerator = true;
    cell.generatorDir = generatorDir;
    cell.ClearPrimarySource();
    cell.ClearSecondarySources();
    return true;
}

// Kept by the round: what the last load's laying read and the calls of it
// that had an effect. The calls that had none changed nothing, so making the
// others again, in order, lays what the walk would.
struct RouteManager::LaidRoutesMemo {
    RouteDescription inputs;
    std::vector<LayingStep> steps;
    bool valid = false;
    // This load's, swapped in once laid.
    RouteDescription nextInputs;
    std::vector<LayingStep> nextSteps;
};

void RouteManager::LoadRoutes()
{
    LaidRoutesMemo& memo = _mech.Api().RoundShared<LaidRoutesMemo>();
    const bool described = DescribeLayingInputs(memo.nextInputs);
    const bool kept = described && memo.valid && memo.nextInputs == memo.inputs;
    _layingKept = kept;
    if (kept && !crossCheckKeptLaying) {
        ReplayLaying(memo.steps);
        layingReplayed = true;
        return;
    }
    memo.valid = false;
    memo.nextSteps.clear();
    _layingSteps = described ? &memo.nextSteps : nullptr;
    LayRoutes();
    _layingSteps = nullptr;
    if (kept && memo.nextSteps != memo.steps)
        throw Match3Core::M3Exception(_mech, "the kept route laying differs from the routes laid anew");
    std::swap(memo.inputs, memo.nextInputs);
    std::swap(memo.steps, memo.nextSteps);
    memo.valid = described;
}

bool RouteManager::DescribeLayingInputs(RouteDescription& description) const
{
    description.Clear();
    // Whoever hears the links being made could change what the walk reads.
    if (!_routeTestsAreFixed || _portalMech || _links->ActiveLinks().Count() != 0 || _links->IsChangeHeard())
        return false;
    MechApi& api = _mech.Api();
    const auto& boardCells = api.BoardCells();
    static const std::vector<BoardCell*> NO_CELLS;
    const auto& generators = _generatorMech ? _generatorMech->CellsWithActiveGenerator() : NO_CELLS;
    const auto indexOf = [](const BoardCell* cell) {
        return cell == nullptr ? -1 : cell->gravityCell ? cell->gravityCell->cellIndex : -2;
    };
    // Written through a pointer into room made first, as every cell is described.
    int* out = description.Begin(2 + boardCells.size() * 13 + generators.size() * 2);
    *out++ = static_cast<int>(boardCells.size());
    for (const BoardCell* boardCell : boardCells) {
        const GravityCell* cell = boardCell->gravityCell;
        if (!cell)
            return false;
        const GridDir outDir = cell->outDir;
        *out++ = (boardCell->IsEnabled() ? 1 : 0) | (cell->hasGenerator ? 2 : 0) | (cell->isDestForMoveProcess ? 4 : 0)
            | (boardCell->fixedTile ? 8 : 0) | (cell->HasAnySource() ? 16 : 0);
        *out++ = cell->cellIndex;
        // Not read by the laying, but by the laid routes' description.
        *out++ = cell->enabledIndex;
        *out++ = boardCell->Pos().row;
        *out++ = boardCell->Pos().col;
        for (const GravityCell::Passage& passage : cell->passageCellsByDir())
            *out++ = passage.cell ? passage.cell->cellIndex : -1;
        *out++ = outDir.Id();
        if (outDir == GridDir::ZERO)
            continue;
        // The straight target and the two diagonal ones, as the walk finds them.
        *out++ = indexOf(api.GetBoardCell(boardCell->Pos().GetAdjCell(outDir)));
        const BoardCell* front = boardCell->GetAdjCell(outDir);
        *out++ = front ? indexOf(front->GetAdjCell(outDir.Ccw90Dir())) : -3;
        *out++ = front ? indexOf(front->GetAdjCell(outDir.Cw90Dir())) : -3;
    }
    *out++ = static_cast<int>(generators.size());
    for (const BoardCell* generator : generators) {
        *out++ = indexOf(generator);
        *out++ = ActiveGeneratorDir(*generator).Id();
    }
    description.End(out);
    return true;
}

void RouteManager::ReplayLaying(const std::vector<LayingStep>& steps)
{
    const auto& boardCells = _mech.Api().BoardCells();
    for (const LayingStep& step : steps) {
        BoardCell& dest = *boardCells[static_cast<std::size_t>(step.dest)];
        const bool made = step.source < 0
            ? TrySetGenerator(dest, GridDir::FromId(step.kind))
            : _links->MakeAdmittedLink(*boardCells[static_cast<std::size_t>(step.source)]->gravityCell,
                                       *dest.gravityCell, step.priority, step.strength,
                                       static_cast<MovingType>(step.kind));
        if (!made)
            throw Match3Core::M3Exception(_mech, "a kept route laying step was refused");
    }
}

// Straight chains first, strong before weak; diagonal links only afterwards,
// into cells that still have no primary source.
void RouteManager::LayRoutes()
{
    MechApi& api = _mech.Api();
    static const std::vector<BoardCell*> NO_CELLS;
    const std::vector<BoardCell*>& generatorCells = _generatorMech ? _generatorMech->CellsWithActiveGenerator() : NO_CELLS;
    // Copied: laying routes does not switch generators, but a copy keeps the walk safe.
    const std::vector<BoardCell*> generators(generatorCells.begin(), generatorCells.end());
    for (BoardCell* boardCell : generators) {
        if (!boardCell->gravityCell)
            continue;
        const GridDir dir = ActiveGeneratorDir(*boardCell);
        if (!TrySetGenerator(*boardCell, dir))
            continue;
        if (_layingSteps)
            _layingSteps->push_back({-1, boardCell->gravityCell->cellIndex, dir.Id(), Priority::Primary, Strength::Strong});
        TryPropagatePrimaryLinks(*boardCell->gravityCell, Strength::Strong);
    }
    for (BoardCell* boardCell : api.BoardCells()) {
        GravityCell* cell = boardCell->gravityCell;
        if (cell && !cell->HasAnySource() && IsCanUseCellAsSource(*cell))
            TryPropagatePrimaryLinks(*cell, Strength::Weak);
    }
    for (BoardCell* boardCell : generators)
        if (boardCell->gravityCell && boardCell->gravityCell->hasGenerator)
            TryPropagatePrimaryAndSecondaryLinks(*boardCell->gravityCell, Strength::Strong, 0);
    for (BoardCell* boardCell : api.BoardCells()) {
        GravityCell* cell = boardCell->gravityCell;
        if (cell && !cell->HasAnySource() && IsCanUseCellAsSource(*cell))
            TryPropagatePrimaryAndSecondaryLinks(*cell, Strength::Weak, 0);
    }
}

void RouteManager::TryPropagatePrimaryLinks(GravityCell& source, Strength strength)
{
    // A chain enters each cell once at most. A cell whose straight way out
    // leads through a portal back into itself never takes its link to itself
    // as its source, so it would link to itself again at every step.
    GravityCell* current = &source;
    for (int depth = 0; (current = TryFindAndSetPrimaryDest(*current, strength)) != nullptr;)
        CheckPropagationDepth(++depth);
}

void RouteManager::TryPropagatePrimaryAndSecondaryLinks(GravityCell& source, Strength strength, int depth)
{
    if (source.outDir == GridDir::ZERO)
        return;
    CheckPropagationDepth(depth);
    ++depth;
    if (GravityCell* target = TryFindAndSetPrimaryDest(source, strength)) {
        TryPropagatePrimaryAndSecondaryLinks(*target, strength, depth);
    } else if (GravityCell* dest = source.PrimaryDestCell()) {
        const bool destHasStrongPrimary = dest->PrimarySource && dest->PrimarySource->LinkStrength == Strength::Strong;
        if (strength == Strength::Weak || dest->hasGenerator || destHasStrongPrimary)
            TryPropagatePrimaryAndSecondaryLinks(*dest, strength, depth);
    }
    // For a downward out-direction Ccw90 is RIGHT: down-right before down-left.
    if (GravityCell* target = TryFindAndSetSecondaryDest(source, strength, source.outDir.Ccw90Dir()))
        TryPropagatePrimaryAndSecondaryLinks(*target, strength, depth);
    if (GravityCell* target = TryFindAndSetSecondaryDest(source, strength, source.outDir.Cw90Dir()))
        TryPropagatePrimaryAndSecondaryLinks(*target, strength, depth);
}

BoardCell* RouteManager::FindStraightTarget(const GravityCell& source, MovingType& type) const
{
    type = MovingType::Default;
    if (source.outDir == GridDir::ZERO)
        return nullptr;
    const GridCell& sourcePos = source.boardCell->Pos();
    GridCell targetPos = sourcePos.GetAdjCell(source.outDir);
    if (_portalMech) {
        if (const auto behind = _portalMech->GetPosBehindPortalEdge(sourcePos.GetEdge(source.outDir))) {
            targetPos = *behind;
            type = MovingType::Portal;
        }
    }
    BoardCell* target = _mech.Api().GetBoardCell(targetPos);
    if (!target || !target->IsEnabled() || !target->gravityCell)
        return nullptr;
    return target;
}

GravityCell* RouteManager::TryFindAndSetPrimaryDest(GravityCell& source, Strength strength)
{
    MovingType type = MovingType::Default;
    BoardCell* target = FindStraightTarget(source, type);
    if (!target)
        return nullptr;
    if (!TrySetPrimarySource(*target->gravityCell, source, strength, type))
        return nullptr;
    if (_layingSteps)
        _layingSteps->push_back(
            {source.cellIndex, target->gravityCell->cellIndex, static_cast<int>(type), Priority::Primary, strength});
    return target->gravityCell;
}

GravityCell* RouteManager::TryFindAndSetSecondaryDest(GravityCell& source, Strength strength, GridDir dir)
{
    if (source.outDir == GridDir::ZERO)
        return nullptr;
    BoardCell* front = source.boardCell->GetAdjCell(source.outDir);
    if (!front)
        return nullptr;
    BoardCell* target = front->GetAdjCell(dir);
    if (!target || !target->IsEnabled() || !target->gravityCell)
        return nullptr;
    if (!TrySetSecondarySource(*target->gravityCell, source, strength))
        return nullptr;
    if (_layingSteps)
        _layingSteps->push_back({source.cellIndex, target->gravityCell->cellIndex,
                                 static_cast<int>(MovingType::Default), Priority::Secondary, strength});
    return target->gravityCell;
}

// The route test only asks: a target that takes no link is refused before it,
// as most are once the straight chains are laid.
bool RouteManager::TrySetPrimarySource(GravityCell& target, GravityCell& source, Strength strength, MovingType type)
{
    if (target.HasStrongPrimarySource() || !TestRouteAllowed(source.boardCell, target.boardCell, type))
        return false;
    return _links->TryMakeLink(source, target, Priority::Primary, strength, type);
}

bool RouteManager::TrySetSecondarySource(GravityCell& target, GravityCell& source, Strength strength)
{
    if (target.HasStrongPrimarySource() || !TestRouteAllowed(source.boardCell, target.boardCell, MovingType::Default))
        return false;
    return _links->TryMakeLink(source, target, Priority::Secondary, strength, MovingType::Default);
}

void RouteManager::DescribeLaidRoutes(RouteDescription& description) const
{
    // At most this many numbers a cell: places, flags, four passages, a
    // straight feed and way out, four diagonal feeds and ways out.
    constexpr std::size_t PER_CELL = 7 + 4 + 3 + 1 + 1 + 3 * 4 + 1 + 4;
    static const std::vector<BoardCell*> NO_CELLS;
    const auto& boardCells = _mech.Api().BoardCells();
    const auto& generators = _generatorMech ? _generatorMech->CellsWithActiveGenerator() : NO_CELLS;
    // Written through a pointer into room made first: a load asks it once,
    // for every cell.
    int* out = description.Begin(3 + boardCells.size() * PER_CELL + generators.size());
    const auto indexOf = [](const GravityCell* cell) { return cell ? cell->cellIndex : -1; };
    const auto describeSource = [&out, &indexOf](const RouteLink& link) {
        *out++ = indexOf(link.SourceCell);
        *out++ = static_cast<int>(link.LinkStrength);
        *out++ = static_cast<int>(link.LinkType);
    };
    *out++ = static_cast<int>(boardCells.size());
    *out++ = _routeTestsAreFixed ? 1 : 0;
    for (const BoardCell* boardCell : boardCells) {
        const GravityCell& cell = *boardCell->gravityCell;
        *out++ = boardCell->Pos().row;
        *out++ = boardCell->Pos().col;
        *out++ = boardCell->IsEnabled() ? 1 : 0;
        *out++ = cell.outDir.Id();
        *out++ = cell.hasGenerator ? 1 : 0;
        *out++ = cell.cellIndex;
        // The kept forced updates list the cells they flag by this place,
        // which follows the order of the level's cell list.
        *out++ = cell.enabledIndex;
        for (const GravityCell::Passage& passage : cell.passageCellsByDir())
            *out++ = indexOf(passage.cell);
        if (cell.PrimarySource)
            describeSource(*cell.PrimarySource);
        else
            *out++ = -1;
        *out++ = indexOf(cell.PrimaryDestCell());
        const auto& secondarySources = cell.SecondarySources();
        const auto& secondaryDests = cell.SecondaryDestCells();
        // More than a cell can have: no two loads compare equal then.
        if (secondarySources.size() > 4 || secondaryDests.size() > 4) {
            description.Assign(-1);
            return;
        }
        *out++ = static_cast<int>(secondarySources.size());
        for (const RouteLink* link : secondarySources)
            describeSource(*link);
        *out++ = static_cast<int>(secondaryDests.size());
        for (const GravityCell* dest : secondaryDests)
            *out++ = indexOf(dest);
    }
    *out++ = static_cast<int>(generators.size());
    for (const BoardCell* generator : generators)
        *out++ = generator->gravityCell ? generator->gravityCell->cellIndex : -1;
    description.End(out);
}

void RouteManager::CarryKeptForcedUpdates()
{
    // A laying kept from the last load laid what it laid, on a board whose
    // laid-routes description reads the same besides the links: the routes
    // would be described as the last load's were.
    const bool keptRoutes = _layingKept && _links->lastLaidVersion != 0 && _links->lastLaidRoutes.Size() > 1;
    bool sameRoutes = keptRoutes;
    if (!keptRoutes || crossCheckKeptLaying) {
        DescribeLaidRoutes(_links->laidRoutes);
        sameRoutes = _links->lastLaidVersion != 0 && _links->laidRoutes.Size() > 1
                     && _links->laidRoutes == _links->lastLaidRoutes;
        if (keptRoutes && !sameRoutes)
            throw Match3Core::M3Exception(_mech, "the kept route laying laid routes other than the last load's");
        std::swap(_links->laidRoutes, _links->lastLaidRoutes);
    }
    const std::uint64_t version = _links->PlanInputsVersion();
    for (BoardCell* boardCell : _mech.Api().BoardCells()) {
        RouteUpdateMemo& memo = boardCell->gravityCell->forcedUpdate;
        if (sameRoutes && memo.carriedVersion == _links->lastLaidVersion) {
            memo.version = version;
            ++forcedUpdatesCarried;
        } else {
            memo.version = 0;
        }
        memo.carriedVersion = 0;
    }
    _links->lastLaidVersion = version;
}

} // namespace Norvellan::Match3

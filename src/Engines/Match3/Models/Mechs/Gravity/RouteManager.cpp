#include "Engines/Match3/Models/Mechs/Gravity/RouteManager.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Generator/IGeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechDebugListener.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteDescription.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteUpdateMemo.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <array>

namespace Norvellan::Match3 {

using Match3Core::GridCell;
using Match3Core::GridDir;
using MovingType = RouteLink::MovingType;
using Priority = RouteLink::Priority;
using Strength = RouteLink::Strength;

RouteManager::RouteManager(GravityMech& mech) : _mech(mech), _debugListeners(mech.debugListeners)
{
}

void RouteManager::OnLoad()
{
    MechApi& api = _mech.Api();
    _links = &_mech.Links();
    _routeAffectMechs = api.GetMechsOfType<IGravityRouteAffectMech>();
    // Without such mechs a route test reads only whether its cells are enabled.
    _routeTestsAreFixed = _routeAffectMechs.empty() && api.FindMech<ICellTileSlotOccupyMech>() == nullptr;
    _generatorMech = api.FindMech<IGeneratorMech>();
    _portalMech = api.FindMech<PortalMech>();
    LoadDefaultCellPassages();
}

void RouteManager::OnPostLoad()
{
    ResolvePassagesByPortals();
}

void RouteManager::OnStart()
{
    LoadRoutes();
    _routesAreLoaded = true;
    _links->changeObserver = this;
    CarryKeptForcedUpdates();
}

void RouteManager::DescribeLaidRoutes(RouteDescription& description) const
{
    // At most this many numbers a cell: place, flags, four passages, a
    // straight feed and way out, four diagonal feeds and ways out.
    constexpr std::size_t PER_CELL = 6 + 4 + 3 + 1 + 1 + 3 * 4 + 1 + 4;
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

void RouteManager::Clear()
{
    if (_links) {
        // Cleared as the round is disposed: breaking the links one by one
        // matters only to whoever hears it.
        if (_links->IsChangeHeard())
            _links->BreakAllLinks();
        else
            _links->ReleaseAllLinksWithoutBreaking();
        _links->changeObserver = nullptr;
    }
    _routeAffectMechs.clear();
    _routeTestsAreFixed = false;
    _generatorMech = nullptr;
    _portalMech = nullptr;
    _routesAreLoaded = false;
    _layingKept = false;
    _layingSteps = nullptr;
}

void RouteManager::ResolveRoutesForCell(GravityCell* gravCell)
{
    if (gravCell)
        UpdateRoutesAtCell(*gravCell->boardCell, true, 0);
}

void RouteManager::ResolveRoutesForCell(BoardCell* boardCell)
{
    if (boardCell && _routesAreLoaded && boardCell->gravityCell)
        UpdateRoutesAtCell(*boardCell, true, 0);
}

Strength RouteManager::LinkStrengthOf(const GravityCell& sourceCell)
{
    return GetSourceState(sourceCell) == SourceState::Strong ? Strength::Strong : Strength::Weak;
}

bool RouteManager::IsCanUseCellAsSource(const GravityCell& cell) const
{
    return cell.HasAnySource() || cell.isDestForMoveProcess || cell.boardCell->fixedTile != nullptr;
}

bool RouteManager::IsActiveGeneratorCell(const BoardCell& boardCell) const
{
    if (!_generatorMech)
        return false;
    const auto& cells = _generatorMech->CellsWithActiveGenerator();
    return std::find(cells.begin(), cells.end(), &boardCell) != cells.end();
}

GridDir RouteManager::ActiveGeneratorDir(const BoardCell& boardCell) const
{
    if (!_generatorMech)
        return GridDir::ZERO;
    return _generatorMech->GetActiveGeneratorDir(boardCell.Pos()).value_or(GridDir::ZERO);
}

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
    int* out = description.Begin(2 + boardCells.size() * 12 + generators.size() * 2);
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
    GravityCell* current = &source;
    while ((current = TryFindAndSetPrimaryDest(*current, strength)) != nullptr) {
    }
}

void RouteManager::TryPropagatePrimaryAndSecondaryLinks(GravityCell& source, Strength strength, int depth)
{
    if (source.outDir == GridDir::ZERO)
        return;
    if (depth > MAX_PROPAGATION_DEPTH)
        throw Match3Core::M3Exception("RouteManager", "Infinite route recursion!");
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

bool RouteManager::TestRouteAllowed(BoardCell* fromBoardCell, BoardCell* toBoardCell, MovingType routeType) const
{
    if (!fromBoardCell || !toBoardCell || !fromBoardCell->IsEnabled() || !toBoardCell->IsEnabled())
        return false;
    if (_mech.Api().TestCellTileSlotOccupied(*toBoardCell))
        return false;
    for (IGravityRouteAffectMech* mech : _routeAffectMechs)
        if (!mech->AllowsGravityRoute(*fromBoardCell, *toBoardCell, routeType))
            return false;
    return true;
}

bool RouteManager::TestRouteFromGeneratorAllowed(BoardCell* toBoardCell) const
{
    if (!toBoardCell || !toBoardCell->IsEnabled() || _mech.Api().TestCellTileSlotOccupied(*toBoardCell))
        return false;
    for (IGravityRouteAffectMech* mech : _routeAffectMechs)
        if (!mech->AllowsGravityRouteFromGenerator(*toBoardCell))
            return false;
    return true;
}

// The links a cell's update makes once its sources are gone, in order: the
// straight feed from the first neighbour whose way out leads here; else
// every diagonal feed. tryMake answers whether the link was made. A memo,
// where given, gets the route tests asked and whether a candidate's use
// hung on its tile.
template <class TTryMake>
void RouteManager::ForEachSourceLinkToMake(GravityCell& cell, bool hasGenerator, RoutePlanMemo* memo,
                                           TTryMake&& tryMake) const
{
    if (hasGenerator)
        return;
    BoardCell& boardCell = *cell.boardCell;
    const auto usable = [memo, this](const GravityCell& source) {
        if (memo && !source.HasAnySource())
            memo->dependsOnTiles = true;
        return IsCanUseCellAsSource(source);
    };
    const auto routeAllowed = [memo, this, &boardCell](GravityCell& source, MovingType type) {
        const bool allowed = TestRouteAllowed(source.boardCell, &boardCell, type);
        if (memo)
            memo->Add(source, type, allowed);
        return allowed;
    };
    for (const GravityCell::Passage& passage : cell.passageCellsByDir()) {
        GravityCell* source = passage.cell;
        if (!source || !source->boardCell->IsEnabled() || source->outDir == GridDir::ZERO || !usable(*source))
            continue;
        const GridCell& sourcePos = source->boardCell->Pos();
        MovingType type = MovingType::Default;
        bool leadsHere;
        const auto behind = _portalMech ? _portalMech->GetPosBehindPortalEdge(sourcePos.GetEdge(source->outDir))
                                        : std::nullopt;
        if (behind) {
            leadsHere = *behind == boardCell.Pos();
            type = MovingType::Portal;
        } else {
            leadsHere = source->GetPassageCell(source->outDir) == &cell;
        }
        if (!leadsHere || !routeAllowed(*source, type))
            continue;
        if (tryMake(*source, Priority::Primary, type))
            return;
    }
    for (GravityCell* source : cell.EnumerateDiagonalAdjCells()) {
        if (!source || !source->boardCell->IsEnabled() || source->outDir == GridDir::ZERO || !usable(*source))
            continue;
        const GridCell front = source->boardCell->Pos().GetAdjCell(source->outDir);
        if (!front.IsAdjTo(boardCell.Pos()) || !routeAllowed(*source, MovingType::Default))
            continue;
        tryMake(*source, Priority::Secondary, MovingType::Default);
    }
}

// Whether the links the update would make are the cell's source links as
// they stand, in order. With its sources gone, the cell takes a link unless
// the source is already joined to it the other way; a cell that would feed
// itself is left to the full update.
bool RouteManager::SameSourcesAsPlanned(GravityCell& cell, bool hasGenerator, RoutePlanMemo* memo) const
{
    const auto& secondarySources = cell.SecondarySources();
    std::size_t matched = 0;
    bool same = true;
    bool primaryMatched = false;
    ForEachSourceLinkToMake(cell, hasGenerator, memo, [&](GravityCell& source, Priority priority, MovingType type) {
        const Strength strength = LinkStrengthOf(source);
        if (&source == &cell)
            same = false;
        if (_links->IsConnectedBackBySimilarLink(source, cell, strength))
            return false;
        if (priority == Priority::Primary) {
            const RouteLink* link = cell.PrimarySource;
            same = same && link && link->SourceCell == &source && link->LinkStrength == strength && link->LinkType == type;
            primaryMatched = true;
        } else {
            const RouteLink* link = matched < secondarySources.size() ? secondarySources[matched] : nullptr;
            same = same && link && link->SourceCell == &source && link->LinkStrength == strength
                   && link->LinkType == type;
            ++matched;
        }
        return true;
    });
    return same && matched == secondarySources.size() && primaryMatched == (cell.PrimarySource != nullptr);
}

inline bool RouteManager::KeptPlanHolds(const GravityCell& cell, bool hasGenerator) const
{
    const RoutePlanMemo& memo = cell.routePlan;
    if (memo.version != _links->PlanInputsVersion() || memo.hasGenerator != hasGenerator)
        return false;
    if (_routeTestsAreFixed)
        return true;
    for (std::size_t i = 0; i < memo.testCount; ++i) {
        const RoutePlanMemo::RouteTest& test = memo.tests[i];
        if (TestRouteAllowed(test.source->boardCell, cell.boardCell, test.type) != test.allowed)
            return false;
    }
    return true;
}

bool RouteManager::IsActiveGeneratorCellAsKept(const GravityCell& cell) const
{
    const RoutePlanMemo& memo = cell.routePlan;
    if (memo.version != _links->PlanInputsVersion())
        return IsActiveGeneratorCell(*cell.boardCell);
    if constexpr (CROSS_CHECK_KEPT_PLANS)
        if (IsActiveGeneratorCell(*cell.boardCell) != memo.isActiveGenerator)
            throw Match3Core::M3Exception(_mech, "a generator was switched unheard at " + cell.ToString());
    return memo.isActiveGenerator;
}

inline bool RouteManager::PlanMatchesSources(GravityCell& cell, bool hasGenerator)
{
    if (KeptPlanHolds(cell, hasGenerator)) {
        if constexpr (CROSS_CHECK_KEPT_PLANS)
            if (!SameSourcesAsPlanned(cell, hasGenerator, nullptr))
                throw Match3Core::M3Exception(_mech, "a kept route plan no longer matches the sources at "
                                                         + cell.ToString());
        return true;
    }
    RoutePlanMemo& memo = cell.routePlan;
    memo.testCount = 0;
    memo.dependsOnTiles = false;
    memo.hasGenerator = hasGenerator;
    const bool same = SameSourcesAsPlanned(cell, hasGenerator, &memo);
    memo.version = same && !memo.dependsOnTiles ? _links->PlanInputsVersion() : 0;
    return same;
}

bool RouteManager::MayKeepForcedUpdates() const
{
    return _routeTestsAreFixed && !alwaysRemakeSourceLinks && !alwaysWalkForcedUpdates && _recording == nullptr
           && !_links->IsChangeHeard();
}

bool RouteManager::KeptForcedUpdateHolds(const GravityCell& cell) const
{
    const RouteUpdateMemo& memo = cell.forcedUpdate;
    if (memo.version != _links->PlanInputsVersion())
        return false;
    const auto& diagonalDests = cell.SecondaryDestCells();
    if (diagonalDests.size() != memo.diagonalDestCount)
        return false;
    for (std::size_t i = 0; i < memo.diagonalDestCount; ++i)
        if (diagonalDests[i] != memo.diagonalDests[i])
            return false;
    return true;
}

// What the walk did, step by step: the recheck asked first, then each
// renewal with its stopper requests and the generator's direction read again.
void RouteManager::ReplayForcedUpdate(GravityCell& cell)
{
    ++forcedUpdatesReplayed;
    const bool passMayRide = _mech.MayRideExtraActionsOnRecheck();
    _mech.ScheduleProcessStartChecks();
    const RouteUpdateMemo& memo = cell.forcedUpdate;
    const std::size_t count = memo.renewedCount;
    if (memo.requestsFolded) {
        _mech.ScheduleFoldedStopperChecks(memo, passMayRide);
        for (std::size_t i = 0; i < memo.generatorCount; ++i)
            memo.generators[i]->generatorDir = ActiveGeneratorDir(*memo.generators[i]->boardCell);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        GravityCell& renewed = *memo.renewed[i];
        if (renewed.PrimarySource)
            _links->RenewStraightFeedUnheard(renewed);
        else
            _links->TryRenewSourceLinksInPlace(renewed);
        if (renewed.hasGenerator)
            renewed.generatorDir = ActiveGeneratorDir(*renewed.boardCell);
    }
}

void RouteManager::FoldStopperRequests(RouteUpdateMemo& memo) const
{
    memo.requestsFolded = false;
    memo.stopperRequestCount = 0;
    memo.listedWordCount = 0;
    memo.generatorCount = 0;
    for (std::size_t i = 0; i < memo.renewedCount; ++i) {
        GravityCell& renewed = *memo.renewed[i];
        // The generator flag stands with the version, as the links do.
        if (renewed.hasGenerator)
            memo.generators[memo.generatorCount++] = &renewed;
        if (renewed.PrimarySource) {
            // The source's set and clear, then the cell's set.
            GravityCell& source = *renewed.PrimarySource->SourceCell;
            if (!source.RequestsStopperChecksOf(_mech) || !renewed.RequestsStopperChecksOf(_mech))
                return;
            memo.AddStopperRequest(source, true, true);
            memo.AddStopperRequest(renewed, true, false);
        } else if (!renewed.SecondarySources().empty()) {
            // A diagonal renewal also turns its sources' ways out: replayed one by one.
            return;
        }
    }
    for (std::size_t i = 0; i < memo.stopperRequestCount; ++i) {
        const RouteUpdateMemo::StopperRequest& request = memo.stopperRequests[i];
        if (const int place = request.cell->enabledIndex; place >= 0)
            memo.AddListedPlace(static_cast<std::size_t>(place), request.tryClear);
        else
            memo.hasUnlistedRequest = true;
    }
    memo.requestsFolded = true;
}

void RouteManager::RecordRenewal(GravityCell& cell)
{
    // A plan that hung on tiles is not kept: nor is the walk that used it.
    if (cell.routePlan.version != _links->PlanInputsVersion())
        _recording->isValid = false;
    else
        _recording->AddRenewed(cell);
}

bool RouteManager::UpdateRoutesForcedAtCell(BoardCell& boardCell)
{
    if (!MayKeepForcedUpdates())
        return WalkRoutesAtCell(boardCell, true, 0);
    GravityCell& cell = *boardCell.gravityCell;
    RouteUpdateMemo& memo = cell.forcedUpdate;
    const bool holds = KeptForcedUpdateHolds(cell);
    if (holds && !(CROSS_CHECK_KEPT_PLANS && crossCheckKeptForcedUpdates)) {
        ReplayForcedUpdate(cell);
        return false;
    }
    RouteUpdateMemo recorded;
    recorded.Start();
    const auto& diagonalDests = cell.SecondaryDestCells();
    recorded.diagonalDestCount = std::min(diagonalDests.size(), RouteUpdateMemo::MAX_DIAGONAL_DESTS);
    if (diagonalDests.size() > RouteUpdateMemo::MAX_DIAGONAL_DESTS)
        recorded.isValid = false;
    std::copy_n(diagonalDests.begin(), recorded.diagonalDestCount, recorded.diagonalDests.begin());
    const std::uint64_t version = _links->PlanInputsVersion();
    _recording = &recorded;
    struct StopRecording {
        RouteUpdateMemo*& recording;
        ~StopRecording() { recording = nullptr; }
    } stopRecording{_recording};
    const bool result = WalkRoutesAtCell(boardCell, true, 0);
    const bool keep = recorded.isValid && _links->PlanInputsVersion() == version && !_links->IsChangeHeard();
    if (keep)
        FoldStopperRequests(recorded);
    if (holds && (!keep || !recorded.SameAs(memo)))
        throw Match3Core::M3Exception(_mech, "a kept forced route update no longer matches the walk at "
                                                 + cell.ToString());
    if (keep) {
        memo = recorded;
        memo.version = version;
    } else {
        memo.Forget();
    }
    return result;
}

bool RouteManager::WalkRoutesAtCell(BoardCell& boardCell, bool forceUpdateDestLinks, int depth)
{
    if (depth == 0) {
        _mech.ScheduleProcessStartChecks();
        if (_recording) {
            if (_recording->walkStarted)
                _recording->isValid = false;
            _recording->walkStarted = true;
        }
    }
    if (depth > MAX_UPDATE_DEPTH)
        throw Match3Core::M3Exception("RouteManager", "infinite recursion!");

    GravityCell& cell = *boardCell.gravityCell;
    const bool isActiveGenerator = IsActiveGeneratorCellAsKept(cell);
    cell.routePlan.isActiveGenerator = isActiveGenerator;
    const bool hasGenerator = isActiveGenerator && TestRouteFromGeneratorAllowed(&boardCell);
    // Most updates find the sources the cell already has: then the links stay
    // and only what breaking and making them again does besides is done. The
    // renewal leaves the cell's own links and order as they were.
    const bool renewed =
        !alwaysRemakeSourceLinks && PlanMatchesSources(cell, hasGenerator) && _links->TryRenewSourceLinksInPlace(cell);
    // With its generator flag kept as well, the cell's source state stands:
    // an update that is not forced ends here.
    if (renewed && !forceUpdateDestLinks && cell.hasGenerator == hasGenerator) {
        if (hasGenerator)
            cell.generatorDir = ActiveGeneratorDir(boardCell);
        if (_recording)
            RecordRenewal(cell);
        return true;
    }
    // Only the forced step at the walk's start may go on and stay a replay.
    if (_recording) {
        if (depth == 0 && renewed && cell.hasGenerator == hasGenerator)
            RecordRenewal(cell);
        else
            _recording->isValid = false;
    }

    const SourceState oldState = GetSourceState(cell);
    GravityCell* const oldPrimaryDest = cell.PrimaryDestCell();
    std::array<GravityCell*, 4> oldSecondaryDests{};
    const auto& secondaryDests = cell.SecondaryDestCells();
    for (std::size_t i = 0; i < oldSecondaryDests.size() && i < secondaryDests.size(); ++i)
        oldSecondaryDests[i] = secondaryDests[i];
    if (!renewed) {
        cell.hasGenerator = false;
        cell.ClearPrimarySource();
        cell.ClearSecondarySources();
        ForEachSourceLinkToMake(cell, hasGenerator, nullptr,
                                [this, &cell](GravityCell& source, Priority priority, MovingType type) {
                                    return _links->TryMakeLink(source, cell, priority, LinkStrengthOf(source), type);
                                });
    }
    if (cell.hasGenerator != hasGenerator)
        _links->OnPlanInputsChanged();
    cell.hasGenerator = hasGenerator;
    if (hasGenerator)
        cell.generatorDir = ActiveGeneratorDir(boardCell);

    if (GetSourceState(cell) == oldState && !forceUpdateDestLinks)
        return renewed;

    const int nextDepth = depth + 1;
    bool primaryDestRenewed = false;
    if (oldPrimaryDest)
        primaryDestRenewed = WalkRoutesAtCell(*oldPrimaryDest->boardCell, false, nextDepth);
    if (cell.outDir != GridDir::ZERO) {
        GravityCell* passage = cell.GetPassageCell(cell.outDir);
        if (passage && passage->boardCell->IsEnabled()) {
            // Updated again at once, the cell would find the same sources
            // again, and its requests and order already stand.
            if (passage == oldPrimaryDest && primaryDestRenewed && !alwaysRemakeSourceLinks)
                _links->RaiseRenewalEvents(*passage);
            else
                WalkRoutesAtCell(*passage->boardCell, false, nextDepth);
        }
    }
    for (GravityCell* dest : oldSecondaryDests)
        if (dest)
            WalkRoutesAtCell(*dest->boardCell, false, nextDepth);
    if (cell.outDir != GridDir::ZERO) {
        if (BoardCell* front = boardCell.GetAdjCell(cell.outDir)) {
            for (const GridDir side : {cell.outDir.Ccw90Dir(), cell.outDir.Cw90Dir()}) {
                BoardCell* diagonal = front->GetAdjCell(side);
                if (diagonal && diagonal->gravityCell)
                    WalkRoutesAtCell(*diagonal, false, nextDepth);
            }
        }
    }
    return false;
}


void RouteManager::OnTileUnfixedFromUnfedCell(GravityCell* gravCell)
{
    if (gravCell->boardCell->fixedTile)
        return;
    // The cell can no longer pass anything on.
    for (RouteLink* link : gravCell->DetachDestinationLinks()) {
        GravityCell& dest = *link->DestCell;
        UpdateRoutesAtCell(*dest.boardCell, true, 0);
        if (!dest.HasAnySource() && !dest.isDestForMoveProcess)
            TryPropagateFromSourcesLoss(dest);
        link->Release();
    }
    UpdateRoutesAtCell(*gravCell->boardCell, true, 0);
    if (gravCell->HasAnySource() && !gravCell->isDestForMoveProcess)
        RaiseNeedTryMove(*gravCell);
}

void RouteManager::HandleMoveProcessEventFromWeakCell(GravityCell* fromCell, GravityCell& destCell)
{
    if (!fromCell->HasAnySource() && !fromCell->isDestForMoveProcess) {
        for (RouteLink* link : fromCell->DetachDestinationLinks()) {
            GravityCell& dest = *link->DestCell;
            UpdateRoutesAtCell(*dest.boardCell, true, 0);
            if (!dest.HasAnySource() && !dest.isDestForMoveProcess && &dest != &destCell)
                TryPropagateFromSourcesLoss(dest);
            link->Release();
        }
    }
    if (!destCell.HasAnySource() && !destCell.isDestForMoveProcess) {
        UpdateRoutesAtCell(*destCell.boardCell, true, 0);
        if (!destCell.HasAnySource() && !destCell.isDestForMoveProcess)
            TryPropagateFromSourcesLoss(destCell);
    }
    if (destCell.HasAnySource() && !destCell.isDestForMoveProcess)
        RaiseNeedTryMove(destCell);
}

void RouteManager::TryPropagateFromSourcesLoss(GravityCell& cell)
{
    for (RouteLink* link : cell.DetachDestinationLinks()) {
        GravityCell& dest = *link->DestCell;
        UpdateRoutesAtCell(*dest.boardCell, true, 0);
        if (!dest.isDestForMoveProcess) {
            if (dest.HasAnySource())
                RaiseNeedTryMove(dest);
            else
                TryPropagateFromSourcesLoss(dest);
        }
        link->Release();
    }
}

void RouteManager::HandleFieldSituationChangeForCell(GravityCell& cell)
{
    // The cell's generator flag or a neighbour's out-direction has changed.
    _links->OnPlanInputsChanged();
    cell.ClearPrimarySource();
    cell.ClearSecondarySources();
    for (RouteLink* link : cell.DetachDestinationLinks())
        link->Release();
    UpdateRoutesAtCell(*cell.boardCell, true, 0);
    if (!OnNeedTryMoveToCellByNewRoute.Empty()) {
        GravityCell* target = &cell;
        _mech.Api().ScheduleAction(1, [this, target] { RaiseNeedTryMove(*target); });
    }
}

void RouteManager::TellDebugListenerRouteResolved()
{
    _debugListeners.Notify(&IGravityMechDebugListener::OnRouteResolved);
}

void RouteManager::MarkJetHitCellsForPrimaryDestUnlock(IJetHitCellMarker& marker, GravityCell& sourceCell,
                                                       bool& unlockImpossible)
{
    unlockImpossible = true;
    MovingType type = MovingType::Default;
    if (BoardCell* target = FindStraightTarget(sourceCell, type))
        MarkJetHitCellsForRouteAllowance(marker, sourceCell.boardCell, target, type, unlockImpossible);
}

void RouteManager::MarkJetHitCellsForSecondaryDestsUnlock(IJetHitCellMarker& marker, GravityCell& sourceCell)
{
    const GridDir outDir = sourceCell.outDir;
    if (outDir == GridDir::ZERO)
        return;
    BoardCell* front = sourceCell.boardCell->GetAdjCell(outDir);
    if (!front)
        return;
    MarkJetHitCellsForSecondaryDestUnlock(marker, sourceCell, outDir.Ccw90Dir(), *front);
    MarkJetHitCellsForSecondaryDestUnlock(marker, sourceCell, outDir.Cw90Dir(), *front);
}

void RouteManager::MarkJetHitCellsForSecondaryDestUnlock(IJetHitCellMarker& marker, GravityCell& sourceCell, GridDir dir,
                                                         BoardCell& frontBoardCell)
{
    BoardCell* target = frontBoardCell.GetAdjCell(dir);
    if (!target || !target->IsEnabled() || !target->gravityCell || target->gravityCell->hasGenerator)
        return;
    const RouteLink* primarySource = target->gravityCell->PrimarySource;
    if (primarySource && primarySource->LinkStrength == Strength::Strong)
        return;
    bool ignored = false;
    MarkJetHitCellsForRouteAllowance(marker, sourceCell.boardCell, target, MovingType::Default, ignored);
}

void RouteManager::MarkJetHitCellsForRouteAllowance(IJetHitCellMarker& marker, BoardCell* fromBoardCell,
                                                    BoardCell* toBoardCell, MovingType routeType,
                                                    bool& routeAllowanceImpossible)
{
    routeAllowanceImpossible = true;
    if (!fromBoardCell || !toBoardCell || !fromBoardCell->IsEnabled() || !toBoardCell->IsEnabled())
        return;
    routeAllowanceImpossible = false;
    ICellTileSlotOccupyMech* occupier = nullptr;
    if (_mech.Api().TestCellTileSlotOccupied(*toBoardCell, occupier)) {
        if (occupier)
            occupier->MarkJetHitCellsForUnoccupyCellTileSlot(marker, *toBoardCell);
        return;
    }
    for (IGravityRouteAffectMech* mech : _routeAffectMechs) {
        if (!mech->AllowsGravityRoute(*fromBoardCell, *toBoardCell, routeType)) {
            mech->MarkJetHitCellsForGravityRouteAllowance(marker, *fromBoardCell, *toBoardCell, routeType);
            return;
        }
    }
}

} // namespace Norvellan::Match3

/*
 * Keeps the route links in step with the board during a round. An update at a cell works out which
 * neighbours should feed it, renews the links in place if they already match and remakes them if
 * not, then walks on to the cells behind when the source state changed or the update is forced.
 * Each cell keeps a route plan and a record of its last forced walk, both usable only at the
 * registry's current plan inputs version. OnLoad must run before OnStart. Other methods test
 * routes, spread the loss of sources and let whatever blocks a route mark cells.
 */
#include "Engines/Match3/Models/Mechs/Gravity/RouteManager.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Generator/IGeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechDebugListener.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteUpdateMemo.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// Laying the routes at a load is in RouteManagerLaying.cpp; the repair of
// the routes during the round, the route tests and the jet marks are here.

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
    // The flag and the observer are set only after the laying, so this manager is not told of the
    // links made by it, and ResolveRoutesForCell for a BoardCell does nothing until the routes
    // stand.
    LoadRoutes();
    _routesAreLoaded = true;
    _links->changeObserver = this;
    CarryKeptForcedUpdates();
}

void RouteManager::Clear()
{
    // Null when OnLoad has not run, and then there are no links to drop.
    if (_links) {
        // Cleared as the round is disposed: breaking the links one by one
        // matters only to whoever hears it.
        if (_links->IsChangeHeard())
            _links->BreakAllLinks();
        else
            _links->ReleaseAllLinksWithoutBreaking();
        // Taken off after the links, as the observer may be the one that hears them break.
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
    // Forced, so the cells behind are updated even where this cell's own sources turn out the
    // same.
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
    // A link takes its source's strength when it is made. When the source's state changes later,
    // the links leaving it have to be remade, which is why the walk goes on to its destinations.
    return GetSourceState(sourceCell) == SourceState::Strong ? Strength::Strong : Strength::Weak;
}

bool RouteManager::IsCanUseCellAsSource(const GravityCell& cell) const
{
    // A cell without sources still counts while it has one tile to hand on, either moving in or
    // already settled there.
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
    // ZERO stands both for a round without a generator mech and for a cell without an active
    // generator.
    return _generatorMech->GetActiveGeneratorDir(boardCell.Pos()).value_or(GridDir::ZERO);
}

bool RouteManager::TestRouteAllowed(BoardCell* fromBoardCell, BoardCell* toBoardCell, MovingType routeType) const
{
    if (!fromBoardCell || !toBoardCell || !fromBoardCell->IsEnabled() || !toBoardCell->IsEnabled())
        return false;
    // Only the destination's slot has to be free; the source may well be occupied. The answers of
    // the slot test and of the mechs can change without a new plan inputs version, so kept plans
    // note them and ask again.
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
    // The registry refuses links into a cell fed by a generator, so none is offered.
    if (hasGenerator)
        return;
    BoardCell& boardCell = *cell.boardCell;
    const auto usable = [memo, this](const GravityCell& source) {
        // Without a source the answer hangs on a tile arriving or resting there, which the plan
        // inputs version does not follow.
        if (memo && !source.HasAnySource())
            memo->dependsOnTiles = true;
        return IsCanUseCellAsSource(source);
    };
    const auto routeAllowed = [memo, this, &boardCell](GravityCell& source, MovingType type) {
        // Refusals are noted as well as permissions, since a route that opens later changes the
        // plan as much as one that closes.
        const bool allowed = TestRouteAllowed(source.boardCell, &boardCell, type);
        if (memo)
            memo->Add(source, type, allowed);
        return allowed;
    };
    for (const GravityCell::Passage& passage : cell.passageCellsByDir()) {
        GravityCell* source = passage.cell;
        // The usable test comes last because it can mark the memo as hanging on tiles, which a
        // candidate already ruled out must not do.
        if (!source || !source->boardCell->IsEnabled() || source->outDir == GridDir::ZERO || !usable(*source))
            continue;
        const GridCell& sourcePos = source->boardCell->Pos();
        MovingType type = MovingType::Default;
        bool leadsHere;
        const auto behind = _portalMech ? _portalMech->GetPosBehindPortalEdge(sourcePos.GetEdge(source->outDir))
                                        : std::nullopt;
        // A portal at the source's way out decides alone: if its far side is another cell, the
        // source does not lead here even when the two cells touch.
        if (behind) {
            leadsHere = *behind == boardCell.Pos();
            type = MovingType::Portal;
        } else {
            leadsHere = source->GetPassageCell(source->outDir) == &cell;
        }
        if (!leadsHere || !routeAllowed(*source, type))
            continue;
        // A refused link lets the search go on to the next neighbour; the first one made ends it,
        // so diagonal feeds are tried only without a straight one.
        if (tryMake(*source, Priority::Primary, type))
            return;
    }
    for (GravityCell* source : cell.EnumerateDiagonalAdjCells()) {
        if (!source || !source->boardCell->IsEnabled() || source->outDir == GridDir::ZERO || !usable(*source))
            continue;
        // A source above and to the left that faces down has its front cell directly left of this
        // one, so it can slide in. Facing left, its front is two columns away and it is passed
        // over.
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
    // A dry run: the callback answers as TryMakeLink would once the sources are gone, but makes no
    // link, so the same candidates come up in the same order.
    ForEachSourceLinkToMake(cell, hasGenerator, memo, [&](GravityCell& source, Priority priority, MovingType type) {
        const Strength strength = LinkStrengthOf(source);
        if (&source == &cell)
            same = false;
        // Answering false keeps the search going just as a refused link would.
        if (_links->IsConnectedBackBySimilarLink(source, cell, strength))
            return false;
        if (priority == Priority::Primary) {
            const RouteLink* link = cell.PrimarySource;
            same = same && link && link->SourceCell == &source && link->LinkStrength == strength && link->LinkType == type;
            primaryMatched = true;
        } else {
            // Past the end of the list there is no link to compare, so a planned feed too many
            // counts as a difference.
            const RouteLink* link = matched < secondarySources.size() ? secondarySources[matched] : nullptr;
            same = same && link && link->SourceCell == &source && link->LinkStrength == strength
                   && link->LinkType == type;
            ++matched;
        }
        return true;
    });
    // Leftover links count as well: with two diagonal sources standing and one planned, matched is
    // 1 and the answer is false.
    return same && matched == secondarySources.size() && primaryMatched == (cell.PrimarySource != nullptr);
}

inline bool RouteManager::KeptPlanHolds(const GravityCell& cell, bool hasGenerator) const
{
    const RoutePlanMemo& memo = cell.routePlan;
    // A plan that was not kept has version 0, which the registry's version is never meant to be,
    // so it fails here.
    if (memo.version != _links->PlanInputsVersion() || memo.hasGenerator != hasGenerator)
        return false;
    if (_routeTestsAreFixed)
        return true;
    // The other mechs may have changed their minds without a new version, so each noted test is
    // asked again and one different answer drops the plan.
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
    // The noted flag counts only at the current version; otherwise the generator mech's list is
    // searched. Whoever switches a generator must therefore move the version on, as
    // HandleFieldSituationChangeForCell does.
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
        // The check passes no memo, so it leaves the kept one untouched.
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
    // Kept only when the sources matched and no candidate hung on a tile. After a mismatch the
    // links are about to be remade, so there is nothing worth keeping.
    memo.version = same && !memo.dependsOnTiles ? _links->PlanInputsVersion() : 0;
    return same;
}

bool RouteManager::MayKeepForcedUpdates() const
{
    // A forced walk can be replayed only where the version covers everything it read, hence the
    // fixed route tests. It must also run outside another recording and with nobody hearing link
    // changes, since the replay of a straight feed raises none.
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
    // The order counts too: the walk visits these cells in it, and a renewal in place can turn it
    // without moving the version. Kept as B, C and found as C, B, the record no longer holds.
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
    // Read before the recheck is scheduled, so the folded requests get the answer as it stood
    // ahead of that call.
    const bool passMayRide = _mech.MayRideExtraActionsOnRecheck();
    _mech.ScheduleProcessStartChecks();
    const RouteUpdateMemo& memo = cell.forcedUpdate;
    const std::size_t count = memo.renewedCount;
    if (memo.requestsFolded) {
        _mech.ScheduleFoldedStopperChecks(memo, passMayRide);
        // The version vouches for which cells have a generator, not for its direction, so that is
        // read anew on each replay.
        for (std::size_t i = 0; i < memo.generatorCount; ++i)
            memo.generators[i]->generatorDir = ActiveGeneratorDir(*memo.generators[i]->boardCell);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        GravityCell& renewed = *memo.renewed[i];
        // The shortcut needs a straight feed and nobody listening; the latter was settled by
        // MayKeepForcedUpdates.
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
    // Starts as not folded, so that each early return below leaves the record to be replayed step
    // by step; the partly filled lists are then not read.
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
            // For a feed from A to B this notes set and clear for A, then set alone for B.
            memo.AddStopperRequest(source, true, true);
            memo.AddStopperRequest(renewed, true, false);
        } else if (!renewed.SecondarySources().empty()) {
            // A diagonal renewal also turns its sources' ways out: replayed one by one.
            return;
        }
    }
    // Places are listed once all requests are gathered. A cell with a negative enabledIndex has no
    // place to list and only raises the flag.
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
    // Where a record could not be trusted to stand for the walk, the walk is simply made and the
    // old record left alone.
    if (!MayKeepForcedUpdates())
        return WalkRoutesAtCell(boardCell, true, 0);
    GravityCell& cell = *boardCell.gravityCell;
    RouteUpdateMemo& memo = cell.forcedUpdate;
    const bool holds = KeptForcedUpdateHolds(cell);
    if (holds && !(CROSS_CHECK_KEPT_PLANS && crossCheckKeptForcedUpdates)) {
        // A forced walk ends in false on every path, so the replay gives the same answer.
        ReplayForcedUpdate(cell);
        return false;
    }
    // Recorded apart from the kept memo, which the cross check still has to compare with the
    // result.
    RouteUpdateMemo recorded;
    recorded.Start();
    // The diagonal ways out are noted before the walk, because the walk may reorder them and the
    // next lookup compares the order it would start from. A cell with more than fit is walked but
    // not kept.
    const auto& diagonalDests = cell.SecondaryDestCells();
    recorded.diagonalDestCount = std::min(diagonalDests.size(), RouteUpdateMemo::MAX_DIAGONAL_DESTS);
    if (diagonalDests.size() > RouteUpdateMemo::MAX_DIAGONAL_DESTS)
        recorded.isValid = false;
    std::copy_n(diagonalDests.begin(), recorded.diagonalDestCount, recorded.diagonalDests.begin());
    const std::uint64_t version = _links->PlanInputsVersion();
    _recording = &recorded;
    // Ends the recording on every way out, also when the walk throws; a pointer left behind would
    // lead to a dead local.
    struct StopRecording {
        RouteUpdateMemo*& recording;
        ~StopRecording() { recording = nullptr; }
    } stopRecording{_recording};
    const bool result = WalkRoutesAtCell(boardCell, true, 0);
    // A moved version means the walk changed links or flags instead of only renewing them, and
    // repeating its requests would not repeat that.
    const bool keep = recorded.isValid && _links->PlanInputsVersion() == version && !_links->IsChangeHeard();
    if (keep)
        FoldStopperRequests(recorded);
    // Reached with a memo that holds only in the cross check: the fresh walk must then be fit to
    // keep and equal to the record.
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
        // Asked once per walk, at its start, and not by the steps further down.
        _mech.ScheduleProcessStartChecks();
        if (_recording) {
            // A second walk started under the same recording would mix its steps with the first,
            // so the record is given up.
            if (_recording->walkStarted)
                _recording->isValid = false;
            _recording->walkStarted = true;
        }
    }
    // Cells can lead back to one another, so the depth limit ends a walk that would go round
    // without settling.
    if (depth > MAX_UPDATE_DEPTH)
        throw Match3Core::M3Exception("RouteManager", "infinite recursion!");

    GravityCell& cell = *boardCell.gravityCell;
    const bool isActiveGenerator = IsActiveGeneratorCellAsKept(cell);
    // Noted before PlanMatchesSources can stamp the memo with the current version, as from then on
    // the flag is taken at its word.
    cell.routePlan.isActiveGenerator = isActiveGenerator;
    // An active generator whose way into the cell is blocked counts as none, so the cell then
    // looks for neighbours to feed it.
    const bool hasGenerator = isActiveGenerator && TestRouteFromGeneratorAllowed(&boardCell);
    // Most updates find the sources the cell already has: then the links stay
    // and only what breaking and making them again does besides is done. The
    // renewal leaves the cell's own links and order as they were.
    const bool renewed =
        !alwaysRemakeSourceLinks && PlanMatchesSources(cell, hasGenerator) && _links->TryRenewSourceLinksInPlace(cell);
    // With its generator flag kept as well, the cell's source state stands:
    // an update that is not forced ends here.
    if (renewed && !forceUpdateDestLinks && cell.hasGenerator == hasGenerator) {
        // The direction may have turned although the flag stayed the same.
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

    // The state and the destinations are noted before the sources change. The destinations are
    // copied because updating them breaks and remakes the links these lists are drawn from; unused
    // places stay null.
    const SourceState oldState = GetSourceState(cell);
    GravityCell* const oldPrimaryDest = cell.PrimaryDestCell();
    std::array<GravityCell*, 4> oldSecondaryDests{};
    const auto& secondaryDests = cell.SecondaryDestCells();
    for (std::size_t i = 0; i < oldSecondaryDests.size() && i < secondaryDests.size(); ++i)
        oldSecondaryDests[i] = secondaryDests[i];
    if (!renewed) {
        // The flag has to fall first: with it still set, the registry would refuse every link into
        // this cell.
        cell.hasGenerator = false;
        cell.ClearPrimarySource();
        cell.ClearSecondarySources();
        ForEachSourceLinkToMake(cell, hasGenerator, nullptr,
                                [this, &cell](GravityCell& source, Priority priority, MovingType type) {
                                    // The strength is read from the source as each link is made,
                                    // and a refused link leaves the search to go on.
                                    return _links->TryMakeLink(source, cell, priority, LinkStrengthOf(source), type);
                                });
    }
    if (cell.hasGenerator != hasGenerator)
        _links->OnPlanInputsChanged();
    cell.hasGenerator = hasGenerator;
    if (hasGenerator)
        cell.generatorDir = ActiveGeneratorDir(boardCell);

    // A cell that swaps one strong source for another keeps its state and the walk stops here.
    // From strong to weak it goes on, as the links leaving the cell take their strength from that
    // state.
    if (GetSourceState(cell) == oldState && !forceUpdateDestLinks)
        return renewed;

    const int nextDepth = depth + 1;
    bool primaryDestRenewed = false;
    // Straight ways come before diagonal ones, and in each pair the cells fed until now come
    // before those the out-direction reaches now. Both are needed: one may have lost this source,
    // the other may gain it.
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
    // The diagonal targets lie on either side of the cell in front. A cell in column 4 facing down
    // reaches columns 3 and 5 of the row below.
    if (cell.outDir != GridDir::ZERO) {
        if (BoardCell* front = boardCell.GetAdjCell(cell.outDir)) {
            for (const GridDir side : {cell.outDir.Ccw90Dir(), cell.outDir.Cw90Dir()}) {
                BoardCell* diagonal = front->GetAdjCell(side);
                if (diagonal && diagonal->gravityCell)
                    WalkRoutesAtCell(*diagonal, false, nextDepth);
            }
        }
    }
    // False even if the cell's own sources were renewed, because cells behind it have been updated
    // since and the caller may not skip a second update.
    return false;
}

void RouteManager::CheckPropagationDepth(int depth)
{
    if (depth > MAX_PROPAGATION_DEPTH)
        throw Match3Core::M3Exception("RouteManager", "Infinite route recursion!");
}

template <class TVisit>
void RouteManager::ForEachDetachedDest(GravityCell& cell, TVisit&& visit)
{
    // The links are taken off the cell as a whole first, since visiting a destination updates
    // routes and so changes the cell's own list. From here on they are this method's to release.
    const GravityCell::DetachedLinks links = cell.DetachDestinationLinks();
    struct ReleaseRest {
        const GravityCell::DetachedLinks& links;
        std::size_t released = 0;
        ~ReleaseRest()
        {
            // Runs out only when a visit throws: the link being visited and those after it still
            // go back to the pool.
            for (; released < links.size(); ++released)
                links[released]->Release();
        }
    } rest{links};
    for (RouteLink* link : links) {
        visit(*link->DestCell);
        // Counted before its release, so that a throw from Release does not make the guard release
        // the same link again. The visit comes earlier still, as Release forgets the destination.
        ++rest.released;
        link->Release();
    }
}

void RouteManager::CutOffDests(GravityCell& cell, const GravityCell* spared)
{
    ForEachDetachedDest(cell, [this, spared](GravityCell& dest) {
        UpdateRoutesAtCell(*dest.boardCell, true, 0);
        // A destination that found another source, or has a tile on its way, can still pass tiles
        // on, so the loss ends there. The spared cell is updated but left to the caller to follow
        // up.
        if (!dest.HasAnySource() && !dest.isDestForMoveProcess && &dest != spared)
            TryPropagateFromSourcesLoss(dest, 0);
    });
}

void RouteManager::OnTileUnfixedFromUnfedCell(GravityCell* gravCell)
{
    // With a tile settled in the cell again, it is still a usable source and nothing is cut off.
    if (gravCell->boardCell->fixedTile)
        return;
    // The destinations are settled first, while the cell has nothing to give; only then does it
    // look for a source itself.
    CutOffDests(*gravCell, nullptr);
    UpdateRoutesAtCell(*gravCell->boardCell, true, 0);
    if (gravCell->HasAnySource() && !gravCell->isDestForMoveProcess)
        RaiseNeedTryMove(*gravCell);
}

void RouteManager::HandleMoveProcessEventFromWeakCell(GravityCell* fromCell, GravityCell& destCell)
{
    // Once its tile has left, a cell without sources has nothing more to pass on. The destination
    // is spared here because it is dealt with just below.
    if (!fromCell->HasAnySource() && !fromCell->isDestForMoveProcess)
        CutOffDests(*fromCell, &destCell);
    if (!destCell.HasAnySource() && !destCell.isDestForMoveProcess) {
        UpdateRoutesAtCell(*destCell.boardCell, true, 0);
        // Asked again after the update, which may have found a source; only a cell still without
        // one passes the loss on.
        if (!destCell.HasAnySource() && !destCell.isDestForMoveProcess)
            TryPropagateFromSourcesLoss(destCell, 0);
    }
    if (destCell.HasAnySource() && !destCell.isDestForMoveProcess)
        RaiseNeedTryMove(destCell);
}

void RouteManager::TryPropagateFromSourcesLoss(GravityCell& cell, int depth)
{
    CheckPropagationDepth(depth);
    // Follows the loss down the chain. With A feeding B and B feeding C, all unfed and empty, the
    // call for A updates B, goes on from B at depth 1 to update C, and ends at C at depth 2. A
    // destination that finds another source is told to try a move instead.
    ForEachDetachedDest(cell, [this, depth](GravityCell& dest) {
        UpdateRoutesAtCell(*dest.boardCell, true, 0);
        if (!dest.isDestForMoveProcess) {
            if (dest.HasAnySource())
                RaiseNeedTryMove(dest);
            else
                TryPropagateFromSourcesLoss(dest, depth + 1);
        }
    });
}

void RouteManager::HandleFieldSituationChangeForCell(GravityCell& cell)
{
    // The cell's generator flag or a neighbour's out-direction has changed.
    _links->OnPlanInputsChanged();
    // The cell is stripped of links on both sides, so the forced update builds them from the
    // changed situation alone. Detached links must be released here, or they would not return to
    // the pool.
    cell.ClearPrimarySource();
    cell.ClearSecondarySources();
    for (RouteLink* link : cell.DetachDestinationLinks())
        link->Release();
    UpdateRoutesAtCell(*cell.boardCell, true, 0);
    // Without a handler at this moment nothing is scheduled. The action keeps a bare pointer, so
    // the cell must still exist when it runs.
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
    // Stays true when there is no straight target at all; otherwise the shared method below
    // decides.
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
    // The diagonal targets are neighbours of the front cell, so without one there is nothing to
    // unlock.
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
    // Opening a route gains nothing where the registry would refuse the diagonal link anyway: a
    // cell fed by a generator, or below, one with a strong straight feed.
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
    // Impossible means a missing or disabled cell. A route that is merely blocked counts as
    // possible, whether or not a cell gets marked.
    routeAllowanceImpossible = false;
    ICellTileSlotOccupyMech* occupier = nullptr;
    // Obstacles are taken in the order TestRouteAllowed asks them, and only the first one marks
    // its cells; those behind it wait for a later call. A slot reported as occupied without an
    // occupier marks nothing.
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

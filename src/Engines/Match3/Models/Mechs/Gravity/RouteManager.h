#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLink.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class GravityMech;
class IGeneratorMech;
class IGravityMechDebugListener;
class IGravityRouteAffectMech;
class IJetHitCellMarker;
class PortalMech;
class RouteDescription;
class RouteLinkRegistry;
struct RoutePlanMemo;
struct RouteUpdateMemo;

// Builds and repairs the route graph: which neighbour feeds each cell
// straight (possibly through a portal), which diagonal neighbours may slide
// tiles into it when nothing feeds it straight, and which cells generators
// feed. A strong link belongs to a chain that starts at a generator, a weak
// one starts at a cell that only holds a tile. Board events re-resolve the
// affected cells and spread the change along the graph; re-resolution stops
// at every cell whose source state did not change unless forced.
class RouteManager {
public:
    // Propagation deeper than this: "Infinite route recursion!".
    static constexpr int MAX_PROPAGATION_DEPTH = 999;
    // Re-resolution deeper than this: "infinite recursion!".
    static constexpr int MAX_UPDATE_DEPTH = 1000;
    // Development builds plan again wherever a kept plan is used.
    static constexpr bool CROSS_CHECK_KEPT_PLANS = Match3Core::CROSS_CHECKS;
    // Development builds lay the routes afresh where the last load's laying
    // would be made again, and fault where the calls differ.
    static constexpr bool CROSS_CHECK_KEPT_LAYING = Match3Core::CROSS_CHECKS;

    explicit RouteManager(GravityMech& mech);
    RouteManager(const RouteManager&) = delete;
    RouteManager& operator=(const RouteManager&) = delete;

    // After the gravity cells exist: the route-affecting mechs, the
    // generator and portal mechs, the plain passages.
    void OnLoad();
    // Portal passages.
    void OnPostLoad();
    // Lays the initial routes; from now on outside requests re-resolve.
    void OnStart();
    // Breaks and releases every link and forgets the round's mechs.
    void Clear();

    void ResolveRoutesForCell(GravityCell* gravCell);
    // Ignored before the routes are laid and for a cell without gravity data.
    void ResolveRoutesForCell(BoardCell* boardCell);

    // Inline up to the update, which only a cell without a strong feed or a
    // way out gets: most tiles land in a cell fed from a generator.
    void OnTileFixedToCell(GravityCell* gravCell)
    {
        // The cell, now holding a tile, may start weak links onward.
        if (gravCell && !gravCell->HasStrongSource() && !gravCell->HasAnyDest())
            UpdateRoutesAtCell(*gravCell->boardCell, true, 0);
    }
    // Inline up to the refusals that need no board cell: most tiles leave a
    // cell that keeps a source, or leave it to move.
    void OnTileUnfixedFromCell(GravityCell* gravCell, bool isCausedByMoveProcessStart)
    {
        if (gravCell && !isCausedByMoveProcessStart && !gravCell->HasAnySource() && !gravCell->isDestForMoveProcess)
            OnTileUnfixedFromUnfedCell(gravCell);
    }
    void OnMoveProcessStarted(GravityCell* fromCell, GravityCell& destCell) { HandleGravityMoveProcessEvent(fromCell, destCell); }
    void OnMoveProcessAborted(GravityCell* fromCell, GravityCell& destCell) { HandleGravityMoveProcessEvent(fromCell, destCell); }
    void OnMoveProcessReachedDest(GravityCell* fromCell, GravityCell& destCell) { HandleGravityMoveProcessEvent(fromCell, destCell); }
    void OnGeneratorActiveChanged(GravityCell& gravCell) { HandleFieldSituationChangeForCell(gravCell); }
    void OnOutDirsChanged(GravityCell& gravCell) { HandleFieldSituationChangeForCell(gravCell); }

    // A move started, was aborted or reached its destination. Inline up to
    // the first refusal: most moves leave a cell with a strong feed, where
    // nothing changes.
    void HandleGravityMoveProcessEvent(GravityCell* fromCell, GravityCell& destCell)
    {
        if (fromCell && !fromCell->HasStrongSource())
            HandleMoveProcessEventFromWeakCell(fromCell, destCell);
    }
    // A generator was switched or the cell's out-direction changed: the cell
    // is resolved from scratch and, 1 ms later, refilled and emptied onward.
    void HandleFieldSituationChangeForCell(GravityCell& cell);
    // The heart of the repair (see the class comment). True when the cell
    // kept its source links in place and the update spread no further.
    bool UpdateRoutesAtCell(BoardCell& boardCell, bool forceUpdateDestLinks, int depth)
    {
        if (depth == 0 && forceUpdateDestLinks)
            return UpdateRoutesForcedAtCell(boardCell);
        return WalkRoutesAtCell(boardCell, forceUpdateDestLinks, depth);
    }

    bool TrySetGenerator(BoardCell& boardCell, Match3Core::GridDir generatorDir);

    bool TestRouteAllowed(BoardCell* fromBoardCell, BoardCell* toBoardCell, RouteLink::MovingType routeType) const;
    bool TestRouteFromGeneratorAllowed(BoardCell* toBoardCell) const;
    // The cell has a source, is a running move's destination or holds a tile.
    bool IsCanUseCellAsSource(const GravityCell& cell) const;

    void DispatchRouteLinkChanged()
    {
        if (!_debugListeners.Empty())
            TellDebugListenerRouteResolved();
    }
    // Whether DispatchRouteLinkChanged reaches anyone.
    bool DispatchesRouteLinkChanged() const
    {
        return !_debugListeners.Empty();
    }

    // ---- Jet targets that would open a way out of a cell (they only mark) ----
    // The straight way the routes would lay from the source; unlockImpossible
    // when there is no enabled gravity cell at its end.
    void MarkJetHitCellsForPrimaryDestUnlock(IJetHitCellMarker& marker, GravityCell& sourceCell,
                                             bool& unlockImpossible);
    // Both diagonal ways past the front cell.
    void MarkJetHitCellsForSecondaryDestsUnlock(IJetHitCellMarker& marker, GravityCell& sourceCell);
    void MarkJetHitCellsForSecondaryDestUnlock(IJetHitCellMarker& marker, GravityCell& sourceCell,
                                               Match3Core::GridDir dir, BoardCell& frontBoardCell);
    // The occupier of the destination's slot, else the first route-affecting
    // mech that forbids the route, marks; routeAllowanceImpossible for a
    // missing or disabled cell.
    void MarkJetHitCellsForRouteAllowance(IJetHitCellMarker& marker, BoardCell* fromBoardCell,
                                          BoardCell* toBoardCell, RouteLink::MovingType routeType,
                                          bool& routeAllowanceImpossible);

    bool RoutesAreLoaded() const { return _routesAreLoaded; }
    const std::vector<IGravityRouteAffectMech*>& RouteAffectMechs() const { return _routeAffectMechs; }

    // Every update breaks and remakes the cell's source links even where they
    // would come back as they are: the reference the renewal in place is
    // checked against.
    bool alwaysRemakeSourceLinks = false;
    // Every forced update walks even where the cell's kept one would do: the
    // reference the replay of a kept forced update is checked against.
    bool alwaysWalkForcedUpdates = false;
    // The renewals at a cell a falling tile passes have their cells visited
    // by the coalesced pass as every other request has: the reference their
    // listing apart is checked against.
    bool alwaysVisitPassedRenewals = false;
    // Development builds visit the cells whose flags only such renewals
    // raised and fault where a check would change a status; a test turns
    // that off to lower them unvisited.
    bool crossCheckPassedRenewals = CROSS_CHECK_KEPT_PLANS;
    // Development builds walk wherever a kept forced update stands and fault
    // where the walk did anything else; a test turns that off to replay.
    bool crossCheckKeptForcedUpdates = CROSS_CHECK_KEPT_PLANS;
    // The forced updates a kept one stood for: what shows a test the replay ran.
    int forcedUpdatesReplayed = 0;
    // The kept forced updates this load took over from the last.
    int forcedUpdatesCarried = 0;
    // Development builds lay the routes afresh where the last load's laying
    // would be made again; a test turns that off to replay.
    bool crossCheckKeptLaying = CROSS_CHECK_KEPT_LAYING;
    // Whether this load made the last load's laying again.
    bool layingReplayed = false;

    // Raised when a cell got a usable source and should be refilled.
    Engine::Event<GravityCell*> OnNeedTryMoveToCellByNewRoute;

private:
    enum class SourceState { None, Weak, Strong };

    static SourceState GetSourceState(const GravityCell& cell)
    {
        if (cell.HasStrongSource())
            return SourceState::Strong;
        return cell.HasAnySource() ? SourceState::Weak : SourceState::None;
    }
    void HandleMoveProcessEventFromWeakCell(GravityCell* fromCell, GravityCell& destCell);
    // The update itself, recording into the forced update being kept, if any.
    bool WalkRoutesAtCell(BoardCell& boardCell, bool forceUpdateDestLinks, int depth);
    // A forced update from outside the walk: the cell's kept one replayed
    // where it stands, else the walk, kept where it went no further than
    // renewals in place. Every passed cell of a fall asks one.
    bool UpdateRoutesForcedAtCell(BoardCell& boardCell);
    // Nobody hears link changes, the route tests cannot change and no walk
    // is recording: what a kept forced update needs to stand for the walk.
    bool MayKeepForcedUpdates() const;
    bool KeptForcedUpdateHolds(const GravityCell& cell) const;
    void ReplayForcedUpdate(GravityCell& cell);
    // A step of the recorded walk renewed the cell in place and went no further.
    void RecordRenewal(GravityCell& cell);
    // The kept update's renewals as merged stopper requests and listed
    // places, where each is of a straight feed or of a cell without source links.
    void FoldStopperRequests(RouteUpdateMemo& memo) const;
    // Everything of the laid routes and the board a forced walk reads besides
    // tiles, as numbers: equal for two loads, a walk does the same in both.
    void DescribeLaidRoutes(RouteDescription& description) const;
    // Right after the routes are laid: the kept forced updates of the last
    // load stand again where it laid the same routes and they still stood
    // as laid; the others are forgotten. A kept laying laid the last load's
    // routes, which are then not described again (development builds do,
    // and fault where they differ).
    void CarryKeptForcedUpdates();
    // OnTileUnfixedFromCell past its inline refusals: the cell has no source
    // and no move into it; it is refused still while it holds a tile.
    void OnTileUnfixedFromUnfedCell(GravityCell* gravCell);
    static RouteLink::Strength LinkStrengthOf(const GravityCell& sourceCell);

    // One call of laying the routes that had an effect, by cell indices: a
    // link made, or a generator set at dest (source -1, kind its direction).
    struct LayingStep {
        int source = -1;
        int dest = -1;
        int kind = 0;
        RouteLink::Priority priority = RouteLink::Priority::Primary;
        RouteLink::Strength strength = RouteLink::Strength::Weak;
        bool operator==(const LayingStep& other) const = default;
    };
    struct LaidRoutesMemo;

    void LoadDefaultCellPassages();
    void ResolvePassagesByPortals();
    // The last load's laying made again where it read the same, else laid afresh.
    void LoadRoutes();
    void LayRoutes();
    // Everything laying the routes reads, as numbers, and besides the links
    // everything DescribeLaidRoutes reads (places, passages); false where the
    // route tests read other mechs, portals lead elsewhere, links stand
    // already or link changes are heard.
    bool DescribeLayingInputs(RouteDescription& description) const;
    void ReplayLaying(const std::vector<LayingStep>& steps);
    void TryPropagatePrimaryLinks(GravityCell& source, RouteLink::Strength strength);
    void TryPropagatePrimaryAndSecondaryLinks(GravityCell& source, RouteLink::Strength strength, int depth);
    // The enabled gravity cell the straight way from the source leads to (the
    // front cell, or the cell behind a portal on that side, with type Portal
    // then), or null.
    BoardCell* FindStraightTarget(const GravityCell& source, RouteLink::MovingType& type) const;
    // The cell the new link reached, or null.
    GravityCell* TryFindAndSetPrimaryDest(GravityCell& source, RouteLink::Strength strength);
    GravityCell* TryFindAndSetSecondaryDest(GravityCell& source, RouteLink::Strength strength, Match3Core::GridDir dir);
    bool TrySetPrimarySource(GravityCell& target, GravityCell& source, RouteLink::Strength strength,
                             RouteLink::MovingType type);
    bool TrySetSecondarySource(GravityCell& target, GravityCell& source, RouteLink::Strength strength);
    // Cells left without a source pass the loss on; a loop (a cell whose way
    // out leads back into itself) ends in the propagation's fault.
    void TryPropagateFromSourcesLoss(GravityCell& cell, int depth);
    // Detaches the cell's destination links and visits each one's cell,
    // releasing the link after it. A fault on the way still releases the
    // links not yet released: detached, they are in no cell and no set.
    template <class TVisit>
    void ForEachDetachedDest(GravityCell& cell, TVisit&& visit);
    // The cell can no longer pass anything on: each cell it fed is routed
    // anew, and one left without a source passes the loss on unless spared.
    void CutOffDests(GravityCell& cell, const GravityCell* spared);
    // The laying's chains and the loss passed on share the one bound.
    static void CheckPropagationDepth(int depth);
    template <class TTryMake>
    void ForEachSourceLinkToMake(GravityCell& cell, bool hasGenerator, RoutePlanMemo* memo, TTryMake&& tryMake) const;
    bool SameSourcesAsPlanned(GravityCell& cell, bool hasGenerator, RoutePlanMemo* memo) const;
    // The cell's kept plan still stands: nothing it read has changed and its
    // route tests answer as they did (asked again unless they cannot change).
    // Inline into UpdateRoutesAtCell, as is PlanMatchesSources: every route
    // update asks them.
    inline bool KeptPlanHolds(const GravityCell& cell, bool hasGenerator) const;
    // IsActiveGeneratorCell, as the kept plan found it while its version stands.
    bool IsActiveGeneratorCellAsKept(const GravityCell& cell) const;
    // SameSourcesAsPlanned, from the kept plan where it holds; keeps the
    // plan when it matched.
    inline bool PlanMatchesSources(GravityCell& cell, bool hasGenerator);
    // The generator's direction at an active generator cell, else none.
    bool IsActiveGeneratorCell(const BoardCell& boardCell) const;
    Match3Core::GridDir ActiveGeneratorDir(const BoardCell& boardCell) const;
    void RaiseNeedTryMove(GravityCell& cell) { OnNeedTryMoveToCellByNewRoute.Raise(&cell); }

    void TellDebugListenerRouteResolved();

    GravityMech& _mech;
    // The mech's debug listeners, asked where links change all the time.
    Engine::Observers<IGravityMechDebugListener>& _debugListeners;
    RouteLinkRegistry* _links = nullptr;
    std::vector<IGravityRouteAffectMech*> _routeAffectMechs;
    IGeneratorMech* _generatorMech = nullptr;
    PortalMech* _portalMech = nullptr;
    bool _routesAreLoaded = false;
    // No mech can change a route test's answer during the round.
    bool _routeTestsAreFixed = false;
    // The forced update being recorded by the walk, or null.
    RouteUpdateMemo* _recording = nullptr;
    // Where laying the routes records its steps, or null.
    std::vector<LayingStep>* _layingSteps = nullptr;
    // This load's laying read what the last load's read.
    bool _layingKept = false;
};

} // namespace Norvellan::Match3

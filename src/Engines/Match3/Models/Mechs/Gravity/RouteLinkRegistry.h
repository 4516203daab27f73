#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteDescription.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLink.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteManager.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Match3 {

class RouteLinkState;

// What the route links share: the set of links in the graph, their pool and
// the change event. One per round (BaseMechApi::RoundShared), so rounds never
// share links; the pool survives from round to round of the same API.
//
// Admission rules (TryMakeLink): a cell fed by a generator takes no link; a
// cell with a strong primary source takes no further source; a weak primary
// source gives way only to a strong primary link; a primary link displaces
// the destination's diagonal feeds; a strong diagonal link replaces a weak
// one between the same cells; two cells are never joined twice by equivalent
// links, in either direction.
class RouteLinkRegistry {
public:
    static constexpr int POOL_SIZE = 200;

    RouteLinkRegistry();
    RouteLinkRegistry(const RouteLinkRegistry&) = delete;
    RouteLinkRegistry& operator=(const RouteLinkRegistry&) = delete;
    // Deletes the links still in the graph (the pool deletes its own).
    ~RouteLinkRegistry();

    // Adds a link when the admission rules allow it; true when one was made.
    bool TryMakeLink(GravityCell& sourceCell, GravityCell& destCell, RouteLink::Priority priority,
                     RouteLink::Strength strength, RouteLink::MovingType type);
    // Development builds ask the admission rules of a replayed link too.
    static constexpr bool CROSS_CHECK_ADMITTED_LINKS = Match3Core::CROSS_CHECKS;
    // TryMakeLink for a step of a kept route laying replayed on the inputs it
    // was laid on: the rules read only what the laying description covers,
    // so they admit the link again and are not asked. False only where a
    // development build finds them refusing it.
    bool MakeAdmittedLink(GravityCell& sourceCell, GravityCell& destCell, RouteLink::Priority priority,
                          RouteLink::Strength strength, RouteLink::MovingType type);
    // Recreates a saved link without checks, events or stopper requests.
    void AddLinkFromState(const RouteLinkState& linkState);
    // Breaks and releases every link of the graph.
    void BreakAllLinks();
    // Releases every link without breaking it, in the order BreakAllLinks
    // would, and empties the graph. The cells keep their link lists until
    // whoever uses them next resets them: a state load, or the next load's
    // GravityCellStore::Take for a disposed round (nothing reads a disposed
    // round's gravity cells).
    void ReleaseAllLinksWithoutBreaking();

    bool IsAlreadyConnectedBySimilarLink(const GravityCell& sourceCell, const GravityCell& destCell,
                                         RouteLink::Strength strength) const;
    // The half of IsAlreadyConnectedBySimilarLink that looks at the source's
    // own source links: the answer once the destination's are gone.
    bool IsConnectedBackBySimilarLink(const GravityCell& sourceCell, const GravityCell& destCell,
                                      RouteLink::Strength strength) const;
    bool IsPossibleToAddLink(const GravityCell& sourceCell, const GravityCell& destCell, RouteLink::Priority priority,
                             RouteLink::Strength strength) const;
    void TryBreakWeakerLinks(GravityCell& sourceCell, GravityCell& destCell, RouteLink::Priority priority,
                             RouteLink::Strength strength);

    // Where breaking every source link of the cell and making the same links
    // again in the same order would leave the graph as it was, does only what
    // that would do besides (requests, events, order of the sources' ways
    // out) and answers true; false where it cannot stand in for it.
    // Inline for a cell fed straight, as nearly all are.
    inline bool TryRenewSourceLinksInPlace(GravityCell& destCell);
    // TryRenewSourceLinksInPlace where the cell is fed straight, nobody hears
    // link changes and the renewal is known to stand: its stopper requests.
    void RenewStraightFeedUnheard(GravityCell& destCell)
    {
        destCell.ScheduleStopperChecksOfStraightRenewal(*destCell.PrimarySource->SourceCell);
    }
    // What renewing them once more right after does: only the change events.
    // Inline up to the test whether anyone hears them, as mostly nobody does.
    void RaiseRenewalEvents(const GravityCell& destCell)
    {
        if (IsChangeHeard())
            RaiseHeardRenewalEvents(destCell);
    }

    // A link from the pool, bound to this registry.
    RouteLink& GetInstance();

    const Match3Core::M3OrderedSet<RouteLink*>& ActiveLinks() const { return _activeLinks; }
    int PooledLinkCount() const { return _pool.StoredItemCount(); }

    // Changes with everything a cell's route plan reads besides the route
    // tests and the tiles: links made, broken or restored, out-directions,
    // generator flags. Never 0.
    std::uint64_t PlanInputsVersion() const { return _planInputsVersion; }
    void OnPlanInputsChanged() { ++_planInputsVersion; }

    // The routes as the last load laid them (RouteManager::DescribeLaidRoutes)
    // and the version they had then (0: none), and a buffer for the next.
    RouteDescription lastLaidRoutes;
    RouteDescription laidRoutes;
    std::uint64_t lastLaidVersion = 0;

    // Raised whenever a link is made or broken (not when restored from a state).
    Engine::Event<> RouteLinkChanged;
    // Told after the event's handlers, while the route manager has the routes
    // laid: called directly, as links change all the time.
    RouteManager* changeObserver = nullptr;
    // A handler of RouteLinkChanged or the observer's listener would hear a change.
    bool IsChangeHeard() const
    {
        return !RouteLinkChanged.Empty() || (changeObserver && changeObserver->DispatchesRouteLinkChanged());
    }

private:
    friend class RouteLink;
    bool IsAdmitted(const GravityCell& sourceCell, const GravityCell& destCell, RouteLink::Priority priority,
                    RouteLink::Strength strength) const
    {
        return !IsAlreadyConnectedBySimilarLink(sourceCell, destCell, strength)
            && IsPossibleToAddLink(sourceCell, destCell, priority, strength);
    }
    void MakeLink(GravityCell& sourceCell, GravityCell& destCell, RouteLink::Priority priority,
                  RouteLink::Strength strength, RouteLink::MovingType type);
    // Links change all the time, mostly with nobody listening: that test is inline.
    void RaiseChanged()
    {
        if (IsChangeHeard())
            TellChange();
    }
    void TellChange();
    // The renewal where the cell has no straight feed, or where the active
    // set would be emptied (refused then).
    bool TryRenewUnlessFedStraight(GravityCell& destCell);
    void RaiseHeardRenewalEvents(const GravityCell& destCell);
    void OnLinkBroken(RouteLink& link);
    void OnLinkReleased(RouteLink& link);

    Match3Core::M3OrderedSet<RouteLink*> _activeLinks;
    Match3Core::M3Pool<RouteLink> _pool{POOL_SIZE};
    std::uint64_t _planInputsVersion = 1;
};

// Breaking frees the links' slots and pool places last first, making them
// again takes them back in the same order: each link keeps its object and its
// slot. What remains: the stopper requests, the change events and each
// diagonal link moving behind its source's other ways out.
inline bool RouteLinkRegistry::TryRenewSourceLinksInPlace(GravityCell& destCell)
{
    RouteLink* const primary = destCell.PrimarySource;
    const int linkCount = (primary ? 1 : 0) + static_cast<int>(destCell._secondarySources.size());
    if (!primary || linkCount >= _activeLinks.Count())
        return TryRenewUnlessFedStraight(destCell);
    // Mostly nobody hears the changes between the requests: then they are made at once.
    if (!IsChangeHeard()) {
        destCell.ScheduleStopperChecksOfStraightRenewal(*primary->SourceCell);
        return true;
    }
    primary->SourceCell->ScheduleTrySetStopperStatus();
    RaiseChanged();
    primary->SourceCell->ScheduleTryClearStopperStatus();
    destCell.ScheduleTrySetStopperStatus();
    RaiseChanged();
    return true;
}

} // namespace Norvellan::Match3

/*
 * Admits, makes, breaks and recycles the links of the route graph. A request passes the admission
 * tests, weaker links give way, a pooled link is filled in, entered in the active set and listed
 * by both cells, and only then is the change told. Every change of the active set here also moves
 * the plan inputs version on, which is how kept plans become stale. A link has to be broken before
 * it is released, as breaking needs its cells.
 */
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"

#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkState.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteManager.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

using Priority = RouteLink::Priority;
using Strength = RouteLink::Strength;

RouteLinkRegistry::RouteLinkRegistry()
{
    _activeLinks.Reserve(POOL_SIZE);
}

RouteLinkRegistry::~RouteLinkRegistry()
{
    for (RouteLink* link : _activeLinks)
        delete link;
}

bool RouteLinkRegistry::TryMakeLink(GravityCell& sourceCell, GravityCell& destCell, Priority priority,
                                    Strength strength, RouteLink::MovingType type)
{
    if (!IsAdmitted(sourceCell, destCell, priority, strength))
        return false;
    MakeLink(sourceCell, destCell, priority, strength, type);
    return true;
}

bool RouteLinkRegistry::MakeAdmittedLink(GravityCell& sourceCell, GravityCell& destCell, Priority priority,
                                         Strength strength, RouteLink::MovingType type)
{
    if constexpr (CROSS_CHECK_ADMITTED_LINKS)
        return TryMakeLink(sourceCell, destCell, priority, strength, type);
    MakeLink(sourceCell, destCell, priority, strength, type);
    return true;
}

void RouteLinkRegistry::MakeLink(GravityCell& sourceCell, GravityCell& destCell, Priority priority,
                                 Strength strength, RouteLink::MovingType type)
{
    // Displaced links return to the pool before a new one is taken, so the new link can reuse
    // their objects.
    TryBreakWeakerLinks(sourceCell, destCell, priority, strength);
    RouteLink& link = GetInstance();
    link.LinkPriority = priority;
    link.LinkStrength = strength;
    link.LinkType = type;
    link.SourceCell = &sourceCell;
    link.DestCell = &destCell;
    _activeLinks.Add(&link);
    OnPlanInputsChanged();
    sourceCell.AddLink(link);
    destCell.AddLink(link);
    RaiseChanged();
}

void RouteLinkRegistry::AddLinkFromState(const RouteLinkState& linkState)
{
    // No rule is asked and no weaker link gives way here, so the records must already form an
    // admissible set and name both cells.
    RouteLink& link = GetInstance();
    link.LinkPriority = linkState.priority;
    link.LinkStrength = linkState.strength;
    link.LinkType = linkState.linkType;
    link.SourceCell = linkState.sourceCell;
    link.DestCell = linkState.destCell;
    _activeLinks.Add(&link);
    OnPlanInputsChanged();
    if (link.LinkPriority == Priority::Primary) {
        link.SourceCell->AddPrimaryLinkForSourceCellFast(link);
        link.DestCell->AddPrimaryLinkForDestCellFast(link);
    } else {
        link.SourceCell->AddSecondaryLinkForSourceCellFast(link);
        link.DestCell->AddSecondaryLinkForDestCellFast(link);
    }
}

void RouteLinkRegistry::BreakAllLinks()
{
    // Walks a copy, because each break removes its link from the active set.
    const std::vector<RouteLink*> links(_activeLinks.begin(), _activeLinks.end());
    for (RouteLink* link : links) {
        link->BreakLink();
        link->Release();
    }
}

void RouteLinkRegistry::ReleaseAllLinksWithoutBreaking()
{
    // Releasing leaves the active set as it is: it is walked, then emptied.
    for (RouteLink* link : _activeLinks)
        link->Release();
    _activeLinks.Clear();
    OnPlanInputsChanged();
}

namespace {

// Whether a source link of toCell from fromCell settles the question, and
// how: a weak request is met by any diagonal link between the two, a strong
// one only by a strong one; a primary link only by one of the same strength.
std::optional<bool> PrimaryLinkAnswer(const GravityCell& toCell, const GravityCell& fromCell, Strength strength)
{
    // A link of the other strength answers false and ends the caller's search, while nullopt
    // passes the question on. With a strong link standing, a weak request gets false here and is
    // then refused by IsPossibleToAddLink.
    if (toCell.PrimarySource && toCell.PrimarySource->SourceCell == &fromCell)
        return toCell.PrimarySource->LinkStrength == strength;
    return std::nullopt;
}

std::optional<bool> SecondaryLinkAnswer(const GravityCell& toCell, const GravityCell& fromCell, Strength strength)
{
    // The cells are searched first to tell no link at all (no answer) from a link that is too weak
    // (false).
    const auto& sourceCells = toCell.SecondarySourceCells();
    if (std::find(sourceCells.begin(), sourceCells.end(), &fromCell) == sourceCells.end())
        return std::nullopt;
    return std::any_of(toCell.SecondarySources().begin(), toCell.SecondarySources().end(), [&](const RouteLink* link) {
        return link->SourceCell == &fromCell && (strength == Strength::Weak || link->LinkStrength == strength);
    });
}

} // namespace

bool RouteLinkRegistry::IsAlreadyConnectedBySimilarLink(const GravityCell& sourceCell, const GravityCell& destCell,
                                                        Strength strength) const
{
    // The first answer wins: straight links before diagonal ones, and for each kind the
    // destination's sources before the source's own.
    if (const auto answer = PrimaryLinkAnswer(destCell, sourceCell, strength))
        return *answer;
    if (const auto answer = PrimaryLinkAnswer(sourceCell, destCell, strength))
        return *answer;
    if (const auto answer = SecondaryLinkAnswer(destCell, sourceCell, strength))
        return *answer;
    return SecondaryLinkAnswer(sourceCell, destCell, strength).value_or(false);
}

bool RouteLinkRegistry::IsConnectedBackBySimilarLink(const GravityCell& sourceCell, const GravityCell& destCell,
                                                     Strength strength) const
{
    if (const auto answer = PrimaryLinkAnswer(sourceCell, destCell, strength))
        return *answer;
    return SecondaryLinkAnswer(sourceCell, destCell, strength).value_or(false);
}

bool RouteLinkRegistry::IsPossibleToAddLink(const GravityCell& /*sourceCell*/, const GravityCell& destCell,
                                            Priority priority, Strength strength) const
{
    if (destCell.hasGenerator)
        return false;
    if (destCell.PrimarySource == nullptr)
        return true;
    if (destCell.PrimarySource->LinkStrength == Strength::Strong)
        return false;
    // Against a weak straight feed only a strong primary request passes; a weak primary or a
    // strong diagonal one is refused. Diagonal feeds alone do not stop a request, as the test
    // above looks only at PrimarySource.
    return priority == Priority::Primary && strength == Strength::Strong;
}

void RouteLinkRegistry::TryBreakWeakerLinks(GravityCell& sourceCell, GravityCell& destCell, Priority priority,
                                            Strength strength)
{
    if (priority == Priority::Primary) {
        // After admission a weak primary request can only meet a cell without a straight feed, so
        // it has none to clear.
        if (strength == Strength::Strong)
            destCell.ClearPrimarySource();
        destCell.ClearSecondarySources();
        return;
    }
    if (strength == Strength::Weak)
        return;
    for (RouteLink* link : sourceCell.SecondaryDests()) {
        if (link->DestCell == &destCell && link->LinkStrength == Strength::Weak) {
            link->BreakLink();
            link->Release();
            // The walk has to end with the break, which takes the link off the very list being
            // walked.
            return;
        }
    }
}

bool RouteLinkRegistry::TryRenewUnlessFedStraight(GravityCell& destCell)
{
    // No source links means nothing to renew, hence true. With two feeds in a graph of two links
    // the answer is false and the caller remakes them; in a graph of three they are renewed below.
    // A straight feed gets here only when the count test refuses it, so the loops deal with
    // diagonal feeds alone.
    const int linkCount = (destCell.PrimarySource ? 1 : 0) + static_cast<int>(destCell._secondarySources.size());
    // Emptying the set would restart its slots: only the real renewal does that.
    if (linkCount == 0 || linkCount >= _activeLinks.Count())
        return linkCount == 0;
    const auto& links = destCell._secondarySources;
    // Stands in for the breaks, last link first, with one change event each.
    for (std::size_t i = links.size(); i > 0; --i) {
        links[i - 1]->SourceCell->ScheduleTrySetStopperStatus();
        RaiseChanged();
    }
    // Stands in for making the links again, first link first, so each source's ways out end in the
    // order a real renewal would leave.
    for (std::size_t i = 0; i < links.size(); ++i) {
        GravityCell& sourceCell = *links[i]->SourceCell;
        sourceCell.MoveSecondaryDestToBack(*links[i]);
        sourceCell.ScheduleTryClearStopperStatus();
        if (i == 0)
            destCell.ScheduleTrySetStopperStatus();
        RaiseChanged();
    }
    return true;
}

void RouteLinkRegistry::RaiseHeardRenewalEvents(const GravityCell& destCell)
{
    const std::size_t linkCount = (destCell.PrimarySource ? 1 : 0) + destCell._secondarySources.size();
    // One event for each break and one for each remaking: a cell with two diagonal feeds raises
    // four.
    for (std::size_t i = 0; i < 2 * linkCount; ++i)
        RaiseChanged();
}

void RouteLinkRegistry::TellChange()
{
    if (!RouteLinkChanged.Empty())
        RouteLinkChanged.Raise();
    if (changeObserver)
        changeObserver->DispatchRouteLinkChanged();
}

RouteLink& RouteLinkRegistry::GetInstance()
{
    // Ownership leaves the unique_ptr here and comes back in OnLinkReleased; in between, the link
    // is held by raw pointers.
    RouteLink* link = _pool.GetItem().release();
    // Without a registry both BreakLink and Release throw, so the link is bound before anyone gets
    // it.
    link->_registry = this;
    link->_isInPool = false;
    return *link;
}

void RouteLinkRegistry::OnLinkBroken(RouteLink& link)
{
    _activeLinks.Remove(&link);
    OnPlanInputsChanged();
}

void RouteLinkRegistry::OnLinkReleased(RouteLink& link)
{
    // Tested before the link is wrapped again: a second unique_ptr to a pooled link would delete
    // it twice.
    if (link._isInPool)
        throw Match3Core::M3Exception("RouteLink", "link already released!");
    link._isInPool = true;
    _pool.ReleaseItem(std::unique_ptr<RouteLink>(&link));
}

} // namespace Norvellan::Match3

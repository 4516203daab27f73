#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"

#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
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
    if (IsAlreadyConnectedBySimilarLink(sourceCell, destCell, strength))
        return false;
    if (!IsPossibleToAddLink(sourceCell, destCell, priority, strength))
        return false;
    TryBreakWeakerLinks(sourceCell, destCell, priority, strength);
    RouteLink& link = GetInstance();
    link.LinkPriority = priority;
    link.LinkStrength = strength;
    link.LinkType = type;
    link.SourceCell = &sourceCell;
    link.DestCell = &destCell;
    _activeLinks.Add(&link);
    sourceCell.AddLink(link);
    destCell.AddLink(link);
    RouteLinkChanged.Raise();
    return true;
}

void RouteLinkRegistry::AddLinkFromState(const RouteLinkState& linkState)
{
    RouteLink& link = GetInstance();
    link.LinkPriority = linkState.priority;
    link.LinkStrength = linkState.strength;
    link.LinkType = linkState.linkType;
    link.SourceCell = linkState.sourceCell;
    link.DestCell = linkState.destCell;
    _activeLinks.Add(&link);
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
    const std::vector<RouteLink*> links(_activeLinks.begin(), _activeLinks.end());
    for (RouteLink* link : links) {
        link->BreakLink();
        link->Release();
    }
}

void RouteLinkRegistry::ReleaseAllLinksWithoutBreaking()
{
    const std::vector<RouteLink*> links(_activeLinks.begin(), _activeLinks.end());
    _activeLinks.Clear();
    for (RouteLink* link : links)
        link->Release();
}

bool RouteLinkRegistry::IsAlreadyConnectedBySimilarLink(const GravityCell& sourceCell, const GravityCell& destCell,
                                                        Strength strength) const
{
    if (destCell.PrimarySource && destCell.PrimarySource->SourceCell == &sourceCell)
        return destCell.PrimarySource->LinkStrength == strength;
    if (sourceCell.PrimarySource && sourceCell.PrimarySource->SourceCell == &destCell)
        return sourceCell.PrimarySource->LinkStrength == strength;
    // A weak request is met by any diagonal link between the two, a strong one only by a strong one.
    const auto hasSimilarSecondary = [strength](const GravityCell& to, const GravityCell& from) {
        return std::any_of(to.SecondarySources().begin(), to.SecondarySources().end(), [&](const RouteLink* link) {
            return link->SourceCell == &from && (strength == Strength::Weak || link->LinkStrength == strength);
        });
    };
    const auto& destSourceCells = destCell.SecondarySourceCells();
    if (std::find(destSourceCells.begin(), destSourceCells.end(), &sourceCell) != destSourceCells.end())
        return hasSimilarSecondary(destCell, sourceCell);
    const auto& sourceSourceCells = sourceCell.SecondarySourceCells();
    if (std::find(sourceSourceCells.begin(), sourceSourceCells.end(), &destCell) != sourceSourceCells.end())
        return hasSimilarSecondary(sourceCell, destCell);
    return false;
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
    return priority == Priority::Primary && strength == Strength::Strong;
}

void RouteLinkRegistry::TryBreakWeakerLinks(GravityCell& sourceCell, GravityCell& destCell, Priority priority,
                                            Strength strength)
{
    if (priority == Priority::Primary) {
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
            return;
        }
    }
}

RouteLink& RouteLinkRegistry::GetInstance()
{
    RouteLink* link = _pool.GetItem().release();
    link->_registry = this;
    link->_isInPool = false;
    return *link;
}

void RouteLinkRegistry::OnLinkBroken(RouteLink& link)
{
    _activeLinks.Remove(&link);
}

void RouteLinkRegistry::OnLinkReleased(RouteLink& link)
{
    if (link._isInPool)
        throw Match3Core::M3Exception("RouteLink", "link already released!");
    link._isInPool = true;
    _pool.ReleaseItem(std::unique_ptr<RouteLink>(&link));
}

} // namespace Norvellan::Match3

/*
 * Holds a link's three settings and two cell pointers so that RouteLinkRegistry::AddLinkFromState
 * can make an equal link; the cells are not owned and must outlive the record, and a released link
 * would leave them null.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Gravity/RouteLink.h"

namespace Norvellan::Match3 {

// A route link's record in the gravity mech's snapshot.
class RouteLinkState {
public:
    void Load(const RouteLink& link)
    {
        priority = link.LinkPriority;
        strength = link.LinkStrength;
        linkType = link.LinkType;
        sourceCell = link.SourceCell;
        destCell = link.DestCell;
    }

    RouteLink::Priority priority = RouteLink::Priority::Primary;
    RouteLink::Strength strength = RouteLink::Strength::Strong;
    RouteLink::MovingType linkType = RouteLink::MovingType::Default;
    GravityCell* sourceCell = nullptr;
    GravityCell* destCell = nullptr;
};

} // namespace Norvellan::Match3

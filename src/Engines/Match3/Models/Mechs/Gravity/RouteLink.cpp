/*
 * Takes a link out of use in two steps, each reported to the registry that handed it out, and
 * gives links a readable text.
 */
#include "Engines/Match3/Models/Mechs/Gravity/RouteLink.h"

#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

std::string_view RouteLink::PriorityName(Priority priority)
{
    return priority == Priority::Primary ? "Primary" : "Secondary";
}

std::string_view RouteLink::StrengthName(Strength strength)
{
    return strength == Strength::Strong ? "Strong" : "Weak";
}

void RouteLink::BreakLink()
{
    if (_registry == nullptr)
        throw Match3Core::M3Exception("RouteLink", "link is not from a registry!");
    // The registry goes first, while both cell pointers are still set; the change is told last,
    // when neither cell lists the link any more.
    _registry->OnLinkBroken(*this);
    SourceCell->RemoveLink(*this);
    DestCell->RemoveLink(*this);
    _registry->RaiseChanged();
}

void RouteLink::Release()
{
    // The cells are forgotten before the pool gets the link, so a pooled link points at no cell.
    SourceCell = nullptr;
    DestCell = nullptr;
    if (_registry == nullptr)
        throw Match3Core::M3Exception("RouteLink", "link is not from a registry!");
    _registry->OnLinkReleased(*this);
}

std::string RouteLink::ToString() const
{
    std::string text = SourceCell ? SourceCell->ToString() : "null";
    text += " >> ";
    text += DestCell ? DestCell->ToString() : "null";
    text += " - ";
    text += PriorityName(LinkPriority);
    text += " - ";
    text += StrengthName(LinkStrength);
    return text;
}

} // namespace Norvellan::Match3

#pragma once

#include <string>
#include <string_view>

namespace Norvellan::Match3 {

class GravityCell;
class RouteLinkRegistry;

// A directed edge of the gravity route graph: tiles may move from SourceCell
// to DestCell. Links are pooled by the round's RouteLinkRegistry, which
// admits, lists and recycles them. Breaking (leaving the graph) and releasing
// (back to the pool) are separate steps: a broken link still knows its cells
// until it is released.
class RouteLink {
public:
    // Primary: the straight way out of the source in its out-direction;
    // Secondary: a diagonal slide.
    enum class Priority { Primary = 0, Secondary = 1 };
    // Strong: the source is fed from a generator, link by link; Weak: the
    // source can only pass on the tile it holds or is receiving.
    enum class Strength { Strong = 0, Weak = 1 };
    // Only primary links go through portals.
    enum class MovingType { Default = 0, Portal = 1 };

    static std::string_view PriorityName(Priority priority);
    static std::string_view StrengthName(Strength strength);

    // Out of the active set, off both cells (source first); raises the
    // registry's RouteLinkChanged. The fields stay until Release.
    void BreakLink();
    // Forgets both cells and goes back to the pool ("link already released!"
    // for a link that is there).
    void Release();

    // "(3,2) >> (4,2) - Primary - Strong".
    std::string ToString() const;

    Priority LinkPriority = Priority::Primary;
    Strength LinkStrength = Strength::Strong;
    MovingType LinkType = MovingType::Default;
    GravityCell* SourceCell = nullptr;
    GravityCell* DestCell = nullptr;

private:
    friend class RouteLinkRegistry;
    RouteLinkRegistry* _registry = nullptr;
    bool _isInPool = false;
};

} // namespace Norvellan::Match3

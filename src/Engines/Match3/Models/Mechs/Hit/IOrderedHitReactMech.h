#pragma once

namespace Norvellan::Match3 {

// A reactor's place in a hit walk: lower values react earlier.
class IOrderedHitReactMech {
public:
    virtual ~IOrderedHitReactMech() = default;
    virtual int HitReactOrder() const = 0;
};

} // namespace Norvellan::Match3

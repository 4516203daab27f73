#pragma once

namespace Norvellan::Match3 {

// Runs when the board has come to rest (finish, shuffle, tutorial, ...). A
// reaction that starts work ends the pass; the rest wait for the next rest.
class IStabilizationReactMech {
public:
    virtual ~IStabilizationReactMech() = default;
    // Reactors run in ascending order, equal orders in registry order.
    virtual int StabilizationReactOrder() const = 0;
    virtual void ReactOnSystemStabilization() = 0;
};

} // namespace Norvellan::Match3

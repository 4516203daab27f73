#pragma once

namespace Norvellan::Match3 {

// Told whenever the board is set in motion.
class IDestabilizationReactMech {
public:
    virtual ~IDestabilizationReactMech() = default;
    virtual void HandleAllMechDestabilized() = 0;
};

} // namespace Norvellan::Match3

#pragma once

namespace Norvellan::Match3 {

// The tutorial mech as the shuffle asks it: while a tutorial step restricts
// the board, the board is not shuffled.
class ITutorialActivityMech {
public:
    virtual ~ITutorialActivityMech() = default;
    virtual bool IsActive() const = 0;
};

} // namespace Norvellan::Match3

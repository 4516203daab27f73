#pragma once

namespace Norvellan::Match3Core {

// Base of every mech's snapshot record; each mech declares its own subclass
// with the fields it saves.
class BaseMechState {
public:
    virtual ~BaseMechState() = default;
};

} // namespace Norvellan::Match3Core

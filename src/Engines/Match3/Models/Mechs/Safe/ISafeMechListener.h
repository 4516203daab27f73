#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Safe;

// The safe element's view; each call comes after the change it tells.
class ISafeMechListener : public Match3Core::IMechListener {
public:
    virtual ~ISafeMechListener() = default;
    // Level went down (to 1 or more): the key numbered 4 - Level goes in.
    virtual void OnSafeDamaged(Safe& safe) = 0;
    // Out of the list, cells freed; the goal counts it right after.
    virtual void OnSafeDestroyed(Safe& safe) = 0;
};

} // namespace Norvellan::Match3

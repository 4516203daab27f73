#pragma once

namespace Norvellan::Match3Core {

class BaseMech;

// What every mech's listeners hear besides the mech's own notices: its end,
// in its Dispose at the round's Clear, while the mech is still whole. The
// listener's subscription is released right after it.
class IMechListener {
public:
    virtual ~IMechListener() = default;
    // Drop what is kept of the mech (pointers into it, a pending redraw).
    virtual void OnMechEnd(const BaseMech& mech) { (void)mech; }
};

} // namespace Norvellan::Match3Core

#pragma once

namespace Norvellan::Match3Core {

// Mech ids are plain ints everywhere (levels, replays, views, analytics), so
// the ids are constants, not an enumeration. The project adds its own in MechId.
struct BaseMechId {
    static constexpr int NONE = 0;
    static constexpr int BOARD = 1;
};

} // namespace Norvellan::Match3Core

#pragma once

namespace Norvellan::Match3 {

// The player's in-level boosters.
enum class BoostActionType {
    None = -1,
    Hammer = 4,
    Maul = 5,
    Glove = 6,
};

} // namespace Norvellan::Match3

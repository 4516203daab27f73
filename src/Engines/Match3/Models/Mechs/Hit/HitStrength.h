#pragma once

namespace Norvellan::Match3 {

// Strong hits come from matches and boosters; weak ones from a match to its
// neighbours.
enum class HitStrength {
    Strong = 0,
    Weak = 1,
};

} // namespace Norvellan::Match3

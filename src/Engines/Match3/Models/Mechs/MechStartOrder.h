#pragma once

namespace Norvellan::Match3 {

// The StartOrder values the game's mechs declare; every other mech keeps 0.
// Mechs start in ascending order, registry order among equals.
struct MechStartOrder {
    static constexpr int GIFT = -20;
    static constexpr int GRAVITY = -10;
    static constexpr int GENERATOR = -5;
    static constexpr int PROGRESSION = 10;
    static constexpr int START_BONUS = 15;
    static constexpr int TUTORIAL = 20;
    static constexpr int MAGIC_TIME = 25;
};

} // namespace Norvellan::Match3

#pragma once

#include <cstdint>

namespace Norvellan::Game {

// What a tutorial cut-out points at it with.
enum class TutorialPointerType : std::int32_t {
    None = 0,
    DiagonalArrow = 1,
    HorizontalArrow = 2,
    VerticalArrow = 3,
    FingerSwap = 4,
    FingerTap = 5,
};

} // namespace Norvellan::Game

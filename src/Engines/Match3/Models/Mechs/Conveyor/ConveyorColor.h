#pragma once

namespace Norvellan::Match3 {

// Only the view tells belts apart by it.
enum class ConveyorColor {
    Blue = 0,
    Red = 1,
};

} // namespace Norvellan::Match3

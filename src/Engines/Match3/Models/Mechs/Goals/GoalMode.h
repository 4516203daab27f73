#pragma once

namespace Norvellan::Match3 {

// How a goal counts (stored in level files as the number).
//   Count: reach the level's count.
//   All: the same count, which covers every such element on the board; a
//        provider may insist on it.
//   Collect: open-ended; complete only when the provider says so.
enum class GoalMode {
    Count = 0,
    All = 1,
    Collect = 2,
};

} // namespace Norvellan::Match3

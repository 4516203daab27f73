#pragma once

namespace Norvellan::Match3Core {

// Results of a round's post-load step (plain ints; the project adds 100 and up).
struct BaseLevelLoadingResultCode {
    static constexpr int OK = 0;
    static constexpr int NOT_READY = 1;
    static constexpr int INFINITE_POST_LOAD_LOOP_DETECTED = 2;
};

} // namespace Norvellan::Match3Core

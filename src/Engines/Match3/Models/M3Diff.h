/*
 * Gathers the project's compile-time constants, from which M3 takes its two names; being static
 * constexpr members, they are implicitly inline and need no definition in a source file.
 */
#pragma once

#include <string_view>

namespace Norvellan::Match3 {

// The project's constants for the engine and its mechs.
struct M3Diff {
    static constexpr std::string_view PROJECT_NAME = "quillmere";
    static constexpr std::string_view PROJECT_NAME_CODE = "QLM";
    static constexpr std::string_view EDITOR_TITLE = "Quillmere";
    // M3 declares its own constant of the same name, also 250, and neither is derived from the
    // other.
    static constexpr int DEFAULT_TILE_BLOW_TIME = 250;
    static constexpr int GLOVE_DELAY = 1000;
    static constexpr int HAMMER_HIT_DELAY = 1200;
    static constexpr int HAMMER_AFTER_HIT_LOCK_TIMEOUT = 1000;
    static constexpr int PROGRESSION_PAGE_ROW_COUNT = 9;
    static constexpr int PROGRESSION_PAGE_COL_COUNT = 11;
    static constexpr int MATCH_DELAY_TIME = 100;
    static constexpr int GRAVITY_FREE_CELL_TIMEOUT = 10;
    static constexpr bool GENERATOR_START_VEL_IS_ZERO = true;
    static constexpr int DOUBLE_COLOR_BOMB_COMBO_PROCESS_START_DELAY = 950;
};

} // namespace Norvellan::Match3

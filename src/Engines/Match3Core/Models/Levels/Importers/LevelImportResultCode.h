#pragma once

namespace Norvellan::Match3Core {

// The codes a failed level import carries in its fault (plain ints, kept as
// they are: saved reports and tools read them).
struct LevelImportResultCode {
    // The text is empty, or the file cannot be read.
    static constexpr int EMPTY_SOURCE = 1;
    // The text, or a block's record, is not what the format says; a board
    // area or a cell index is out of range.
    static constexpr int INVALID_SOURCE = 2;
    static constexpr int INVALID_BUILD_VERSION = 3;
    // A core block needs a newer core version of the engine.
    static constexpr int CORE_VERSION_REQUIRED = 4;
    // An element block needs a newer engine version.
    static constexpr int VERSION_REQUIRED = 5;
    // An element the level must have has no block and cannot do without one.
    static constexpr int MISSING_BLOCK_IMPORTER = 6;
    static constexpr int WRONG_PROJECT = 7;
};

} // namespace Norvellan::Match3Core

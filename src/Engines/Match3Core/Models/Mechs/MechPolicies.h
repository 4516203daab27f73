#pragma once

namespace Norvellan::Match3Core {

// Whether a mech takes part in every level, or only in levels that list it
// among their extra mech ids. The numbers are stored values.
enum class InLevelIncludingPolicy {
    Always = 0,
    Optional = 1,
};

// Whether a mech has level data: none, defaults unless the file has a block,
// or always imported (a missing block then needs a missing-block importer).
enum class LevelDataImportingPolicy {
    Never = 0,
    Optional = 1,
    Always = 2,
};

} // namespace Norvellan::Match3Core

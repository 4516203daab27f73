#pragma once

#include "Engines/Match3Core/Models/Levels/BaseLevelImporter.h"

namespace Norvellan::Match3Core {

struct BackupLevelData;

// Builds a level from block records in memory: one importer per block (chosen
// by the record's Version, never in legacy board mode) given a copy of the
// record, then the board area and the extra mech ids as the JSON import does.
// There are no project, version or missing-block steps: the caller hands over
// a complete set of blocks of the running engine.
class BackupLevelImporter : public BaseLevelImporter {
public:
    BackupLevelImporter(const BackupLevelData& backup, std::string fileName, int levelPreprod);
};

} // namespace Norvellan::Match3Core

#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Match3Core {

// A level's blocks already in memory, for the backup importer; never stored.
struct BackupLevelData {
    struct Block {
        std::string id;
        // Its Version picks the block importer.
        std::unique_ptr<IBlockData> data;
    };

    std::vector<Block> blocks;
};

} // namespace Norvellan::Match3Core

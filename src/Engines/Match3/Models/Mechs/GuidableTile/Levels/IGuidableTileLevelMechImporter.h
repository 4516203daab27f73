#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

// What a guidable element's level data reads from its block importer.
class IGuidableTileLevelMechImporter {
public:
    virtual ~IGuidableTileLevelMechImporter() = default;
    virtual int GetMaxTotalTileCount() const = 0;
    virtual int GetMaxOnBoardTileCount() const = 0;
    virtual std::vector<Match3Core::GridCell> EnumerateTilePoses() const = 0;
    virtual std::vector<Match3Core::GridCell> EnumerateReceiverPoses() const = 0;
};

} // namespace Norvellan::Match3

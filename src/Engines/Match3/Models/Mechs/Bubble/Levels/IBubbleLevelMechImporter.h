#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

// What the bubble level data reads from its block importer. The generator's
// version 20 importer also reads the global bubble probability from it.
class IBubbleLevelMechImporter {
public:
    virtual ~IBubbleLevelMechImporter() = default;
    virtual int GetMaxTotalBubbleCount() const = 0;
    virtual int GetMaxOnBoardBubbleCount() const = 0;
    virtual float GetGlobalBubbleGenerationProbability() const = 0;
    virtual std::vector<Match3Core::GridCell> EnumerateBubblePoses() const = 0;
};

} // namespace Norvellan::Match3

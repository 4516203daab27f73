#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

// What the coin level data reads from its block importer.
class ICoinLevelMechImporter {
public:
    virtual ~ICoinLevelMechImporter() = default;
    virtual int GetMaxOnBoardCoinCount() const = 0;
    virtual std::vector<Match3Core::GridCell> EnumerateCoinPoses() const = 0;
};

} // namespace Norvellan::Match3

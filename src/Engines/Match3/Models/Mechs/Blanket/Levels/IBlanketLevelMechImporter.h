#pragma once

#include "Engines/Match3/Models/Mechs/Blanket/Levels/BlanketLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// How the blanket's level data reads a blanket block.
class IBlanketLevelMechImporter {
public:
    virtual ~IBlanketLevelMechImporter() = default;
    virtual std::vector<Match3Core::GridRect> EnumerateBlanketRects() const = 0;
    virtual std::vector<BlanketLevelMech::Button> EnumerateButtons() const = 0;
};

} // namespace Norvellan::Match3

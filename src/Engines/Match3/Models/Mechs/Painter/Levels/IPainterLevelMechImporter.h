#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

// What the painter level data reads from its block importer.
class IPainterLevelMechImporter {
public:
    virtual ~IPainterLevelMechImporter() = default;
    // The colour-group marks as board positions, in list order.
    virtual std::vector<Match3Core::GridCell> EnumerateColorGroupMarkedCells() const = 0;
};

} // namespace Norvellan::Match3

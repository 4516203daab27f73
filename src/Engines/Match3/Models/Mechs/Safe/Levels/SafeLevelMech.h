#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The safe element's level data: the safes with their levels, in level order.
class SafeLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Safe {
        // 2x2 from the top-left cell.
        Match3Core::GridRect Rect;
        int Level = 0;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Safes.clear(); }

    std::vector<Safe> Safes;
};

} // namespace Norvellan::Match3

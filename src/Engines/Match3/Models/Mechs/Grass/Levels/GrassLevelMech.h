#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The level's grass cells with their levels, in block order.
class GrassLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Element {
        Match3Core::GridCell Pos;
        int Level = 0;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Elements.clear(); }

    std::vector<Element> Elements;
};

} // namespace Norvellan::Match3

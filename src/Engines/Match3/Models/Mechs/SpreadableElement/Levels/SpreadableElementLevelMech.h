#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// A spreading element's level data: its elements with their levels, in block
// order. The element's mech id picks its block.
class SpreadableElementLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Element {
        Match3Core::GridCell Pos;
        int Level = 0;
    };

    explicit SpreadableElementLevelMech(int mechId) : _mechId(mechId) {}

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Elements.clear(); }

    std::vector<Element> Elements;

private:
    int _mechId;
};

} // namespace Norvellan::Match3

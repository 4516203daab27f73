#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// A box element's level data (boxes, colour boxes): its boxes in block
// order. The element's mech id picks its block.
class BaseBoxLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct BaseBox {
        Match3Core::GridCell Pos;
        int Level = 0;
        // Colour boxes only; none: the colour is drawn at post-load.
        std::optional<int> ColorId;
    };

    explicit BaseBoxLevelMech(int mechId) : _mechId(mechId) {}

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Boxes.clear(); }

    std::vector<BaseBox> Boxes;

private:
    int _mechId;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The flower-pot element's level data: the pots placed at the start and the
// shelves by their two end cells, in level order.
class FlowerPotLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Pot {
        Match3Core::GridCell Pos;
        // None: the painter colours it (or, on a shelf, a generator colour is drawn).
        std::optional<int> ColorId;
    };
    struct Shelf {
        Match3Core::GridCell BeginPos;
        Match3Core::GridCell EndPos;
        // 0: no group.
        int GroupId = 0;
    };

    // A pot without colour on a shelf draws a generator colour: a level
    // whose generators have none fails (loading code 2).
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // The most pots on the active page; below 1 there is no limit.
    int MaxPotsOnBoard = 0;
    std::vector<Pot> Pots;
    std::vector<Shelf> Shelves;
};

} // namespace Norvellan::Match3

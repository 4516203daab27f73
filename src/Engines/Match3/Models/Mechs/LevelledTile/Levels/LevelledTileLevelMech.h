#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// A levelled tile element's level data: its placed tiles and the two limits.
class LevelledTileLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Item {
        Match3Core::GridCell Pos;
        int Level = 0;
        // Coloured elements: none leaves a tile above level 1 to the painter.
        std::optional<int> ColorId;
    };

    explicit LevelledTileLevelMech(int mechId) : _mechId(mechId) {}

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // The most tiles over the round, placed ones included; 0 lets the
    // generators make none.
    int MaxTotal = 0;
    // The most tiles on the active page; below 1 there is no limit.
    int MaxOnBoard = 0;
    std::vector<Item> Items;
    // Film reels: weak hits damage at every level.
    bool AltModeEnabled = false;

private:
    int _mechId;
};

} // namespace Norvellan::Match3

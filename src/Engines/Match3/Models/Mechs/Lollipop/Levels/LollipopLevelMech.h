#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The lollipop element's level data: its placed lollipops and the two limits.
class LollipopLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Lollipop {
        Lollipop(const Match3Core::GridCell& pos, bool isColorized, std::optional<int> colorId)
            : Pos(pos), IsColorized(isColorized), ColorId(isColorized ? colorId : std::nullopt)
        {
        }

        Match3Core::GridCell Pos;
        bool IsColorized = false;
        // None on a colourized lollipop: the painter colours it.
        std::optional<int> ColorId;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // The most lollipops over the round, placed ones included; 0 lets the
    // generators make none.
    int MaxTotalLollipops = 0;
    // The most lollipops on the active page; below 1 there is no limit.
    int MaxLollipopsOnBoard = 0;
    std::vector<Lollipop> Lollipops;
};

} // namespace Norvellan::Match3

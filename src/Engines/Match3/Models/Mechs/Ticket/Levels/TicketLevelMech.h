#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The ticket element's level data: the scissors placed at the start and
// the tapes with their groups, in level order.
class TicketLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Scissors {
        Match3Core::GridCell Pos;
        std::optional<int> ColorId;
    };
    struct TicketTape {
        Match3Core::GridCell BeginPos;
        // Only its column counts: a tape lies on its begin cell's row.
        Match3Core::GridCell EndPos;
        // 0: no group.
        int GroupId = 0;
        int Size() const { return EndPos.col - BeginPos.col + 1; }
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // The most scissors on the active page; below 1 there is no limit.
    int MaxScissorsOnBoard = 0;
    std::vector<Scissors> ScissorsList;
    std::vector<TicketTape> TicketTapes;
};

} // namespace Norvellan::Match3

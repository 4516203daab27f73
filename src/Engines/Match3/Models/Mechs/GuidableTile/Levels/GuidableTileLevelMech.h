#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// A guidable element's level data: its placed tiles, its receiver cells and
// the two limits on its tiles. The element's mech id picks its block.
class GuidableTileLevelMech final : public Match3Core::BaseLevelMech {
public:
    explicit GuidableTileLevelMech(int mechId) : _mechId(mechId) {}

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    int MechId() const { return _mechId; }

    // The most tiles over the round, placed ones included.
    int MaxTotalTiles = 0;
    // The most tiles on the active page at once; below 1 there is no limit.
    int MaxTilesOnBoard = 0;
    std::vector<Match3Core::GridCell> TilePoses;
    std::vector<Match3Core::GridCell> ReceiverPoses;

private:
    int _mechId;
};

} // namespace Norvellan::Match3

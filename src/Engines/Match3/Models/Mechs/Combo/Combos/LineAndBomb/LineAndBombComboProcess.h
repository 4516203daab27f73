#pragma once

#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridOrient.h"

#include <array>

namespace Norvellan::Match3 {

class LineAndBombCombo;

// At 600 ms a band of three lines along the line tile's orientation, centred
// on the to-cell; at 1100 ms a band across it.
class LineAndBombComboProcess final : public ComboProcessOf<LineAndBombCombo> {
public:
    static constexpr int PRIMARY_LAUNCH_DELAY = 600;
    static constexpr int SECONDARY_LAUNCH_DELAY = 1100;
    static constexpr int DONE_DELAY = 1170;
    static constexpr int BAND_CELL_LOCK_TIME = 500;

    void Start(BoardCell& fromCell, BoardCell& toCell) override;

    // The to-cell's position, then its two neighbours across the band.
    std::array<Match3Core::GridCell, 3> GetStartPositions(bool isVertical) const;

private:
    void LaunchEffectsBatch(Match3Core::GridOrient orient);
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"
#include "Engines/Match3Core/Grid/GridOrient.h"

namespace Norvellan::Match3 {

class DoubleLineCombo;

// Locks both start cells, kills the two line tiles and 600 ms later fires
// two line effects from the to-cell: along the to-cell tile's orientation
// (hitting the to-cell) and across it.
class DoubleLineComboProcess final : public ComboProcessOf<DoubleLineCombo> {
public:
    static constexpr int START_DELAY = 600;
    static constexpr int DONE_DELAY = 670;
    static constexpr int START_CELLS_LOCK_TIME = 1100;

    void Start(BoardCell& fromCell, BoardCell& toCell) override;

private:
    void TriggerCrossEffect();
    void TriggerLineEffect(Match3Core::GridOrient effectOrient, bool includeEpicenter);

    Match3Core::GridOrient _mainOrient;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

class DoubleBombCombo;

// An explosion of radius 4 round the to-cell: the to-cell at 770 ms, then
// one ring of Manhattan distance every 40 ms, the last ring without its four
// straight tips (37 cells on an open board). Each ring cell takes a hit
// across every edge it shares with the previous ring, then its cell hit; a
// stop never ends the explosion, and a hole passes it on.
class DoubleBombComboProcess final : public ComboProcessOf<DoubleBombCombo> {
public:
    static constexpr int EXPLOSION_SIZE = 4;
    static constexpr int STEP_DELAY = 40;
    static constexpr int BEFORE_EXPLOSION_DELAY = 800;
    static constexpr int FIRST_STEP_DELAY = 770;
    static constexpr int CELL_LOCK_TIME = 750;

    DoubleBombComboProcess();

    void Start(BoardCell& fromCell, BoardCell& toCell) override;
    void Release() override;

private:
    void PerformFirstStep();
    void PerformAnotherStep();
    void PerformLastStep();
    void TryAddPosToFrontier(const Match3Core::GridCell& pos);
    void PerformCellHit(BoardCell* cell);
    void PerformDirectionHit(BoardCell& fromCell, BoardCell& toCell);

    int _doneStepCount = 0;
    std::vector<Match3Core::GridCell> _alreadyVisitedPositions;
    std::vector<Match3Core::GridCell> _lastStepFrontierPositions;
    std::vector<Match3Core::GridCell> _currentStepFrontierPositions;
    HitWaveHandle _hitWave;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

class DoubleColorBombCombo;

// Locks every enabled cell, kills both colour bombs and from 950 ms hits the
// to-cell, then one ring of Manhattan distance every 24 ms (its edge hits
// first, then its cells), until a ring has nothing on the current page; 400
// ms after that ring the board is unlocked and the process ends.
class DoubleColorBombComboProcess final : public ComboProcessOf<DoubleColorBombCombo> {
public:
    static constexpr int START_DELAY = 950;
    static constexpr int STEP_DELAY = 24;
    static constexpr int FINISH_DELAY = 400;

    void Start(BoardCell& fromCell, BoardCell& toCell) override;
    void Release() override;

    // An inner position of ring R - 1 and the outer one of ring R.
    struct WaveEdge {
        Match3Core::GridCell inner;
        Match3Core::GridCell outer;
    };
    // The 8R - 4 edges that join ring R - 1 to ring R, in hit order.
    static std::vector<WaveEdge> EnumerateWaveCellEdges(const Match3Core::GridCell& center, int radius);
    // The 4R positions of ring R, from the four tips clockwise.
    static std::vector<Match3Core::GridCell> EnumerateWaveCellPoses(const Match3Core::GridCell& center, int radius);

private:
    void PerformFirstStep();
    void PerformAnotherStep();
    void PerformLastStep();
    void PerformCellHit(BoardCell& cell);

    int _waveRadius = 0;
    HitWaveHandle _hitWave;
    // The cells locked at the start, unlocked at the end.
    std::vector<BoardCell*> _lockedCells;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"

namespace Norvellan::Match3 {

class DoubleJetCombo;
class JetBoostEffectOptions;

// Three jets leave the to-cell at 550, 660 and 760 ms, the first striking
// the square round it (the to-cell included) as it takes off. The process
// ends at 820 ms whatever the jets are doing.
class DoubleJetComboProcess final : public ComboProcessOf<DoubleJetCombo> {
public:
    static constexpr int MERGE_DELAY = 550;
    static constexpr int FLIGHTS_DELAY = 100;
    static constexpr int SECOND_JET_DELAY = 660;
    static constexpr int DONE_DELAY = 820;
    static constexpr int START_CELLS_LOCK_TIME = 800;

    void Start(BoardCell& fromCell, BoardCell& toCell) override;

private:
    JetBoostEffectOptions& GetJetEffectOptions(Tile& sourceTile, bool makeQuadStartHits);
};

} // namespace Norvellan::Match3

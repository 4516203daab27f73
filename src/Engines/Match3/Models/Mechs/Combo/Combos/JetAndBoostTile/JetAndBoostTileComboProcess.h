#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetFinishController.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"
#include "Engines/Match3Core/Grid/GridOrient.h"

#include <vector>

namespace Norvellan::Match3 {

class BoostEffectOptions;
class JetAndBoostTileCombo;

// At 450 ms a jet leaves the to-cell (striking the plus round it) carrying
// the other booster's effect as its landing: at the target a strong hit, a
// 400 ms lock and, 150 ms later, the booster's own effect there. The process
// ends with the carried effect, so its length follows the flight.
class JetAndBoostTileComboProcess final : public ComboProcessOf<JetAndBoostTileCombo>, public IJetFinishController {
public:
    static constexpr int BLOW_DELAY = 450;
    static constexpr int BOOST_TRIGGER_DELAY = 150;
    static constexpr int START_CELLS_LOCK_TIME = 700;
    static constexpr int TARGET_LOCK_TIME = 400;
    static constexpr int LINE_REACH = 10;

    void Start(BoardCell& fromCell, BoardCell& toCell) override;
    void Release() override;

    void PerformJetFinalEffect(BoardCell& targetCell, MechApi& api) override;
    // The cells the carried effect would cover round the centre.
    void EnumerateAffectedCells(BoardCell& centerCell, std::vector<BoardCell*>& cells) override;
    void EnumerateAffectedCellsForLine(BoardCell& centerCell, Match3Core::GridOrient lineOrient,
                                       std::vector<BoardCell*>& cells) const;
    void EnumerateAffectedCellsForBomb(BoardCell& centerCell, std::vector<BoardCell*>& cells) const;

private:
    void TriggerBoostEffect(BoardCell& targetCell, BoostEffectOptions& options);

    IBoostTileMech* _boostMech = nullptr;
    int _boostMechId = 0;
    BoostEffectOptions* _boostEffectOptions = nullptr;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"

#include <vector>

namespace Norvellan::Match3 {

class ColorBombAndBoostTileCombo;
class IColorBombAndBoostTileProtectMech;

// Takes the visible tiles of the board's most common colour as targets and
// locks them; from 800 ms turns them, in shuffled order, into new boosters of
// the swiped booster's kind (hitting the old tile away), then fires the new
// boosters one by one, and at the end removes the two swiped tiles. A cell
// that a protect mech guards keeps its element (and its new booster unfired).
class ColorBombAndBoostTileComboProcess final : public ComboProcessOf<ColorBombAndBoostTileCombo> {
public:
    static constexpr int FIRST_BLOW_DELAY = 800;
    static constexpr int BOOST_TILE_ACTIVATE_DELAY = 40;
    static constexpr int TILE_FLY_DELAY = 60;
    static constexpr int TIME_GENERATE_COEF = 5;
    static constexpr int GROUP_GENERATE_COUNT = 5;
    static constexpr int MAX_COUNT_FOR_CHANGE_GENERATE = 5;
    static constexpr int FLY_TIME = 330;
    static constexpr int TIME_1 = 200;
    static constexpr int TIME_2 = 60;

    void Start(BoardCell& fromCell, BoardCell& toCell) override;
    void Release() override;
    // The start cells, then the transformed cells.
    std::vector<BoardCell*> InvolvedCells() const override;
    bool HasInvolvedCell(const BoardCell& cell) const override;

    // 20 ms between triggers when more than five boosters were made, else 40.
    int GetBoostGenerationTime() const;
    bool TestPostComboHitAllowed(BoardCell& cell) const;

    int FlyGenerationTime() const { return _flyGenerationTime; }
    int ColorId() const { return _colorId; }
    const std::vector<Tile*>& TargetsList() const { return _targetsList; }
    const std::vector<BoardCell*>& TransformTargets() const { return _transformTargets; }
    // The colour bomb of the swipe and the other booster.
    Tile* SourceTile() const { return _colorBombTile; }
    Tile* TargetTile() const { return _boostTile; }

private:
    void Prepare();
    void SetFlyGenerationTime();
    void PerformFlyStartStep();
    void PerformAnotherTransformStep();
    void PerformAnotherTriggerStep();
    void PerformNothingToTriggerStep();
    void PerformLastStep();
    // Both swiped tiles go; the booster loses the hit lock it had.
    void KillSwipedTiles();
    // A new booster of the other kind waiting for the cell.
    Tile* SpawnBoostTile(BoardCell& cell);

    IBoostTileMech* _boostTileMech = nullptr;
    std::vector<IColorBombAndBoostTileProtectMech*> _protectMechs;
    int _colorId = 0;
    Tile* _colorBombTile = nullptr;
    Tile* _boostTile = nullptr;
    int _currentFlyIndex = 0;
    int _currentTurnedIntoIndex = 0;
    int _flyGenerationTime = TILE_FLY_DELAY;
    std::vector<Tile*> _targetsList;
    std::vector<BoardCell*> _transformTargets;
    std::vector<BoardCell*> _lockedCells;
    HitWaveHandle _hitWave;
};

} // namespace Norvellan::Match3

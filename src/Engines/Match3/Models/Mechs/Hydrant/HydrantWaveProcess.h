#pragma once

#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryProcess.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

namespace Norvellan::Match3 {

class BoardCell;
class HydrantMech;
class Tile;

// One water wave of a hydrant: from the hydrant's cell it runs in a straight
// line to the edge of the board, an edge hit into the next cell and then a
// cell hit on it every WAVE_STEP_DELAY, with one strong hit wave shared by
// all its hits. A tile it has hit is not hit again.
class HydrantWaveProcess final : public IParquetCarryProcess {
public:
    static constexpr int WAVE_STEP_DELAY = 20;
    static constexpr float TILE_DETECTOR_SIZE_DELTA = 0.25f;
    static constexpr int CELL_LOCK_DURATION = 500;

    // Takes its hit wave and schedules its first step.
    void Load(HydrantMech& mech, BoardCell& epicenter, Match3Core::GridDir direction);
    // Drops the hit wave and the hit tiles; the process may go back to its pool.
    void Clear();

    IParquetCarryProcess* ParentParquetCarryProcess() override { return nullptr; }
    Match3Core::GridDir Direction() const { return _direction; }
    // The cell the wave has reached.
    BoardCell* CurrentCell() const { return _currentCell; }

private:
    void PerformWaveStep();
    // True when the wave ends.
    bool PerformDirectionHit();
    bool PerformCellHit();

    HydrantMech* _mech = nullptr;
    Match3Core::GridDir _direction = Match3Core::GridDir::ZERO;
    HitWaveHandle _hitWave;
    BoardCell* _currentCell = nullptr;
    bool _isNextHitDirectional = true;
    Match3Core::M3OrderedSet<Tile*> _gotHitTiles;
};

// The round's pool of hydrant waves (16 made up front).
struct HydrantWaveProcessPool {
    static constexpr int INITIAL_ITEM_COUNT = 16;
    Match3Core::M3Pool<HydrantWaveProcess> processes{INITIAL_ITEM_COUNT};
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMechProcess.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

namespace Norvellan::Match3 {

class BoardCell;
class LineMech;
class MechApi;
class Tile;

// One wave of a line firing: from the epicentre towards the board's edge,
// one step every 20 ms, alternating a hit across the edge ahead with a hit
// on the cell behind it, until the edge or a hit that stops it. Each cell
// its front reaches stays locked 500 ms; a tile is hit at most once per wave.
// Pooled per round; the mech holds it while it runs.
class LineWaveProcess final : public IBoostTileMechProcess {
public:
    static constexpr int POOL_SIZE = 25;
    using Pool = Match3Core::M3Pool<LineWaveProcess>;

    // A wave from the round's pool; it goes back there in Release.
    static LineWaveProcess& GetInstance(MechApi& api);

    // Sets the wave up and schedules its first step: 10 ms on with the
    // epicentre included (a cell hit there), else 20 ms on (an edge hit).
    void Load(LineMech& mech, BoardCell& epicenter, Match3Core::GridDir waveDirection,
              IParquetCarryProcess* parentParquetCarryProcess, bool includeEpicenterInProcess);

    void PerformWaveStep();
    // True: the wave ends.
    bool PerformCellHit();
    bool PerformDirectionHit();

    // Tells the view, forgets the round and goes back to the pool.
    void Release() override;
    BoardCell* StartCell() override { return _startCell; }
    IParquetCarryProcess* ParentParquetCarryProcess() override { return _parentParquetCarryProcess; }

    // The cell of the wave's front.
    BoardCell* CurrentCell() const { return _currentCell; }

    // RIGHT, LEFT, UP or DOWN while running; ZERO in the pool.
    Match3Core::GridDir direction;

private:
    LineMech* _mech = nullptr;
    Pool* _pool = nullptr;
    HitWaveHandle _hitWave;
    BoardCell* _currentCell = nullptr;
    bool _isNextHitDirectional = false;
    BoardCell* _startCell = nullptr;
    Match3Core::M3OrderedSet<Tile*> _gotHitTiles;
    IParquetCarryProcess* _parentParquetCarryProcess = nullptr;
};

} // namespace Norvellan::Match3

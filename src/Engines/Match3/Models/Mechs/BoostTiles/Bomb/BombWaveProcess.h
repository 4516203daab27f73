#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMechProcess.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <initializer_list>
#include <utility>

namespace Norvellan::Match3 {

class BoardCell;
class BombMech;
class MechApi;
class Tile;

// One explosion: the 5 x 5 square around the epicentre without its corners,
// the epicentre first and then four rings 40 ms apart. A ring's cells are
// locked, hit across the edges from the ring inside, then hit themselves;
// all stay locked until the explosion ends. Nothing stops it: a hit that
// stops the wave is undone before the next. A tile is hit at most once per
// explosion. Pooled per round; the mech holds it while it runs.
class BombWaveProcess final : public IBoostTileMechProcess {
public:
    static constexpr int WAVE_STEP_DELAY = 40;
    static constexpr int POOL_SIZE = 5;
    using Pool = Match3Core::M3Pool<BombWaveProcess>;

    // An explosion from the round's pool; it goes back there in Release.
    static BombWaveProcess& GetInstance(MechApi& api);

    // Finds the area through the neighbour links, locks the epicentre and
    // schedules the first step: the epicentre's hit 10 ms on when it is
    // included, else the first ring 40 ms on.
    void Load(BombMech& mech, BoardCell& epicenter, IParquetCarryProcess* parentParquetCarryProcess,
              bool includeEpicenterInProcess);

    void PerformStepM1();
    void PerformStep0();
    void PerformStep1();
    void PerformStep2();
    void PerformStep3();
    void PerformStep4();

    // The replacement of a tile the explosion hit is not hit again.
    void OnTileExchanged(Tile& srcTile, Tile& destTile);

    void Release() override;
    BoardCell* StartCell() override { return _startCell; }
    IParquetCarryProcess* ParentParquetCarryProcess() override { return _parentParquetCarryProcess; }

private:
    using Edge = std::pair<BoardCell*, BoardCell*>;

    void LockCell(BoardCell* cell);
    void UnlockCell(BoardCell* cell);
    void PerformCellHit(BoardCell* cell);
    void PerformDirectionHit(BoardCell* fromCell, BoardCell* toCell);
    // Locks the ring's cells, hits the edges into them, then the cells.
    void PerformRing(std::initializer_list<BoardCell*> cells, std::initializer_list<Edge> edges);
    void ScheduleStep(int delay, void (BombWaveProcess::*step)());

    BombMech* _mech = nullptr;
    Pool* _pool = nullptr;
    BoardCell* _startCell = nullptr;
    IParquetCarryProcess* _parentParquetCarryProcess = nullptr;
    HitWaveHandle _hitWave;
    Match3Core::M3OrderedSet<Tile*> _gotHitTiles;

    BoardCell* _uCell = nullptr;
    BoardCell* _dCell = nullptr;
    BoardCell* _lCell = nullptr;
    BoardCell* _rCell = nullptr;
    BoardCell* _ulCell = nullptr;
    BoardCell* _urCell = nullptr;
    BoardCell* _dlCell = nullptr;
    BoardCell* _drCell = nullptr;
    BoardCell* _uuCell = nullptr;
    BoardCell* _ddCell = nullptr;
    BoardCell* _llCell = nullptr;
    BoardCell* _rrCell = nullptr;
    BoardCell* _uulCell = nullptr;
    BoardCell* _uurCell = nullptr;
    BoardCell* _lluCell = nullptr;
    BoardCell* _lldCell = nullptr;
    BoardCell* _ddlCell = nullptr;
    BoardCell* _ddrCell = nullptr;
    BoardCell* _rruCell = nullptr;
    BoardCell* _rrdCell = nullptr;
};

} // namespace Norvellan::Match3

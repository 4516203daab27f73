#pragma once

#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryProcess.h"

#include <functional>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class Combo;
class ComboMech;
class HitMech;
class IBoostTileMech;
class JetMech;
class LineMech;
class MechApi;
class Tile;

// One running combo: taken from its combo's pool, bound to the combo, started
// with the two cells of the gesture and run to its last step on the round's
// timeline, where it hands itself back through SetIsDone. Each concrete
// process clears in Release whatever its next run must start without.
class ComboProcess : public IParquetCarryProcess {
public:
    ComboProcess() = default;
    ComboProcess(const ComboProcess&) = delete;
    ComboProcess& operator=(const ComboProcess&) = delete;
    ~ComboProcess() override = default;

    // A combo is never started by another carrying process.
    IParquetCarryProcess* ParentParquetCarryProcess() override { return nullptr; }
    // Binds the process to the combo, its mech and that mech's API.
    virtual void SetParentCombo(Combo& parentCombo);
    // Forgets the cells and the bindings and goes back to the combo's pool.
    virtual void Release();
    // Every override stores the two cells first.
    virtual void Start(BoardCell& fromCell, BoardCell& toCell) = 0;
    // The cells the process holds: the start cells, then any of its own.
    virtual std::vector<BoardCell*> InvolvedCells() const;
    // The same question for one cell, without building the list.
    virtual bool HasInvolvedCell(const BoardCell& cell) const;
    virtual void OnSomeTileFixedInCell() {}

    // The from-cell's tile when its owner has the id, else the to-cell's tile.
    Tile* SelectTileFromStartCells(int targetTileMechId) const;
    // The start cell tile that is not sourceTile.
    Tile* SelectAnotherTileFromStartCells(const Tile* sourceTile) const;
    // The last step of every process: the mech ends it.
    void SetIsDone();

    Match3::ComboMech* ComboMech() const { return _comboMech; }
    MechApi* Api() const { return _api; }
    Combo* ParentCombo() const { return _parentCombo; }
    BoardCell* FromCell() const { return _fromCell; }
    // The cell the player swiped towards: every combo's epicentre.
    BoardCell* ToCell() const { return _toCell; }

protected:
    void StoreCells(BoardCell& fromCell, BoardCell& toCell);
    // The round's hit mech; a round without one cannot run combos.
    Match3::HitMech& Hits() const;
    // The round's line and jet mechs; a combo of them needs them.
    Match3::LineMech& Lines() const;
    Match3::JetMech& Jets() const;
    // The booster mech that owns the tile, or null.
    IBoostTileMech* BoostMechOf(const Tile* tile) const;
    // Kills the tile through its booster mech (goal counted, no effect).
    void KillBoostTile(Tile* tile) const;
    // The combo mech's cell-hit event for this process.
    void RaiseCellHit(BoardCell& cell);
    // A temporary lock of the cell (tile fix and tile moving) for delay ms.
    void LockCell(BoardCell& cell, int delay) const;
    // Runs the step delay ms later on the round's timeline.
    void Schedule(int delay, std::function<void()> step) const;

private:

    Match3::ComboMech* _comboMech = nullptr;
    MechApi* _api = nullptr;
    Combo* _parentCombo = nullptr;
    BoardCell* _fromCell = nullptr;
    BoardCell* _toCell = nullptr;
};

// A process of one combo kind, which reaches its combo (and its listener)
// through the typed parent. The cast is made where it is used, so a process
// header needs only a declaration of its combo.
template <class TCombo>
class ComboProcessOf : public ComboProcess {
public:
    TCombo* TypedParentCombo() const { return static_cast<TCombo*>(ParentCombo()); }
};

} // namespace Norvellan::Match3

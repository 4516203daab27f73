#pragma once

#include "Core/Observers.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseBoardCell.h"
#include "Engines/Match3Core/Models/Mechs/Board/IBoardMechListener.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3Core {

class BaseBoardMech;
class BaseTile;
class BaseTileState;

// The board's record in a round snapshot: the records of the tiles on the
// board (owned by the mech API's record) and one record per cell of the area,
// row-major.
class BaseBoardMechState : public BaseMechState {
public:
    explicit BaseBoardMechState(const BaseBoardMech& board);

    std::vector<BaseTileState*> tiles;
    std::vector<std::unique_ptr<BaseBoardCellState>> cells;
};

// The board mech, part of every level: the cells of the board area, which of
// them are enabled, the tiles on the board and the board's listener.
class BaseBoardMech : public BaseMech {
public:
    const GridRect& Area() const { return _area; }

    // Takes the area from the level's board data.
    void Load(BaseLevel& level) override;
    void Dispose() override { EndListeners(listeners); }

    // Every cell of the area, row-major.
    virtual std::vector<BaseBoardCell*> EnumerateBaseBoardCells() const = 0;
    // The tiles on the board, in the order they were added.
    virtual std::vector<BaseTile*> EnumerateBaseTiles() const = 0;
    virtual std::unique_ptr<BaseBoardCellState> CreateCellState() const = 0;

    // The board's view; set when it loads and cleared when it clears.
    Engine::Observers<IBoardMechListener> listeners;

protected:
    // The fault of a level that places a tile in a cell already holding one:
    // raised in the name of the placing tile's element, naming the cell and
    // the element of the tile it holds.
    [[noreturn]] void RefuseSecondTile(const BaseTile& placed, const BaseTile& held, const GridCell& pos) const;

    GridRect _area;
};

} // namespace Norvellan::Match3Core

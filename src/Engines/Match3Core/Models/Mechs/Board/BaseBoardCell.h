#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <string>

namespace Norvellan::Match3Core {

class BaseTileState;

// A board cell's record in a round snapshot.
class BaseBoardCellState {
public:
    BaseBoardCellState() = default;
    BaseBoardCellState(const BaseBoardCellState&) = delete;
    BaseBoardCellState& operator=(const BaseBoardCellState&) = delete;
    virtual ~BaseBoardCellState() = default;

    // The record of the tile fixed in the cell; none when the cell is empty.
    BaseTileState* fixedTile = nullptr;
};

// A cell of the board area, enabled (part of the playing field) or not.
class BaseBoardCell {
public:
    explicit BaseBoardCell(const GridCell& pos) noexcept : _pos(pos) {}
    BaseBoardCell(const BaseBoardCell&) = delete;
    BaseBoardCell& operator=(const BaseBoardCell&) = delete;
    virtual ~BaseBoardCell() = default;

    const GridCell& Pos() const { return _pos; }
    bool IsEnabled() const { return _isEnabled; }
    void ChangeIsEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    // The text form of the position, "(r,c)".
    virtual std::string ToString() const { return _pos.ToString(); }
    virtual void SaveState(BaseBoardCellState& state) = 0;
    virtual void LoadState(const BaseBoardCellState& state) = 0;

    // Row-major order of the positions.
    static int CompareByRowCol(const BaseBoardCell& a, const BaseBoardCell& b)
    {
        return GridCell::CompareByRowCol(a._pos, b._pos);
    }

private:
    GridCell _pos;
    bool _isEnabled = false;
};

} // namespace Norvellan::Match3Core

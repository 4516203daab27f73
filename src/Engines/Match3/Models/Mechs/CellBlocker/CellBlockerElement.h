#pragma once

#include <limits>

namespace Norvellan::Match3 {

class BoardCell;

// One single-cell blocker (ice, a chain, an ice block, popcorn and the like):
// its index in the level's list, which keys its saved state, its cell and
// the hits it still takes.
class CellBlockerElement {
public:
    CellBlockerElement(int idx, BoardCell& cell, int level) : _idx(idx), _cell(&cell), _level(level) {}
    virtual ~CellBlockerElement() = default;

    int Idx() const { return _idx; }
    BoardCell& Cell() const { return *_cell; }
    int Level() const { return _level; }

    // A level from the file may sit at the int minimum; below 1 a hit takes
    // the blocker off alike.
    void DecrementLevel()
    {
        if (_level > std::numeric_limits<int>::min())
            --_level;
    }
    void ChangeCell(BoardCell& cell) { _cell = &cell; }
    void Load(BoardCell& cell, int level)
    {
        _cell = &cell;
        _level = level;
    }

private:
    int _idx;
    BoardCell* _cell;
    int _level;
};

} // namespace Norvellan::Match3

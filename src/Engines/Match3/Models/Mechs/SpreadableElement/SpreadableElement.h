#pragma once

#include <limits>

namespace Norvellan::Match3 {

class BoardCell;
class SpreadableElementMech;

// One bush or foliage on one cell. Bush and foliage share the cell's slot,
// so whether a cell holds a mech's element is told by its parent mech.
class SpreadableElement {
public:
    void Load(SpreadableElementMech& parentMech, BoardCell& cell, int level)
    {
        _parentMech = &parentMech;
        _cell = &cell;
        _level = level;
    }
    // A level from the file may sit at the int minimum; below 1 a hit takes
    // the element off alike.
    void DecrementLevel()
    {
        if (_level > std::numeric_limits<int>::min())
            --_level;
    }
    void IncrementLevel() { ++_level; }

    SpreadableElementMech* ParentMech() const { return _parentMech; }
    BoardCell& Cell() const { return *_cell; }
    int Level() const { return _level; }

private:
    SpreadableElementMech* _parentMech = nullptr;
    BoardCell* _cell = nullptr;
    int _level = 0;
};

} // namespace Norvellan::Match3

#pragma once

namespace Norvellan::Match3 {

class BoardCell;

// One cell's grass: a floor of level 1 or 2 under whatever stands there.
class GrassElement {
public:
    void Load(BoardCell& cell, int level)
    {
        _cell = &cell;
        _level = level;
    }
    void ChangeLevel(int delta) { _level += delta; }

    BoardCell& Cell() const { return *_cell; }
    int Level() const { return _level; }

private:
    BoardCell* _cell = nullptr;
    int _level = 0;
};

} // namespace Norvellan::Match3

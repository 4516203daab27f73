#pragma once

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// An object that covers several board cells (aquarium, bookcase, ...).
class IMultiCellObject {
public:
    virtual ~IMultiCellObject() = default;
    // The board cells the object covers.
    virtual std::vector<BoardCell*> EnumerateOwnCells() = 0;
};

} // namespace Norvellan::Match3

#pragma once

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// What the mech API reads of the blanket mech: the cells its covers lie on.
class IBlanketMech {
public:
    virtual ~IBlanketMech() = default;
    // The cells of every blanket, blanket by blanket.
    virtual std::vector<BoardCell*> EnumerateBlanketCells() const = 0;
};

} // namespace Norvellan::Match3

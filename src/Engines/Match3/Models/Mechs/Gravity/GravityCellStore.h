#pragma once

#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

// The gravity cells of a round's loads (BaseMechApi::RoundShared): a load
// takes them reset, in board cell order, so a round kept for many loads
// makes its cells and their link lists once.
class GravityCellStore {
public:
    // The index-th cell, reset for that board cell; made when the store has
    // fewer.
    GravityCell& Take(std::size_t index, BoardCell& boardCell, GravityMech* mech)
    {
        if (index < _cells.size()) {
            _cells[index]->Reset(boardCell, mech);
            return *_cells[index];
        }
        _cells.push_back(std::make_unique<GravityCell>(boardCell, mech));
        return *_cells.back();
    }

    std::size_t Size() const { return _cells.size(); }

private:
    std::vector<std::unique_ptr<GravityCell>> _cells;
};

} // namespace Norvellan::Match3

#pragma once

#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

// The gravity cells of a round's loads (BaseMechApi::RoundShared): a load
// takes them reset, in board cell order, so a round kept for many loads
// makes its cells and their link lists once.
class GravityCellStore {
public:
    // Memos are made this many at a time, in one block away from the cells,
    // so that the cells made in a row lie close together.
    static constexpr std::size_t MEMO_BLOCK_SIZE = 16;

    // The index-th cell, reset for that board cell; made when the store has
    // fewer.
    GravityCell& Take(std::size_t index, BoardCell& boardCell, GravityMech* mech)
    {
        if (index < _cells.size()) {
            _cells[index]->Reset(boardCell, mech);
            return *_cells[index];
        }
        const std::size_t made = _cells.size();
        if (made % MEMO_BLOCK_SIZE == 0)
            // Each memo starts by its own initialisers: no zeroing of the block first.
            _memoBlocks.push_back(std::make_unique_for_overwrite<MemoBlock>());
        GravityCellMemos& memos = (*_memoBlocks.back())[made % MEMO_BLOCK_SIZE];
        _cells.push_back(std::make_unique<GravityCell>(boardCell, mech, &memos));
        return *_cells.back();
    }

    std::size_t Size() const { return _cells.size(); }

private:
    using MemoBlock = std::array<GravityCellMemos, MEMO_BLOCK_SIZE>;

    // Declared first: the cells refer into them, so they go last.
    std::vector<std::unique_ptr<MemoBlock>> _memoBlocks;
    std::vector<std::unique_ptr<GravityCell>> _cells;
};

} // namespace Norvellan::Match3

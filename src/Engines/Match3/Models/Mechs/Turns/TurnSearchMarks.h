#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Match3 {

// The board cells whose tile, as the turn search reads it, may have changed
// since the searcher that owns the marks last took them: the fixed tile, its
// colour and colour flags, its colour lock, the cell's matching lock. Every
// writer of one of them marks the cell, so the owner keeps its map and
// rereads only marked cells. The first searcher to take the marks after a
// load owns them; any other, and any on a board wider than a mask row,
// reads the whole board.
class TurnSearchMarks {
public:
    // The next taker reads every cell and owns the marks (a load, a state load).
    void MarkAll()
    {
        _all = true;
        _reader = nullptr;
    }
    void Mark(const Match3Core::GridCell& pos)
    {
        const auto row = static_cast<unsigned>(pos.row - _board.row);
        const auto col = static_cast<unsigned>(pos.col - _board.col);
        if (row < _rows.size() && col < 64)
            _rows[row] |= std::uint64_t{1} << col;
        else
            _all = true;
    }

    // Hands the owner the marks since its last take, one word a board row
    // (bit 0 the board's first column), and starts the next marking. False
    // (the rows say nothing) when they may miss a change for this reader: it
    // is not the owner (the marks stay as they are), the board changed, or
    // all were marked.
    bool Take(const void* reader, const Match3Core::GridRect& board, std::vector<std::uint64_t>& rows)
    {
        if (_reader && reader != _reader)
            return false;
        const bool whole = _all || !_reader || board != _board
                           || _rows.size() != static_cast<std::size_t>(board.rowCount) || board.colCount > 64;
        rows.swap(_rows);
        _rows.assign(board.colCount <= 64 ? static_cast<std::size_t>(board.rowCount) : 0, 0);
        _board = board;
        _reader = reader;
        _all = false;
        return !whole;
    }

private:
    Match3Core::GridRect _board;
    std::vector<std::uint64_t> _rows;
    const void* _reader = nullptr;
    bool _all = true;
};

} // namespace Norvellan::Match3

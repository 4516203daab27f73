#pragma once

#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class MatchType;
class MatchCellsData;

// The round's pool of pattern records (each round has its own).
using MatchCellsDataPool = Match3Core::M3Pool<MatchCellsData>;

// One detected pattern: its type and its cells, the origin first, then the
// pattern's other cells in the order of its table row.
class MatchCellsData {
public:
    static constexpr int POOL_INITIAL_COUNT = 30;
    // The largest pattern has five cells; the list never grows past that.
    static constexpr int MAX_CELL_COUNT = 5;

    MatchCellsData() { Cells.reserve(MAX_CELL_COUNT); }

    MatchCellsData& SetType(const MatchType* type)
    {
        Type = type;
        return *this;
    }
    MatchCellsData& AddCell(BoardCell* cell)
    {
        Cells.push_back(cell);
        return *this;
    }

    static std::unique_ptr<MatchCellsData> GetInstance(MatchCellsDataPool& pool) { return pool.GetItem(); }
    // Clears the record and stores it in the pool.
    static void Release(MatchCellsDataPool& pool, std::unique_ptr<MatchCellsData> data);

    const MatchType* Type = nullptr;
    std::vector<BoardCell*> Cells;
};

} // namespace Norvellan::Match3

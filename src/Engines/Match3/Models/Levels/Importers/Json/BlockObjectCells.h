#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace Norvellan::Match3 {

// The cells a block's objects and tiles claim while the block checks itself:
// each lies inside the board area and no two share a cell, else the import
// fails with loading code 2 naming the importer.
class BlockObjectCells {
public:
    BlockObjectCells(std::string importerName, const Match3Core::GridRect& boardArea)
        : _importerName(std::move(importerName)), _boardArea(boardArea)
    {
    }

    // The cell of a cell index of the area.
    Match3Core::GridCell CellOf(std::string_view kind, int index) const;
    // The rect of rowCount x colCount cells from the cell of the index.
    Match3Core::GridRect RectFrom(std::string_view kind, int index, int rowCount, int colCount) const;
    void Claim(std::string_view kind, const Match3Core::GridRect& rect);
    void Claim(std::string_view kind, const Match3Core::GridCell& cell) { Claim(kind, Match3Core::GridRect(cell)); }
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string _importerName;
    Match3Core::GridRect _boardArea;
    std::set<std::pair<int, int>> _claimed;
};

} // namespace Norvellan::Match3

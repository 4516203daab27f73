#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Grid/GridVector.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3Core {

// The board block's record of one format version. The fields are the keys of
// the block's JSON object; `cells` holds the enabled cells as row-major
// indexes into the board area. ReadJsonText raises LevelFormatError.
//   version 1 (stored as 20 in older files): rowCount, colCount, cells; the
//     area is always 9 x 11 and the counts are read and not used;
//   version 2 (stored as 23): isMultiPage (read, unused), deltaRow, deltaCol,
//     rowCount, colCount, cells;
//   version 3 (stored as 1 or 31): deltaRow, deltaCol, rowCount, colCount, cells.
// A key that a version does not have is not read and keeps its default.
template <int VERSION>
struct BoardMechBlockData final : IBlockData {
    static_assert(VERSION >= 1 && VERSION <= 3);
    static constexpr int RECORD_VERSION = VERSION;

    bool isMultiPage = false;
    int deltaRow = 0;
    int deltaCol = 0;
    int rowCount = 0;
    int colCount = 0;
    std::vector<int> cells;

    int Version() const override { return VERSION; }
    int GetMinRequiredVersion() const override { return VERSION; }
    void ReadJsonText(std::string_view text);

    GridRect Area() const { return VERSION == 1 ? GridRect(0, 0, 9, 11) : GridRect(0, 0, rowCount, colCount); }
    GridVector EditorCellDelta() const { return GridVector(deltaRow, deltaCol); }
};

using BoardMechBlockDataV1 = BoardMechBlockData<1>;
using BoardMechBlockDataV2 = BoardMechBlockData<2>;
using BoardMechBlockDataV3 = BoardMechBlockData<3>;

extern template struct BoardMechBlockData<1>;
extern template struct BoardMechBlockData<2>;
extern template struct BoardMechBlockData<3>;

} // namespace Norvellan::Match3Core

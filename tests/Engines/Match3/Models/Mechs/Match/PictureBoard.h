#pragma once

// A board drawn as text, for the detection and search tests. One character a
// cell: a digit 1-6 is a tile of that colour, '.' a tile of no colour kind
// (never matches), '_' an empty enabled cell, '#' a disabled cell.

#include "../../RoundKit.h"

#include "Core/Log.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvellan::Match3::Testing {

class PictureBoard {
public:
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;

    explicit PictureBoard(const std::vector<std::string>& rows)
    {
        const int rowCount = static_cast<int>(rows.size());
        const int colCount = static_cast<int>(rows.front().size());
        std::vector<int> enabled;
        for (int r = 0; r < rowCount; ++r)
            for (int c = 0; c < colCount; ++c)
                if (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '#')
                    enabled.push_back(r * colCount + c);
        Engine::Log::SetEcho(false);
        ImportBoardLevel(level, rowCount, colCount, enabled);
        const int code = round.Load(level);
        Engine::Log::SetEcho(true);
        EXPECT_EQ(code, 0);
        for (int r = 0; r < rowCount; ++r) {
            for (int c = 0; c < colCount; ++c) {
                const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (ch == '#' || ch == '_')
                    continue;
                ColorTile& tile = Api().CreateColorTile(ch == '.' ? 0 : ch - '0');
                tile.isColorType = ch != '.';
                Api().LoadTileInCell(tile, Match3Core::GridCell(r, c));
                Cell(r, c)->RenewMatchColorId();
            }
        }
        for (BoardCell* cell : Api().EnabledBoardCells())
            enabledCells.Add(cell);
    }

    GameTestApi& Api() { return dynamic_cast<GameTestApi&>(round.GetBaseMechApi()); }
    BoardCell* Cell(int row, int col) { return Api().GetBoardCell(Match3Core::GridCell(row, col)); }
    Tile* TileAt(int row, int col) { return Cell(row, col)->fixedTile; }

    GameTestEngine engine;
    TestLevel level;
    LevelRound round{std::make_unique<GameTestApi>()};
    // Every enabled cell, in board order.
    CellSet enabledCells;
};

} // namespace Norvellan::Match3::Testing

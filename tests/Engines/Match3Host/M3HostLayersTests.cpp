/*
 * Runs shipped level files through the host's run command and checks what the printed board says
 * about single cells. Each table row names a level, a cell, the exact layers expected there and
 * whether the cell shows a tile. Every row is a separate run with no seed or replay given, so the
 * table describes the board as a run without moves leaves it. The levels are read from the source
 * tree, so editing one of them can require an edit to the table.
 */
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3Core/Grid/GridCell.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>

namespace M3HostLayersTests {

namespace {

using namespace Norvellan::Match3;

TEST(M3HostLayersTest, TheBoardReportsFloorAndBoardLayersWithTheirLevels)
{
    // M3Host::Run takes no engine argument, so this object has to stay alive through the loop
    // although nothing names it again.
    M3 engine;
    const std::filesystem::path levels = std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels";
    // row and col count from zero and index the printed board directly. A case has to name an
    // enabled cell, since a disabled one prints as null and has no layers to look up.
    struct Case {
        const char* level;
        int row, col;
        nlohmann::json layers;
        bool hasTile;
    };
    const Case cases[] = {
        {"grass-9x9.json", 4, 4, R"([{"name":"grass","level":2}])"_json, true},
        {"grass-9x9.json", 2, 1, R"([{"name":"grass","level":1}])"_json, true},
        {"grass-9x9.json", 0, 0, R"([])"_json, true},
        {"parquet-7x7.json", 6, 3, R"([{"name":"parquet","level":0}])"_json, true},
        {"bush-9x9.json", 4, 4, R"([{"name":"bush","level":2}])"_json, false},
        {"foliage-conveyor-9x9.json", 3, 3, R"([{"name":"conveyor","level":0}])"_json, true},
        {"foliage-conveyor-9x9.json", 8, 0, R"([{"name":"foliage","level":1}])"_json, false},
        {"box-9x9.json", 4, 4, R"([{"name":"box","level":3}])"_json, false},
        {"color-box-9x9.json", 5, 2, R"([{"name":"color-box","level":2,"color":2}])"_json, false},
        // A gift of level 1 or 2 keeps its tile; from level 3 on it hides it.
        {"gift-9x9.json", 3, 4, R"([{"name":"gift","level":2}])"_json, true},
        {"gift-9x9.json", 5, 4, R"([{"name":"gift","level":3}])"_json, false},
        {"gift-9x9.json", 6, 1, R"([{"name":"gift","level":1}])"_json, false},
        // The top envelope is the cell's tile.
        {"envelope-9x9.json", 6, 3, R"([{"name":"envelope","level":3}])"_json, true},
        {"ice-9x9.json", 4, 4, R"([{"name":"ice","level":2}])"_json, true},
        {"ice-9x9.json", 3, 1, R"([{"name":"ice","level":1}])"_json, true},
        {"chains-9x9.json", 6, 4, R"([{"name":"chain","level":2}])"_json, true},
        {"chains-9x9.json", 2, 2, R"([{"name":"chain","level":1}])"_json, true},
        {"ice-blocks-9x9.json", 6, 3, R"([{"name":"ice-block","level":2}])"_json, false},
        {"popcorn-9x9.json", 4, 2, R"([{"name":"popcorn","level":3}])"_json, false},
        {"sculpts-9x9.json", 4, 4, R"([{"name":"sculpt","level":3}])"_json, false},
        {"cameras-9x9.json", 5, 4, R"([{"name":"camera","level":0}])"_json, false},
        {"grass-sacks-9x9.json", 6, 6, R"([{"name":"grass-sack","level":3}])"_json, false},
        {"grass-sacks-9x9.json", 4, 6, R"([{"name":"grass","level":1}])"_json, true},
        {"bulb-9x9.json", 3, 1, R"([{"name":"bulb","level":1}])"_json, false},
        {"bulb-9x9.json", 3, 2, R"([{"name":"bulb","level":0}])"_json, false},
        {"liana-9x9.json", 6, 2, R"([{"name":"liana","level":3}])"_json, false},
        {"ruler-9x9.json", 1, 3, R"([{"name":"ruler","level":4}])"_json, false},
        {"towel-9x9.json", 6, 4, R"([{"name":"towel","level":3,"color":4}])"_json, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + Norvellan::Match3Core::GridCell(c.row, c.col).ToString());
        std::ostringstream out;
        std::ostringstream err;
        // A failed run leaves no board to parse, so this ends the whole test and later cases go
        // unchecked.
        ASSERT_EQ(M3Host::Run({"run", (levels / c.level).string()}, out, err), 0) << err.str();
        const auto json = nlohmann::json::parse(out.str());
        const auto& cell = json["board"][static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)];
        // Key order inside a layer does not matter here, but the order and number of layers do; an
        // empty array demands a cell without layers.
        EXPECT_EQ(cell["layers"], c.layers);
        // A cell without a tile carries an explicit null under its tile key.
        EXPECT_EQ(!cell["tile"].is_null(), c.hasTile);
    }
}

} // namespace

} // namespace M3HostLayersTests

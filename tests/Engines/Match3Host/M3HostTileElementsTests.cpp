/*
 * Runs levels through M3Host::Run and checks the JSON it prints for boards that carry element
 * tiles and cell layers. A test writes its elements as raw JSON blocks, the fixture joins them
 * with the plain level into one level file, and the printed board is parsed and read cell by cell.
 * Positions inside the blocks are worked out from the same plain level that is written, so a test
 * that needs another board sets it before it builds its blocks. Levels that must fail are judged
 * by the exit code and the error text.
 */
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace M3HostTileElementsTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using ::testing::HasSubstr;

class M3HostTileElementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder a test: CTest runs the tests of this fixture side by side.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = std::filesystem::temp_directory_path() / ("m3-host-tile-elements-" + std::string(info->name()));
        std::filesystem::create_directories(_dir);
        // Six rows of five columns. The listed cells are where tests place element tiles; (3,3) is
        // not among them, and the first test finds a simple tile there under its bubble.
        plain.board = StripedBoard(6, 5, {{1, 1}, {2, 2}, {4, 4}});
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // Returns the exit code and asserts nothing, so it serves levels that load as well as levels
    // that must not. The default goal names the kite; tests without a kite block pass goals of
    // their own.
    int Run(const std::vector<ElementBlock>& blocks, std::string& out, std::string& err,
            const std::vector<GoalEntry>& goals = {{MechId::KITE, 0, 3}})
    {
        const std::string levelFile = (_dir / "level.json").string();
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the host opens it. With a named stream still open the host
        // could read a partial level.
        std::ofstream(levelFile, std::ios::binary) << ElementLevelText(plain, blocks, goals);
        std::ostringstream outStream;
        std::ostringstream errStream;
        const int code = M3Host::Run({"run", levelFile}, outStream, errStream);
        out = outStream.str();
        err = errStream.str();
        return code;
    }
    // Gives the position as text, ready to be spliced into the raw JSON of a block.
    std::string Index(int row, int col) const { return std::to_string(CellIndex(plain, row, col)); }

    M3 engine;
    PlainLevel plain;

private:
    std::filesystem::path _dir;
};

TEST_F(M3HostTileElementsTest, TheBoardReportsTheElementsTilesAndLayers)
{
    // The kite, the lollipop and the cat become the tile of their cell, while the bubble and the
    // kite's generator show up as layers, so one board covers both forms of output.
    const std::vector<ElementBlock> blocks = {
        {"kite", 62, R"({"kites":[{"p":)" + Index(2, 2) + R"(,"c":6}],"generators":{"pos":[)" + Index(5, 1) + R"(],"prob":0.5}})"},
        {"lollipop", 55, R"({"maxTotal":1,"lollipops":[{"p":)" + Index(1, 1) + R"(,"c":-1}]})"},
        {"nesting-cat", 77, R"({"cats":[{"p":)" + Index(4, 4) + R"(,"clrs":[6,6]}]})"},
        {"bubble", 55, R"({"bubbles":[)" + Index(3, 3) + "]}"},
    };
    std::string out;
    std::string err;
    ASSERT_EQ(Run(blocks, out, err), M3Host::EXIT_OK) << err;
    const auto board = nlohmann::ordered_json::parse(out)["board"];
    const auto tile = [&](int row, int col) { return board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]["tile"]; };
    const auto layers = [&](int row, int col) {
        return board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]["layers"];
    };
    // ordered_json keeps its keys in insertion order and compares them in that order, so these
    // checks also fix the order name, color, sub.
    EXPECT_EQ(tile(2, 2), (nlohmann::ordered_json{{"name", "kite"}, {"color", 6}, {"sub", 6}}));
    // The -1 given as the lollipop's colour comes out as 0, in color and in sub.
    EXPECT_EQ(tile(1, 1), (nlohmann::ordered_json{{"name", "lollipop"}, {"color", 0}, {"sub", 0}}));
    EXPECT_EQ(tile(4, 4), (nlohmann::ordered_json{{"name", "nesting-cat"}, {"color", 6}, {"sub", 0}}));
    EXPECT_EQ(tile(3, 3)["name"], "simple-tile");
    EXPECT_EQ(layers(3, 3), nlohmann::ordered_json::parse(R"([{"name":"bubble","level":0}])"));
    EXPECT_EQ(layers(5, 1), nlohmann::ordered_json::parse(R"([{"name":"kite","level":0}])")) << "an uncharged generator";
    // A cell without layers still prints an empty array, not null, even where its tile is an
    // element.
    EXPECT_EQ(layers(2, 2), nlohmann::ordered_json::array());
}

TEST_F(M3HostTileElementsTest, ReceiversReportThemselvesOnTheirCellsAndTheirTilesByName)
{
    // Lists the cells taken by this test's objects: four for the aquarium, two for the shelf, four
    // for the bookcase, and one each for the fish food, the loose pot and the loose book, 4 + 2 +
    // 4 + 3 = 13 in all.
    plain.board = StripedBoard(6, 5, {{3, 0}, {3, 1}, {4, 0}, {4, 1}, {1, 1}, {0, 3}, {0, 4}, {5, 3}, {2, 3}, {2, 4},
                                      {3, 3}, {3, 4}, {5, 0}});
    const std::vector<ElementBlock> blocks = {
        {"kite", 62, R"({"generators":{"pos":[1]}})"},
        {"aquarium", 65, R"({"fishFoods":[)" + Index(1, 1) + R"(],"aquariums":[{"p":)" + Index(3, 0) + R"(,"c":4}]})"},
        {"flower-pot", 55,
         R"({"shelves":[{"p1":)" + Index(0, 3) + R"(,"p2":)" + Index(0, 4) + R"(}],"pots":[{"p":)" + Index(0, 3)
             + R"(,"c":2},{"p":)" + Index(5, 3) + R"(,"c":6}]})"},
        {"book", 59,
         R"({"bookcases":[{"p1":)" + Index(2, 3) + R"(,"p2":)" + Index(3, 4) + R"(,"c":2}],"books":[{"p":)" + Index(5, 0)
             + R"(,"c":6}]})"},
    };
    std::string out;
    std::string err;
    ASSERT_EQ(Run(blocks, out, err), M3Host::EXIT_OK) << err;
    const auto board = nlohmann::ordered_json::parse(out)["board"];
    const auto cell = [&](int row, int col) { return board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; };
    EXPECT_EQ(cell(1, 1)["tile"], (nlohmann::ordered_json{{"name", "aquarium"}, {"color", 0}, {"sub", 0}}));
    // The block names the aquarium by (3,0) alone, yet it is reported on four cells, each with the
    // same layer and no tile.
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{3, 0}, {3, 1}, {4, 0}, {4, 1}}) {
        EXPECT_EQ(cell(row, col)["tile"], nullptr);
        EXPECT_EQ(cell(row, col)["layers"], nlohmann::ordered_json::parse(R"([{"name":"aquarium","level":4}])"));
    }
    // The cell next to the aquarium, to show that the layer stops at its edge.
    EXPECT_EQ(cell(2, 0)["layers"], nlohmann::ordered_json::array());
    // A slot filled from the start, an empty one; the pot on the board.
    EXPECT_EQ(cell(0, 3)["layers"], nlohmann::ordered_json::parse(R"([{"name":"flower-pot","level":0}])"));
    EXPECT_EQ(cell(0, 4)["layers"], nlohmann::ordered_json::parse(R"([{"name":"flower-pot","level":1}])"));
    EXPECT_EQ(cell(5, 3)["tile"], (nlohmann::ordered_json{{"name", "flower-pot"}, {"color", 6}, {"sub", 0}}));
    // Six slots, two filled from the start.
    EXPECT_EQ(cell(3, 4)["layers"], nlohmann::ordered_json::parse(R"([{"name":"book","level":4}])"));
    // This book lies outside the bookcase, so it is reported as a tile and does not lower the
    // bookcase's level.
    EXPECT_EQ(cell(5, 0)["tile"], (nlohmann::ordered_json{{"name", "book"}, {"color", 6}, {"sub", 0}}));
}

TEST_F(M3HostTileElementsTest, HitDamagedObjectsReportTheHitsOrIceCreamsTheyHoldAndTheirGoals)
{
    plain.board = StripedBoard(6, 5, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 3}, {0, 4}, {1, 3}, {1, 4}, {3, 0}, {3, 1},
                                      {4, 0}, {4, 1}, {5, 4}});
    const std::vector<ElementBlock> blocks = {
        {"donut-box", 73,
         R"({"boxes":[{"p":)" + Index(0, 0) + R"(,"l":3}],"maxTotal":10,"donuts":[)" + Index(5, 4) + "]}"},
        {"safe", 71, R"({"safes":[{"p":)" + Index(0, 3) + R"(,"l":2}]})"},
        {"ice-cream", 82, R"({"stands":[{"p":)" + Index(3, 0) + R"(,"clrs":[1,2,0,0]}]})"},
    };
    std::string out;
    std::string err;
    ASSERT_EQ(Run(blocks, out, err, {{MechId::DONUT_BOX, 0, 10}, {MechId::SAFE, 0, 1}, {MechId::ICE_CREAM, 0, 4}}),
              M3Host::EXIT_OK)
        << err;
    const auto round = nlohmann::ordered_json::parse(out);
    // The box, the safe and the stand are read at cells their blocks do not name: the box given at
    // (0,0) is read at (1,1), the safe at (0,3) on (0,4), the stand at (3,0) on (4,0). The checks
    // therefore also show that an object covers its neighbours.
    const auto cell = [&](int row, int col) {
        return round["board"][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    };
    // A new level-3 box: two closures and nine donuts.
    EXPECT_EQ(cell(1, 1)["layers"], nlohmann::ordered_json::parse(R"([{"name":"donut-box","level":11}])"));
    EXPECT_EQ(cell(1, 1)["tile"], nullptr);
    // A donut lying on the board goes by the same name as the box that collects it.
    EXPECT_EQ(cell(5, 4)["tile"]["name"], "donut-box");
    EXPECT_EQ(cell(0, 4)["layers"], nlohmann::ordered_json::parse(R"([{"name":"safe","level":2}])"));
    // Each entry of clrs counts, the zeros too: [1,2,0,0] gives level 4.
    EXPECT_EQ(cell(4, 0)["layers"], nlohmann::ordered_json::parse(R"([{"name":"ice-cream","level":4}])"));
    std::vector<int> goalIds;
    for (const auto& goal : round["goals"])
        goalIds.push_back(goal["id"].get<int>());
    // The order of the goals is left open. The ids are not the numbers given in the blocks, which
    // are 73, 71 and 82.
    EXPECT_THAT(goalIds, ::testing::UnorderedElementsAre(66, 104, 86));
}

TEST_F(M3HostTileElementsTest, BadElementDataIsALevelThatDoesNotLoad)
{
    // A kite of colour 7, where 6 loads in the first test; a bubble on position 500 of a 30-cell
    // board; a cat without clrs. The kite block in the last two cases is the one that loads in the
    // receivers test, so the second block is what fails.
    const std::vector<std::vector<ElementBlock>> cases = {
        {{"kite", 62, R"({"kites":[{"p":)" + Index(2, 2) + R"(,"c":7}],"generators":{"pos":[1]}})"}},
        {{"kite", 62, R"({"generators":{"pos":[1]}})"}, {"bubble", 20, R"({"bubbles":[500]})"}},
        {{"kite", 62, R"({"generators":{"pos":[1]}})"}, {"nesting-cat", 77, R"({"cats":[{"p":3}]})"}},
    };
    for (const auto& blocks : cases) {
        std::string out;
        std::string err;
        EXPECT_EQ(Run(blocks, out, err), M3Host::EXIT_LEVEL_NOT_LOADED) << blocks.back().data;
        // The error names the failure and ends the line after the import code, and nothing goes to
        // the output, so a caller never gets half a JSON line.
        EXPECT_THAT(err, HasSubstr("level does not load: "));
        EXPECT_THAT(err, HasSubstr(" (import code 2)\n"));
        EXPECT_TRUE(out.empty());
    }
}

TEST_F(M3HostTileElementsTest, WaterTilesCarryTheirSourceAndFloodedCellsTheWaterLayer)
{
    // A can and a sponge of colour 6; rows 4 and 5 under water.
    const std::vector<ElementBlock> blocks = {
        {"water", 55,
         R"({"tiles":[{"p":)" + Index(1, 1) + R"(,"c":6,"d":4},{"p":)" + Index(2, 2) + R"(,"c":6,"d":2}],"row":4})"},
    };
    std::string out;
    std::string err;
    ASSERT_EQ(Run(blocks, out, err, {{MechId::WATER, 4, 2}}), M3Host::EXIT_OK) << err;
    const auto board = nlohmann::ordered_json::parse(out)["board"];
    const auto cell = [&](int row, int col) { return board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; };
    // Both tiles have colour 6, so only sub tells them apart: d 4 gives 6 and d 2 gives 12.
    EXPECT_EQ(cell(1, 1)["tile"], (nlohmann::ordered_json{{"name", "water"}, {"color", 6}, {"sub", 6}}));
    EXPECT_EQ(cell(2, 2)["tile"], (nlohmann::ordered_json{{"name", "water"}, {"color", 6}, {"sub", 12}}));
    const auto water = nlohmann::ordered_json::parse(R"([{"name":"water","level":0}])");
    for (std::size_t row = 0; row < board.size(); ++row)
        for (std::size_t col = 0; col < board[row].size(); ++col) {
            // A grid entry may be null, and looking up a key on a const null value throws, so it
            // is skipped.
            if (board[row][col].is_null())
                continue;
            SCOPED_TRACE(::testing::Message() << "cell " << row << "," << col);
            // Rows count from 0, so "row":4 floods the last two of six. The water tiles in rows 1
            // and 2 stand on dry cells and must report no layer, although they share the name.
            EXPECT_EQ(board[row][col]["layers"], row >= 4 ? water : nlohmann::ordered_json::array());
        }
}

} // namespace

} // namespace M3HostTileElementsTests

// Rounds in which elements of the three element families meet in neighbouring
// cells: what one element asks of the others (may a bush spread here, may a
// kite rise, may a lollipop take a colour, may a belt carry this) answered
// by every element of the round at once, seen on the board the round host
// reports.

#include "Engines/Match3Host/M3HostKit.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitStrength.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopTile.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ElementMixRoundTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

using Json = M3HostKit::Json;
using Cell = std::pair<int, int>;

std::string Name(const Cell& cell)
{
    return "(" + std::to_string(cell.first) + "," + std::to_string(cell.second) + ")";
}

Json Board(PlainRound& round)
{
    return M3HostKit::RoundJson(round.Round())["board"];
}

// The cells whose layers hold one named so, in board order.
std::set<Cell> CellsWithLayer(const Json& board, const std::string& name)
{
    std::set<Cell> cells;
    for (std::size_t row = 0; row < board.size(); ++row)
        for (std::size_t col = 0; col < board[row].size(); ++col) {
            const Json& cell = board[row][col];
            if (cell.is_null())
                continue;
            for (const Json& layer : cell["layers"])
                if (layer["name"] == name)
                    cells.insert({static_cast<int>(row), static_cast<int>(col)});
        }
    return cells;
}

std::set<Cell> CellsWithTile(const Json& board, const std::string& name)
{
    std::set<Cell> cells;
    for (std::size_t row = 0; row < board.size(); ++row)
        for (std::size_t col = 0; col < board[row].size(); ++col) {
            const Json& cell = board[row][col];
            if (!cell.is_null() && !cell["tile"].is_null() && cell["tile"]["name"] == name)
                cells.insert({static_cast<int>(row), static_cast<int>(col)});
        }
    return cells;
}

// A turn spent as the turn rule spends one, with nothing moved on the board,
// then the round back at rest: what a move far from the elements comes to.
// Kites keep still for 101 ms after a match in their cells, which at the
// start counts as at 0: the round is taken past that first.
void SpendTurn(PlainRound& round)
{
    ASSERT_TRUE(round.Settle());
    Advance(round, 200);
    ASSERT_TRUE(round.Settle());
    round.Mech<TurnMech>().SpendTurnForDebug();
    ASSERT_TRUE(round.Settle());
}

FloorBlock Block(const std::string& id, int version, const std::string& key, const Json& list)
{
    return {id, version, nlohmann::json{{key, nlohmann::json::parse(list.dump())}}};
}

// One element put on one cell of the plain level: its block (or the blocks
// it needs) and its goals.
struct Placed {
    std::vector<FloorBlock> blocks;
    std::vector<GoalEntry> goals;
};

Placed Place(const PlainLevel& plain, const std::string& kind, Cell at)
{
    const int p = CellIndex(plain, at.first, at.second);
    const Json one = Json::array({{{"p", p}, {"l", 2}}});
    if (kind == "bubble")
        return {{{"bubble", 55, {{"maxTotal", 1}, {"maxOnBoard", 1}, {"bubbles", {p}}}}}, {}};
    if (kind == "box")
        return {{Block("box", 55, "boxes", one)}, {}};
    if (kind == "color-box")
        return {{Block("color-box", 84, "boxes", Json::array({{{"p", p}, {"l", 2}, {"c", 5}}}))}, {}};
    if (kind == "ice" || kind == "chain" || kind == "ice-block")
        return {{Block(kind, kind == "ice-block" ? 74 : 55, "elems", one)}, {}};
    if (kind == "gift")
        return {{Block("gift", 55, "gifts", Json::array({{{"p", p}, {"l", 2}, {"f", 0}}}))}, {}};
    if (kind == "envelope")
        return {{Block("envelope", 55, "boxes", Json::array({{{"p", p}, {"clrs", {6, 6}}}}))}, {}};
    if (kind == "popcorn")
        return {{Block("popcorn", 56, "popcorns", one)}, {}};
    if (kind == "sculpt")
        return {{Block("sculpt", 66, "sculpts", one)}, {}};
    if (kind == "camera")
        return {{Block("camera", 58, "cameras", Json::array({p}))}, {{MechId::CAMERA, 0, 30}}};
    if (kind == "grass-sack")
        return {{Block("grass-sack", 72, "sacks", one)}, {}};
    if (kind == "blanket")
        return {{{"blanket", 55,
                  {{"blankets", {{{"p", p}, {"w", 1}, {"h", 1}}}}, {"buttons", {{{"p", p}, {"l", 2}}}}}}},
                {{MechId::BLANKET, 0, 1}}};
    if (kind == "wallpaper")
        // Lifted once 90 red tiles are collected: never in these rounds.
        return {{{"wallpaper", 75, {{"wallpapers", {{{"p", p}, {"w", 1}, {"h", 1}}}}}}},
                {{MechId::WALLPAPER, 0, 1}, {MechId::SIMPLE_TILE, 1, 90, 0, MechId::WALLPAPER, 0}}};
    if (kind == "hollow")
        return {{{"hollow", 28, {{"hollowCells", {p}}}}}, {}};
    if (kind == "jam")
        return {{{"jam", 74, {{"jamCells", {p}}}}}, {{MechId::JAM, 0, 1}}};
    if (kind == "pipe") {
        // The segment on the cell's top edge (version 61: edge index row * columns + column).
        const int columns = static_cast<int>(plain.board[0].size());
        return {{{"pipe", 61, {{"pipes", {at.first * columns + at.second}}}}}, {}};
    }
    throw std::invalid_argument("no such element: " + kind);
}

// The plain level with the elements placed and the goals given; blocks of
// one kind placed twice are merged.
std::string MixedLevelText(const PlainLevel& plain, const std::vector<std::pair<std::string, Cell>>& placed,
                           std::vector<FloorBlock> blocks, std::vector<GoalEntry> goals)
{
    for (const auto& [kind, cell] : placed) {
        Placed one = Place(plain, kind, cell);
        for (FloorBlock& block : one.blocks)
            blocks.push_back(std::move(block));
        for (const GoalEntry& goal : one.goals)
            goals.push_back(goal);
    }
    return FloorLevelText(plain, blocks, goals);
}

class ElementMixRoundTest : public ::testing::Test {
protected:
    M3 engine;
};

// Two level-1 bushes whose seven neighbours each hold one element that keeps
// spreading out: a bubble, a box, ice, a chain, a gift, a blanket (a covered
// cell) and a hollow (a hidden cell). With all seven, turn after quiet turn
// the bushes stay two; with one left out, its cell is the one the bushes take.
TEST_F(ElementMixRoundTest, ABushSpreadsIntoNoBubbledBoxedIcedChainedGiftedCoveredOrHiddenCell)
{
    PlainLevel plain;
    plain.board = StripedBoard(3, 5, {{1, 1}, {1, 3}});
    const FloorBlock bushes{"bush", 55, {{"bushes", {{{"p", CellIndex(plain, 1, 1)}, {"l", 1}},
                                                     {{"p", CellIndex(plain, 1, 3)}, {"l", 1}}}}}};
    const std::vector<std::pair<std::string, Cell>> keepers = {
        {"bubble", {0, 1}}, {"box", {1, 0}}, {"ice", {2, 1}},    {"chain", {1, 2}},
        {"gift", {0, 3}},   {"blanket", {1, 4}}, {"hollow", {2, 3}},
    };
    const int bushTotal = 20;

    {
        PlainRound round(MixedLevelText(plain, keepers, {bushes}, {{MechId::BUSH, 0, bushTotal}}));
        ASSERT_EQ(round.LoadCode(), 0);
        for (int turn = 0; turn < 4; ++turn)
            SpendTurn(round);
        EXPECT_EQ(CellsWithLayer(Board(round), "bush"), (std::set<Cell>{{1, 1}, {1, 3}}));
    }
    for (std::size_t left = 0; left < keepers.size(); ++left) {
        SCOPED_TRACE("without the " + keepers[left].first);
        std::vector<std::pair<std::string, Cell>> others = keepers;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(left));
        PlainRound round(MixedLevelText(plain, others, {bushes}, {{MechId::BUSH, 0, bushTotal}}));
        ASSERT_EQ(round.LoadCode(), 0);
        SpendTurn(round);
        EXPECT_EQ(CellsWithLayer(Board(round), "bush"), (std::set<Cell>{{1, 1}, {1, 3}, keepers[left].second}));
    }
}

// Seven kites in one row; above or on six of them an element holds the kite
// where it is: ice on its cell, a box or a gift above it, a blanket over its
// cell, wallpaper over the cell above, a pipe segment between. Only the
// seventh rises after a turn.
TEST_F(ElementMixRoundTest, KitesAreHeldByIceBoxesGiftsBlanketsWallpaperAndPipes)
{
    const std::vector<std::pair<std::string, Cell>> holders = {
        {"ice", {3, 0}}, {"box", {2, 1}}, {"gift", {2, 2}}, {"blanket", {3, 3}}, {"wallpaper", {2, 4}}, {"pipe", {3, 5}},
    };
    std::vector<Cell> kiteCells;
    for (int col = 0; col < 7; ++col)
        kiteCells.push_back({3, col});
    PlainLevel plain;
    plain.board = StripedBoard(5, 7, kiteCells);
    // Colour 6 is never generated, so those kites never match; a row of
    // them would be a match at the start, so two take colours their column
    // does not hold.
    const int colours[] = {6, 6, 3, 6, 6, 1, 6};
    Json kites = Json::array();
    for (const Cell& cell : kiteCells)
        kites.push_back({{"p", CellIndex(plain, cell.first, cell.second)}, {"c", colours[cell.second]}});
    const FloorBlock kiteBlock{"kite", 62,
                               {{"maxOnBoard", 0},
                                {"kites", nlohmann::json::parse(kites.dump())},
                                {"generators", {{"pos", {CellIndex(plain, 4, 6)}}, {"prob", 0.0}}}}};
    // The kites that rise: the one in the open, and the one whose holder is left out.
    const auto risen = [&](const std::vector<std::pair<std::string, Cell>>& placed, std::set<int> risingCols) {
        PlainRound round(MixedLevelText(plain, placed, {kiteBlock}, {{MechId::KITE, 0, 7}}));
        EXPECT_EQ(round.LoadCode(), 0);
        if (round.LoadCode() != 0)
            return;
        EXPECT_TRUE(round.Settle());
        // The kite under the box stands hidden, and the blanket's is covered:
        // not every kite shows on the board.
        const std::set<Cell> before = CellsWithTile(Board(round), "kite");
        SpendTurn(round);
        std::set<Cell> expected;
        for (const Cell& cell : before)
            expected.insert(risingCols.contains(cell.second) ? Cell{cell.first - 1, cell.second} : cell);
        EXPECT_EQ(before.size(), expected.size());
        EXPECT_TRUE(before.contains({3, 6}));
        EXPECT_EQ(CellsWithTile(Board(round), "kite"), expected);
    };
    risen(holders, {6});
    for (std::size_t left = 0; left < holders.size(); ++left) {
        SCOPED_TRACE("without the " + holders[left].first);
        std::vector<std::pair<std::string, Cell>> others = holders;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(left));
        risen(others, {6, holders[left].second.second});
    }
}

// Grey lollipops under ice and a chain, under a gift and a box, in a jam and
// a hollow cell, and one in the open: a weak hit of colour 2 on each (a match
// beside it) colours only the one in the open.
TEST_F(ElementMixRoundTest, LollipopColourizingIsVetoedByIceChainsGiftsBoxesJamAndHollows)
{
    const std::vector<std::pair<std::string, Cell>> vetoes = {
        {"ice", {0, 0}}, {"chain", {0, 2}}, {"gift", {0, 4}}, {"box", {2, 0}}, {"jam", {2, 2}}, {"hollow", {2, 4}},
    };
    const Cell open{1, 2};
    std::vector<Cell> lollipopCells{open};
    for (const auto& [kind, cell] : vetoes)
        lollipopCells.push_back(cell);
    PlainLevel plain;
    plain.board = StripedBoard(3, 5, lollipopCells);
    Json lollipops = Json::array();
    for (const Cell& cell : lollipopCells)
        lollipops.push_back({{"p", CellIndex(plain, cell.first, cell.second)}, {"c", -1}});
    const FloorBlock block{"lollipop", 55,
                           {{"maxTotal", 7}, {"maxOnBoard", 7}, {"lollipops", nlohmann::json::parse(lollipops.dump())}}};
    PlainRound round(MixedLevelText(plain, vetoes, {block}, {{MechId::LOLLIPOP, 0, 7}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<LollipopMech>();
    ASSERT_EQ(mech.Tiles().size(), lollipopCells.size());

    for (const Cell& cell : lollipopCells)
        HitCellOnce(round, {cell.first, cell.second}, HitStrength::Weak, 2);
    Advance(round, LollipopMech::COLORIZATION_TIME + 100);
    ASSERT_TRUE(round.Settle());

    int coloured = 0;
    for (LollipopTile* tile : mech.Tiles())
        coloured += mech.GetOwnTileSubId(*tile) != 0 ? 1 : 0;
    EXPECT_EQ(coloured, 1);
    const Json board = Board(round);
    const Json& openCell = board[open.first][open.second];
    ASSERT_FALSE(openCell["tile"].is_null());
    EXPECT_EQ(openCell["tile"]["name"], "lollipop");
    EXPECT_EQ(openCell["tile"]["sub"], 2);
}

// A belt of twelve cells carrying one of each element that rides belts
// (boxes, colour boxes, envelopes, gifts, ice, chains, ice blocks, popcorn,
// sculptures, cameras, grass sacks) and a tile with a bubble: after a turn
// every rider, with its level, is one cell further on, and the bubble with
// its tile.
TEST_F(ElementMixRoundTest, ConveyorsCarryEveryRiderElement)
{
    // Rows 1 and 2 of six columns, clockwise from (1,0).
    std::vector<Cell> belt;
    for (int col = 0; col < 6; ++col)
        belt.push_back({1, col});
    for (int col = 5; col >= 0; --col)
        belt.push_back({2, col});
    const std::vector<std::string> riders = {"box",       "color-box", "envelope", "gift",   "ice",    "chain",
                                             "ice-block", "popcorn",   "sculpt",   "camera", "grass-sack", "bubble"};
    std::vector<std::pair<std::string, Cell>> placed;
    for (std::size_t i = 0; i < riders.size(); ++i)
        placed.push_back({riders[i], belt[i]});
    PlainLevel plain;
    // The envelope brings its own tile: its cell has no plain one.
    plain.board = StripedBoard(4, 6, {placed[2].second});
    Json cells = Json::array();
    for (const Cell& cell : belt)
        cells.push_back(CellIndex(plain, cell.first, cell.second));
    const FloorBlock conveyor{"conveyor", 25, {{"conveyors", {{{"cells", nlohmann::json::parse(cells.dump())}, {"colorId", 0}}}}}};
    // The sacks' grass goal: grass in a corner, off the belt.
    const FloorBlock grass{"grass", 71, {{"elements1", CellIndexes(plain, {{0, 0}})}}};
    PlainRound round(MixedLevelText(plain, placed, {conveyor, grass}, {{MechId::GRASS, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());

    // Each belt cell's layers other than the belt itself.
    const auto riding = [&belt](const Json& board) {
        std::vector<Json> layers;
        for (const Cell& cell : belt) {
            Json own = Json::array();
            for (const Json& layer : board[cell.first][cell.second]["layers"])
                if (layer["name"] != "conveyor")
                    own.push_back(layer);
            layers.push_back(own);
        }
        return layers;
    };
    const std::vector<Json> before = riding(Board(round));
    for (std::size_t i = 0; i < riders.size(); ++i)
        ASSERT_FALSE(before[i].empty()) << riders[i] << " reports no layer at " << Name(belt[i]);

    SpendTurn(round);
    const std::vector<Json> after = riding(Board(round));
    for (std::size_t i = 0; i < belt.size(); ++i)
        EXPECT_EQ(after[(i + 1) % belt.size()], before[i]) << "from " << Name(belt[i]);
}

} // namespace

} // namespace ElementMixRoundTests

#include "../Input/InputRulesKit.h"

#include "Engines/Match3/Models/Mechs/Turns/TurnInputActions.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnSearchMarks.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>

namespace TurnSearcherTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;

using Texts = std::vector<std::string>;

std::string Text(const TurnSearcher::TurnInfo& turn)
{
    if (turn.type == TurnSearcher::TurnType::DoubleTap)
        return "tap " + turn.cell1->ToString();
    return turn.cell1->ToString() + "->" + turn.cell2->ToString();
}

// The board's turns as texts, in search order.
Texts Turns(InputRulesRound& rules)
{
    rules.Turns().Searcher().Search();
    Texts texts;
    for (const auto& turn : rules.Turns().Searcher().Turns())
        texts.push_back(Text(turn));
    return texts;
}

// A board of exactly the rows' size (every cell enabled).
std::unique_ptr<InputRulesRound> BoardOf(const std::vector<std::string>& rows, InputRulesOptions options = {})
{
    std::size_t cols = 0;
    for (const auto& row : rows)
        cols = std::max(cols, row.size());
    auto rules = std::make_unique<InputRulesRound>(options, static_cast<int>(rows.size()), static_cast<int>(cols));
    EXPECT_EQ(rules->LoadCode(), 0);
    rules->PutBoard(rows);
    return rules;
}

// The cell's tile takes the colour, marked for the search as the engine's
// recolouring mechs mark it.
void Recolor(InputRulesRound& rules, int row, int col, int colorId)
{
    BoardCell& cell = rules.Cell(row, col);
    cell.fixedTile->ChangeColor(colorId);
    rules.Api().MarkCellForTurnSearch(cell);
}

// The swap turns between two cells, in search order.
Texts PairTurns(const Texts& turns, const std::string& cell1, const std::string& cell2)
{
    Texts pair;
    for (const auto& turn : turns)
        if (turn == cell1 + "->" + cell2 || turn == cell2 + "->" + cell1)
            pair.push_back(turn);
    return pair;
}

TEST(TurnSearcherTest, WholeBoards)
{
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Texts turns;
    };
    const Case cases[] = {
        {"same colour side by side", {"11"}, {}},
        {"red beside blue, no match", {"12"}, {}},
        {"a line ahead", {"1211"}, {"(0,0)->(0,1)"}},
        {"a line ahead, moving left", {"1121"}, {"(0,3)->(0,2)"}},
        {"in the middle of a line across", {"2.", "12", "2."}, {"(1,1)->(1,0)"}},
        // The tile's old cell would be the third of the line: not a turn.
        {"match through the cell left", {"121"}, {}},
        {"line beside jet", {"LJ"}, {"(0,1)->(0,0)", "(0,0)->(0,1)", "tap (0,0)", "tap (0,1)"}},
        {"line beside an empty cell on its left", {".L"}, {"(0,1)->(0,0)", "tap (0,1)"}},
        {"line beside an empty cell on its right", {"L."}, {"(0,0)->(0,1)", "tap (0,0)"}},
        {"line beside a plain tile", {"1L"}, {"(0,1)->(0,0)", "tap (0,1)"}},
        {"plain tile beside a line", {"L1"}, {"(0,1)->(0,0)", "tap (0,0)"}},
        {"colour bombs beside empty cells", {"C.", "..", ".C"}, {}},
        {"colour bomb beside a plain tile", {"C1"}, {"(0,1)->(0,0)"}},
        {"plain tile beside a colour bomb", {"1C"}, {"(0,1)->(0,0)"}},
        {"colour bomb beside a bomb", {"CB"}, {"(0,1)->(0,0)", "(0,0)->(0,1)", "tap (0,1)"}},
        {"vertical pair of boosters", {"J", "B"}, {"(1,0)->(0,0)", "(0,0)->(1,0)", "tap (0,0)", "tap (1,0)"}},
        {"tiles of no colour kind never match", {"X1", "1.", "2."}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Turns(*BoardOf(c.rows)), c.turns) << c.what;
}

// The turns of a board worked out from first principles: two plain tiles
// change places, and the moved one must then stand in a line of three or a
// square of its colour; a plain tile may move into an empty or no-colour
// cell the same way; a booster swaps with anything but a colour bomb's
// partner of no colour, and a line, bomb or jet may be double tapped.
Texts ReferenceTurns(const std::vector<std::string>& rows)
{
    const int rowCount = static_cast<int>(rows.size());
    const int colCount = static_cast<int>(rows[0].size());
    const auto plain = [](char ch) { return ch >= '1' && ch <= '6'; };
    const auto name = [](int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; };
    const auto movedTileMatches = [&](int fromRow, int fromCol, int toRow, int toCol) {
        std::vector<std::string> after = rows;
        std::swap(after[static_cast<std::size_t>(fromRow)][static_cast<std::size_t>(fromCol)],
                  after[static_cast<std::size_t>(toRow)][static_cast<std::size_t>(toCol)]);
        const char colour = after[static_cast<std::size_t>(toRow)][static_cast<std::size_t>(toCol)];
        const auto is = [&](int row, int col) {
            return row >= 0 && row < rowCount && col >= 0 && col < colCount
                && after[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == colour;
        };
        for (int k = -2; k <= 0; ++k)
            if ((is(toRow, toCol + k) && is(toRow, toCol + k + 1) && is(toRow, toCol + k + 2))
                || (is(toRow + k, toCol) && is(toRow + k + 1, toCol) && is(toRow + k + 2, toCol)))
                return true;
        for (int dr = -1; dr <= 0; ++dr)
            for (int dc = -1; dc <= 0; ++dc)
                if (is(toRow + dr, toCol + dc) && is(toRow + dr + 1, toCol + dc) && is(toRow + dr, toCol + dc + 1)
                    && is(toRow + dr + 1, toCol + dc + 1))
                    return true;
        return false;
    };
    const auto boost = [](char ch) { return ch == 'L' || ch == 'B' || ch == 'J'; };
    const auto booster = [&](char ch) { return boost(ch) || ch == 'C'; };
    Texts turns;
    // A is the right (lower) cell of the pair, B the left (upper) one; A's move wins.
    const auto pair = [&](int rowA, int colA, int rowB, int colB) {
        const char a = rows[static_cast<std::size_t>(rowA)][static_cast<std::size_t>(colA)];
        const char b = rows[static_cast<std::size_t>(rowB)][static_cast<std::size_t>(colB)];
        const std::string aToB = name(rowA, colA) + "->" + name(rowB, colB);
        const std::string bToA = name(rowB, colB) + "->" + name(rowA, colA);
        if (booster(a) && booster(b)) {
            turns.push_back(aToB);
            turns.push_back(bToA);
        } else if (boost(a) || (booster(b) && plain(a)) || (a == 'C' && plain(b))) {
            turns.push_back(aToB);
        } else if (boost(b)) {
            turns.push_back(bToA);
        } else if (a == b || booster(a) || booster(b)) {
            return;
        } else if (plain(a) && movedTileMatches(rowA, colA, rowB, colB)) {
            turns.push_back(aToB);
        } else if (plain(b) && movedTileMatches(rowB, colB, rowA, colA)) {
            turns.push_back(bToA);
        }
    };
    for (int row = 0; row < rowCount; ++row)
        for (int col = 1; col < colCount; ++col)
            pair(row, col, row, col - 1);
    for (int row = 1; row < rowCount; ++row)
        for (int col = 0; col < colCount; ++col)
            pair(row, col, row - 1, col);
    for (int row = 0; row < rowCount; ++row)
        for (int col = 0; col < colCount; ++col)
            if (boost(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]))
                turns.push_back("tap " + name(row, col));
    return turns;
}

TEST(TurnSearcherTest, RandomBoardsGiveTheTurnsWorkedOutFromFirstPrinciples)
{
    // The search rules out whole rows of pairs by colour masks and skips a
    // colour no neighbour of the cell moved into has; random boards, dense in
    // near-matches, check neither drops a turn. The sizes reach a page's
    // edges, a board wider than a page (four, three and two colours share a
    // mask word as the rows widen), and one wider than the masks.
    struct Case {
        const char* what;
        int rows;
        int cols;
        std::string kinds;
        int boards;
        // Colour 1 becomes this colour id on the board (0: it stays).
        int colorOneId = 0;
    };
    const Case cases[] = {
        {"small plain boards", 5, 6, "1233344.", 300},
        {"full pages", 9, 11, "123334456", 100},
        {"pages with boosters and blockers", 9, 11, "1223334445LJBCX..", 100},
        {"boards wider than a page", 12, 14, "12333445.L", 40},
        {"boards of two colours a mask word", 6, 26, "12233344456.L", 30},
        {"boards wider than the masks", 4, 61, "1223334.", 20},
        // The boosters keep their row masks, the colours are tested pair by pair.
        {"pages with a colour id beyond the masks", 9, 11, "11223334LBJC.", 60, 40},
        // Every pair swaps both ways and every cell taps: the most turns a page gives.
        {"pages of boosters alone", 9, 11, "LBJ", 3},
    };
    std::mt19937 random(50);
    for (const Case& c : cases) {
        std::uniform_int_distribution<std::size_t> pick(0, c.kinds.size() - 1);
        for (int board = 0; board < c.boards; ++board) {
            std::vector<std::string> rows(static_cast<std::size_t>(c.rows),
                                          std::string(static_cast<std::size_t>(c.cols), '.'));
            for (std::string& row : rows)
                for (char& ch : row)
                    ch = c.kinds[pick(random)];
            const auto rules = BoardOf(rows);
            if (c.colorOneId != 0)
                for (int row = 0; row < c.rows; ++row)
                    for (int col = 0; col < c.cols; ++col)
                        if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '1')
                            rules->Cell(row, col).fixedTile->ChangeColor(c.colorOneId);
            EXPECT_EQ(Turns(*rules), ReferenceTurns(rows)) << c.what << ::testing::PrintToString(rows);
        }
    }
}

TEST(TurnSearcherTest, AKeptCellMapFollowsEveryChangeOfTheBoardBetweenSearches)
{
    // The round's searcher keeps its map, masks and pair candidates between
    // searches and rereads them only where a cell changed; a searcher loaded
    // anew for each search fills them whole. Between searches a few random
    // cells change in every way the map reads: colour (one beyond the masks
    // too), colour lock, match lock, colour flag, the tile moved or taken
    // away, the cell hidden, and the page moved. A field written here
    // directly is marked for the search, as the engine's writers mark it.
    struct Case {
        const char* what;
        bool pages;
        int steps;
    };
    const Case cases[] = {{"one page", false, 400}, {"moving pages and hidden cells", true, 400}};
    std::mt19937 random(51);
    for (const Case& c : cases) {
        InputRulesRound rules({.progression = c.pages}, 9, 11);
        ASSERT_EQ(rules.LoadCode(), 0);
        std::vector<std::string> rows(9, std::string(11, '.'));
        const std::string kinds = "1223334456LBJC.X";
        std::uniform_int_distribution<std::size_t> pickKind(0, kinds.size() - 1);
        for (std::string& row : rows)
            for (char& ch : row)
                ch = kinds[pickKind(random)];
        rules.PutBoard(rows);
        std::uniform_int_distribution<int> pickRow(0, 8);
        std::uniform_int_distribution<int> pickCol(0, 10);
        std::uniform_int_distribution<int> pickChange(0, c.pages ? 9 : 7);
        std::uniform_int_distribution<int> pickColor(1, 6);
        std::uniform_int_distribution<int> pickCount(1, 4);
        std::vector<Tile*> offBoard;
        Tile* beyond = nullptr;
        // The round's searcher takes the marks first and owns them: the
        // fresh ones read whole and leave them be.
        Turns(rules);
        for (int step = 0; step < c.steps; ++step) {
            for (int n = pickCount(random); n > 0; --n) {
                BoardCell& cell = rules.Cell(pickRow(random), pickCol(random));
                Tile* tile = cell.fixedTile;
                switch (pickChange(random)) {
                case 0:
                case 1:
                    if (tile)
                        tile->ChangeColor(pickColor(random));
                    break;
                case 2:
                    // While a colour id beyond the masks is on the board, no pair
                    // is ruled out by them: it comes for a few searches only.
                    if (tile && !beyond && step % 20 == 0) {
                        tile->ChangeColor(40);
                        beyond = tile;
                    }
                    break;
                case 3:
                    if (tile)
                        tile->colorLockCount = 1 - tile->colorLockCount;
                    break;
                case 4:
                    cell.matchingLockCount = 1 - cell.matchingLockCount;
                    break;
                case 5:
                    if (tile && tile->isColorType)
                        tile->hasColor = !tile->hasColor;
                    break;
                case 6: {
                    // The tile changes places with a neighbour's (or moves into an empty cell).
                    BoardCell* other = cell.RightCell ? cell.RightCell : cell.LeftCell;
                    Tile* otherTile = other->fixedTile;
                    if (tile)
                        rules.Api().UnfixTileFromCell(*tile, true);
                    if (otherTile)
                        rules.Api().UnfixTileFromCell(*otherTile, true);
                    if (tile)
                        rules.Api().FixTileInCell(*tile, *other, true);
                    if (otherTile)
                        rules.Api().FixTileInCell(*otherTile, cell, true);
                    break;
                }
                case 7:
                    // Taken away, or one taken before put back.
                    if (tile) {
                        rules.Api().UnfixTileFromCell(*tile, true);
                        offBoard.push_back(tile);
                    } else if (!offBoard.empty()) {
                        rules.Api().FixTileInCell(*offBoard.back(), cell, true);
                        offBoard.pop_back();
                    }
                    break;
                case 8:
                    cell.ChangeIsEnabled(!cell.IsEnabled());
                    rules.Fake<FakeProgressionMech>(MechId::PROGRESSION).Switch(GridRect(0, 0, 9, 11));
                    break;
                default:
                    rules.Fake<FakeProgressionMech>(MechId::PROGRESSION)
                        .Switch(step % 3 == 0 ? GridRect(2, 1, 6, 9) : GridRect(0, 0, 9, 11));
                    break;
                }
                rules.Api().MarkCellForTurnSearch(cell);
            }
            // The locks and flags go again now and then, or the board would
            // lock up and leave the masks little to do.
            if (step % 8 == 7)
                for (int row = 0; row < 9; ++row)
                    for (int col = 0; col < 11; ++col) {
                        BoardCell& cell = rules.Cell(row, col);
                        cell.matchingLockCount = 0;
                        if (Tile* tile = cell.fixedTile) {
                            tile->colorLockCount = 0;
                            tile->hasColor = tile->isColorType;
                        }
                        rules.Api().MarkCellForTurnSearch(cell);
                    }
            if (beyond && step % 20 == 3) {
                beyond->ChangeColor(pickColor(random));
                rules.Api().MarkTileForTurnSearch(*beyond);
                beyond = nullptr;
            }
            TurnSearcher fresh;
            fresh.Load(rules.Api());
            fresh.Search();
            Texts freshTurns;
            for (const auto& turn : fresh.Turns())
                freshTurns.push_back(Text(turn));
            ASSERT_EQ(Turns(rules), freshTurns) << c.what << ", step " << step;
        }
    }
}

TEST(TurnSearcherTest, AKeptMapSeesAChangeAsFarAsTheLinesThroughItReach)
{
    // A tile moving up lines up with the two cells above the one it moves
    // into: the top cell's new colour gives the pair three rows below it a
    // turn, and its old one takes it away again.
    {
        auto up = BoardOf({"3", "1", "2", "1"});
        EXPECT_EQ(Turns(*up), Texts{});
        Recolor(*up, 0, 0, 1);
        EXPECT_EQ(Turns(*up), Texts{"(3,0)->(2,0)"});
        Recolor(*up, 0, 0, 3);
        EXPECT_EQ(Turns(*up), Texts{});
    }
    // And a tile moving down, with the two cells below (one engine object at a time).
    auto down = BoardOf({"1", "2", "1", "3"});
    EXPECT_EQ(Turns(*down), Texts{});
    Recolor(*down, 3, 0, 1);
    EXPECT_EQ(Turns(*down), Texts{"(0,0)->(1,0)"});
}

TEST(TurnSearcherTest, RedBesideBlueGivesAtMostOneTurnForThePair)
{
    // Blue (2) into the left cell matches across, and red (1) into the right
    // cell would too: the right tile's move (A to B) wins.
    auto rules = BoardOf({"21", "12", "21"});
    EXPECT_EQ(PairTurns(Turns(*rules), "(1,0)", "(1,1)"), Texts{"(1,1)->(1,0)"});
}

TEST(TurnSearcherTest, APairWhoseMovesBothLineUpGivesOneTurnOrNoneWhenBlocked)
{
    // Either tile of the pair would line up in the other's cell: the right
    // (lower) tile's move is the turn, and a blocked pair gives none, not the
    // other move.
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::string a;
        std::string b;
    };
    const Case cases[] = {
        {"side by side", {"21", "12", "21"}, "(1,1)", "(1,0)"},
        {"one above the other", {"212", "121"}, "(1,1)", "(0,1)"},
    };
    for (const Case& c : cases) {
        auto rules = BoardOf(c.rows);
        EXPECT_EQ(PairTurns(Turns(*rules), c.a, c.b), Texts{c.a + "->" + c.b}) << c.what;
        rules->Blocker().blocked.insert({1, 1});
        EXPECT_EQ(PairTurns(Turns(*rules), c.a, c.b), Texts{}) << c.what << ", blocked";
    }
}

TEST(TurnSearcherTest, ASquareAheadCounts)
{
    // Red at the top moves down into (1,0), with red at (2,0), (1,1), (2,1).
    auto rules = BoardOf({"13", "21", "11"});
    EXPECT_EQ(PairTurns(Turns(*rules), "(0,0)", "(1,0)"), Texts{"(0,0)->(1,0)"});
}

TEST(TurnSearcherTest, LockedAndBlockedCellsDoNotCount)
{
    {
        auto line = BoardOf({"1211"});
        line->Api().AddTileColorLock(*line->Cell(0, 3).fixedTile);
        EXPECT_EQ(Turns(*line), Texts{});
        line->Api().RemoveTileColorLock(*line->Cell(0, 3).fixedTile, false);
        line->Api().AddMatchingAtCellLock(line->Cell(0, 2));
        EXPECT_EQ(Turns(*line), Texts{});
        line->Api().RemoveMatchingAtCellLock(line->Cell(0, 2), false);
        EXPECT_EQ(Turns(*line), Texts{"(0,0)->(0,1)"});
        line->Blocker().blocked.insert({0, 0});
        EXPECT_EQ(Turns(*line), Texts{}) << "the swap is blocked";
    }
    // One engine object at a time.
    auto boosters = BoardOf({"LJ"});
    boosters->Blocker().blocked.insert({0, 1});
    EXPECT_EQ(Turns(*boosters), Texts{"tap (0,0)"});
    boosters->Blocker().blocked.clear();
    boosters->Blocker().occupied.insert({0, 1});
    EXPECT_EQ(Turns(*boosters), (Texts{"tap (0,0)", "tap (0,1)"}));
}

TEST(TurnSearcherTest, ARoundWithoutPairBlockersGivesTheTurnsOfOneWhoseBlockersBlockNothing)
{
    // Without a mech that blocks pairs or takes tile slots the pair gate
    // only looks at whether the cells are enabled; a round with such a mech
    // that blocks nothing asks it of every pair. Random boards with a few
    // disabled cells give the same turns either way.
    std::mt19937 random(51);
    const std::string kinds = "1223334LBJC.";
    std::uniform_int_distribution<std::size_t> pickKind(0, kinds.size() - 1);
    std::uniform_int_distribution<int> pickRow(0, 5);
    std::uniform_int_distribution<int> pickCol(0, 6);
    for (int board = 0; board < 60; ++board) {
        std::vector<std::string> rows(6, std::string(7, '.'));
        for (std::string& row : rows)
            for (char& ch : row)
                ch = kinds[pickKind(random)];
        std::vector<std::pair<int, int>> disabled;
        for (int i = 0; i < 3; ++i)
            disabled.emplace_back(pickRow(random), pickCol(random));
        const auto turnsOf = [&](bool blocker) {
            const auto rules = BoardOf(rows, {.blocker = blocker});
            for (const auto& [row, col] : disabled)
                rules->Cell(row, col).ChangeIsEnabled(false);
            return Turns(*rules);
        };
        const Texts gated = turnsOf(true);
        const Texts fast = turnsOf(false);
        EXPECT_EQ(fast, gated) << ::testing::PrintToString(rows);
        // A booster's tap has a gate of its own.
        for (const std::string& turn : fast) {
            if (turn.find("->") == std::string::npos)
                continue;
            for (const auto& [row, col] : disabled) {
                const std::string cell = "(" + std::to_string(row) + "," + std::to_string(col) + ")";
                EXPECT_EQ(turn.find(cell), std::string::npos) << turn << " swaps a disabled cell";
            }
        }
    }
}

TEST(TurnSearcherTest, SearchCoversTheCurrentPageOnly)
{
    InputRulesRound rules({.progression = true}, 5, 7);
    ASSERT_EQ(rules.LoadCode(), 0);
    rules.PutBoard({"...1211", "", "1211"});
    auto& progression = rules.Fake<FakeProgressionMech>(MechId::PROGRESSION);
    progression.SetPage(GridRect(2, 0, 3, 6));
    EXPECT_EQ(Turns(rules), Texts{"(2,0)->(2,1)"});
    progression.SetPage(GridRect(20, 20, 3, 3));
    EXPECT_THROW(Turns(rules), Norvellan::Match3Core::M3Exception);
}

TEST(TurnSearcherTest, ASmallerPageAfterALargerOneSeesOnlyItsOwnCells)
{
    InputRulesRound rules({.progression = true}, 1, 5);
    ASSERT_EQ(rules.LoadCode(), 0);
    rules.PutBoard({"12113"});
    auto& progression = rules.Fake<FakeProgressionMech>(MechId::PROGRESSION);
    progression.SetPage(GridRect(0, 0, 1, 5));
    EXPECT_EQ(Turns(rules), Texts{"(0,0)->(0,1)"});
    // The same searcher on the first three cells: the line needs the fourth.
    progression.SetPage(GridRect(0, 0, 1, 3));
    EXPECT_EQ(Turns(rules), Texts{});
    progression.SetPage(GridRect(0, 1, 1, 4));
    EXPECT_EQ(Turns(rules), Texts{});
    progression.SetPage(GridRect(0, 0, 1, 5));
    EXPECT_EQ(Turns(rules), Texts{"(0,0)->(0,1)"});
}

TEST(TurnSearcherTest, OnlyTheApisUnhiddenCellsOfAnOffsetPageCount)
{
    InputRulesRound rules({.progression = true}, 4, 8);
    ASSERT_EQ(rules.LoadCode(), 0);
    rules.PutBoard({"", "..1211", "..1211"});
    auto& progression = rules.Fake<FakeProgressionMech>(MechId::PROGRESSION);
    progression.Switch(GridRect(1, 2, 2, 5));
    EXPECT_EQ(Turns(rules), (Texts{"(1,2)->(1,3)", "(2,2)->(2,3)"}));
    // A disabled cell is not among the unhidden ones: its tile does not match.
    rules.Cell(1, 5).ChangeIsEnabled(false);
    progression.Switch(GridRect(1, 2, 2, 5));
    EXPECT_EQ(Turns(rules), Texts{"(2,2)->(2,3)"});
}

TEST(TurnSearcherTest, BoardLargerThanAPageIsSearchedWhole)
{
    InputRulesRound rules({}, 12, 14);
    ASSERT_EQ(rules.LoadCode(), 0);
    std::vector<std::string> rows(12);
    rows[11] = "..........1211";
    rules.PutBoard(rows);
    EXPECT_EQ(Turns(rules), Texts{"(11,10)->(11,11)"});
}

TEST(TurnSearcherTest, TurnsBecomeTheirInputActions)
{
    auto rules = BoardOf({"1211", "B..."});
    rules->Turns().Searcher().Search();
    Texts actions;
    for (const auto& turn : rules->Turns().Searcher().Turns())
        actions.push_back(TurnSearcher::TurnToInputAction(turn)->ToString());
    EXPECT_EQ(actions, (Texts{"swap (0,0) -> (0,1)", "swap (1,0) -> (1,1)", "swap (1,0) -> (0,0)",
                              "boost trigger at (1,0)"}));
}

TEST(TurnSearcherTest, AKeepingActionMakerRefitsOnlyActionsNothingElseHolds)
{
    auto rules = BoardOf({"1211", "B..."});
    rules->Turns().Searcher().Search();
    const std::vector<TurnSearcher::TurnInfo> turns = rules->Turns().Searcher().Turns();
    ASSERT_EQ(turns.size(), 4u);
    TurnInputActions actions(true);
    // Held (as an input log holds a made move): the next swap is another action.
    auto first = actions.ActionOf(turns[0]);
    auto second = actions.ActionOf(turns[1]);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->ToString(), TurnSearcher::TurnToInputAction(turns[0])->ToString());
    EXPECT_EQ(second->ToString(), TurnSearcher::TurnToInputAction(turns[1])->ToString());
    // Let go: it is refitted for the next turn of its kind, and a tap is never a swap refitted.
    const auto* firstAction = first.get();
    first.reset();
    auto third = actions.ActionOf(turns[2]);
    EXPECT_EQ(third.get(), firstAction);
    EXPECT_EQ(third->ToString(), TurnSearcher::TurnToInputAction(turns[2])->ToString());
    third.reset();
    auto tap = actions.ActionOf(turns[3]);
    EXPECT_NE(tap.get(), firstAction);
    EXPECT_EQ(tap->ToString(), TurnSearcher::TurnToInputAction(turns[3])->ToString());
    EXPECT_EQ(second->ToString(), TurnSearcher::TurnToInputAction(turns[1])->ToString()) << "a held action stays";
    // A maker that keeps nothing holds none of its actions.
    TurnInputActions fresh(false);
    EXPECT_EQ(fresh.ActionOf(turns[0]).use_count(), 1);
    EXPECT_EQ(actions.ActionOf(turns[0]).use_count(), 2);
}

TEST(TurnSearchMarksTest, ATakeVouchesForTheMarksOnlyWhenTheyHoldEveryChangeSinceTheOwnersLastTake)
{
    using Rows = std::vector<std::uint64_t>;
    const GridRect board(1, 2, 3, 5);
    const int owner = 0;
    const int other = 0;
    TurnSearchMarks marks;
    Rows rows;
    EXPECT_FALSE(marks.Take(&owner, board, rows)) << "the first take reads whole";
    marks.Mark(GridCell(2, 4));
    marks.Mark(GridCell(3, 6));
    marks.Mark(GridCell(3, 6));
    ASSERT_TRUE(marks.Take(&owner, board, rows));
    EXPECT_EQ(rows, (Rows{0, 1u << 2, 1u << 4})) << "rows and columns from the board's first";
    EXPECT_FALSE(marks.Take(&other, board, rows)) << "another searcher reads whole";
    marks.Mark(GridCell(1, 2));
    ASSERT_TRUE(marks.Take(&owner, board, rows)) << "and takes nothing from the owner";
    EXPECT_EQ(rows, (Rows{1, 0, 0}));

    // Each change makes the owner's next take read whole, and the take after
    // that trusts the marks again.
    struct Case {
        const char* what;
        std::function<void()> change;
        GridRect takenBoard;
    };
    const Case cases[] = {
        {"all marked (a load)", [&] { marks.MarkAll(); }, board},
        {"a cell off the board", [&] { marks.Mark(GridCell(4, 2)); }, board},
        {"a cell left of the board", [&] { marks.Mark(GridCell(1, 1)); }, board},
        {"another board", [] {}, GridRect(0, 0, 3, 5)},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_FALSE(marks.Take(&owner, c.takenBoard, rows)) << c.what;
        EXPECT_TRUE(marks.Take(&owner, c.takenBoard, rows)) << c.what;
        EXPECT_EQ(rows, Rows(3, 0)) << c.what;
        marks.Take(&owner, board, rows);
    }
    // After a load the first taker owns the marks, whoever owned them before.
    marks.MarkAll();
    EXPECT_FALSE(marks.Take(&other, board, rows));
    EXPECT_TRUE(marks.Take(&other, board, rows));
    EXPECT_FALSE(marks.Take(&owner, board, rows));
}

} // namespace

} // namespace TurnSearcherTests

#include "../Input/InputRulesKit.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;

namespace {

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

TEST(TurnSearcherTest, RedBesideBlueGivesAtMostOneTurnForThePair)
{
    // Blue (2) into the left cell matches across, and red (1) into the right
    // cell would too: the right tile's move (A to B) wins.
    auto rules = BoardOf({"21", "12", "21"});
    EXPECT_EQ(PairTurns(Turns(*rules), "(1,0)", "(1,1)"), Texts{"(1,1)->(1,0)"});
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
        line->Cell(0, 3).fixedTile->colorLockCount = 1;
        EXPECT_EQ(Turns(*line), Texts{});
        line->Cell(0, 3).fixedTile->colorLockCount = 0;
        line->Cell(0, 2).matchingLockCount = 1;
        EXPECT_EQ(Turns(*line), Texts{});
        line->Cell(0, 2).matchingLockCount = 0;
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

} // namespace

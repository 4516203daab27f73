/*
 * Runs the match detection from one origin cell on boards drawn as text and compares the recorded
 * patterns, the involved cells and the best type with expected texts. The first tests use
 * hand-made boards. The later ones take their expectation from WalkPatternPaths, a plain reference
 * that shares no detection code. The fixture's data is the common state: Build empties it before
 * the board is replaced, Detect loads it afresh, and a MatchFieldSearch built on it leaves its
 * detection there, so Patterns() and Involved() must be read before the next run.
 */
#include "MatchDetectionKit.h"

#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Mechs/Match/MatchFieldSearch.h"
#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace MatchDetectionTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

class MatchDetectionTest : public MatchDetectionFixture {};

TEST_F(MatchDetectionTest, TypesAreListedByPriority)
{
    std::vector<std::string> names;
    for (const MatchType* type : MatchType::PriorityList())
        names.emplace_back(type->name);
    // The position in this list is the index other code compares: the search tests expect 3 for
    // row4, 4 for square and 5 for row3. Moving a type changes those numbers as well as which type
    // wins.
    EXPECT_EQ(names, (std::vector<std::string>{"row5", "shape-L", "shape-T", "row4", "square", "row3"}));
    EXPECT_EQ(MatchType::IndexOf(MatchType::PriorityList()[4]), 4);
    EXPECT_EQ(MatchType::IndexOf(nullptr), -1);
}

TEST_F(MatchDetectionTest, RowOfThreeFromItsLeftEndIsRow3PatternThreeOnly)
{
    Build({"1112", "2323"});
    ASSERT_TRUE(Detect(0, 0));
    EXPECT_EQ(data.bestDetectedType->name, "row3");
    EXPECT_EQ(Patterns(), (std::vector<std::string>{"row3:(0,0)(0,1)(0,2)"}));
    // The origin is part of the pattern's text but not of the involved cells.
    EXPECT_EQ(Involved(), (std::vector<std::string>{"(0,1)", "(0,2)"}));
}

TEST_F(MatchDetectionTest, RowOfSixWithTheOriginThirdTakesBothRowsOfFive)
{
    Build({"111111", "232323"});
    ASSERT_TRUE(Detect(0, 2));
    EXPECT_EQ(data.bestDetectedType->name, "row5");
    const std::vector<std::string> patterns = Patterns();
    ASSERT_GE(patterns.size(), 2u);
    // With the origin in column 2, one row of five covers columns 0 to 4 and the other columns 1
    // to 5. Both belong to the same type, so a type records all its matching patterns, not just
    // the first.
    EXPECT_EQ(patterns[0], "row5:(0,2)(0,1)(0,3)(0,0)(0,4)");
    EXPECT_EQ(patterns[1], "row5:(0,2)(0,1)(0,3)(0,4)(0,5)");
    // Row4 patterns 1, 2 and 4, then row3 patterns 1, 2 and 3 follow.
    EXPECT_EQ(std::vector<std::string>(patterns.begin() + 2, patterns.end()),
              (std::vector<std::string>{"row4:(0,2)(0,1)(0,3)(0,0)", "row4:(0,2)(0,1)(0,3)(0,4)",
                                        "row4:(0,2)(0,3)(0,4)(0,5)", "row3:(0,2)(0,1)(0,3)",
                                        "row3:(0,2)(0,1)(0,0)", "row3:(0,2)(0,3)(0,4)"}));
    // A cell shared by several patterns is listed once, where it was first added: the first row of
    // five brings columns 1, 3, 0 and 4, and the second adds only column 5.
    EXPECT_EQ(Involved(), (std::vector<std::string>{"(0,1)", "(0,3)", "(0,0)", "(0,4)", "(0,5)"}));
    const MatchCellsData* best = data.GetBestMatchCellsData();
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best, data.DetectedMatchDatas()[0].get());
}

TEST_F(MatchDetectionTest, LCornerRightAndDownIsPattern18AndAlsoItsRows)
{
    Build({"1112", "1323", "1232"});
    ASSERT_TRUE(Detect(0, 0));
    EXPECT_EQ(data.bestDetectedType->name, "shape-L");
    // A real detection goes on after the best type, so the two arms of the L are recorded again as
    // rows of three. Within the L the cells alternate between the arms, nearest first.
    EXPECT_EQ(Patterns(), (std::vector<std::string>{"shape-L:(0,0)(1,0)(0,1)(2,0)(0,2)", "row3:(0,0)(0,1)(0,2)",
                                                    "row3:(0,0)(1,0)(2,0)"}));

    // The hypothetical detection stops at the L.
    MatchFieldSearch search(data);
    // The origin's own tile is passed in and no cell is substituted, so the board is judged as it
    // stands. What differs from Detect is the early stop.
    ASSERT_TRUE(search.TryDetectHypotethicalMatch(board->enabledCells, board->Cell(0, 0), board->TileAt(0, 0),
                                                  nullptr, nullptr));
    EXPECT_EQ(Patterns(), (std::vector<std::string>{"shape-L:(0,0)(1,0)(0,1)(2,0)(0,2)"}));
}

TEST_F(MatchDetectionTest, VerticalRowOfFourWithTheOriginSecondStartsWithPattern6)
{
    // Column 0 reads 1, 1, 1, 1, 3, so from row 1 there is one match above and two below.
    Build({"12", "13", "12", "13", "31"});
    ASSERT_TRUE(Detect(1, 0));
    EXPECT_EQ(data.bestDetectedType->name, "row4");
    const MatchCellsData* best = data.GetBestMatchCellsData();
    ASSERT_NE(best, nullptr);
    // A line made for it reads O then U: vertical.
    EXPECT_EQ(best->Cells[0]->ToString(), "(1,0)");
    // The second cell decides how a line's direction is read, so the nearest cell above must come
    // right after the origin.
    EXPECT_EQ(best->Cells[1]->ToString(), "(0,0)");
    EXPECT_EQ(Patterns().front(), "row4:(1,0)(0,0)(2,0)(3,0)");
}

TEST_F(MatchDetectionTest, TShapeAndSquareAreFound)
{
    Build({"1112", "2123", "3132"});
    ASSERT_TRUE(Detect(0, 1));
    EXPECT_EQ(data.bestDetectedType->name, "shape-T");
    EXPECT_EQ(Patterns().front(), "shape-T:(0,1)(0,0)(0,2)(1,1)(2,1)");

    // The origin is the bottom right corner here, so the square is found to its left and upwards.
    Build({"1123", "1132"});
    ASSERT_TRUE(Detect(1, 1));
    EXPECT_EQ(data.bestDetectedType->name, "square");
    EXPECT_EQ(Patterns(), (std::vector<std::string>{"square:(1,1)(1,0)(0,1)(0,0)"}));
}

TEST_F(MatchDetectionTest, BlockedNeighboursNeverMatch)
{
    struct Case {
        const char* name;
        void (*spoil)(PictureBoard&, MatchDetectionData::CellSet&);
    };
    const Case cases[] = {
        {"matching lock", [](PictureBoard& b, MatchDetectionData::CellSet&) { b.Cell(0, 2)->matchingLockCount = 1; }},
        {"not available", [](PictureBoard& b, MatchDetectionData::CellSet& available) { available.Remove(b.Cell(0, 2)); }},
        {"colour lock", [](PictureBoard& b, MatchDetectionData::CellSet&) { b.TileAt(0, 2)->colorLockCount = 1; }},
        {"no colour",
         [](PictureBoard& b, MatchDetectionData::CellSet&) {
             // The flag is written straight into the tile, so the cell has to renew its match
             // colour id afterwards.
             b.TileAt(0, 2)->hasColor = false;
             b.Cell(0, 2)->RenewMatchColorId();
         }},
    };
    // Each case spoils (0,2), the last cell of the only row of three, on a freshly built board.
    // The set handed to spoil is the one Detect loads, so removing a cell from it takes effect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({"1113", "2323"});
        c.spoil(*board, board->enabledCells);
        EXPECT_FALSE(Detect(0, 0));
        EXPECT_EQ(data.bestDetectedType, nullptr);
        EXPECT_TRUE(data.involvedCells.IsEmpty());
    }
}

TEST_F(MatchDetectionTest, HypotheticalSubstitutionReplacesTheCellsTile)
{
    Build({"1_23", "2123", "3232"});
    MatchFieldSearch search(data);
    // The red tile also stays in (1,1) on the board, since no substitute is given for that cell.
    // That makes only two reds in column 1, because (2,1) has colour 2, so it cannot produce a
    // match by itself.
    Tile* red = board->TileAt(1, 1);
    // The red tile moved up into (0,1) would not match (0,0) and (0,2)...
    EXPECT_FALSE(search.TryDetectHypotethicalMatch(board->enabledCells, board->Cell(0, 1), red, nullptr, nullptr));
    // ...unless (0,2) is taken to hold a red tile.
    EXPECT_TRUE(search.TryDetectHypotethicalMatch(board->enabledCells, board->Cell(0, 1), red, board->Cell(0, 2), red));
    EXPECT_EQ(data.bestDetectedType->name, "row3");
    // With no substitute tile the substituted cell is empty.
    board->TileAt(0, 2)->ChangeColor(1);
    EXPECT_TRUE(search.TryDetectHypotethicalMatch(board->enabledCells, board->Cell(0, 1), red, nullptr, nullptr));
    EXPECT_FALSE(search.TryDetectHypotethicalMatch(board->enabledCells, board->Cell(0, 1), red, board->Cell(0, 2), nullptr));
    // No tile, no colour or a colour lock: no detection at all.
    EXPECT_FALSE(search.TryDetectHypotethicalMatch(board->enabledCells, board->Cell(0, 1), nullptr, nullptr, nullptr));
    // The lock sits on the moved tile itself, so even the row with (0,0) and (0,2), which matched
    // above, is refused.
    red->colorLockCount = 1;
    EXPECT_FALSE(search.TryDetectHypotethicalMatch(board->enabledCells, board->Cell(0, 1), red, nullptr, nullptr));
}

TEST_F(MatchDetectionTest, AdjacentCellsAreEachTouchingCellOnceInDiscoveryOrder)
{
    Build({"2222", "2112", "2222"});
    // Two neighbouring cells of colour 1 are too few for a match, so the involved cells can be
    // filled by hand below in a chosen order.
    ASSERT_FALSE(Detect(1, 1));
    data.Clear();
    data.Load(board->enabledCells, board->Cell(1, 1), true);
    data.involvedCells.Add(board->Cell(1, 2));
    data.involvedCells.Add(board->Cell(1, 1));
    std::vector<std::string> cells;
    // Neighbours that are themselves involved are left out: (1,1) is left of (1,2), and (1,2) is
    // right of (1,1). Of the eight neighbours six remain.
    for (BoardCell* cell : data.GetAdjacentCells())
        cells.push_back(cell->ToString());
    // Right, left, up, down of (1,2), then of (1,1).
    EXPECT_EQ(cells, (std::vector<std::string>{"(1,3)", "(0,2)", "(2,2)", "(1,0)", "(0,1)", "(2,1)"}));
    // Marks left on the cells would disturb a later detection, so they must be back at 0 after the
    // call.
    for (BoardCell* cell : board->Api().BoardCells())
        EXPECT_EQ(cell->matchMark, 0);
    // Cached until Clear.
    data.involvedCells.Add(board->Cell(0, 0));
    EXPECT_EQ(data.GetAdjacentCells().size(), 6u);
    data.Clear();
    EXPECT_TRUE(data.GetAdjacentCells().empty());
}

TEST_F(MatchDetectionTest, ClearReturnsThePatternsToThePool)
{
    Build({"111111", "232323"});
    // Counted after Build, which has already emptied data, so no pattern is out of the pool at
    // this point.
    const int stored = pool.StoredItemCount();
    ASSERT_TRUE(Detect(0, 2));
    // This board gives two patterns of row5, three of row4 and three of row3, so eight items are
    // out until Clear brings them back.
    EXPECT_EQ(pool.StoredItemCount(), stored - static_cast<int>(data.DetectedMatchDatas().size()));
    data.Clear();
    EXPECT_EQ(pool.StoredItemCount(), stored);
    EXPECT_TRUE(data.DetectedMatchDatas().empty());
    EXPECT_EQ(data.availableForMatchCells, nullptr);
}

// ---- the window detection against a plain walk of the pattern paths

// What a detection gives: each pattern as "type:cells", then the involved
// cells, the best type and the answer.
struct DetectionOutcome {
    std::vector<std::string> patterns;
    std::vector<std::string> involved;
    // Stays empty when no type matched.
    std::string bestType;
    bool found = false;

    // Compares member by member, and vectors compare in order, so two outcomes with the same
    // patterns in another order are different.
    friend bool operator==(const DetectionOutcome&, const DetectionOutcome&) = default;
    // GoogleTest prints both outcomes through this operator when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const DetectionOutcome& outcome)
    {
        out << (outcome.found ? "found " : "none ") << outcome.bestType << " [";
        for (const std::string& pattern : outcome.patterns)
            out << pattern << ' ';
        out << "] involved";
        for (const std::string& cell : outcome.involved)
            out << ' ' << cell;
        return out;
    }
};

// Follows every path link by link from the origin and tests each cell where
// it lands, type by type in priority order. colourOnly tests the tiles'
// colours alone, as if nothing were locked and every cell available.
DetectionOutcome WalkPatternPaths(const MatchDetectionData::CellSet& available, BoardCell* origin, int colorId,
                                  BoardCell* fakeCell, const Tile* fakeTile, bool stopAtFirstType,
                                  bool colourOnly = false)
{
    // Answers whether a cell may join a pattern of colorId. A null cell, where a path left the
    // board, never does.
    const auto matches = [&](const BoardCell* cell) {
        if (!cell)
            return false;
        // The cast only suits the parameter type of Contains; the cell is not changed.
        if (!colourOnly && (cell->matchingLockCount != 0 || !available.Contains(const_cast<BoardCell*>(cell))))
            return false;
        // The substituted cell is judged by fakeTile instead of its own tile, and a null fakeTile
        // makes it count as empty. With a null fakeCell no substitution happens, since null cells
        // were refused above.
        const Tile* tile = cell == fakeCell ? fakeTile : cell->fixedTile;
        return tile && tile->hasColor && tile->ColorId() == colorId && (colourOnly || tile->colorLockCount == 0);
    };
    // Only the end of a path is tested by the caller; cells passed on the way just need to exist.
    // From (2,2) the path "LU" goes through (2,1) to (1,1), and once a link is null the result
    // stays null.
    const auto follow = [](BoardCell* cell, std::string_view path) {
        for (char link : path) {
            if (!cell)
                break;
            cell = link == 'L'   ? cell->LeftCell
                   : link == 'R' ? cell->RightCell
                   : link == 'U' ? cell->UpCell
                                 : cell->DownCell;
        }
        return cell;
    };
    DetectionOutcome outcome;
    MatchDetectionData::CellSet involved;
    for (const MatchType* type : MatchType::PriorityList()) {
        bool added = false;
        for (const MatchType::Pattern& pattern : type->Patterns()) {
            std::vector<BoardCell*> cells;
            for (std::string_view path : pattern.paths) {
                // A pattern with fewer cells leaves its remaining paths empty, so the first empty
                // one ends it.
                if (path.empty())
                    break;
                BoardCell* cell = follow(origin, path);
                if (!matches(cell)) {
                    // One failing cell rejects the whole pattern, and an empty list is how the
                    // code below recognises that.
                    cells.clear();
                    break;
                }
                cells.push_back(cell);
            }
            if (cells.empty())
                continue;
            // The origin is written without being tested: its colour is the colorId the caller
            // passed, whatever tile the board holds there.
            std::string text = std::string(type->name) + ':' + origin->ToString();
            for (BoardCell* cell : cells) {
                text += cell->ToString();
                involved.Add(cell);
            }
            outcome.patterns.push_back(text);
            added = true;
        }
        // The first type that added a pattern is the best one, as the types come in priority
        // order. The stop comes after all patterns of that type, so two rows of five are both kept
        // even with stopAtFirstType.
        if (added && outcome.bestType.empty()) {
            outcome.bestType = type->name;
            if (stopAtFirstType)
                break;
        }
    }
    for (BoardCell* cell : involved)
        outcome.involved.push_back(cell->ToString());
    outcome.found = !outcome.bestType.empty();
    return outcome;
}

class WindowDetectionTest : public MatchDetectionTest {
protected:
    // Reads what the last detection left in data, so it must be called before another one runs.
    // The answer is passed in because it is the return value of that run.
    DetectionOutcome Outcome(bool found) const
    {
        return {Patterns(), Involved(), data.bestDetectedType ? std::string(data.bestDetectedType->name) : "", found};
    }

    // Every coloured cell as a real origin, then as the origin of a tile
    // brought in from each neighbour (the neighbour taken to hold the
    // origin's tile, as a swap would leave it).
    void ExpectSameAsWalkAtEveryOrigin(const MatchDetectionData::CellSet& available, int* foundCount = nullptr)
    {
        // Shares the fixture's data, which is why Outcome() can also read the hypothetical
        // detections below.
        MatchFieldSearch search(data);
        for (BoardCell* origin : board->Api().BoardCells()) {
            Tile* tile = origin->fixedTile;
            // A tile without a usable colour cannot be matched, and its colour id would give the
            // walk nothing to compare.
            if (!tile || !tile->hasColor || tile->colorLockCount != 0)
                continue;
            SCOPED_TRACE(origin->ToString());
            data.Clear();
            data.Load(available, origin, true);
            const bool found = data.RunTypePass(false);
            EXPECT_EQ(Outcome(found), WalkPatternPaths(available, origin, tile->ColorId(), nullptr, nullptr, false));
            // The colour pre-check the match mech asks first: the walk by
            // colour alone, so never a refusal where the detection matches.
            const bool colourCanMatch = MatchType::ColourCanMatchAt(*origin, tile->ColorId());
            EXPECT_EQ(colourCanMatch,
                      WalkPatternPaths(available, origin, tile->ColorId(), nullptr, nullptr, false, true).found);
            // The pre-check may say yes where a lock or a missing cell prevents the match, but a
            // no must be final.
            EXPECT_TRUE(colourCanMatch || !found);
            if (foundCount && found)
                ++*foundCount;
            // The bare answer, by the line and square types alone.
            EXPECT_EQ(search.HasHypotheticalMatch(available, origin, tile), found);
            for (BoardCell* from : {origin->LeftCell, origin->RightCell, origin->UpCell, origin->DownCell}) {
                if (!from || !from->fixedTile || !from->fixedTile->hasColor || from->fixedTile->colorLockCount != 0)
                    continue;
                SCOPED_TRACE("moved in from " + from->ToString());
                // The neighbour is substituted by the origin's tile, so the moved tile is not
                // counted a second time in its old cell. The walk stops at the first type, as this
                // detection does.
                const bool hypothetical
                    = search.TryDetectHypotethicalMatch(available, origin, from->fixedTile, from, origin->fixedTile);
                EXPECT_EQ(Outcome(hypothetical), WalkPatternPaths(available, origin, from->fixedTile->ColorId(), from,
                                                                  origin->fixedTile, true));
                // Here nothing is substituted: the neighbour keeps its tile, so the walk gets no
                // fake cell either. Only the yes or no is compared.
                EXPECT_EQ(search.HasHypotheticalMatch(available, origin, from->fixedTile),
                          WalkPatternPaths(available, origin, from->fixedTile->ColorId(), nullptr, nullptr, true).found);
            }
        }
    }
};

TEST_F(WindowDetectionTest, GivesWhatTheWalkGivesOnDrawnBoards)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"rows of 3, 4 and 5", {"1112222", "3333444", "5555534", "1212121"}},
        {"columns of 3, 4 and 5", {"125", "125", "125", "135", "2.5", "4.3"}},
        {"shape-L all corners", {"1112111", "1232321", "1.....1", "3111.22", "3..1.22", "3..1..."}},
        {"shape-T all stems", {"111.2.2", ".1..222", ".1..2.2", "3.3..4.", "333.444", "3.3..4."}},
        {"squares and a block of six", {"1122333", "1122333", ".4455..", "..55..."}},
        {"overlapping cross of rows of five", {"..1..", "..1..", "11111", "..1..", "..1.."}},
        {"plus with arms of two", {"...1...", "...1...", "...1...", "1111111", "...1...", "...1...", "...1..."}},
        {"blocked by holes, gaps and colourless tiles", {"11_11", "1#1.1", "11111", "_1.1_", "1#111"}},
        {"board edges", {"11", "11", "1_"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        ExpectSameAsWalkAtEveryOrigin(board->enabledCells);
    }
}

TEST_F(WindowDetectionTest, GivesWhatTheWalkGivesWithLocksAndCellsLeftOut)
{
    // Random boards of two or three colours (so most cells join some shape),
    // with every kind of blocked cell.
    std::mt19937 random(20261227);
    // Takes a remainder of the generator's output, whose sequence the standard fixes, so a failing
    // round can be repeated. Distributions from the library could differ between implementations.
    // The count must not be 0.
    const auto draw = [&](unsigned count) { return static_cast<unsigned>(random() % count); };
    int found = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> rows(7, std::string(7, '_'));
        // Repeated characters are weights. In even rounds colour 1 has four chances in ten and
        // colour 2 three; odd rounds spread eight of ten over three colours and draw no '#'.
        const char* palette = round % 2 == 0 ? "1111222_.#" : "11122233_.";
        const auto paletteSize = static_cast<unsigned>(std::string_view(palette).size());
        for (std::string& row : rows)
            for (char& cell : row)
                cell = palette[draw(paletteSize)];
        Build(rows);
        SCOPED_TRACE(::testing::PrintToString(rows));
        MatchDetectionData::CellSet available;
        for (BoardCell* cell : board->enabledCells)
            if (draw(12) != 0)
                available.Add(cell);
        // The locks and flags are set on the built board, as the text has no characters for them
        // here. The colour id is renewed last, after the cell's tile has its final state.
        for (BoardCell* cell : board->enabledCells) {
            if (draw(15) == 0)
                cell->matchingLockCount = 1;
            if (cell->fixedTile && draw(15) == 0)
                cell->fixedTile->colorLockCount = 1;
            if (cell->fixedTile && draw(20) == 0)
                cell->fixedTile->hasColor = false;
            cell->RenewMatchColorId();
        }
        // The counter gathers real detections over all rounds. Without its lower limit below,
        // boards where neither side finds anything would pass unnoticed.
        ExpectSameAsWalkAtEveryOrigin(available, &found);
    }
    // Plenty of detections found something.
    EXPECT_GT(found, 200);
}

TEST_F(WindowDetectionTest, EveryPatternDrawnAloneIsFound)
{
    for (const MatchType* type : MatchType::PriorityList()) {
        for (const MatchType::Pattern& pattern : type->Patterns()) {
            // A red origin in the middle of colourless tiles, and red along the paths.
            std::vector<std::string> rows(9, std::string(9, '.'));
            // The middle of a 9 by 9 board leaves four cells on each side for the paths.
            rows[4][4] = '1';
            std::string expected = std::string(type->name) + ":(4,4)";
            for (std::string_view path : pattern.paths) {
                if (path.empty())
                    break;
                int row = 4;
                int col = 4;
                // Positions are worked out from the letters alone, without the cells' links, so a
                // wrong link would show: "UL" leads from (4,4) to (3,3).
                for (char link : path) {
                    row += link == 'U' ? -1 : link == 'D' ? 1 : 0;
                    col += link == 'L' ? -1 : link == 'R' ? 1 : 0;
                }
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = '1';
                expected += "(" + std::to_string(row) + "," + std::to_string(col) + ")";
            }
            SCOPED_TRACE(expected);
            Build(rows);
            ASSERT_TRUE(Detect(4, 4));
            const std::vector<std::string> patterns = Patterns();
            // The expected pattern need not come first or be alone, since a row of five also holds
            // rows of four and three.
            EXPECT_NE(std::find(patterns.begin(), patterns.end(), expected), patterns.end());
            EXPECT_EQ(Outcome(true),
                      WalkPatternPaths(board->enabledCells, board->Cell(4, 4), 1, nullptr, nullptr, false));
        }
    }
}

} // namespace

} // namespace MatchDetectionTests

#include "PictureBoard.h"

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

class MatchDetectionTest : public ::testing::Test {
protected:
    // One engine object at a time: the old board goes first.
    void Build(const std::vector<std::string>& rows)
    {
        data.Clear();
        board.reset();
        board = std::make_unique<PictureBoard>(rows);
    }

    // A real detection: every type runs.
    bool Detect(int row, int col)
    {
        data.Clear();
        data.Load(board->enabledCells, board->Cell(row, col), true);
        return data.RunTypePass(false);
    }

    // Each pattern as "type:cells" with the cells as positions, origin first.
    std::vector<std::string> Patterns() const
    {
        std::vector<std::string> texts;
        for (const auto& record : data.DetectedMatchDatas()) {
            std::string text(record->Type->name);
            text += ':';
            for (BoardCell* cell : record->Cells)
                text += cell->ToString();
            texts.push_back(text);
        }
        return texts;
    }

    std::vector<std::string> Involved() const
    {
        std::vector<std::string> cells;
        for (BoardCell* cell : data.involvedCells)
            cells.push_back(cell->ToString());
        return cells;
    }

    MatchCellsDataPool pool{MatchCellsData::POOL_INITIAL_COUNT};
    MatchDetectionData data{&pool};
    std::unique_ptr<PictureBoard> board;
};

TEST_F(MatchDetectionTest, TypesAreListedByPriority)
{
    std::vector<std::string> names;
    for (const MatchType* type : MatchType::PriorityList())
        names.emplace_back(type->name);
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
    EXPECT_EQ(Involved(), (std::vector<std::string>{"(0,1)", "(0,2)"}));
}

TEST_F(MatchDetectionTest, RowOfSixWithTheOriginThirdTakesBothRowsOfFive)
{
    Build({"111111", "232323"});
    ASSERT_TRUE(Detect(0, 2));
    EXPECT_EQ(data.bestDetectedType->name, "row5");
    const std::vector<std::string> patterns = Patterns();
    ASSERT_GE(patterns.size(), 2u);
    EXPECT_EQ(patterns[0], "row5:(0,2)(0,1)(0,3)(0,0)(0,4)");
    EXPECT_EQ(patterns[1], "row5:(0,2)(0,1)(0,3)(0,4)(0,5)");
    // Row4 patterns 1, 2 and 4, then row3 patterns 1, 2 and 3 follow.
    EXPECT_EQ(std::vector<std::string>(patterns.begin() + 2, patterns.end()),
              (std::vector<std::string>{"row4:(0,2)(0,1)(0,3)(0,0)", "row4:(0,2)(0,1)(0,3)(0,4)",
                                        "row4:(0,2)(0,3)(0,4)(0,5)", "row3:(0,2)(0,1)(0,3)",
                                        "row3:(0,2)(0,1)(0,0)", "row3:(0,2)(0,3)(0,4)"}));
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
    EXPECT_EQ(Patterns(), (std::vector<std::string>{"shape-L:(0,0)(1,0)(0,1)(2,0)(0,2)", "row3:(0,0)(0,1)(0,2)",
                                                    "row3:(0,0)(1,0)(2,0)"}));

    // The hypothetical detection stops at the L.
    MatchFieldSearch search(data);
    ASSERT_TRUE(search.TryDetectHypotethicalMatch(board->enabledCells, board->Cell(0, 0), board->TileAt(0, 0),
                                                  nullptr, nullptr));
    EXPECT_EQ(Patterns(), (std::vector<std::string>{"shape-L:(0,0)(1,0)(0,1)(2,0)(0,2)"}));
}

TEST_F(MatchDetectionTest, VerticalRowOfFourWithTheOriginSecondStartsWithPattern6)
{
    Build({"12", "13", "12", "13", "31"});
    ASSERT_TRUE(Detect(1, 0));
    EXPECT_EQ(data.bestDetectedType->name, "row4");
    const MatchCellsData* best = data.GetBestMatchCellsData();
    ASSERT_NE(best, nullptr);
    // A line made for it reads O then U: vertical.
    EXPECT_EQ(best->Cells[0]->ToString(), "(1,0)");
    EXPECT_EQ(best->Cells[1]->ToString(), "(0,0)");
    EXPECT_EQ(Patterns().front(), "row4:(1,0)(0,0)(2,0)(3,0)");
}

TEST_F(MatchDetectionTest, TShapeAndSquareAreFound)
{
    Build({"1112", "2123", "3132"});
    ASSERT_TRUE(Detect(0, 1));
    EXPECT_EQ(data.bestDetectedType->name, "shape-T");
    EXPECT_EQ(Patterns().front(), "shape-T:(0,1)(0,0)(0,2)(1,1)(2,1)");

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
             b.TileAt(0, 2)->hasColor = false;
             b.Cell(0, 2)->RenewMatchColorId();
         }},
    };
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
    red->colorLockCount = 1;
    EXPECT_FALSE(search.TryDetectHypotethicalMatch(board->enabledCells, board->Cell(0, 1), red, nullptr, nullptr));
}

TEST_F(MatchDetectionTest, AdjacentCellsAreEachTouchingCellOnceInDiscoveryOrder)
{
    Build({"2222", "2112", "2222"});
    ASSERT_FALSE(Detect(1, 1));
    data.Clear();
    data.Load(board->enabledCells, board->Cell(1, 1), true);
    data.involvedCells.Add(board->Cell(1, 2));
    data.involvedCells.Add(board->Cell(1, 1));
    std::vector<std::string> cells;
    for (BoardCell* cell : data.GetAdjacentCells())
        cells.push_back(cell->ToString());
    // Right, left, up, down of (1,2), then of (1,1).
    EXPECT_EQ(cells, (std::vector<std::string>{"(1,3)", "(0,2)", "(2,2)", "(1,0)", "(0,1)", "(2,1)"}));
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
    const int stored = pool.StoredItemCount();
    ASSERT_TRUE(Detect(0, 2));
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
    std::string bestType;
    bool found = false;

    friend bool operator==(const DetectionOutcome&, const DetectionOutcome&) = default;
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
    const auto matches = [&](const BoardCell* cell) {
        if (!cell)
            return false;
        if (!colourOnly && (cell->matchingLockCount != 0 || !available.Contains(const_cast<BoardCell*>(cell))))
            return false;
        const Tile* tile = cell == fakeCell ? fakeTile : cell->fixedTile;
        return tile && tile->hasColor && tile->ColorId() == colorId && (colourOnly || tile->colorLockCount == 0);
    };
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
                if (path.empty())
                    break;
                BoardCell* cell = follow(origin, path);
                if (!matches(cell)) {
                    cells.clear();
                    break;
                }
                cells.push_back(cell);
            }
            if (cells.empty())
                continue;
            std::string text = std::string(type->name) + ':' + origin->ToString();
            for (BoardCell* cell : cells) {
                text += cell->ToString();
                involved.Add(cell);
            }
            outcome.patterns.push_back(text);
            added = true;
        }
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
    DetectionOutcome Outcome(bool found) const
    {
        return {Patterns(), Involved(), data.bestDetectedType ? std::string(data.bestDetectedType->name) : "", found};
    }

    // Every coloured cell as a real origin, then as the origin of a tile
    // brought in from each neighbour (the neighbour taken to hold the
    // origin's tile, as a swap would leave it).
    void ExpectSameAsWalkAtEveryOrigin(const MatchDetectionData::CellSet& available, int* foundCount = nullptr)
    {
        MatchFieldSearch search(data);
        for (BoardCell* origin : board->Api().BoardCells()) {
            Tile* tile = origin->fixedTile;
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
            EXPECT_TRUE(colourCanMatch || !found);
            if (foundCount && found)
                ++*foundCount;
            // The bare answer, by the line and square types alone.
            EXPECT_EQ(search.HasHypotheticalMatch(available, origin, tile), found);
            for (BoardCell* from : {origin->LeftCell, origin->RightCell, origin->UpCell, origin->DownCell}) {
                if (!from || !from->fixedTile || !from->fixedTile->hasColor || from->fixedTile->colorLockCount != 0)
                    continue;
                SCOPED_TRACE("moved in from " + from->ToString());
                const bool hypothetical
                    = search.TryDetectHypotethicalMatch(available, origin, from->fixedTile, from, origin->fixedTile);
                EXPECT_EQ(Outcome(hypothetical), WalkPatternPaths(available, origin, from->fixedTile->ColorId(), from,
                                                                  origin->fixedTile, true));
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
    const auto draw = [&](unsigned count) { return static_cast<unsigned>(random() % count); };
    int found = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> rows(7, std::string(7, '_'));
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
        for (BoardCell* cell : board->enabledCells) {
            if (draw(15) == 0)
                cell->matchingLockCount = 1;
            if (cell->fixedTile && draw(15) == 0)
                cell->fixedTile->colorLockCount = 1;
            if (cell->fixedTile && draw(20) == 0)
                cell->fixedTile->hasColor = false;
            cell->RenewMatchColorId();
        }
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
            rows[4][4] = '1';
            std::string expected = std::string(type->name) + ":(4,4)";
            for (std::string_view path : pattern.paths) {
                if (path.empty())
                    break;
                int row = 4;
                int col = 4;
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
            EXPECT_NE(std::find(patterns.begin(), patterns.end(), expected), patterns.end());
            EXPECT_EQ(Outcome(true),
                      WalkPatternPaths(board->enabledCells, board->Cell(4, 4), 1, nullptr, nullptr, false));
        }
    }
}

// ---- searches on a hypothetical board

class MatchFieldSearchTest : public MatchDetectionTest {
protected:
    // A random board of few colours, with holes, empty and colourless cells
    // and colour locks, and a field of most of its cells; the blocked test
    // then blocks a share of the swaps, by the drawn key.
    struct DrawnBoard {
        std::vector<std::string> rows;
        MatchFieldSearch::CellSet field;
        unsigned blockedKey = 0;
    };
    DrawnBoard DrawBoard(std::mt19937& random)
    {
        const auto draw = [&](unsigned count) { return static_cast<unsigned>(random() % count); };
        DrawnBoard drawn;
        drawn.rows.assign(5, std::string(5, '_'));
        for (std::string& row : drawn.rows)
            for (char& cell : row)
                cell = "1231231233._#"[draw(13)];
        Build(drawn.rows);
        for (BoardCell* cell : board->enabledCells)
            if (cell->fixedTile && draw(12) == 0)
                cell->fixedTile->colorLockCount = 1;
        for (BoardCell* cell : board->enabledCells)
            if (draw(10) != 0)
                drawn.field.Add(cell);
        drawn.blockedKey = draw(4);
        return drawn;
    }
    static MatchFieldSearch::SwapBlockedTest BlockedBy(unsigned key)
    {
        return [key](BoardCell* in, BoardCell* out) {
            return static_cast<unsigned>(in->Pos().row * 3 + in->Pos().col + out->Pos().col) % 4 == key;
        };
    }

    MatchFieldSearch search{data};
    MatchFieldSearch::SwapBlockedTest neverBlocked = [](BoardCell*, BoardCell*) { return false; };
};

TEST_F(MatchFieldSearchTest, HintPrefersARowOfFourOverASquare)
{
    Build({"11.1..", "..1...", "....11", "....1.", ".....1"});
    auto best = search.GetBestHypotheticalMatchOnField(board->enabledCells, neverBlocked);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->indexOfMatchType, 3);
    EXPECT_EQ(best->tileToSwap, board->TileAt(1, 2));
    EXPECT_EQ(best->cellToSwap, board->Cell(0, 2));
    EXPECT_TRUE(best->cells.Contains(board->Cell(0, 0)));
    EXPECT_FALSE(best->cells.Contains(board->Cell(1, 2)));

    // Without the row of four the square is the hint.
    board->TileAt(1, 2)->isColorType = false;
    best = search.GetBestHypotheticalMatchOnField(board->enabledCells, neverBlocked);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->indexOfMatchType, 4);
    EXPECT_EQ(best->tileToSwap, board->TileAt(4, 5));
    EXPECT_EQ(best->cellToSwap, board->Cell(3, 5));
}

TEST_F(MatchFieldSearchTest, HintBetweenEqualRowsOfThreeTakesTheFirstInFieldOrder)
{
    Build({"11.", "..1", "...", "2.2", ".2."});
    auto best = search.GetBestHypotheticalMatchOnField(board->enabledCells, neverBlocked);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->indexOfMatchType, 5);
    EXPECT_EQ(best->tileToSwap, board->TileAt(1, 2));
    // A stably blocked swap is never offered.
    auto blockedTopRight = [&](BoardCell* in, BoardCell*) { return in == board->Cell(1, 2); };
    best = search.GetBestHypotheticalMatchOnField(board->enabledCells, blockedTopRight);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->tileToSwap, board->TileAt(4, 1));
    EXPECT_TRUE(search.MiniSwapMatch3DetectionInfos().empty());
}

TEST_F(MatchFieldSearchTest, HintDropsASwapWhoseMatchWouldUseTheMovedTilesOldCell)
{
    // The only swaps exchange two reds at the ends of a row of four: after
    // such a swap the "match" needs the moved tile's old cell.
    Build({"1111", "...."});
    EXPECT_FALSE(search.GetBestHypotheticalMatchOnField(board->enabledCells, neverBlocked).has_value());
    // The colour-only check does not drop them.
    search.PrepareForCheckHasAnySwapMatchOnField(board->enabledCells, neverBlocked);
    EXPECT_EQ(search.MiniSwapMatch3DetectionInfos().size(), 2u);
    EXPECT_TRUE(search.CheckHasAnySwapMatchOnField());
    search.CleanupAfterCheckHasAnySwapMatchOnField();
}

TEST_F(MatchFieldSearchTest, AnySwapMatchCountsOnlyTilesThatCanMatch)
{
    struct Case {
        const char* name;
        void (*spoil)(PictureBoard&);
        bool expected;
    };
    const Case cases[] = {
        {"plain", [](PictureBoard&) {}, true},
        {"colour-locked staying tile", [](PictureBoard& b) { b.TileAt(0, 0)->colorLockCount = 1; }, false},
        {"colour-locked moving tile", [](PictureBoard& b) { b.TileAt(1, 2)->colorLockCount = 1; }, false},
        {"colourless moving tile", [](PictureBoard& b) { b.TileAt(1, 2)->hasColor = false; }, false},
        {"other colour", [](PictureBoard& b) { b.TileAt(1, 2)->ChangeColor(2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({"11.", "..1", "..."});
        search.PrepareForCheckHasAnySwapMatchOnField(board->enabledCells, neverBlocked);
        c.spoil(*board);
        EXPECT_EQ(search.CheckHasAnySwapMatchOnField(), c.expected);
        search.CleanupAfterCheckHasAnySwapMatchOnField();
        EXPECT_EQ(MatchFieldSearch::HasAnySwapMatchOnField(board->enabledCells, neverBlocked), c.expected);
    }
}

TEST_F(MatchFieldSearchTest, OnePassSwapSearchAnswersAsThePreparedSearch)
{
    // Random boards of few colours, with holes, empty and colourless cells,
    // colour locks, cells left out of the field and blocked swaps.
    std::mt19937 random(20240611);
    const auto draw = [&](unsigned count) { return static_cast<unsigned>(random() % count); };
    int found = 0;
    int notFound = 0;
    int lockDecided = 0;
    for (int round = 0; round < 150; ++round) {
        const DrawnBoard drawn = DrawBoard(random);
        const MatchFieldSearch::CellSet& field = drawn.field;
        const MatchFieldSearch::SwapBlockedTest blocked = BlockedBy(drawn.blockedKey);
        SCOPED_TRACE(::testing::PrintToString(drawn.rows));
        const auto prepared = [&](const MatchFieldSearch::CellSet& cells) {
            search.PrepareForCheckHasAnySwapMatchOnField(cells, blocked);
            const bool answer = search.CheckHasAnySwapMatchOnField();
            search.CleanupAfterCheckHasAnySwapMatchOnField();
            return answer;
        };
        const bool expected = prepared(field);
        EXPECT_EQ(MatchFieldSearch::HasAnySwapMatchOnField(field, blocked), expected);
        ++(expected ? found : notFound);

        // Match locks on some cells: the search on the unlocked cells of the
        // set answers as the prepared search on the field gathered without them.
        MatchFieldSearch::CellSet unlocked;
        for (BoardCell* cell : field) {
            cell->matchingLockCount = draw(6) == 0 ? 1 : 0;
            if (cell->matchingLockCount == 0)
                unlocked.Add(cell);
        }
        const bool expectedUnlocked = prepared(unlocked);
        EXPECT_EQ(MatchFieldSearch::HasAnySwapMatchOnUnlockedCells(field, blocked), expectedUnlocked);
        if (expectedUnlocked != expected)
            ++lockDecided;
        for (BoardCell* cell : field)
            cell->matchingLockCount = 0;
    }
    EXPECT_GT(lockDecided, 5) << "the locks took some answers away";
    // Both answers were exercised.
    EXPECT_GT(found, 10);
    EXPECT_GT(notFound, 10);
}

TEST_F(MatchFieldSearchTest, ASearchStartingWhereTheLastFoundItsSwapAnswersAsThePreparedSearch)
{
    // The shuffle's search visits first the cell where its last call found a
    // swap. Each board changes a few cells at a time between calls, in every
    // way a visit reads: a colour, a colour lock, a match lock, a cell leaving
    // or rejoining the field, another blocked test; the cell of the last swap
    // is among the changed ones often on a board this small.
    std::mt19937 random(20251228);
    const auto draw = [&](unsigned count) { return static_cast<unsigned>(random() % count); };
    int found = 0;
    int notFound = 0;
    for (int round = 0; round < 40; ++round) {
        DrawnBoard drawn = DrawBoard(random);
        MatchFieldSearch::CellSet& field = drawn.field;
        MatchFieldSearch kept{data};
        std::vector<BoardCell*> cells(board->enabledCells.begin(), board->enabledCells.end());
        for (int step = 0; step < 30; ++step) {
            for (unsigned n = 1 + draw(3); n > 0; --n) {
                BoardCell* cell = cells[draw(static_cast<unsigned>(cells.size()))];
                Tile* tile = cell->fixedTile;
                switch (draw(5)) {
                case 0:
                    if (tile)
                        tile->ChangeColor(1 + static_cast<int>(draw(3)));
                    break;
                case 1:
                    if (tile)
                        tile->colorLockCount = draw(3) == 0 ? 1 : 0;
                    break;
                case 2:
                    cell->matchingLockCount = draw(3) == 0 ? 1 : 0;
                    break;
                case 3:
                    if (!field.Remove(cell))
                        field.Add(cell);
                    break;
                default:
                    drawn.blockedKey = draw(4);
                    break;
                }
            }
            const MatchFieldSearch::SwapBlockedTest blocked = BlockedBy(drawn.blockedKey);
            MatchFieldSearch::CellSet unlocked;
            for (BoardCell* cell : field)
                if (cell->matchingLockCount == 0)
                    unlocked.Add(cell);
            search.PrepareForCheckHasAnySwapMatchOnField(unlocked, blocked);
            const bool expected = search.CheckHasAnySwapMatchOnField();
            search.CleanupAfterCheckHasAnySwapMatchOnField();
            ASSERT_EQ(kept.HasAnySwapMatchOnUnlockedCellsFromLastFound(field, blocked), expected)
                << ::testing::PrintToString(drawn.rows) << " round " << round << " step " << step;
            ++(expected ? found : notFound);
        }
        for (BoardCell* cell : cells)
            cell->matchingLockCount = 0;
    }
    EXPECT_GT(found, 100);
    EXPECT_GT(notFound, 100);
}

TEST_F(MatchFieldSearchTest, PreparedSwapSearchRecordsTheCandidatesOfAPlainWalkInItsOrder)
{
    // The hint takes the first of equal candidates, so the order counts: a
    // walk over every cell's lines and squares, asking the field set and the
    // blocked test for each, gives the lists the prepare step records.
    using Line = std::vector<const void*>;
    std::mt19937 random(20261227);
    std::size_t recorded = 0;
    for (int round = 0; round < 150; ++round) {
        const DrawnBoard drawn = DrawBoard(random);
        const MatchFieldSearch::SwapBlockedTest blocked = BlockedBy(drawn.blockedKey);
        SCOPED_TRACE(::testing::PrintToString(drawn.rows));
        const auto inField = [&](BoardCell* cell) { return cell && drawn.field.Contains(cell); };
        const auto suited = [&](BoardCell* cell) { return inField(cell) && cell->fixedTile && cell->fixedTile->isColorType; };
        const auto step = [](BoardCell* cell, char dir) -> BoardCell* {
            if (!cell)
                return nullptr;
            return dir == 'L' ? cell->LeftCell : dir == 'R' ? cell->RightCell : dir == 'U' ? cell->UpCell : cell->DownCell;
        };
        // A cell as steps from the visited one.
        const auto at = [&](BoardCell* cell, const char* path) {
            for (; *path != 0; ++path)
                cell = step(cell, *path);
            return cell;
        };
        std::vector<Line> lines;
        std::vector<Line> squares;
        // The staying cells, the moving tile's cell, the cell it moves into.
        const char* lineShapes[][4] = {
            {"", "R", "LU", "L"}, {"", "R", "LD", "L"}, {"", "R", "LL", "L"}, {"", "L", "RU", "R"},
            {"", "L", "RD", "R"}, {"", "L", "RR", "R"}, {"", "D", "UL", "U"}, {"", "D", "UR", "U"},
            {"", "D", "UU", "U"}, {"", "U", "DL", "D"}, {"", "U", "DR", "D"}, {"", "U", "DD", "D"},
            {"L", "R", "U", ""},  {"L", "R", "D", ""},  {"U", "D", "L", ""},  {"U", "D", "R", ""},
        };
        const char* squareShapes[][5] = {
            {"D", "R", "RD", "U", ""}, {"D", "R", "RD", "L", ""}, {"D", "L", "LD", "U", ""}, {"D", "L", "LD", "R", ""},
            {"U", "R", "RU", "D", ""}, {"U", "R", "RU", "L", ""}, {"U", "L", "LU", "D", ""}, {"U", "L", "LU", "R", ""},
        };
        for (BoardCell* cell : drawn.field) {
            for (const auto& shape : lineShapes) {
                BoardCell* out = at(cell, shape[3]);
                if (inField(out) && suited(at(cell, shape[0])) && suited(at(cell, shape[1])) && suited(at(cell, shape[2]))
                    && !blocked(at(cell, shape[2]), out))
                    lines.push_back({at(cell, shape[0])->fixedTile, at(cell, shape[1])->fixedTile,
                                     at(cell, shape[2])->fixedTile, out});
            }
            for (const auto& shape : squareShapes) {
                BoardCell* out = at(cell, shape[4]);
                if (suited(at(cell, shape[0])) && suited(at(cell, shape[1])) && suited(at(cell, shape[2]))
                    && suited(at(cell, shape[3])) && !blocked(at(cell, shape[3]), out))
                    squares.push_back({at(cell, shape[0])->fixedTile, at(cell, shape[1])->fixedTile,
                                       at(cell, shape[2])->fixedTile, at(cell, shape[3])->fixedTile, out});
            }
        }
        search.PrepareForCheckHasAnySwapMatchOnField(drawn.field, blocked);
        std::vector<Line> preparedLines;
        for (const auto& info : search.MiniSwapMatch3DetectionInfos())
            preparedLines.push_back({info.fixedTile1, info.fixedTile2, info.swapTile, info.outCell});
        std::vector<Line> preparedSquares;
        for (const auto& info : search.MiniSwapMatch4DetectionInfos())
            preparedSquares.push_back({info.fixedTile1, info.fixedTile2, info.fixedTile3, info.swapTile, info.outCell});
        search.CleanupAfterCheckHasAnySwapMatchOnField();
        EXPECT_EQ(preparedLines, lines);
        EXPECT_EQ(preparedSquares, squares);
        recorded += lines.size() + squares.size();
    }
    EXPECT_GT(recorded, 300u) << "the boards hold candidates";
}

TEST_F(MatchFieldSearchTest, SwapSearchFindsSquaresAndRespectsTheField)
{
    Build({"1..", "_1.", "11."});
    // Leave only the move of (0,0) down into (1,0), which completes a square.
    auto onlyTheSquare = [&](BoardCell* in, BoardCell* out) {
        return !(in == board->Cell(0, 0) && out == board->Cell(1, 0));
    };
    search.PrepareForCheckHasAnySwapMatchOnField(board->enabledCells, onlyTheSquare);
    EXPECT_TRUE(search.MiniSwapMatch3DetectionInfos().empty());
    ASSERT_EQ(search.MiniSwapMatch4DetectionInfos().size(), 1u);
    EXPECT_EQ(search.MiniSwapMatch4DetectionInfos()[0].swapTile, board->TileAt(0, 0));
    EXPECT_TRUE(search.CheckHasAnySwapMatchOnField());
    board->TileAt(2, 1)->ChangeColor(2);
    EXPECT_FALSE(search.CheckHasAnySwapMatchOnField());
    search.CleanupAfterCheckHasAnySwapMatchOnField();

    // The swap's out cell must be part of the field.
    board->TileAt(2, 1)->ChangeColor(1);
    MatchFieldSearch::CellSet field = board->enabledCells;
    field.Remove(board->Cell(1, 0));
    search.PrepareForCheckHasAnySwapMatchOnField(field, neverBlocked);
    EXPECT_TRUE(search.MiniSwapMatch4DetectionInfos().empty());
    search.CleanupAfterCheckHasAnySwapMatchOnField();
    EXPECT_THROW(search.CheckHasAnySwapMatchOnField(), Norvellan::Match3Core::M3Exception);
    EXPECT_THROW(search.CheckHasAnyMatchOnField(), Norvellan::Match3Core::M3Exception);
}

TEST_F(MatchFieldSearchTest, PreparedSwapSearchLeavesTheDetectionMarksClear)
{
    // The prepare step marks the field's cells while it runs; a detection
    // afterwards relies on every mark being back at 0.
    Build({"11.1", "..1.", "1_#1"});
    const auto expectMarksClear = [&] {
        for (BoardCell* cell : board->Api().BoardCells())
            EXPECT_EQ(cell->matchMark, 0) << cell->ToString();
    };
    MatchFieldSearch::CellSet field = board->enabledCells;
    field.Remove(board->Cell(0, 3));
    search.PrepareForCheckHasAnySwapMatchOnField(field, neverBlocked);
    expectMarksClear();
    EXPECT_TRUE(search.CheckHasAnySwapMatchOnField());
    search.CleanupAfterCheckHasAnySwapMatchOnField();

    MatchFieldSearch::SwapBlockedTest failing = [](BoardCell*, BoardCell*) -> bool {
        throw Norvellan::Match3Core::M3Exception("test", "blocked test failed");
    };
    EXPECT_THROW(search.PrepareForCheckHasAnySwapMatchOnField(field, failing), Norvellan::Match3Core::M3Exception);
    expectMarksClear();
    search.CleanupAfterCheckHasAnySwapMatchOnField();
}

TEST_F(MatchFieldSearchTest, PreparedReadyMatchSearchRecordsWhatTheFieldLookUpsGive)
{
    // The prepare step marks the field's colour-kind cells instead of asking
    // the set for each neighbour: over random boards and fields it records
    // the cells isTileInCellColored picks, and leaves every mark clear.
    using Info = std::vector<const void*>;
    std::mt19937 random(27122026);
    std::size_t recorded = 0;
    for (int round = 0; round < 150; ++round) {
        const DrawnBoard drawn = DrawBoard(random);
        SCOPED_TRACE(::testing::PrintToString(drawn.rows));
        const auto colored = [&](const BoardCell* cell) { return MatchFieldSearch::isTileInCellColored(drawn.field, cell); };
        const auto tileOf = [&](const BoardCell* cell) -> const void* { return colored(cell) ? cell->fixedTile : nullptr; };
        std::vector<Info> expected;
        for (BoardCell* c : drawn.field) {
            if (!colored(c))
                continue;
            BoardCell* r = c->RightCell;
            BoardCell* d = c->DownCell;
            const bool row = colored(r) && colored(r->RightCell);
            const bool column = colored(d) && colored(d->DownCell);
            const bool square = colored(d) && colored(r) && colored(d->RightCell);
            if (row || column || square)
                expected.push_back({c->fixedTile, row || square ? tileOf(r) : nullptr,
                                    row ? r->RightCell->fixedTile : nullptr, column || square ? tileOf(d) : nullptr,
                                    column ? d->DownCell->fixedTile : nullptr,
                                    square ? d->RightCell->fixedTile : nullptr});
        }
        search.PrepareForCheckHasAnyMatchOnField(drawn.field);
        std::vector<Info> prepared;
        for (const auto& info : search.MiniMatchDetectionInfos())
            prepared.push_back({info.originTile, info.rTile, info.rrTile, info.dTile, info.ddTile, info.drTile});
        search.CleanupAfterCheckHasAnyMatchOnField();
        EXPECT_EQ(prepared, expected);
        for (BoardCell* cell : board->Api().BoardCells())
            EXPECT_EQ(cell->matchMark, 0) << cell->ToString();
        recorded += expected.size();
    }
    EXPECT_GT(recorded, 150u) << "the boards hold candidates";
}

TEST_F(MatchFieldSearchTest, ReadyMatchSeesLinesFromTheirFirstCellAndSquaresFromTheTopLeft)
{
    struct Case {
        std::vector<std::string> rows;
        bool expected;
    };
    const Case cases[] = {
        {{"111", "...", "..."}, true},
        {{"1..", "1..", "1.."}, true},
        {{"11.", "11.", "..."}, true},
        {{"11.", ".1.", "..."}, false},
        {{"12.", "21.", "..."}, false},
    };
    for (const Case& c : cases) {
        Build(c.rows);
        search.PrepareForCheckHasAnyMatchOnField(board->enabledCells);
        EXPECT_EQ(search.CheckHasAnyMatchOnField(), c.expected) << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
        search.CleanupAfterCheckHasAnyMatchOnField();
    }
}

TEST_F(MatchFieldSearchTest, ReadyMatchComparesTheColoursOfTheMomentWithinTheField)
{
    Build({"123", "231", "312"});
    MatchFieldSearch::CellSet field = board->enabledCells;
    search.PrepareForCheckHasAnyMatchOnField(field);
    EXPECT_FALSE(search.CheckHasAnyMatchOnField());
    board->TileAt(0, 1)->ChangeColor(1);
    board->TileAt(0, 2)->ChangeColor(1);
    EXPECT_TRUE(search.CheckHasAnyMatchOnField());
    search.CleanupAfterCheckHasAnyMatchOnField();

    // A cell outside the field breaks the row.
    field.Remove(board->Cell(0, 1));
    search.PrepareForCheckHasAnyMatchOnField(field);
    EXPECT_FALSE(search.CheckHasAnyMatchOnField());
    search.CleanupAfterCheckHasAnyMatchOnField();
}

} // namespace

} // namespace MatchDetectionTests

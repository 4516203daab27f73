/*
 * Checks the searches for swaps and ready matches over a whole field of cells: the hint that picks
 * the best swap, and the yes or no answers. The prepared searches go in a fixed order: prepare
 * records candidate tiles, check compares their present colours, and cleanup drops the lists,
 * after which a check throws. Random boards compare the shorter searches with the prepared one,
 * and the recorded lists with plain walks over the field. The fixture's search works on its shared
 * data, and a rebuilt board replaces the cells that earlier sets point to.
 */
#include "MatchDetectionKit.h"

#include "Engines/Match3/Models/Mechs/Match/MatchFieldSearch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace MatchFieldSearchTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

// Searches on a hypothetical board.
class MatchFieldSearchTest : public MatchDetectionFixture {
protected:
    // A random board of few colours, with holes, empty and colourless cells
    // and colour locks, and a field of most of its cells; the blocked test
    // then blocks a share of the swaps, by the drawn key.
    struct DrawnBoard {
        std::vector<std::string> rows;
        // Points to cells of the fixture's board, so it is valid only until the next Build.
        MatchFieldSearch::CellSet field;
        unsigned blockedKey = 0;
    };
    // Replaces the fixture's board as a side effect. The result depends on the order of the draws,
    // so an added or moved draw changes every board that follows from the same generator.
    DrawnBoard DrawBoard(std::mt19937& random)
    {
        const auto draw = [&](unsigned count) { return static_cast<unsigned>(random() % count); };
        DrawnBoard drawn;
        drawn.rows.assign(5, std::string(5, '_'));
        // Of the 13 characters ten are colours: three each of 1 and 2 and four of 3. A colourless
        // tile, '_' and '#' have one chance in 13 each.
        for (std::string& row : drawn.rows)
            for (char& cell : row)
                cell = "1231231233._#"[draw(13)];
        Build(drawn.rows);
        for (BoardCell* cell : board->enabledCells)
            if (cell->fixedTile && draw(12) == 0)
                cell->fixedTile->colorLockCount = 1;
        // About one enabled cell in ten stays out of the field though it keeps its tile, so a
        // search that looked at neighbours without asking the field would be caught.
        for (BoardCell* cell : board->enabledCells)
            if (draw(10) != 0)
                drawn.field.Add(cell);
        drawn.blockedKey = draw(4);
        return drawn;
    }
    // Blocks the swaps whose sum leaves the remainder key: moving from (1,2) to (0,2) gives 3 + 2
    // + 2 = 7, and 7 % 4 = 3, so key 3 blocks it. The answer depends on the positions alone, so
    // searches that ask in another order or more often still get the same one. The key is copied
    // into the test, which may outlive this call.
    static MatchFieldSearch::SwapBlockedTest BlockedBy(unsigned key)
    {
        return [key](BoardCell* in, BoardCell* out) {
            return static_cast<unsigned>(in->Pos().row * 3 + in->Pos().col + out->Pos().col) % 4 == key;
        };
    }

    // Members of a derived class are built after those of its base and destroyed before them, so
    // data exists as long as this search.
    MatchFieldSearch search{data};
    MatchFieldSearch::SwapBlockedTest neverBlocked = [](BoardCell*, BoardCell*) { return false; };
};

TEST_F(MatchFieldSearchTest, HintPrefersARowOfFourOverASquare)
{
    // Two swaps compete: (1,2) up into (0,2) completes the top row of four, and (4,5) up into
    // (3,5) completes a square with (2,4), (2,5) and (3,4).
    Build({"11.1..", "..1...", "....11", "....1.", ".....1"});
    MatchFieldSearch::HypotheticalMatchData best;
    ASSERT_TRUE(search.GetBestHypotheticalMatchOnField(board->enabledCells, neverBlocked, best));
    // The index counts in the priority list, where row4 is 3 and square is 4, so the lower index
    // wins.
    EXPECT_EQ(best.indexOfMatchType, 3);
    EXPECT_EQ(best.tileToSwap, board->TileAt(1, 2));
    EXPECT_EQ(best.cellToSwap, board->Cell(0, 2));
    EXPECT_TRUE(best.cells.Contains(board->Cell(0, 0)));
    // The cells are those of the match after the move, so the moved tile's old cell is not among
    // them.
    EXPECT_FALSE(best.cells.Contains(board->Cell(1, 2)));

    // Without the row of four the square is the hint.
    board->TileAt(1, 2)->isColorType = false;
    // A tile that is not of colour kind is not taken as a candidate, which leaves only the move of
    // (4,5).
    ASSERT_TRUE(search.GetBestHypotheticalMatchOnField(board->enabledCells, neverBlocked, best));
    EXPECT_EQ(best.indexOfMatchType, 4);
    EXPECT_EQ(best.tileToSwap, board->TileAt(4, 5));
    EXPECT_EQ(best.cellToSwap, board->Cell(3, 5));
    // The result kept from the first search holds none of its cells now.
    ASSERT_GT(best.cells.Count(), 0);
    for (const BoardCell* cell : best.cells)
        EXPECT_TRUE(cell->Pos().row >= 2 && cell->Pos().col >= 4) << cell->Pos().row << "," << cell->Pos().col;
}

TEST_F(MatchFieldSearchTest, HintBetweenEqualRowsOfThreeTakesTheFirstInFieldOrder)
{
    // Moving (1,2) up completes the top row, and moving (4,1) up completes row 3. Both are rows of
    // three, so only the order of the field decides.
    Build({"11.", "..1", "...", "2.2", ".2."});
    MatchFieldSearch::HypotheticalMatchData best;
    ASSERT_TRUE(search.GetBestHypotheticalMatchOnField(board->enabledCells, neverBlocked, best));
    EXPECT_EQ(best.indexOfMatchType, 5);
    EXPECT_EQ(best.tileToSwap, board->TileAt(1, 2));
    // A stably blocked swap is never offered.
    auto blockedTopRight = [&](BoardCell* in, BoardCell*) { return in == board->Cell(1, 2); };
    ASSERT_TRUE(search.GetBestHypotheticalMatchOnField(board->enabledCells, blockedTopRight, best));
    EXPECT_EQ(best.tileToSwap, board->TileAt(4, 1));
    // The hint search prepares its own candidate lists and must leave them empty when it returns.
    EXPECT_TRUE(search.MiniSwapMatch3DetectionInfos().empty());
}

TEST_F(MatchFieldSearchTest, HintDropsASwapWhoseMatchWouldUseTheMovedTilesOldCell)
{
    // The only swaps exchange two reds at the ends of a row of four: after
    // such a swap the "match" needs the moved tile's old cell.
    Build({"1111", "...."});
    // A result left from an earlier search is emptied when none is found.
    MatchFieldSearch::HypotheticalMatchData best;
    // Filled by hand so that each member has something to lose in the failed search.
    best.cells.Add(board->Cell(0, 0));
    best.tileToSwap = board->TileAt(0, 0);
    best.cellToSwap = board->Cell(1, 0);
    EXPECT_FALSE(search.GetBestHypotheticalMatchOnField(board->enabledCells, neverBlocked, best));
    EXPECT_EQ(best.cells.Count(), 0);
    EXPECT_EQ(best.tileToSwap, nullptr);
    EXPECT_EQ(best.cellToSwap, nullptr);
    // The colour-only check does not drop them.
    search.PrepareForCheckHasAnySwapMatchOnField(board->enabledCells, neverBlocked);
    // The two candidates mirror each other: (0,0) moves into (0,1) beside (0,2) and (0,3), or
    // (0,3) moves into (0,2) beside (0,0) and (0,1).
    EXPECT_EQ(search.MiniSwapMatch3DetectionInfos().size(), 2u);
    // Only the colours of the three recorded tiles are compared, and these are equal, so the
    // answer is yes where the hint finds nothing.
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
    // The one useful move is (1,2) up into (0,2), next to the staying tiles (0,0) and (0,1). Each
    // spoiling case touches one of the two sides of that swap.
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
        // The preparation comes before the spoiling on purpose: the check has to read locks,
        // colour flags and colours when it is asked, not when the candidates were recorded.
        search.PrepareForCheckHasAnySwapMatchOnField(board->enabledCells, neverBlocked);
        c.spoil(*board);
        EXPECT_EQ(search.CheckHasAnySwapMatchOnField(), c.expected);
        search.CleanupAfterCheckHasAnySwapMatchOnField();
        // The static search needs no preparation, so it sees the spoiled board from the start and
        // must agree.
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
        // Runs the whole cycle, so no candidates are left over for the next call. It serves as the
        // reference for the shorter searches.
        const auto prepared = [&](const MatchFieldSearch::CellSet& cells) {
            search.PrepareForCheckHasAnySwapMatchOnField(cells, blocked);
            const bool answer = search.CheckHasAnySwapMatchOnField();
            search.CleanupAfterCheckHasAnySwapMatchOnField();
            return answer;
        };
        const bool expected = prepared(field);
        EXPECT_EQ(MatchFieldSearch::HasAnySwapMatchOnField(field, blocked), expected);
        // Raises one of the two counters, which together show that both answers came up.
        ++(expected ? found : notFound);

        // Match locks on some cells: the search on the unlocked cells of the
        // set answers as the prepared search on the field gathered without them.
        MatchFieldSearch::CellSet unlocked;
        for (BoardCell* cell : field) {
            // Sets the lock on about one cell in six and writes 0 on the others.
            cell->matchingLockCount = draw(6) == 0 ? 1 : 0;
            if (cell->matchingLockCount == 0)
                unlocked.Add(cell);
        }
        // The reference gets a set already without the locked cells, while the tested search gets
        // the whole field and has to pass over them itself.
        const bool expectedUnlocked = prepared(unlocked);
        EXPECT_EQ(MatchFieldSearch::HasAnySwapMatchOnUnlockedCells(field, blocked), expectedUnlocked);
        // Counts the rounds where the locks changed the answer. If there were none, a search that
        // ignored match locks would pass as well.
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

TEST_F(MatchFieldSearchTest, ASearchGivenRoomAheadAnswersAsOneThatWasNot)
{
    std::mt19937 random(20261231);
    int found = 0;
    for (int round = 0; round < 60; ++round) {
        const DrawnBoard drawn = DrawBoard(random);
        const MatchFieldSearch::SwapBlockedTest blocked = BlockedBy(drawn.blockedKey);
        SCOPED_TRACE(::testing::PrintToString(drawn.rows));
        MatchFieldSearch::HypotheticalMatchData expected;
        // The result without any reserved room is the reference for all the rooms tried on this
        // board.
        const bool expectedFound = search.GetBestHypotheticalMatchOnField(drawn.field, blocked, expected);
        found += expectedFound ? 1 : 0;
        // Copied into a vector so that the order of the cells is compared, not just which cells
        // they are.
        const std::vector<BoardCell*> expectedCells(expected.cells.begin(), expected.cells.end());
        // For a field of 20 cells on a board of 24 enabled ones the rooms are 0, 10, 20 and 48, so
        // the search must also grow past a room that was too small.
        const int field = drawn.field.Count();
        // No room, less than the field, the field, more than the board.
        for (const int room : {0, field / 2, field, 2 * static_cast<int>(board->enabledCells.size())}) {
            SCOPED_TRACE(room);
            // A new search for each room, so that space gained in an earlier pass cannot hide a
            // fault in a smaller one.
            MatchFieldSearch reserved{data};
            MatchFieldSearch::HypotheticalMatchData best;
            reserved.ReserveBestHypotheticalMatch(room, best);
            // Nothing is prepared or searched ahead.
            EXPECT_TRUE(reserved.MiniSwapMatch3DetectionInfos().empty());
            EXPECT_TRUE(reserved.MiniSwapMatch4DetectionInfos().empty());
            EXPECT_EQ(best.cells.Count(), 0);
            // Stops the test on a difference, as comparing the members of a result that was
            // wrongly found or missed says nothing more.
            ASSERT_EQ(reserved.GetBestHypotheticalMatchOnField(drawn.field, blocked, best), expectedFound);
            EXPECT_EQ(best.tileToSwap, expected.tileToSwap);
            EXPECT_EQ(best.cellToSwap, expected.cellToSwap);
            EXPECT_EQ(best.indexOfMatchType, expected.indexOfMatchType);
            EXPECT_EQ(std::vector<BoardCell*>(best.cells.begin(), best.cells.end()), expectedCells);
            // More room later keeps the result found.
            reserved.ReserveBestHypotheticalMatch(4 * field + 1, best);
            EXPECT_EQ(std::vector<BoardCell*>(best.cells.begin(), best.cells.end()), expectedCells);
            // Order and membership are asked separately, because a set that grows could keep its
            // list of cells and still lose its look-up.
            for (BoardCell* cell : expectedCells)
                EXPECT_TRUE(best.cells.Contains(cell));
        }
    }
    // With 60 rounds the two limits require more than ten boards with a swap and at least one
    // without.
    EXPECT_GT(found, 10);
    EXPECT_LT(found, 60);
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
        // Lives through all 30 steps of one board, so the cell it remembers carries over from call
        // to call. A new board gets a new search, since the remembered cell belongs to the old
        // one.
        MatchFieldSearch kept{data};
        std::vector<BoardCell*> cells(board->enabledCells.begin(), board->enabledCells.end());
        for (int step = 0; step < 30; ++step) {
            // Makes one to three changes, as draw(3) gives 0 to 2. Small changes keep the
            // remembered cell relevant, sometimes still good and sometimes just spoiled.
            for (unsigned n = 1 + draw(3); n > 0; --n) {
                BoardCell* cell = cells[draw(static_cast<unsigned>(cells.size()))];
                Tile* tile = cell->fixedTile;
                switch (draw(5)) {
                case 0:
                    if (tile)
                        tile->ChangeColor(1 + static_cast<int>(draw(3)));
                    break;
                case 1:
                    // Unlocks twice as often as it locks, so locks come and go and the board does
                    // not fill up with them.
                    if (tile)
                        tile->colorLockCount = draw(3) == 0 ? 1 : 0;
                    break;
                case 2:
                    cell->matchingLockCount = draw(3) == 0 ? 1 : 0;
                    break;
                case 3:
                    // Remove answers false when the cell was not in the field, so the pair
                    // switches membership either way.
                    if (!field.Remove(cell))
                        field.Add(cell);
                    break;
                default:
                    drawn.blockedKey = draw(4);
                    break;
                }
            }
            // Made anew for each step, because the key may have changed and the test holds its own
            // copy.
            const MatchFieldSearch::SwapBlockedTest blocked = BlockedBy(drawn.blockedKey);
            // The prepared search knows nothing of match locks here, so the locked cells are taken
            // out for it. The kept search gets the whole field.
            MatchFieldSearch::CellSet unlocked;
            for (BoardCell* cell : field)
                if (cell->matchingLockCount == 0)
                    unlocked.Add(cell);
            search.PrepareForCheckHasAnySwapMatchOnField(unlocked, blocked);
            const bool expected = search.CheckHasAnySwapMatchOnField();
            search.CleanupAfterCheckHasAnySwapMatchOnField();
            // Stops at the first difference, since later steps build on what the kept search
            // remembered. The round and step in the message lead back to it.
            ASSERT_EQ(kept.HasAnySwapMatchOnUnlockedCellsFromLastFound(field, blocked), expected)
                << ::testing::PrintToString(drawn.rows) << " round " << round << " step " << step;
            ++(expected ? found : notFound);
        }
        for (BoardCell* cell : cells)
            cell->matchingLockCount = 0;
    }
    // There are 40 times 30 calls, and both answers must be common. A yes sets the remembered
    // cell, and a no shows that the search went on past it to the rest of the field.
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
        // Colours are not compared here: the lists hold candidates by place and kind of tile, and
        // equal colours are asked for only by the check.
        const auto suited = [&](BoardCell* cell) { return inField(cell) && cell->fixedTile && cell->fixedTile->isColorType; };
        // A step from a null cell gives null, so a path that leaves the board ends as null, which
        // inField refuses.
        const auto step = [](BoardCell* cell, char dir) -> BoardCell* {
            if (!cell)
                return nullptr;
            return dir == 'L' ? cell->LeftCell : dir == 'R' ? cell->RightCell : dir == 'U' ? cell->UpCell : cell->DownCell;
        };
        // A cell as steps from the visited one.
        const auto at = [&](BoardCell* cell, const char* path) {
            // An empty path ends at once and gives the visited cell itself.
            for (; *path != 0; ++path)
                cell = step(cell, *path);
            return cell;
        };
        // In a line shape the first two paths are the staying tiles, the third the moving tile and
        // the last its target. For {"", "R", "LU", "L"} at (1,1), the tiles of (1,1) and (1,2)
        // stay and the tile of (0,0) moves down into (1,0).
        std::vector<Line> lines;
        std::vector<Line> squares;
        // The staying cells, the moving tile's cell, the cell it moves into.
        const char* lineShapes[][4] = {
            {"", "R", "LU", "L"}, {"", "R", "LD", "L"}, {"", "R", "LL", "L"}, {"", "L", "RU", "R"},
            {"", "L", "RD", "R"}, {"", "L", "RR", "R"}, {"", "D", "UL", "U"}, {"", "D", "UR", "U"},
            {"", "D", "UU", "U"}, {"", "U", "DL", "D"}, {"", "U", "DR", "D"}, {"", "U", "DD", "D"},
            {"L", "R", "U", ""},  {"L", "R", "D", ""},  {"U", "D", "L", ""},  {"U", "D", "R", ""},
        };
        // In a square shape the visited cell is always the target, hence the empty last path. For
        // {"D", "R", "RD", "U", ""} at (1,1), the tiles of (2,1), (1,2) and (2,2) stay and the
        // tile of (0,1) moves down.
        const char* squareShapes[][5] = {
            {"D", "R", "RD", "U", ""}, {"D", "R", "RD", "L", ""}, {"D", "L", "LD", "U", ""}, {"D", "L", "LD", "R", ""},
            {"U", "R", "RU", "D", ""}, {"U", "R", "RU", "L", ""}, {"U", "L", "LU", "D", ""}, {"U", "L", "LU", "R", ""},
        };
        // Field order outside and table order inside together give the expected order, so rows of
        // the two tables cannot be rearranged freely.
        for (BoardCell* cell : drawn.field) {
            for (const auto& shape : lineShapes) {
                BoardCell* out = at(cell, shape[3]);
                // The target only has to be in the field; it may be empty. The blocked test comes
                // last, so it is never given a null cell.
                if (inField(out) && suited(at(cell, shape[0])) && suited(at(cell, shape[1])) && suited(at(cell, shape[2]))
                    && !blocked(at(cell, shape[2]), out))
                    lines.push_back({at(cell, shape[0])->fixedTile, at(cell, shape[1])->fixedTile,
                                     at(cell, shape[2])->fixedTile, out});
            }
            for (const auto& shape : squareShapes) {
                // This is the visited cell, which comes from the field itself, so it needs no
                // further look-up.
                BoardCell* out = at(cell, shape[4]);
                if (suited(at(cell, shape[0])) && suited(at(cell, shape[1])) && suited(at(cell, shape[2]))
                    && suited(at(cell, shape[3])) && !blocked(at(cell, shape[3]), out))
                    squares.push_back({at(cell, shape[0])->fixedTile, at(cell, shape[1])->fixedTile,
                                       at(cell, shape[2])->fixedTile, at(cell, shape[3])->fixedTile, out});
            }
        }
        search.PrepareForCheckHasAnySwapMatchOnField(drawn.field, blocked);
        std::vector<Line> preparedLines;
        // The lists are copied out before the cleanup, which empties them.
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
        // Blocks everything but one move, so the search is left with a single candidate.
        return !(in == board->Cell(0, 0) && out == board->Cell(1, 0));
    };
    search.PrepareForCheckHasAnySwapMatchOnField(board->enabledCells, onlyTheSquare);
    EXPECT_TRUE(search.MiniSwapMatch3DetectionInfos().empty());
    ASSERT_EQ(search.MiniSwapMatch4DetectionInfos().size(), 1u);
    EXPECT_EQ(search.MiniSwapMatch4DetectionInfos()[0].swapTile, board->TileAt(0, 0));
    EXPECT_TRUE(search.CheckHasAnySwapMatchOnField());
    // Changes a staying tile after the preparation. The recorded square remains the same, but its
    // colours no longer agree.
    board->TileAt(2, 1)->ChangeColor(2);
    EXPECT_FALSE(search.CheckHasAnySwapMatchOnField());
    search.CleanupAfterCheckHasAnySwapMatchOnField();

    // The swap's out cell must be part of the field.
    board->TileAt(2, 1)->ChangeColor(1);
    MatchFieldSearch::CellSet field = board->enabledCells;
    // Nothing is blocked this time, so the square can be missing only because its target, which is
    // also an empty cell, is outside the field.
    field.Remove(board->Cell(1, 0));
    search.PrepareForCheckHasAnySwapMatchOnField(field, neverBlocked);
    EXPECT_TRUE(search.MiniSwapMatch4DetectionInfos().empty());
    search.CleanupAfterCheckHasAnySwapMatchOnField();
    // The cleanup has ended the preparation, so asking is an error rather than a plain no.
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
    // This cell keeps its tile but lies outside the field, so the marks are also checked on a cell
    // the preparation should pass by.
    field.Remove(board->Cell(0, 3));
    search.PrepareForCheckHasAnySwapMatchOnField(field, neverBlocked);
    expectMarksClear();
    // The move of (1,2) up into (0,2), beside (0,0) and (0,1), does not need the cell taken out.
    EXPECT_TRUE(search.CheckHasAnySwapMatchOnField());
    search.CleanupAfterCheckHasAnySwapMatchOnField();

    // Throws on the first swap it is asked about, which ends the preparation while the field is
    // still marked.
    MatchFieldSearch::SwapBlockedTest failing = [](BoardCell*, BoardCell*) -> bool {
        throw Norvellan::Match3Core::M3Exception("test", "blocked test failed");
    };
    // The marks have to be taken back on the way out of an exception too, or the next detection on
    // this board would read them.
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
        // Gives null for a cell that does not count, which is how the recorded entry shows an
        // absent neighbour.
        const auto tileOf = [&](const BoardCell* cell) -> const void* { return colored(cell) ? cell->fixedTile : nullptr; };
        std::vector<Info> expected;
        for (BoardCell* c : drawn.field) {
            if (!colored(c))
                continue;
            BoardCell* r = c->RightCell;
            BoardCell* d = c->DownCell;
            // The shapes are looked for only to the right and downwards, so a line is seen from
            // its left or upper end and a square from its top left cell.
            const bool row = colored(r) && colored(r->RightCell);
            const bool column = colored(d) && colored(d->DownCell);
            const bool square = colored(d) && colored(r) && colored(d->RightCell);
            // A neighbour is recorded only for a shape that holds. With just a column, the places
            // for r, rr and dr stay null even if the right cell is coloured. A cell where no shape
            // holds gets no entry.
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
    // In the fourth case three equal tiles form a corner, which is neither a line nor a square. In
    // the last the square is complete but mixes two colours.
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
    // A copy, so that removing a cell later leaves the board's own set as it was.
    MatchFieldSearch::CellSet field = board->enabledCells;
    search.PrepareForCheckHasAnyMatchOnField(field);
    EXPECT_FALSE(search.CheckHasAnyMatchOnField());
    // Turns the top row into 1, 1, 1 without a new preparation, so the second answer can change
    // only if the check reads the colours afresh.
    board->TileAt(0, 1)->ChangeColor(1);
    board->TileAt(0, 2)->ChangeColor(1);
    EXPECT_TRUE(search.CheckHasAnyMatchOnField());
    search.CleanupAfterCheckHasAnyMatchOnField();

    // A cell outside the field breaks the row.
    field.Remove(board->Cell(0, 1));
    // Membership in the field is settled while preparing, so the smaller field needs a new
    // preparation to count.
    search.PrepareForCheckHasAnyMatchOnField(field);
    EXPECT_FALSE(search.CheckHasAnyMatchOnField());
    search.CleanupAfterCheckHasAnyMatchOnField();
}

} // namespace

} // namespace MatchFieldSearchTests

/*
 * Tests the board mech on a loaded round: its grid of linked cells, the lookup and neighbour
 * queries, tiles entering and leaving, disposal, reuse of cells between loads, and saving and
 * restoring state. Load imports a 9 x 11 level, loads it into the round and fetches the board,
 * which the tests then drive directly or through the api. A tile can be on the board fixed in a
 * cell, through LoadTileInCell, or loose, through AddTile. The board pointer belongs to the
 * current load and is fetched again after each new one.
 */
#include "../../RoundTestKit.h"

#include "Core/EventSubscription.h"
#include "Core/Log.h"
#include "Engines/Match3Core/Models/BaseMechApiState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace BaseBoardMechTests {

namespace {

using namespace Norvellan::Match3Core;
using namespace Norvellan::Match3Core::Testing;
using ::testing::ElementsAre;

// Writes each call down as text, so one comparison checks the order, the tile ids and the silent
// flag together.
struct RecordingBoardListener : IBoardMechListener {
    std::vector<std::string> calls;
    void OnBoardTileAdded(BaseTile& tile) override { calls.push_back("added " + std::to_string(tile.Id())); }
    void OnBoardTileRemoved(BaseTile& tile, bool isSilent) override
    {
        calls.push_back("removed " + std::to_string(tile.Id()) + (isSilent ? " silent" : ""));
    }
};

struct CountingPositionListener : ITilePositionListener {
    int calls = 0;
    void OnTilePositionChanged() override { ++calls; }
};

// Keeps a missing cell as "null" in its place, so a test can see which neighbour slot is empty.
std::vector<std::string> Positions(const auto& cells)
{
    std::vector<std::string> texts;
    for (const TestCell* cell : cells)
        texts.push_back(cell ? cell->ToString() : "null");
    return texts;
}

// A loaded 9 x 11 board whose enabled cells the test lists.
class BaseBoardMechTest : public ::testing::Test {
protected:
    // Cells are listed as row * 11 + column, so 12 is (1,1) and 25 is (2,3). The log echo is off
    // just while the level is imported and loaded.
    void Load(std::vector<int> enabledCells)
    {
        Engine::Log::SetEcho(false);
        ImportBoardLevel(level, 9, 11, std::move(enabledCells));
        ASSERT_EQ(round.Load(level), 0);
        Engine::Log::SetEcho(true);
        board = round.FindMech<TestBoardMech>();
        ASSERT_NE(board, nullptr);
    }

    TestApi& Api() { return dynamic_cast<TestApi&>(round.GetBaseMechApi()); }

    // Turns the outcome into text, so a missing fault shows up as "no fault" in the comparison.
    // Exceptions of other types pass through to the test framework.
    std::string Fault(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const M3Exception& e) {
            return e.what();
        }
        return "no fault";
    }

    // Declared before the engine and the round, so it outlives them: the input mechs are made with
    // this journal.
    Journal journal;
    RoundTestEngine engine{[this] {
        std::vector<std::unique_ptr<BaseMechDescriptor>> descriptors;
        descriptors.push_back(std::make_unique<TestMechDescriptor>(
            10, "input", [this] { return std::make_unique<TestInputMech>(journal); }));
        return descriptors;
    }};
    TestLevel level;
    TestRound round{std::make_unique<TestApi>()};
    // Not owned here. Load sets it anew, and it must not be used for the old board once the round
    // is cleared and loaded again.
    TestBoardMech* board = nullptr;
};

TEST_F(BaseBoardMechTest, LoadMakesEveryCellOfTheAreaLinkedWhateverItsEnabledState)
{
    Load({0, 2});
    EXPECT_EQ(board->Area(), GridRect(0, 0, 9, 11));
    // 9 rows by 11 columns make 99 cells, though the level enables two.
    EXPECT_EQ(board->cells.size(), 99u);
    EXPECT_EQ(board->EnumerateBaseBoardCells().size(), 99u);
    // Index 12 is one full row of 11 plus 1, hence row 1, column 1.
    EXPECT_EQ(board->cells[12]->Pos(), GridCell(1, 1));
    EXPECT_EQ(board->cells.back()->Pos(), GridCell(8, 10));

    TestCell* origin = board->GetCell(GridCell(0, 0));
    EXPECT_EQ(origin->LeftCell, nullptr);
    EXPECT_EQ(origin->UpCell, nullptr);
    EXPECT_EQ(origin->RightCell, board->GetCell(GridCell(0, 1)));
    EXPECT_EQ(origin->DownCell, board->GetCell(GridCell(1, 0)));
    // (0,1) is disabled, yet it links its enabled neighbours.
    TestCell* between = board->GetCell(GridCell(0, 1));
    EXPECT_FALSE(between->IsEnabled());
    EXPECT_TRUE(origin->IsEnabled());
    EXPECT_EQ(between->LeftCell, origin);
    EXPECT_EQ(between->RightCell, board->GetCell(GridCell(0, 2)));
    EXPECT_EQ(board->GetCell(GridCell(0, 2))->LeftCell, between);
    EXPECT_EQ(Api().BoardArea(), GridRect(0, 0, 9, 11));
}

TEST_F(BaseBoardMechTest, EnabledCellsFollowTheLevelsOrder)
{
    Load({25, 0});
    // 25 is 2 * 11 + 3. It stays ahead of (0,0) because the level lists it first; the board does
    // not sort.
    EXPECT_THAT(Positions(board->enabledCells), ElementsAre("(2,3)", "(0,0)"));
    // Comparing addresses shows that the api hands out the board's own list and not a copy.
    EXPECT_EQ(&Api().EnabledBoardCells(), &board->enabledCells);
}

TEST_F(BaseBoardMechTest, CheckedLookupAnswersNullOutsideTheAreaUncheckedThrows)
{
    Load({0});
    // One step past each side: rows run from 0 to 8 and columns from 0 to 10. A wrong column must
    // be caught as such, since (0,11) as a flat index would be 11, the valid cell (1,0).
    for (const GridCell pos : {GridCell(-1, 0), GridCell(9, 0), GridCell(0, 11), GridCell(0, -1)}) {
        EXPECT_EQ(board->GetCell(pos, true), nullptr) << pos.ToString();
        EXPECT_EQ(Api().GetBoardCell(pos), nullptr) << pos.ToString();
        EXPECT_THROW(board->GetCell(pos), std::out_of_range) << pos.ToString();
    }
    EXPECT_EQ(board->GetCell(GridCell(8, 10), true), board->cells.back());
    EXPECT_EQ(board->GetCell(GridCell(8, 10), false), board->cells.back());
}

TEST_F(BaseBoardMechTest, NeighbourEnumerationsKeepTheirOwnOrders)
{
    Load({0});
    TestCell* origin = board->GetCell(GridCell(0, 0));
    // A diagonal or zero direction answers the cell itself, while a straight direction off the
    // board answers null, so a caller can't read null as "not a neighbour direction".
    EXPECT_EQ(origin->GetAdjCell(GridDir::UP_LEFT), origin);
    EXPECT_EQ(origin->GetAdjCell(GridDir::ZERO), origin);
    EXPECT_EQ(origin->GetAdjCell(GridDir::UP), nullptr);
    EXPECT_EQ(origin->GetAdjCell(GridDir::RIGHT)->Pos(), GridCell(0, 1));

    // The first flag puts the cell itself in front, the second keeps nulls for missing neighbours.
    // The order is left, right, up, down, so the corner gives null, (0,1), null, (1,0).
    EXPECT_THAT(Positions(origin->EnumerateAdjCells(false, true)), ElementsAre("null", "(0,1)", "null", "(1,0)"));
    EXPECT_THAT(Positions(origin->EnumerateAdjCells(false, false)), ElementsAre("(0,1)", "(1,0)"));
    EXPECT_THAT(Positions(origin->EnumerateAroundCells(true, false)), ElementsAre("(0,0)", "(0,1)", "(1,0)", "(1,1)"));
    // The diagonals follow the four straight neighbours: up-left, up-right, down-left, down-right.
    // From the corner only the last of them exists.
    EXPECT_THAT(Positions(origin->EnumerateAroundCells(false, true)),
                ElementsAre("null", "(0,1)", "null", "(1,0)", "null", "null", "null", "(1,1)"));

    TestCell* inner = board->GetCell(GridCell(4, 5));
    EXPECT_THAT(Positions(inner->EnumerateAdjCells(true, false)), ElementsAre("(4,5)", "(4,4)", "(4,6)", "(3,5)", "(5,5)"));
    EXPECT_THAT(Positions(inner->EnumerateAroundCells(true, true)),
                ElementsAre("(4,5)", "(4,4)", "(4,6)", "(3,5)", "(5,5)", "(3,4)", "(3,6)", "(5,4)", "(5,6)"));
    EXPECT_LT(BaseBoardCell::CompareByRowCol(*origin, *inner), 0);
}

TEST_F(BaseBoardMechTest, TilesEnterAndLeaveTheBoardWithTheirFaults)
{
    Load({0, 1});
    RecordingBoardListener listener;
    // Declared after the listener, so the subscription is destroyed before the listener it refers
    // to.
    Engine::EventSubscription boardListening = board->listeners.Subscribe(listener);
    CountingPositionListener positions;

    TestTile& placed = Api().CreateTestTile(nullptr);
    Engine::EventSubscription placedPositionListening = placed.positionListeners.Subscribe(positions);
    // Loading a tile into a cell sets its position, which fires the position listener once, but
    // the board listener hears nothing of it.
    Api().LoadTileInCell(placed, GridCell(3, 4));
    TestCell* cell = board->GetCell(GridCell(3, 4));
    EXPECT_TRUE(placed.isOnBoard);
    EXPECT_EQ(placed.fixedCell, cell);
    EXPECT_EQ(cell->fixedTile, &placed);
    EXPECT_EQ(placed.Pos(), GridPoint(3.0f, 4.0f));
    EXPECT_EQ(positions.calls, 1);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(Fault([&] { board->AddTile(placed); }), "M3 Error! [m:board] tile is already on board!");
    EXPECT_EQ(Fault([&] { board->LoadTileInCell(placed, GridCell(0, 0)); }),
              "M3 Error! [m:board] tile is already on board!");

    TestTile& second = Api().CreateTestTile(nullptr);
    TestTile& third = Api().CreateTestTile(nullptr);
    // AddTile puts a tile on the board without a cell, and unlike loading it is reported to the
    // listener.
    board->AddTile(second);
    board->AddTile(third);
    EXPECT_EQ(second.fixedCell, nullptr);
    board->RemoveTile(second, true);
    EXPECT_FALSE(second.isOnBoard);
    EXPECT_EQ(Fault([&] { board->RemoveTile(second, false); }), "M3 Error! [m:board] tile is not on board!");
    board->RemoveTile(placed, false);
    // There is no "added 1", because that tile was loaded, yet its removal is reported. The
    // refused second removal of tile 2 leaves no entry either.
    EXPECT_THAT(listener.calls, ElementsAre("added 2", "added 3", "removed 2 silent", "removed 1"));
    ASSERT_EQ(board->Tiles().size(), 1u);
    EXPECT_EQ(board->Tiles()[0], &third);
    EXPECT_EQ(&Api().BoardTiles(), &board->Tiles());
}

TEST_F(BaseBoardMechTest, ACellHoldingATileRefusesASecondInTheNameOfThePlacingElement)
{
    // Two tiles placed in one cell by a level: the first would stay on the
    // board fixed in no cell. A tile of no element is refused by the board.
    Load({0, 1});
    BaseMech* input = round.FindMech<TestInputMech>();
    ASSERT_NE(input, nullptr);
    struct Case {
        BaseMech* heldElement;
        BaseMech* placingElement;
        const char* fault;
    };
    // The sender in brackets is the placing element, or the board when the tile has none. The end
    // of the message names the element of the tile already there, if it has one.
    const Case cases[] = {
        {input, input, "M3 Error! [m:input] cell (0,1) already holds a tile of input!"},
        {nullptr, input, "M3 Error! [m:input] cell (0,1) already holds a tile!"},
        {input, nullptr, "M3 Error! [m:board] cell (0,1) already holds a tile of input!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        TestTile& held = Api().CreateTestTile(c.heldElement);
        TestTile& placed = Api().CreateTestTile(c.placingElement);
        Api().LoadTileInCell(held, GridCell(0, 1));
        EXPECT_EQ(Fault([&] { Api().LoadTileInCell(placed, GridCell(0, 1)); }), c.fault);
        // A refusal must leave nothing half done: the new tile stays off the board, and the cell
        // and the tile list still hold the first one.
        EXPECT_FALSE(placed.isOnBoard);
        EXPECT_EQ(board->GetCell(GridCell(0, 1))->fixedTile, &held);
        EXPECT_THAT(board->Tiles(), ElementsAre(&held));
        board->RemoveTile(held, true);
        // Emptied by hand so that the next case can load its first tile into the same cell.
        board->GetCell(GridCell(0, 1))->fixedTile = nullptr;
        held.Release();
        placed.Release();
    }
}

TEST_F(BaseBoardMechTest, ATileLeavesTheListFromWhereverItStandsInAnyOrderOfArrival)
{
    // Tiles mostly come onto the board as they are made, but not always.
    struct Case {
        const char* name;
        std::vector<int> arrival;
    };
    // Numbers are positions in the order of making. In "one late" tile 2 arrives last, so the list
    // is no longer sorted by age and a search relying on that would miss it.
    const Case cases[] = {
        {"as made", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"reversed", {7, 6, 5, 4, 3, 2, 1, 0}},
        {"one late", {0, 1, 3, 4, 5, 6, 7, 2}},
        {"interleaved", {1, 3, 5, 7, 0, 2, 4, 6}},
    };
    Load({0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TestTile*> made;
        for (int i = 0; i < 8; ++i)
            made.push_back(&Api().CreateTestTile(nullptr));
        std::vector<TestTile*> expected;
        for (const int index : c.arrival) {
            board->AddTile(*made[static_cast<std::size_t>(index)]);
            expected.push_back(made[static_cast<std::size_t>(index)]);
        }
        ASSERT_EQ(board->Tiles(), expected);
        // Takes tiles from the middle, the front and the end in turn. The rest must keep their
        // order: from "one late", removing tile 4 leaves 0, 1, 3, 5, 6, 7, 2.
        for (const int index : {4, 0, 7, 2, 5, 1, 6, 3}) {
            TestTile* tile = made[static_cast<std::size_t>(index)];
            board->RemoveTile(*tile, true);
            expected.erase(std::find(expected.begin(), expected.end(), tile));
            EXPECT_EQ(board->Tiles(), expected) << "after tile " << index;
        }
        // All eight are off the board by now, so they can be released before the next case makes
        // its own.
        for (TestTile* tile : made)
            tile->Release();
    }
}

TEST_F(BaseBoardMechTest, DisposeReleasesTheBoardsTilesAndDropsTheCells)
{
    Load({0});
    // Counted before any tile is made, so an equal count after Clear shows that none was lost from
    // the pool.
    const int pooled = Api().TilePool().StoredItemCount();
    Api().LoadTileInCell(Api().CreateTestTile(nullptr), GridCell(0, 0));
    Api().LoadTileInCell(Api().CreateTestTile(nullptr), GridCell(1, 1));
    // This tile never enters the board, so the counts below also cover tiles the board doesn't
    // list.
    Api().CreateTestTile(nullptr);
    round.Clear();
    EXPECT_EQ(Api().TilePool().StoredItemCount(), pooled);
    EXPECT_EQ(Api().ExistentTileCount(), 0);

    // Dispose refuses a listed tile whose flag was cleared behind the board's back.
    Load({0});
    TestTile& tile = Api().CreateTestTile(nullptr);
    board->AddTile(tile);
    tile.isOnBoard = false;
    EXPECT_EQ(Fault([&] { board->Dispose(); }), "M3 Error! [m:board] tile is not on board!");
    // Brings the flag back in line with the board's list before the fixture is torn down.
    tile.isOnBoard = true;
}

// A round keeps its board's cells from load to load: the next load, on a
// board of any size, finds them as newly made, linked and enabled by its own
// level only.
TEST_F(BaseBoardMechTest, ReloadedBoardTakesTheKeptCellsAsNewlyMade)
{
    Load({0, 1, 12});
    // A copy of the pointers, because the board's own list goes with the round's Clear. The
    // addresses are compared with those of the later boards.
    const std::vector<TestCell*> first = board->cells;
    // Marks and a fixed tile are left behind on purpose, so that a cell reused without a reset
    // would show in the checks below.
    for (TestCell* cell : first)
        cell->mark = 7;
    Api().LoadTileInCell(Api().CreateTestTile(nullptr), GridCell(1, 1));
    round.Clear();

    // A smaller board takes the first cells; a larger one makes the rest.
    for (const auto& [rows, cols] : {std::pair{3, 4}, std::pair{10, 12}}) {
        Engine::Log::SetEcho(false);
        // Index cols + 1 is (1,1) at any width above 1: 5 on 4 columns and 13 on 12. Cell (0,0),
        // enabled in the first load, must now be disabled.
        ImportBoardLevel(level, rows, cols, {cols + 1});
        ASSERT_EQ(round.Load(level), 0);
        Engine::Log::SetEcho(true);
        board = round.FindMech<TestBoardMech>();
        ASSERT_EQ(board->cells.size(), static_cast<std::size_t>(rows * cols));
        for (std::size_t i = 0; i < board->cells.size(); ++i) {
            const TestCell& cell = *board->cells[i];
            const GridCell pos(static_cast<int>(i) / cols, static_cast<int>(i) % cols);
            // Beyond the first 99 there is no earlier cell to compare with.
            if (i < first.size()) {
                EXPECT_EQ(&cell, first[i]) << pos.ToString();
            }
            EXPECT_EQ(cell.Pos(), pos);
            EXPECT_EQ(cell.mark, 0) << pos.ToString();
            EXPECT_EQ(cell.fixedTile, nullptr) << pos.ToString();
            EXPECT_EQ(cell.IsEnabled(), pos == GridCell(1, 1)) << pos.ToString();
            // The checked lookup answers null past the edge, so these four lines cover border
            // cells too, and a link left over from the wider 9 x 11 board would fail.
            EXPECT_EQ(cell.LeftCell, board->GetCell(pos.LeftCell(), true)) << pos.ToString();
            EXPECT_EQ(cell.RightCell, board->GetCell(pos.RightCell(), true)) << pos.ToString();
            EXPECT_EQ(cell.UpCell, board->GetCell(pos.UpCell(), true)) << pos.ToString();
            EXPECT_EQ(cell.DownCell, board->GetCell(pos.DownCell(), true)) << pos.ToString();
        }
        EXPECT_THAT(Positions(board->enabledCells), ElementsAre("(1,1)"));
        // The bounds must be those of this board, even when more cells are kept than it uses.
        EXPECT_THROW(board->GetCell(GridCell(rows, 0)), std::out_of_range);
        EXPECT_THROW(board->GetCell(GridCell(0, cols)), std::out_of_range);
        round.Clear();
    }
}

TEST_F(BaseBoardMechTest, StateRestoresCellsAndTheirFixedTilesThroughTheTileRecords)
{
    Load({0});
    TestTile& fixed = Api().CreateTestTile(nullptr, 1);
    Api().LoadTileInCell(fixed, GridCell(4, 4));
    board->GetCell(GridCell(2, 2))->mark = 7;
    // Left loose, so the restore has to cover both a tile fixed in a cell and one that is just
    // listed.
    TestTile& loose = Api().CreateTestTile(nullptr, 2);
    board->AddTile(loose);

    const auto apiState = Api().CreateState();
    const auto boardState = board->CreateState();
    EXPECT_EQ(dynamic_cast<BaseBoardMechState&>(*boardState).cells.size(), 99u);
    // The api saves and loads before the board does, and its cleanup comes after both, because the
    // board's cells get their tiles back through the api's tile records.
    Api().SaveState(*apiState);
    board->SaveState(*boardState);
    Api().CleanupAfterSaveState();

    // Change the board, then restore it.
    board->RemoveTile(loose, false);
    board->GetCell(GridCell(2, 2))->mark = 0;
    // Cuts the link from the cell alone; the tile itself stays on the board, so the restore has to
    // join the two again.
    board->GetCell(GridCell(4, 4))->fixedTile = nullptr;

    Api().LoadState(*apiState);
    board->LoadState(*boardState);
    Api().CleanupAfterLoadState(*apiState);

    TestCell* cell = board->GetCell(GridCell(4, 4));
    ASSERT_NE(cell->fixedTile, nullptr);
    // Restored tiles are reached through the board and known by id; the references taken before
    // the load are not used again.
    EXPECT_EQ(cell->fixedTile->Id(), 1);
    EXPECT_EQ(cell->fixedTile->fixedCell, cell);
    EXPECT_TRUE(cell->fixedTile->isOnBoard);
    EXPECT_EQ(board->GetCell(GridCell(2, 2))->mark, 7);
    ASSERT_EQ(board->Tiles().size(), 2u);
    // The list order comes back too: the fixed tile entered first, then the loose one.
    EXPECT_EQ(board->Tiles()[0], cell->fixedTile);
    EXPECT_EQ(board->Tiles()[1]->Id(), 2);
    EXPECT_TRUE(board->Tiles()[1]->isOnBoard);
    EXPECT_EQ(board->Tiles()[1]->ColorId(), 2);
}

} // namespace

} // namespace BaseBoardMechTests

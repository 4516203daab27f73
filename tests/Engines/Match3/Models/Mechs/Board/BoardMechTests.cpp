/*
 * Checks the board as a Match3 round sees it: its cells, what a cell saves and restores, and how
 * clearing resets the round for another load. The fixture loads a small board through a test API,
 * and tests reach the API and the board mechanic through the round. Saving and loading run in a
 * fixed order, API first, then board, then the API's cleanup.
 */
#include "../../RoundKit.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCellState.h"

#include <gtest/gtest.h>

namespace BoardMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

class GameBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetEcho(false);
        ImportBoardLevel(level, 3, 4, {0, 1, 2, 3, 4, 5});
        ASSERT_EQ(round.Load(level), 0);
        Engine::Log::SetEcho(true);
    }

    // The cast works because the round is constructed with a GameTestApi; any other API would
    // throw here.
    GameTestApi& Api() { return dynamic_cast<GameTestApi&>(round.GetBaseMechApi()); }
    BoardMech& Board() { return *round.FindMech<BoardMech>(); }

    GameTestEngine engine;
    TestLevel level;
    // Declared last, so it is destroyed before the level and the engine.
    LevelRound round{std::make_unique<GameTestApi>()};
};

TEST_F(GameBoardTest, TheRoundsBoardIsTheMatch3Board)
{
    EXPECT_EQ(Board().cells.size(), 12u);
    EXPECT_EQ(Board().enabledCells.size(), 6u);
    EXPECT_EQ(Api().BoardMech(), &Board());
    EXPECT_EQ(Board().Name(), "board");
    // With four columns, (2,0) has index 2 * 4 + 0 = 8, outside the enabled indices 0 to 5.
    EXPECT_FALSE(Board().GetCell(GridCell(2, 0))->IsEnabled());
}

TEST_F(GameBoardTest, CellStateKeepsSavedFieldsAndDropsSpreadingElements)
{
    ColorTile& tile = Api().CreateColorTile(2);
    Api().LoadTileInCell(tile, GridCell(1, 2));
    BoardCell* cell = Board().GetCell(GridCell(1, 2));
    // These ints only lend distinct non-null addresses. The pointers made from them may be
    // compared but must not be dereferenced.
    int spreadable = 0;
    int grass = 0;
    int gift = 0;
    cell->tileFixLockCount = 2;
    cell->matchingLockCount = 1;
    cell->lastMatchStamp = 1500;
    cell->hasJam = true;
    cell->safeHitCount = 3;
    cell->gift = reinterpret_cast<Gift*>(&gift);
    cell->matchMark = 4;

    const auto apiState = Api().CreateState();
    const auto boardState = Board().CreateState();
    Api().SaveState(*apiState);
    Board().SaveState(*boardState);
    Api().CleanupAfterSaveState();
    // Index 6 is cell (1,2), counted row by row: 1 * 4 + 2.
    const auto& cellState =
        dynamic_cast<const BoardCellState&>(*dynamic_cast<Norvellan::Match3Core::BaseBoardMechState&>(*boardState).cells[6]);
    EXPECT_EQ(cellState.tileFixLockCount, 2);
    EXPECT_EQ(cellState.lastMatchStamp, 1500);
    EXPECT_EQ(cellState.gift, cell->gift);
    EXPECT_NE(cellState.fixedTile, nullptr);

    // Overwrites the saved fields so that a load that skips one fails, and sets two elements
    // absent from the save, which loading must clear.
    cell->tileFixLockCount = 0;
    cell->matchingLockCount = 0;
    cell->lastMatchStamp = 0;
    cell->hasJam = false;
    cell->safeHitCount = 0;
    cell->gift = nullptr;
    cell->matchMark = 9;
    cell->spreadableElement = reinterpret_cast<SpreadableElement*>(&spreadable);
    cell->grassElement = reinterpret_cast<GrassElement*>(&grass);

    Api().LoadState(*apiState);
    Board().LoadState(*boardState);
    Api().CleanupAfterLoadState(*apiState);
    EXPECT_EQ(cell->tileFixLockCount, 2);
    EXPECT_EQ(cell->matchingLockCount, 1);
    EXPECT_EQ(cell->lastMatchStamp, 1500);
    EXPECT_TRUE(cell->hasJam);
    EXPECT_EQ(cell->safeHitCount, 3);
    EXPECT_EQ(cell->gift, reinterpret_cast<Gift*>(&gift));
    EXPECT_EQ(cell->spreadableElement, nullptr);
    EXPECT_EQ(cell->grassElement, nullptr);
    // Working marks are not part of a snapshot.
    EXPECT_EQ(cell->matchMark, 9);
    ASSERT_NE(cell->fixedTile, nullptr);
    EXPECT_EQ(cell->fixedTile->Id(), 1);
    EXPECT_EQ(cell->fixedTile->ColorId(), 2);
    EXPECT_EQ(cell->fixedTile->fixedCell, cell);
    // The restored pointer still refers to a local int, so it is removed before the fixture tears
    // the board down.
    cell->gift = nullptr;
}

TEST_F(GameBoardTest, ClearReturnsTheBoardsTilesAndTheRoundLoadsAgain)
{
    Api().LoadTileInCell(Api().CreateColorTile(1), GridCell(0, 0));
    Api().LoadTileInCell(Api().CreateColorTile(3), GridCell(0, 1));
    round.Update(35);
    EXPECT_EQ(round.PassedTime(), 35);
    round.Clear();
    EXPECT_EQ(Api().ExistentTileCount(), 0);
    EXPECT_EQ(round.PassedTime(), 0);
    Engine::Log::SetEcho(false);
    ASSERT_EQ(round.Load(level), 0);
    Engine::Log::SetEcho(true);
    // Tile ids start again from 1 after clearing, although two tiles were created before.
    EXPECT_EQ(Api().CreateColorTile(1).Id(), 1);
}

} // namespace

} // namespace BoardMechTests

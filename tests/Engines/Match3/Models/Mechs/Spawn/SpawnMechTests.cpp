/*
 * Follows a new tile from the call that starts its spawn until it is fixed in its cell, refused or
 * given up. An empty cell takes the tile at once; an occupied one keeps the spawn pending under a
 * fix lock until the old tile is killed or the wait limit runs out. The fixture records when the
 * spawn mech turns unstable and stable, and the tests compare that sequence together with the lock
 * counts. The last test covers the choice of a cell and how many random draws it costs.
 */
#include "../Gravity/GravityTestKit.h"

#include "Engines/Match3/Models/Mechs/Spawn/SpawnProcess.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace SpawnMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::GravityKit;
using Norvellan::Match3Core::M3Randomizer;
using Lines = std::vector<std::string>;

class SpawnMechTest : public ::testing::Test {
protected:
    // An ASSERT that fails in here leaves only this helper, not the test that called it.
    void Make(std::vector<std::string> picture)
    {
        Scenario scenario;
        scenario.picture = std::move(picture);
        game = std::make_unique<GravityRound>(std::move(scenario));
        ASSERT_EQ(game->Load(), 0);
        game->RunTo(5);
        ASSERT_TRUE(game->Api().AreAllMechIsStable());
        // Subscribed only after the load and the first 5 ms, so the list holds nothing but events
        // caused by the test itself.
        game->Spawn().HasBecomeStable().Add([this] { events.push_back("stable"); });
        game->Spawn().HasBecomeUnstable().Add([this] { events.push_back("unstable"); });
    }

    Tile& NewTile(int colorId) { return game->PlainTiles().CreateTile(colorId); }

    // Declared before the round, so it is in place when the round is built and is still there when
    // the round is destroyed.
    TestSupport::LogCapture log;
    std::unique_ptr<GravityRound> game;
    Lines events;
};

TEST_F(SpawnMechTest, IntoAnEmptyCellTheTileIsFixedAtOnce)
{
    Make({"#.#", "111"});
    Tile& tile = NewTile(3);
    EXPECT_TRUE(game->Spawn().StartSpawnProcess(tile, game->Cell(0, 1)));
    EXPECT_EQ(game->TileAt(0, 1), &tile);
    EXPECT_TRUE(tile.isOnBoard);
    // Both events come from the one StartSpawnProcess call, as the test advances no time. No lock
    // may be left behind.
    EXPECT_EQ(events, (Lines{"unstable", "stable"}));
    EXPECT_EQ(game->Cell(0, 1).tileFixLockCount, 0);
    EXPECT_EQ(game->Cell(0, 1).tileMovingLockCount, 0);
    EXPECT_TRUE(game->Spawn().IsStable());
}

TEST_F(SpawnMechTest, TheNewTileTakesTheCellWhenItsTileIsKilled)
{
    Make({"12", "34"});
    Tile& old = *game->TileAt(0, 0);
    Tile& tile = NewTile(5);
    EXPECT_TRUE(game->Spawn().StartSpawnProcess(tile, game->Cell(0, 0)));
    EXPECT_EQ(events, (Lines{"unstable"}));
    EXPECT_FALSE(game->Spawn().IsStable());
    EXPECT_EQ(game->Cell(0, 0).tileFixLockCount, 1);
    // No swap into the cell meanwhile.
    Tile& neighbour = *game->TileAt(0, 1);
    // The block depends on the target cell: a neighbour may not move into the pending cell, while
    // the old tile may still leave it.
    EXPECT_TRUE(game->Spawn().BlocksNearbyPosActionTemporary(neighbour, game->Cell(0, 1), game->Cell(0, 0)));
    EXPECT_FALSE(game->Spawn().BlocksNearbyPosActionTemporary(old, game->Cell(0, 0), game->Cell(0, 1)));

    // The kill frees the cell, and the waiting tile is fixed there within the same call. The lock
    // must go with it, or the cell would stay closed.
    game->Api().KillTile(old, false);
    EXPECT_EQ(game->TileAt(0, 0), &tile);
    EXPECT_EQ(events, (Lines{"unstable", "stable"}));
    EXPECT_EQ(game->Cell(0, 0).tileFixLockCount, 0);
    EXPECT_FALSE(game->Spawn().BlocksNearbyPosActionTemporary(neighbour, game->Cell(0, 1), game->Cell(0, 0)));
    game->RunTo(500);
    EXPECT_EQ(game->Picture(), (Lines{"52", "34"}));
}

TEST_F(SpawnMechTest, ASecondSpawnIntoAPendingCellIsRefused)
{
    Make({"12", "34"});
    Tile& old = *game->TileAt(1, 1);
    Tile& first = NewTile(5);
    Tile& second = NewTile(6);
    // The id is read now because the refused tile is killed by the call below.
    const int secondId = second.Id();
    ASSERT_TRUE(game->Spawn().StartSpawnProcess(first, game->Cell(1, 1)));
    EXPECT_FALSE(game->Spawn().StartSpawnProcess(second, game->Cell(1, 1)));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "a spawn is already pending for cell (1,1)"), 1);
    EXPECT_EQ(game->PlainTiles().killedTileIds, (std::vector<int>{secondId}));
    EXPECT_EQ(game->Spawn().PendingProcessCount(), 1);
    // The refused call must not add a lock of its own: a count of 2 would leave one behind when
    // the first spawn ends.
    EXPECT_EQ(game->Cell(1, 1).tileFixLockCount, 1);

    game->Api().KillTile(old, true);
    EXPECT_EQ(game->TileAt(1, 1), &first);
    EXPECT_TRUE(game->Spawn().IsStable());
    EXPECT_EQ(game->Cell(1, 1).tileFixLockCount, 0);
}

TEST_F(SpawnMechTest, ASpawnWhoseCellNeverFreesIsGivenUp)
{
    Make({"12", "34"});
    Tile& old = *game->TileAt(0, 1);
    Tile& tile = NewTile(5);
    const int tileId = tile.Id();
    ASSERT_TRUE(game->Spawn().StartSpawnProcess(tile, game->Cell(0, 1)));
    // Make has already run the round to 5 ms, so the spawn starts at 5 and its limit falls at 5 +
    // SPAWN_WAIT_LIMIT. One millisecond earlier it must still be pending and keep the whole round
    // from resting.
    game->RunTo(5 + SpawnMech::SPAWN_WAIT_LIMIT - 1);
    EXPECT_FALSE(game->Spawn().IsStable());
    EXPECT_FALSE(game->Api().AreAllMechIsStable());
    game->RunTo(5 + SpawnMech::SPAWN_WAIT_LIMIT + 10);
    EXPECT_TRUE(game->Spawn().IsStable());
    game->RunTo(5 + SpawnMech::SPAWN_WAIT_LIMIT + 100);
    EXPECT_TRUE(game->Api().AreAllMechIsStable());
    EXPECT_EQ(events, (Lines{"unstable", "stable"}));
    // Giving up keeps the old tile where it is and kills the new one, which never reached the
    // board. Both lock counts must be back at 0, or the cell would stay blocked for the rest of
    // the round.
    EXPECT_EQ(game->TileAt(0, 1), &old);
    EXPECT_EQ(game->PlainTiles().killedTileIds, (std::vector<int>{tileId}));
    EXPECT_EQ(game->Cell(0, 1).tileFixLockCount, 0);
    EXPECT_EQ(game->Cell(0, 1).tileMovingLockCount, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "its spawn is given up"), 1);
}

TEST_F(SpawnMechTest, APendingSpawnAtRoundEndIsDroppedCleanly)
{
    Make({"12", "34"});
    ASSERT_TRUE(game->Spawn().StartSpawnProcess(NewTile(5), game->Cell(0, 0)));
    auto& pool = game->Api().RoundShared<SpawnProcessPool>();
    // The pending spawn holds one item of the pool, and clearing the round must return it even
    // though the spawn never finished.
    EXPECT_EQ(pool.StoredItemCount(), SpawnProcessPool::POOL_SIZE - 1);
    game->round->Clear();
    EXPECT_EQ(pool.StoredItemCount(), SpawnProcessPool::POOL_SIZE);
}

TEST_F(SpawnMechTest, CellChoiceKeepsEmptyAndPlainCellsInUnhiddenOrderWithOneDraw)
{
    Make({"1b2", "3#4"});
    MechApi& api = game->Api();
    const std::vector<BoardCell*> candidates{&game->Cell(0, 0), &game->Cell(0, 2), &game->Cell(1, 0), &game->Cell(1, 2)};

    // A copy of the round's randomizer predicts the pick: one GetInt(4) over the candidates, in
    // row order, gives the index. The next value of both must then agree, which fails if the
    // search made more draws or none.
    M3Randomizer expected = api.Random();
    const int index = expected.GetInt(static_cast<int>(candidates.size()));
    EXPECT_EQ(game->Spawn().TryFindCellToSpawnSomething(), candidates[static_cast<std::size_t>(index)]);
    EXPECT_EQ(api.Random().GetValue(), expected.GetValue());

    // The booster's cell is never offered.
    const std::vector<BoardCell*> booster{&game->Cell(0, 1)};
    // With no cell to choose from there must be no draw either, so the round's randomizer stays
    // level with the untouched copy.
    M3Randomizer untouched = api.Random();
    EXPECT_EQ(game->Spawn().TryFindCellToSpawnSomething(nullptr, &booster), nullptr);
    EXPECT_EQ(api.Random().GetValue(), untouched.GetValue());

    // The second argument limits the choice to the listed cells and the first one excludes cells.
    // The booster's cell drops out of this list, and naming (1,2) twice still leaves it as the
    // result.
    const std::vector<BoardCell*> only{&game->Cell(1, 2), &game->Cell(0, 1), &game->Cell(1, 2)};
    EXPECT_EQ(game->Spawn().TryFindCellToSpawnSomething(nullptr, &only), &game->Cell(1, 2));
    const std::vector<BoardCell*> except{&game->Cell(0, 0), &game->Cell(0, 2), &game->Cell(1, 0)};
    EXPECT_EQ(game->Spawn().TryFindCellToSpawnSomething(&except), &game->Cell(1, 2));
    EXPECT_EQ(game->Spawn().TryFindCellToSpawnSomething(&except, &booster), nullptr);

    // Two rounds from the same seed and board choose the same cell.
    M3Randomizer replay = api.Random();
    BoardCell* chosen = game->Spawn().TryFindCellToSpawnSomething();
    // Random() returns a reference, so this winds the round's randomizer back to where it stood
    // before the choice.
    api.Random() = replay;
    EXPECT_EQ(game->Spawn().TryFindCellToSpawnSomething(), chosen);
}

} // namespace

} // namespace SpawnMechTests

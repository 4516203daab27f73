/*
 * Checks what the mech API does to tiles and cells: lock counters, fixing, killing, exchanging and
 * hiding tiles, spreading cell changes, answering queries, debug spawns and snapshots. Kit mechs
 * and listeners write the calls they receive into one journal, so the tests pin down who is told,
 * in what order, and who is left out. Several tests let a reactor change the board from inside its
 * own callback, because the API has to notice that before it goes on to the next reactor. The
 * three fixtures differ in their set of mechs, and the remaining tests build a world of their own.
 */
#include "MechApiKit.h"

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/MechApiState.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"

#include <gtest/gtest.h>

namespace MechApiTilesTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::Api;
using Norvellan::Match3Core::M3Exception;

// Returns the message of the engine fault the action raises, or "no fault" when it ends normally,
// so one string comparison covers both outcomes. Exceptions of other types pass through and fail
// the test.
template <class TAction>
std::string FaultOf(TAction&& action)
{
    try {
        action();
    } catch (const M3Exception& error) {
        return error.what();
    }
    return "no fault";
}

// ---- Locks ----

class ApiLockTest : public ::testing::Test {
protected:
    // The two move reactors have the same kind, so the tests can see whether the second is still
    // told after the first has acted.
    ApiLockTest()
        : world({
              MakeMechSpec<KitGravity>(MechId::GRAVITY, "gravity", &journal),
              MakeMechSpec<KitFixPossibilityReactor>(100, "fixReact", &journal, 0),
              MakeMechSpec<KitMovePossibilityReactor>(101, "moveReact", &journal),
              MakeMechSpec<KitMovePossibilityReactor>(102, "moveReact2", &journal),
          }),
          round(world.AddRound()), api(ApiOf(round)), cell(CellOf(round, 1, 1))
    {
    }

    // Declared first because the mechs keep its address: it must exist before the world and be
    // destroyed after it.
    Journal journal;
    KitWorld world;
    LevelRound& round;
    MechApi& api;
    BoardCell& cell;
};

// A cell lock is a fix lock and a moving lock taken together, and both are counted, so two owners
// can lock the same cell independently.
TEST_F(ApiLockTest, TwoCellLocksFanOutOnlyWhenTheLastOneGoes)
{
    api.AddCellLock(cell);
    api.AddCellLock(cell);
    EXPECT_EQ(cell.tileFixLockCount, 2);
    EXPECT_EQ(cell.tileMovingLockCount, 2);
    api.RemoveCellLock(cell);
    EXPECT_EQ(cell.tileFixLockCount, 1);
    EXPECT_EQ(cell.tileMovingLockCount, 1);
    // The Ex notice goes out even though one lock remains; the other notices wait for a count of
    // zero.
    EXPECT_EQ(journal, (Journal{"moveReact.movePossibleEx(1,1)", "moveReact2.movePossibleEx(1,1)"}));
    journal.clear();
    api.RemoveCellLock(cell);
    EXPECT_EQ(cell.tileFixLockCount, 0);
    EXPECT_EQ(cell.tileMovingLockCount, 0);
    // With both counters at zero the order is fixing first, then gravity to and from the cell,
    // then the plain move notices to every reactor, then the Ex notices.
    EXPECT_EQ(journal, (Journal{"fixReact.fixPossible(1,1)", "gravity.to(1,1)", "gravity.from(1,1)",
                                "moveReact.movePossible(1,1)", "moveReact2.movePossible(1,1)",
                                "moveReact.movePossibleEx(1,1)", "moveReact2.movePossibleEx(1,1)"}));
}

TEST_F(ApiLockTest, MovePossibilityReactorsStopWhenTheCellIsLockedAgain)
{
    // The reactor locks the cell again from inside the notice that it became free.
    MechOf<KitMovePossibilityReactor>(round, 101).onReact = [this](BoardCell& lockedCell) {
        api.AddTileMovingLockToCell(lockedCell);
    };
    api.AddTileMovingLockToCell(cell);
    api.RemoveTileMovingLockFromCell(cell);
    EXPECT_EQ(cell.tileMovingLockCount, 1);
    // moveReact2 gets no plain notice, since the cell was no longer free when its turn came. The
    // Ex notices do not depend on that and reach both reactors.
    EXPECT_EQ(journal, (Journal{"gravity.to(1,1)", "gravity.from(1,1)", "moveReact.movePossible(1,1)",
                                "moveReact.movePossibleEx(1,1)", "moveReact2.movePossibleEx(1,1)"}));
}

TEST_F(ApiLockTest, TemporaryCellLockRemovesItselfAfterItsDelay)
{
    // A delay of 0 removes the lock within the call itself: the counters are back at zero, and the
    // journal shows the usual notices, without any round update.
    api.AddTemporaryCellLock(cell, 0);
    EXPECT_EQ(cell.tileFixLockCount, 0);
    EXPECT_EQ(cell.tileMovingLockCount, 0);
    EXPECT_FALSE(journal.empty());

    api.AddTemporaryCellLock(cell, 30);
    // One short of the delay of 30, so the lock must still hold; the next update by 1 reaches it.
    round.Update(29);
    EXPECT_EQ(cell.tileFixLockCount, 1);
    round.Update(1);
    EXPECT_EQ(cell.tileFixLockCount, 0);
    EXPECT_EQ(cell.tileMovingLockCount, 0);
}

TEST_F(ApiLockTest, TileMovingLockWakesGravityOnlyWhenTheLastGoesLoudly)
{
    KitTile& tile = PlaceTile(api, cell, 1);
    api.AddTileMovingLock(tile);
    api.AddTileMovingLock(tile);
    journal.clear();
    // One of two locks goes, so the tile still cannot move and gravity has nothing to do.
    api.RemoveTileMovingLock(tile, false);
    EXPECT_TRUE(journal.empty());
    api.RemoveTileMovingLock(tile, false);
    EXPECT_EQ(journal, (Journal{"gravity.tileMoving(1)"}));
    journal.clear();
    api.AddTileMovingLock(tile);
    // The flag makes the removal silent: the counter drops to zero, but gravity is not woken for
    // this tile.
    api.RemoveTileMovingLock(tile, true);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tile.movingLockCount, 0);
}

TEST_F(ApiLockTest, RemovingALockThatIsNotThereIsAnEngineFault)
{
    KitTile& tile = PlaceTile(api, cell, 1);
    // Pairs the counter that the fault must name with the removal that breaks it. RemoveCellLock
    // is expected to name the fix counter, the first of its two to be taken down.
    const std::vector<std::pair<std::string, std::function<void()>>> removals = {
        {"tileFixLockCount", [&] { api.RemoveTileFixLockFromCell(cell); }},
        {"tileMovingLockCount", [&] { api.RemoveTileMovingLockFromCell(cell); }},
        {"tileFixLockCount", [&] { api.RemoveCellLock(cell); }},
        {"movingLockCount", [&] { api.RemoveTileMovingLock(tile, false); }},
        {"colorLockCount", [&] { api.RemoveTileColorLock(tile, false); }},
        {"matchingLockCount", [&] { api.RemoveMatchingAtCellLock(cell, true); }},
    };
    for (const auto& [counter, remove] : removals) {
        // Cleared for each removal, so that the check below proves that the failing call told
        // nobody.
        journal.clear();
        const std::string fault = FaultOf(remove);
        EXPECT_NE(fault.find("M3 Error! [api] " + counter), std::string::npos) << fault;
        EXPECT_NE(fault.find("can not go below zero"), std::string::npos) << fault;
        EXPECT_TRUE(journal.empty()) << counter;
    }
    // A refused removal must leave the counters as they were. A count of -1 would swallow the next
    // lock: adding one would bring it to 0, and the cell or tile would read as free.
    EXPECT_EQ(cell.tileFixLockCount, 0);
    EXPECT_EQ(cell.tileMovingLockCount, 0);
    EXPECT_EQ(cell.matchingLockCount, 0);
    EXPECT_EQ(tile.colorLockCount, 0);
    EXPECT_EQ(tile.movingLockCount, 0);

    // Balanced adds and removes are fine.
    api.AddTileColorLock(tile);
    api.AddMatchingAtCellLock(cell);
    api.RemoveTileColorLock(tile, true);
    api.RemoveMatchingAtCellLock(cell, false);
    EXPECT_EQ(tile.colorLockCount, 0);
    EXPECT_EQ(cell.matchingLockCount, 0);
}

// ---- Fix, unfix, kill ----

class ApiTileTest : public ::testing::Test {
protected:
    // Two fix reactors of the same kind stand in a row to show whether the second is still told
    // after the first has changed the tile.
    ApiTileTest()
        : world({
              MakeMechSpec<KitTileMovingListener>(100, "pager", &journal),
              MakeMechSpec<KitFixPossibilityReactor>(101, "fixReact", &journal, 0),
              MakeMechSpec<KitFixReactor>(102, "fixer", &journal),
              MakeMechSpec<KitFixReactor>(103, "fixer2", &journal),
              MakeMechSpec<KitKillListener>(104, "killer", &journal),
              MakeMechSpec<KitExchangeListener>(105, "exchanger", &journal),
              MakeMechSpec<KitPainter>(MechId::PAINTER, "painter", &journal),
          }),
          round(world.AddRound()), api(ApiOf(round)), boardListener(journal)
    {
        // Subscribed in the body, after the world has loaded the round, so the journal has no
        // board entries from loading.
        boardMechListening = api.BoardMech()->listeners.Subscribe(boardListener);
    }
    // Ends the subscription before any member is destroyed, while both the listener and the board
    // mech in the world still exist.
    ~ApiTileTest() override { boardMechListening.Reset(); }

    KitFixReactor& Fixer() { return MechOf<KitFixReactor>(round, 102); }

    Journal journal;
    KitWorld world;
    LevelRound& round;
    MechApi& api;
    KitBoardListener boardListener;
    Engine::EventSubscription boardMechListening;
};

TEST_F(ApiTileTest, CreateTileSetsTheColourFlagsAndTellsThePainter)
{
    // The two flags say that the tile is of a coloured type and that it has a colour. Here it is
    // of such a type but has none yet, so the painter's entry lacks hasColor.
    KitTile& tile = api.CreateTile<KitTile>(nullptr, api.RoundShared<KitTilePool>(8), true, false, 0);
    EXPECT_TRUE(tile.isColorType);
    EXPECT_FALSE(tile.hasColor);
    EXPECT_FALSE(tile.isOnBoard);
    EXPECT_EQ(journal, (Journal{"painter.created(1,colorType)"}));
}

TEST_F(ApiTileTest, CreateTileFromAPoolOfAnotherKindFaultsAndReturnsTheTile)
{
    OtherTilePool& pool = api.RoundShared<OtherTilePool>(2);
    // Taken before the attempt. The tile drawn from the pool has to go back when its type turns
    // out wrong, or each failed call would shrink the pool by one.
    const int pooled = pool.StoredItemCount();
    const std::string fault =
        FaultOf([&] { api.CreateTile<KitTile>(nullptr, pool, true, true, 1); });
    EXPECT_EQ(fault, "M3 Error! [api] tile pool gives tiles of another type!");
    // The fault comes before the tile is counted as existing and before the painter hears of it.
    EXPECT_EQ(api.ExistentTileCount(), 0);
    EXPECT_EQ(pool.StoredItemCount(), pooled);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ApiTileTest, FixTellsTheReactorsWhileTheLinkHolds)
{
    // Kills the tile from inside the first reactor's fix notice, while the API is still telling
    // the reactors.
    Fixer().onFixed = [this](Tile& tile, BoardCell&) { api.KillTile(tile, true); };
    KitTile& tile = NewTile(api, 1);
    api.AddTileOnBoard(tile);
    EXPECT_EQ(api.UnfixedTiles(), (std::vector<Tile*>{&tile}));
    journal.clear();
    api.FixTileInCell(tile, CellOf(round, 0, 0), false);
    // The first reactor killed the tile: the second hears of the unfix only.
    EXPECT_EQ(journal, (Journal{"pager.enter(1)", "fixer.fixed(1,(0,0))", "pager.leave(1)",
                                "fixReact.fixPossible(0,0)", "fixer.unfixed(1,(0,0))", "fixer2.unfixed(1,(0,0))",
                                "killer.kill(1,silent,onBoard)", "board.removed(1,silent)"}));
    // The unfix inside the nested kill must not leave the dead tile in this list, which holds raw
    // pointers.
    EXPECT_TRUE(api.UnfixedTiles().empty());
    EXPECT_EQ(CellOf(round, 0, 0).fixedTile, nullptr);
}

TEST_F(ApiTileTest, UnfixTellsTheFixPossibilityReactorsFirstAndStopsWhenTheCellIsRefilled)
{
    BoardCell& cell = CellOf(round, 2, 1);
    KitTile& tile = PlaceTile(api, cell, 1);
    journal.clear();
    api.UnfixTileFromCell(tile, false);
    EXPECT_EQ(tile.fixedCell, nullptr);
    EXPECT_EQ(cell.fixedTile, nullptr);
    // A tile that loses its cell stays on the board and is listed as unfixed until it is fixed
    // again or removed.
    EXPECT_EQ(api.UnfixedTiles(), (std::vector<Tile*>{&tile}));
    // The fix possibility reactor goes first and sees a cell that is already empty, so it may fill
    // it at once.
    EXPECT_EQ(journal, (Journal{"fixReact.fixPossible(2,1)", "fixer.unfixed(1,(2,1))", "fixer2.unfixed(1,(2,1))"}));

    api.FixTileInCell(tile, cell, true);
    // Fills the freed cell from inside the notice, so the cell is taken again before the unfix
    // reactors get their turn.
    MechOf<KitFixPossibilityReactor>(round, 101).onReact = [this](BoardCell& freed) {
        PlaceTile(api, freed, 2);
    };
    journal.clear();
    api.UnfixTileFromCell(tile, false);
    // There is no unfixed entry for tile 1, as the cell already belongs to tile 2. PlaceTile fixes
    // silently, so no fixed entry shows up either.
    EXPECT_EQ(journal, (Journal{"fixReact.fixPossible(2,1)", "painter.created(2,colorType,hasColor)",
                                "board.added(2)", "pager.enter(2)"}));
    journal.clear();
    // Tile 1 has no cell any more. A silent unfix of it must tell nobody and leave the new tile's
    // cell alone.
    api.UnfixTileFromCell(tile, true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ApiTileTest, KillNotifiesInOrderThenReleasesTheTile)
{
    KitTile& tile = PlaceTile(api, CellOf(round, 1, 3), 4);
    const int existent = api.ExistentTileCount();
    journal.clear();
    api.KillTile(tile, false);
    // The page leave comes first and the board removal last. The kill listener is told in between,
    // when the tile has left its cell but still counts as on the board.
    EXPECT_EQ(journal, (Journal{"pager.leave(1)", "fixReact.fixPossible(1,3)", "fixer.unfixed(1,(1,3))",
                                "fixer2.unfixed(1,(1,3))", "killer.kill(1,onBoard)", "board.removed(1)"}));
    // Back in the pool, the object can be handed out again, so a reference to a killed tile must
    // not be used as if it were the same tile.
    EXPECT_TRUE(tile.isInPool);
    EXPECT_EQ(api.ExistentTileCount(), existent - 1);
    EXPECT_TRUE(api.BoardTiles().empty());
    EXPECT_TRUE(api.UnfixedTiles().empty());
}

TEST_F(ApiTileTest, KillTakesTheTileOutOfTheUnfixedTilesWhereverItStands)
{
    // Added to the board without a cell, so it is the first entry in the list of unfixed tiles.
    KitTile& falling = NewTile(api, 1);
    api.AddTileOnBoard(falling);
    KitTile& killed = PlaceTile(api, CellOf(round, 1, 0), 2);
    KitTile& freed = PlaceTile(api, CellOf(round, 1, 1), 3);
    KitTile& fallingLast = NewTile(api, 4);
    // The unfix reactor frees a tile after the killed one is listed last.
    Fixer().onUnfixed = [&](Tile& tile, BoardCell*) {
        if (&tile == &killed)
            api.UnfixTileFromCell(freed, true);
    };
    api.KillTile(killed, true);
    // During the kill the list ran falling, killed, freed. The killed tile was no longer the last
    // entry, so dropping the last one would have lost the freed tile.
    EXPECT_EQ(api.UnfixedTiles(), (std::vector<Tile*>{&falling, &freed}));
    // Killed while falling, at the front and then at the back.
    api.AddTileOnBoard(fallingLast);
    api.KillTile(falling, true);
    // The list was falling, freed, fallingLast. Taking the front entry out keeps the order of the
    // others.
    EXPECT_EQ(api.UnfixedTiles(), (std::vector<Tile*>{&freed, &fallingLast}));
    api.KillTile(fallingLast, true);
    EXPECT_EQ(api.UnfixedTiles(), (std::vector<Tile*>{&freed}));
}

TEST_F(ApiTileTest, SmartRemoveTellsNoReactorAndKeepsTheTile)
{
    KitTile& tile = PlaceTile(api, CellOf(round, 1, 3), 4);
    journal.clear();
    api.SmartRemoveTileFromBoard(tile);
    // The page and the board hear of the removal, but the fix reactors and the kill listener do
    // not, although the tile was fixed in a cell.
    EXPECT_EQ(journal, (Journal{"pager.leave(1)", "board.removed(1,silent)"}));
    EXPECT_FALSE(tile.isOnBoard);
    EXPECT_FALSE(tile.isInPool);
    EXPECT_EQ(CellOf(round, 1, 3).fixedTile, nullptr);
    // The removal did not return the tile to its pool, so that is left to whoever asked for it.
    tile.Release();
}

TEST_F(ApiTileTest, ExchangeRefusesTilesInTheWrongPlaceAndChangesNothing)
{
    KitTile& onBoard = PlaceTile(api, CellOf(round, 0, 0), 1);
    KitTile& offBoard = NewTile(api, 2);
    journal.clear();
    // The replacement is created inside the call, which explains the single painter entry left in
    // the journal at the end.
    EXPECT_EQ(FaultOf([&] { api.ExchangeOnBoardTile(offBoard, NewTile(api, 3)); }),
              "M3 Error! [api] srcTile for exchange must be on board!");
    // The same tile on both sides passes the check on the source and fails the one on the
    // destination.
    EXPECT_EQ(FaultOf([&] { api.ExchangeOnBoardTile(onBoard, onBoard); }),
              "M3 Error! [api] destTile for exchange must not be on board!");
    // Both checks come before the first change, so the tile is still on the board and linked to
    // its cell.
    EXPECT_EQ(api.BoardTiles(), (std::vector<Tile*>{&onBoard}));
    EXPECT_EQ(CellOf(round, 0, 0).fixedTile, &onBoard);
    EXPECT_EQ(journal, (Journal{"painter.created(3,colorType,hasColor)"}));
}

TEST_F(ApiTileTest, ExchangePutsTheNewTileInTheCellWithoutFixNotices)
{
    BoardCell& cell = CellOf(round, 2, 2);
    KitTile& src = PlaceTile(api, cell, 1);
    KitTile& dest = NewTile(api, 2);
    journal.clear();
    api.ExchangeOnBoardTile(src, dest);
    // The old tile is gone from the page and the board before the new one is added, and the
    // exchange listeners hear last. The fix reactors get nothing, since the cell stays filled from
    // their point of view.
    EXPECT_EQ(journal, (Journal{"pager.leave(1)", "board.removed(1,silent)", "board.added(2)", "pager.enter(2)",
                                "exchanger.exchanged(1,2)"}));
    EXPECT_EQ(cell.fixedTile, &dest);
    EXPECT_EQ(dest.fixedCell, &cell);
    // The new tile also takes over the position, which matches its cell (2,2).
    EXPECT_EQ(dest.Pos(), Norvellan::Match3Core::GridPoint(2.0f, 2.0f));
    EXPECT_FALSE(src.isOnBoard);
    EXPECT_FALSE(src.isInPool);
    EXPECT_TRUE(api.UnfixedTiles().empty());
    // An exchange leaves the old tile off the board but outside the pool, so the caller has to
    // release it.
    src.Release();
}

TEST_F(ApiTileTest, ExchangeOfAnUnfixedTileTransfersItsPositionAndPageMembership)
{
    KitTile& src = NewTile(api, 1);
    // Halfway between rows 1 and 2 in column 0: the tile is in no cell, so its position has to be
    // copied rather than taken from a cell.
    src.Move(Norvellan::Match3Core::GridPoint(1.5f, 0.0f));
    api.AddTileOnBoard(src);
    KitTile& dest = NewTile(api, 2);
    journal.clear();
    api.ExchangeOnBoardTile(src, dest);
    EXPECT_EQ(dest.Pos(), Norvellan::Match3Core::GridPoint(1.5f, 0.0f));
    EXPECT_EQ(api.UnfixedTiles(), (std::vector<Tile*>{&dest}));
    // No page entries here: the old tile was added without a moving start or a fix, so it had not
    // been announced and has nothing to leave.
    EXPECT_EQ(journal, (Journal{"board.removed(1,silent)", "board.added(2)", "exchanger.exchanged(1,2)"}));
    // The new tile's page position is unsettled, as the old one's was: fixing
    // it on the page is its entry.
    journal.clear();
    api.FixTileInCell(dest, CellOf(round, 2, 0), true);
    EXPECT_EQ(journal, (Journal{"pager.enter(2)"}));
    src.Release();
}

TEST_F(ApiTileTest, HiddenTilesLeaveTheBoardAndComeBackWithoutAnEntryNotice)
{
    BoardCell& cell = CellOf(round, 3, 3);
    KitTile& tile = PlaceTile(api, cell, 0);
    journal.clear();
    api.HideTile(tile);
    EXPECT_FALSE(tile.isOnBoard);
    // The tile remembers its cell while hidden, although it is off the board.
    EXPECT_EQ(tile.fixedCell, &cell);
    EXPECT_TRUE(api.CellsHidingTiles().Contains(&cell));
    // Listed because the tile was placed with colour 0; a hidden tile that has a colour does not
    // appear here.
    EXPECT_EQ(api.HiddenUncoloredTiles(), (std::vector<Tile*>{&tile}));
    // Hiding is not a page leave. This is why revealing the tile below must not announce an entry
    // either.
    EXPECT_EQ(journal, (Journal{"board.removed(1,silent)"}));

    journal.clear();
    // With the last flag false the fix reactors are told that the tile is in the cell again.
    api.RevealTile(tile, cell, true, false);
    EXPECT_TRUE(tile.isOnBoard);
    EXPECT_EQ(cell.fixedTile, &tile);
    EXPECT_FALSE(api.CellsHidingTiles().Contains(&cell));
    EXPECT_TRUE(api.HiddenUncoloredTiles().empty());
    EXPECT_EQ(journal, (Journal{"board.added(1)", "fixer.fixed(1,(3,3))", "fixer2.fixed(1,(3,3))"}));
}

TEST(MechApiTiles, TilesHiddenWhileLoadingAreUnfixedAtStart)
{
    Journal journal;
    KitWorld world({
        MakeMechSpec<KitFixReactor>(100, "fixer", &journal),
        {101, "box",
         [&journal] {
             return std::make_unique<KitLoader>(&journal, [](KitLoader& box) {
                 // Runs while the round is still loading, before the API has started, so the cell
                 // link made here has to be settled later.
                 MechApi& api = box.Api();
                 KitTile& tile = NewTile(api, 3, &box);
                 api.LoadTileInCell(tile, GridCell(1, 2));
                 api.HideTile(tile);
             });
         }},
    });
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    BoardCell& cell = CellOf(round, 1, 2);
    // The tile was hidden while linked to this cell. The start takes the link away, so the cell
    // does not hold a tile that is not on the board.
    EXPECT_EQ(cell.fixedTile, nullptr);
    EXPECT_TRUE(api.CellsHidingTiles().Contains(&cell));
    // The hidden tile has lost its cell but is not on the board, and this list is for tiles on the
    // board.
    EXPECT_TRUE(api.UnfixedTiles().empty());
    EXPECT_TRUE(api.HiddenUncoloredTiles().empty());
    // The load itself tells nothing; the unfix at the start is the one notice.
    EXPECT_EQ(journal, (Journal{"fixer.unfixed(1,(1,2))"}));
}

// ---- Cell changes ----

class ApiCellChangeTest : public ::testing::Test {
protected:
    // The pipe and gravity take part in routing, the fix reactor hears of freed slots, and the
    // updater stands for the other mechs that follow cell changes.
    ApiCellChangeTest()
        : world({
              MakeMechSpec<KitPipe>(MechId::PIPE, "pipe", &journal),
              MakeMechSpec<KitGravity>(MechId::GRAVITY, "gravity", &journal),
              MakeMechSpec<KitFixPossibilityReactor>(100, "fixReact", &journal, 0),
              MakeMechSpec<KitCellUpdater>(101, "updater", &journal),
          }),
          round(world.AddRound()), api(ApiOf(round))
    {
    }

    Journal journal;
    KitWorld world;
    LevelRound& round;
    MechApi& api;
};

TEST_F(ApiCellChangeTest, AFreedTileSlotSpreadsToRoutesFixingAndTheNeighbours)
{
    api.OnCellTileSlotUnoccupied(CellOf(round, 0, 0));
    // The neighbours are visited left, right, up, down. For (0,0) left and up lie off the board
    // and are passed to gravity as null, so an update there must accept a null cell.
    EXPECT_EQ(journal, (Journal{"pipe.route(0,0)", "gravity.resolve(0,0)", "gravity.from(0,0)", "gravity.to(0,0)",
                                "fixReact.fixPossible(0,0)", "gravity.updatenull", "gravity.update(0,1)",
                                "gravity.updatenull", "gravity.update(1,0)"}));
}

TEST_F(ApiCellChangeTest, RoutesOfSeveralCellsResolveBeforeAnyMoveIsTried)
{
    const std::vector<BoardCell*> cells = {&CellOf(round, 0, 0), &CellOf(round, 0, 1)};
    api.OnGravityRouteAffected(cells);
    // Routes are settled for both cells before any move is tried. A move tried after (0,0) alone
    // could follow a route that (0,1) is about to change.
    EXPECT_EQ(journal, (Journal{"pipe.route(0,0)", "gravity.resolve(0,0)", "pipe.route(0,1)", "gravity.resolve(0,1)",
                                "gravity.from(0,0)", "gravity.from(0,1)", "gravity.to(0,0)", "gravity.to(0,1)"}));
    journal.clear();
    api.OnCellTileSlotsUnoccupied(std::vector<BoardCell*>{&CellOf(round, 3, 3)});
    // The opposite corner shows the same order of neighbours: right and down are the null ones
    // this time.
    EXPECT_EQ(journal, (Journal{"pipe.route(3,3)", "gravity.resolve(3,3)", "gravity.from(3,3)", "gravity.to(3,3)",
                                "fixReact.fixPossible(3,3)", "gravity.update(3,2)", "gravity.updatenull",
                                "gravity.update(2,3)", "gravity.updatenull"}));
}

TEST_F(ApiCellChangeTest, UpdatingCellsUpdatesEveryMechThenGravityAgain)
{
    const std::vector<BoardCell*> cells = {&CellOf(round, 1, 1), &CellOf(round, 2, 2)};
    api.UpdateAllMechsForCells(cells, false);
    // In the first pass each cell goes through the mechs that take updates, in registry order.
    // Gravity then runs over all cells once more, because a later mech or cell may have changed
    // what its first answer relied on.
    EXPECT_EQ(journal, (Journal{"gravity.update(1,1)", "updater.update(1,1)", "gravity.update(2,2)",
                                "updater.update(2,2)", "gravity.update(1,1)", "gravity.update(2,2)"}));
    journal.clear();
    api.UpdateAllMechsForCells(cells, true);
    // The flag skips the pass over the mechs and leaves the single gravity pass.
    EXPECT_EQ(journal, (Journal{"gravity.update(1,1)", "gravity.update(2,2)"}));
    journal.clear();
    api.OnCellTileSlotOccupied(CellOf(round, 0, 0));
    // An occupied slot updates its surroundings too, including the diagonal (1,1). Around the
    // corner (0,0) this gives four cells, and positions off the board are left out rather than
    // passed as null.
    EXPECT_EQ(journal, (Journal{"gravity.update(0,0)", "updater.update(0,0)", "gravity.update(0,1)",
                                "updater.update(0,1)", "gravity.update(1,0)", "updater.update(1,0)",
                                "gravity.update(1,1)", "updater.update(1,1)", "gravity.update(0,0)",
                                "gravity.update(0,1)", "gravity.update(1,0)", "gravity.update(1,1)"}));
}

// ---- Queries ----

TEST(MechApiTiles, FixingAndSpawningNeedAFreeEnabledUnoccupiedCellThatEveryMechAllows)
{
    Journal journal;
    // (3,3) is disabled.
    KitWorld world({MakeMechSpec<KitSlotOccupier>(100, "occupier", &journal), MakeMechSpec<KitFixAffect>(101, "affect", &journal)}, 4,
                   4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    auto& occupier = MechOf<KitSlotOccupier>(round, 100);
    auto& affect = MechOf<KitFixAffect>(round, 101);
    BoardCell& free = CellOf(round, 0, 0);
    BoardCell& occupied = CellOf(round, 0, 1);
    BoardCell& withTile = CellOf(round, 0, 2);
    BoardCell& locked = CellOf(round, 1, 0);
    BoardCell& disabled = CellOf(round, 3, 3);
    occupier.occupied = &occupied;
    PlaceTile(api, withTile, 1);
    // Takes a fix lock alone, without the moving lock that a cell lock would add.
    api.AddTileFixLockToCell(locked);

    struct Case {
        BoardCell* cell;
        bool ignoreTempLocks;
        bool ignoreCurrentFixedTile;
        bool expected;
    };
    // Each ignore flag lifts one obstacle: the first a lock, the second the tile already in the
    // cell. An occupied or disabled cell refuses even with both set.
    const std::vector<Case> cases = {
        {&free, false, false, true},     {&occupied, true, true, false}, {&disabled, true, true, false},
        {&withTile, false, false, false}, {&withTile, false, true, true}, {&locked, false, false, false},
        {&locked, true, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(api.AllowsFixTilesInCell(*c.cell, c.ignoreTempLocks, c.ignoreCurrentFixedTile), c.expected)
            << c.cell->ToString() << " " << c.ignoreTempLocks << c.ignoreCurrentFixedTile;

    // A cell that holds a tile is fine here, since that tile would be replaced. A null cell gives
    // false instead of a fault.
    EXPECT_TRUE(api.IsTileSpawnOrReplaceAllowedAtCell(&withTile));
    EXPECT_FALSE(api.IsTileSpawnOrReplaceAllowedAtCell(nullptr));
    EXPECT_FALSE(api.IsTileSpawnOrReplaceAllowedAtCell(&disabled));
    EXPECT_FALSE(api.IsTileSpawnOrReplaceAllowedAtCell(&occupied));
    EXPECT_TRUE(api.TestActivityAllowedAtCell(free));

    ICellTileSlotOccupyMech* occupyMech = nullptr;
    EXPECT_TRUE(api.TestCellTileSlotOccupied(occupied, occupyMech));
    EXPECT_EQ(occupyMech, &occupier);
    EXPECT_FALSE(api.TestCellTileSlotOccupied(free, occupyMech));
    // The out parameter still pointed to the occupier from the call before, so this proves that it
    // is reset when nothing occupies the slot.
    EXPECT_EQ(occupyMech, nullptr);

    // One refusing mech is enough to close a cell that is free in every other respect.
    affect.allows = false;
    EXPECT_FALSE(api.AllowsFixTilesInCell(free, false, false));
    EXPECT_FALSE(api.IsTileSpawnOrReplaceAllowedAtCell(&free));
    EXPECT_FALSE(api.TestActivityAllowedAtCell(free));
}

TEST(MechApiTiles, AMechThatRefusesNoCellIsNotAskedAndABreachOfThatMarkIsAFault)
{
    Journal journal;
    KitWorld world({MakeMechSpec<KitFixAffect>(100, "affect", &journal)}, 3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    auto& affect = MechOf<KitFixAffect>(round, 100);
    BoardCell& cell = CellOf(round, 1, 1);

    // The expected answer of the query, and whether the mech itself has to be consulted to get it.
    struct Case {
        bool mayRefuse;
        bool allows;
        bool expected;
        bool asked;
    };
    // Development builds ask an idle mech too, to prove its mark.
    const bool idleAsked = Norvellan::Match3Core::CROSS_CHECKS;
    // The pair that is missing, a mech marked as idle that refuses anyway, breaks the rule and is
    // tested on its own below.
    const std::vector<Case> cases = {
        {true, true, true, true},
        {true, false, false, true},
        {false, true, true, idleAsked},
    };
    for (const Case& c : cases) {
        affect.SetMayRefuse(c.mayRefuse);
        affect.allows = c.allows;
        journal.clear();
        EXPECT_EQ(api.FixTilesInCellAffectMechsAllow(cell), c.expected) << c.mayRefuse << c.allows;
        // The mech writes to the journal when it is asked, so an empty journal means that its mark
        // alone decided.
        EXPECT_EQ(!journal.empty(), c.asked) << c.mayRefuse << c.allows;
    }

    // An idle mark on a mech that refuses: the development build faults.
    affect.SetMayRefuse(false);
    affect.allows = false;
    // Without cross checks the mark is believed and the refusal is lost: the answer is true. A
    // mech therefore has to raise its mark before it starts refusing cells.
    if (idleAsked)
        EXPECT_THROW(api.FixTilesInCellAffectMechsAllow(cell), M3Exception);
    else
        EXPECT_TRUE(api.FixTilesInCellAffectMechsAllow(cell));
}

TEST(MechApiTiles, MostCommonColourCountsUnlockedColouredTilesLowestIdOnATie)
{
    // The numbers in colorLocked are indices into colors, not colour ids.
    struct Case {
        std::vector<int> colors;
        std::vector<std::size_t> colorLocked;
        int expected;
    };
    // In the third row the locks fall on indices 2 and 3, two tiles of colour 2. One of that
    // colour is left against two of colour 3, so 3 wins. The answer 0 means that no tile counted.
    const std::vector<Case> cases = {
        {{1, 5, 1, 5, 1, 5}, {}, 1},        // three red, three blue
        {{5, 5, 5, 1, 1}, {}, 5},
        {{3, 3, 2, 2, 2}, {2, 3}, 3},       // two of the oranges do not count
        {{4, 4}, {0, 1}, 0},                // only colour-locked tiles
        {{0, 0, 0}, {}, 0},                 // no tile has a colour
        {{}, {}, 0},
        {{6, 2, 6, 2}, {}, 2},
    };
    KitWorld world({}, 3, 3);
    for (const Case& c : cases) {
        LevelRound& round = world.AddRound();
        MechApi& api = ApiOf(round);
        std::vector<KitTile*> tiles;
        // Fills the 3 by 3 board row by row, so tile 4 goes to (1,1); a case can hold nine colours
        // at most.
        for (std::size_t i = 0; i < c.colors.size(); ++i)
            tiles.push_back(&PlaceTile(api, CellOf(round, static_cast<int>(i / 3), static_cast<int>(i % 3)), c.colors[i]));
        for (std::size_t index : c.colorLocked)
            api.AddTileColorLock(*tiles[index]);
        EXPECT_EQ(api.GetMostCommonTileColorIdOnBoard(), c.expected) << c.colors.size();
        round.Clear();
    }
}

// A goal provider reduced to the one answer the test needs, the cell where a strong hit would
// complete the goal. The other overrides return fixed values or do nothing.
class KitGoalProvider final : public KitMech, public IGoalProvideMech {
public:
    using KitMech::KitMech;
    int GoalPriority() const override { return 1; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>&, const GridRect&, const GridRect&) override
    {
        return true;
    }
    std::optional<Norvellan::Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int) override { return {}; }
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker&, Goal&) override {}
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override
    {
        Note("target(" + std::to_string(goalSubId) + ")");
        return target;
    }
    // Null means that the provider knows no such cell, which must make the query fail.
    BoardCell* target = nullptr;
};

TEST(MechApiTiles, LastMechInCellNeedsTheLastGoalAndItsProvidersCell)
{
    Journal journal;
    KitWorld world({MakeMechSpec<KitGoals>(MechId::GOAL, "goal", &journal), MakeMechSpec<KitGoalProvider>(109, "coin", &journal)});
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    auto& goals = MechOf<KitGoals>(round, MechId::GOAL);
    auto& provider = MechOf<KitGoalProvider>(round, 109);
    GridCell pos(3, 3);

    // The position is an output. It is set to (0,0) on failure, so a caller that needs its old
    // value has to keep a copy.
    EXPECT_FALSE(api.TestCanDestroyLastMechInCell(pos));
    EXPECT_EQ(pos, GridCell(0, 0));

    Goal goal(nullptr, 0, provider, 7, 1, GoalMode::Count);
    goals.lastGoal = &goal;
    // Set to another value again, so that the reset in the second failure shows.
    pos = GridCell(3, 3);
    EXPECT_FALSE(api.TestCanDestroyLastMechInCell(pos));
    EXPECT_EQ(pos, GridCell(0, 0));
    provider.target = &CellOf(round, 2, 1);
    EXPECT_TRUE(api.TestCanDestroyLastMechInCell(pos));
    EXPECT_EQ(pos, GridCell(2, 1));
    // Two entries for three queries: without a last goal no provider is asked. The 7 is the sub id
    // given to the goal above.
    EXPECT_EQ(journal, (Journal{"coin.target(7)", "coin.target(7)"}));
}

// ---- Debug spawns ----

TEST(MechApiTiles, DebugSpawnsReplaceTheCellsTileUnderACellLock)
{
    Journal journal;
    KitWorld world({
        MakeMechSpec<KitFixReactor>(100, "fixer", &journal),
        MakeMechSpec<KitKillListener>(101, "killer", &journal),
        MakeMechSpec<KitSimpleTiles>(MechId::SIMPLE_TILE, "simpleTile", &journal),
        MakeMechSpec<KitLine>(MechId::LINE, "line", &journal),
        MakeMechSpec<KitBoostTiles>(MechId::BOMB, "bomb", &journal),
    });
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    BoardCell& cell = CellOf(round, 1, 1);
    // Records the lock counts at the moment of the fix, the one time the temporary cell lock can
    // be seen from outside.
    MechOf<KitFixReactor>(round, 100).onFixed = [&journal](Tile&, BoardCell& fixedCell) {
        journal.push_back("locks=" + std::to_string(fixedCell.tileFixLockCount) + "/"
                          + std::to_string(fixedCell.tileMovingLockCount));
    };
    PlaceTile(api, cell, 1);

    EXPECT_TRUE(api.TrySpawnSimpleTileForDebug(GridCell(1, 1), 3));
    // The old tile is gone before the new one is created, and the cell stays locked until the fix
    // has been told, so a reactor cannot start a move or a fix there in the meantime.
    EXPECT_EQ(journal, (Journal{"fixer.unfixed(1,(1,1))", "killer.kill(1,silent,onBoard)", "simpleTile.create(3)",
                                "fixer.fixed(2,(1,1))", "locks=1/1"}));
    ASSERT_NE(cell.fixedTile, nullptr);
    EXPECT_EQ(cell.fixedTile->ColorId(), 3);
    EXPECT_TRUE(cell.fixedTile->hasColor);
    // The lock must be taken back at the end, or the cell would stay closed to tiles.
    EXPECT_EQ(cell.tileFixLockCount, 0);
    EXPECT_EQ(cell.tileMovingLockCount, 0);

    journal.clear();
    EXPECT_TRUE(api.TrySpawnBoostTileForDebug(GridCell(0, 0), MechId::LINE, Norvellan::Match3Core::GridOrient::VER));
    EXPECT_TRUE(api.TrySpawnBoostTileForDebug(GridCell(0, 1), MechId::BOMB, Norvellan::Match3Core::GridOrient::NONE));
    EXPECT_EQ(journal, (Journal{"line.create(ver)", "fixer.fixed(3,(0,0))", "locks=1/1", "bomb.create",
                                "fixer.fixed(4,(0,1))", "locks=1/1"}));

    journal.clear();
    const Tile* before = cell.fixedTile;
    // The refused spawns are a row past the board, a mech that this world lacks, and a negative
    // row. The second aims at the filled cell (1,1), which must keep its tile: the checks come
    // before the kill.
    EXPECT_FALSE(api.TrySpawnSimpleTileForDebug(GridCell(9, 0), 1));
    EXPECT_FALSE(api.TrySpawnBoostTileForDebug(GridCell(1, 1), MechId::JET, Norvellan::Match3Core::GridOrient::NONE));
    EXPECT_FALSE(api.TrySpawnBoostTileForDebug(GridCell(-1, 1), MechId::BOMB, Norvellan::Match3Core::GridOrient::NONE));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(cell.fixedTile, before);
    EXPECT_EQ(cell.tileFixLockCount, 0);
}

// ---- Snapshot ----

TEST(MechApiTiles, SnapshotKeepsTheUnfixedTilesAndTheCellSets)
{
    Journal journal;
    KitWorld world({MakeMechSpec<KitCellsHider>(MechId::JAM, "jam", &journal, std::vector<GridCell>{GridCell(0, 1)})});
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    auto& board = *api.BoardMech();
    // One tile between cells and one hidden in a box, the two kinds that the board's cells alone
    // do not account for.
    KitTile& falling = NewTile(api, 2);
    falling.Move(Norvellan::Match3Core::GridPoint(0.5f, 2.0f));
    api.AddTileOnBoard(falling);
    KitTile& boxed = PlaceTile(api, CellOf(round, 2, 2), 0);
    api.HideTile(boxed);

    const auto apiState = api.CreateState();
    const auto boardState = board.CreateState();
    api.SaveState(*apiState);
    board.SaveState(*boardState);
    const auto& state = dynamic_cast<const MechApiState&>(*apiState);
    // The snapshot refers to the saved states of tiles rather than to the tiles, which may be dead
    // or reissued by the time of a load.
    EXPECT_EQ(state.unfixedTiles, (std::vector<Norvellan::Match3Core::BaseTileState*>{falling.tempState}));
    api.CleanupAfterSaveState();
    EXPECT_EQ(state.cellsHidingTiles, (std::vector<BoardCell*>{&CellOf(round, 2, 2)}));
    EXPECT_EQ(state.hiddenCells, (std::vector<BoardCell*>{&CellOf(round, 0, 1)}));
    // 16 cells minus the jammed one. The cell that hides a tile at (2,2) still counts as unhidden;
    // hiding a tile and hiding a cell are separate matters.
    EXPECT_EQ(state.unhiddenCells.size(), 15u);
    EXPECT_EQ(state.activePageBoardCells.size(), 16u);
    EXPECT_EQ(state.activePageEnabledBoardCells.size(), 16u);

    // Copied now, because the tile is killed below and its object then belongs to the pool.
    const int fallingId = falling.Id();
    MechOf<KitCellsHider>(round, MechId::JAM).Unhide(CellOf(round, 0, 1));
    api.KillTile(falling, true);
    EXPECT_TRUE(api.UnfixedTiles().empty());

    // The API's state is loaded before the board's, so its unfixed tiles are compared after the
    // cleanup call, when the board has its tiles back.
    api.LoadState(*apiState);
    board.LoadState(*boardState);
    api.CleanupAfterLoadState(*apiState);
    ASSERT_EQ(api.UnfixedTiles().size(), 1u);
    EXPECT_EQ(api.UnfixedTiles()[0]->Id(), fallingId);
    // Both lists must hold the same object. A second copy of the tile in one of them would drift
    // apart from the first.
    EXPECT_EQ(api.UnfixedTiles()[0], api.BoardTiles()[0]);
    // The jam itself is not loaded here, so the hidden cell comes back from the API's own saved
    // sets.
    EXPECT_TRUE(api.HiddenCells().Contains(&CellOf(round, 0, 1)));
    EXPECT_TRUE(api.IsCellHidden(CellOf(round, 0, 1)));
    EXPECT_EQ(api.UnhiddenCells().Count(), 15);
    EXPECT_TRUE(api.CellsHidingTiles().Contains(&CellOf(round, 2, 2)));
}

} // namespace

} // namespace MechApiTilesTests

/*
 * Checks how a tile owner's balance helper counts that owner's tiles on the active page against a
 * required total. The fixture builds a round with a progression mech that switches pages and two
 * owners, each with its own balance. Tests place, kill or move tiles, or switch pages, and then
 * read the count. Two tests call the helper directly, to reach a count below zero and to set
 * chosen states.
 */
#include "MechApiKit.h"

#include <gtest/gtest.h>

namespace ActivePageTileCountBalanceHelperTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::Api;
using Norvellan::Match3Core::GridPoint;
using Norvellan::Match3Core::M3CountRelationState;
using Norvellan::Match3Core::M3Exception;

// Two pages of 2 rows on a 4 x 2 board; the coin mech owns tiles placed while
// it loads, a second owner ("cookie") owns others.
class PageBalanceTest : public ::testing::Test {
protected:
    PageBalanceTest()
        : world(
              {
                  MakeMechSpec<KitProgression>(MechId::PROGRESSION, "progression", &journal,
                                       std::vector<GridRect>{GridRect(0, 0, 2, 2), GridRect(2, 0, 2, 2)}),
                  {MechId::COIN, "coin",
                   [this] {
                       // The 3 is the total the coin balance has to reach. Of the three tiles
                       // placed below, (0,0) and (1,1) lie on the first page and (3,0) on the
                       // second, so a round starts at 2 of 3.
                       auto owner = std::make_unique<KitTileOwner>(&journal, 3);
                       owner->onLoad = [](KitTileOwner& coin) {
                           MechApi& api = coin.Api();
                           coin.Place(*api.GetBoardCell(GridCell(0, 0)));
                           coin.Place(*api.GetBoardCell(GridCell(1, 1)));
                           coin.Place(*api.GetBoardCell(GridCell(3, 0)));
                       };
                       return owner;
                   }},
                  MakeMechSpec<KitTileOwner>(MechId::COOKIE, "cookie", &journal, 0),
              },
              4, 2),
          round(world.AddRound()), api(ApiOf(round))
    {
    }

    KitTileOwner& Coin() { return MechOf<KitTileOwner>(round, MechId::COIN); }
    KitTileOwner& Cookie() { return MechOf<KitTileOwner>(round, MechId::COOKIE); }
    KitProgression& Progression() { return MechOf<KitProgression>(round, MechId::PROGRESSION); }

    // Members are built in this order and destroyed in reverse. The journal comes before the world
    // because the mechs are given its address, and round and api refer into what the world made.
    Journal journal;
    KitWorld world;
    LevelRound& round;
    MechApi& api;
};

TEST_F(PageBalanceTest, TilesPlacedWhileLoadingAreCountedByPostLoadNotByNotices)
{
    EXPECT_EQ(Coin().balance.CurrentCount(), 2);
    EXPECT_EQ(Coin().balance.TotalCount(), 3);
    EXPECT_FALSE(Coin().balance.IsComplete());
}

TEST_F(PageBalanceTest, EntryAndLeaveNoticesCountOnlyTheOwnersTiles)
{
    KitTile& coinTile = Coin().Place(*api.GetBoardCell(GridCell(1, 0)));
    Cookie().Place(*api.GetBoardCell(GridCell(0, 1)));
    // The coin tile at (1,0) completes 3 of 3. The cookie tile is on the same page but moves only
    // its own owner's count.
    EXPECT_EQ(Coin().balance.CurrentCount(), 3);
    EXPECT_TRUE(Coin().balance.IsComplete());
    EXPECT_EQ(Cookie().balance.CurrentCount(), 1);

    api.KillTile(coinTile, true);
    EXPECT_EQ(Coin().balance.CurrentCount(), 2);
    EXPECT_EQ(Cookie().balance.CurrentCount(), 1);
}

TEST_F(PageBalanceTest, APageChangeRecountsFixedAndMovingTiles)
{
    KitTile& moving = Coin().Place(*api.GetBoardCell(GridCell(1, 0)));
    // Once unfixed, the tile belongs to no cell, so a recount has to place it by its position: row
    // 2.4 rounds to row 2, on the second page.
    api.UnfixTileFromCell(moving, true);
    moving.Move(GridPoint(2.4f, 0.0f));
    Progression().SwitchTo(1);
    // (3,0) is fixed on the new page; the moving tile is nearest to (2,0).
    EXPECT_EQ(Coin().balance.CurrentCount(), 2);
    Progression().SwitchTo(0);
    // Back on the first page only (0,0) and (1,1) count, as the moving tile stays behind on the
    // other one.
    EXPECT_EQ(Coin().balance.CurrentCount(), 2);
}

// A generator makes its drop list's tiles at load and keeps them off the
// board until they drop; the owner already lists them.
TEST_F(PageBalanceTest, ARecountLeavesOutTilesNotYetOnTheBoard)
{
    // Listed with its owner but never put on the board, so a recount that trusted the list alone
    // would include it.
    KitTile& waiting = NewTile(api, 0, &Coin());
    Coin().tiles.push_back(&waiting);
    ASSERT_FALSE(waiting.isOnBoard);
    // Switching away and back forces a recount of the first page. Counting the waiting tile there
    // would give 3 and wrongly complete the balance.
    Progression().SwitchTo(1);
    Progression().SwitchTo(0);
    // (0,0) and (1,1); the waiting tile's unset position is (0,0) too.
    EXPECT_EQ(Coin().balance.CurrentCount(), 2);
    EXPECT_FALSE(Coin().balance.IsComplete());
}

TEST_F(PageBalanceTest, ALeaveNoticeBelowZeroIsAnEngineFaultNamingTheOwner)
{
    KitTile& tile = NewTile(api, 0, &Coin());
    // The tile was never placed, so these notices are sent by hand. Two of them take the starting
    // count from 2 to 0, which is still allowed; the third must throw.
    Coin().balance.OnTileLeftActivePage(tile);
    Coin().balance.OnTileLeftActivePage(tile);
    EXPECT_EQ(Coin().balance.CurrentCount(), 0);
    try {
        Coin().balance.OnTileLeftActivePage(tile);
        ADD_FAILURE() << "no fault";
    } catch (const M3Exception& error) {
        // The Russian text says that the count of coin tiles on the board is broken.
        EXPECT_STREQ(error.what(), "M3 Error! [m:coin] Нарушен учет тайлов coin на доске!");
    }
    // Another owner's tile is no concern of this helper.
    KitTile& cookieTile = NewTile(api, 0, &Cookie());
    // The coin count is 0 here, so a notice for a coin tile would throw. This one has to return
    // without an exception.
    Coin().balance.OnTileLeftActivePage(cookieTile);
}

TEST_F(PageBalanceTest, CompletenessWithAnAddition)
{
    ActivePageTileCountBalanceHelper& balance = Coin().balance;
    struct Case {
        int total;
        int current;
        int addition;
        bool complete;
        bool completeWithAddition;
    };
    // A total of 0 is complete from the start. With 1 of 3, an addition of 1 is still short, while
    // 2 reaches the total exactly.
    const std::vector<Case> cases = {
        {0, 0, 0, true, true}, {0, 0, 5, true, true},  {3, 1, 0, false, false},
        {3, 1, 1, false, false}, {3, 1, 2, false, true}, {3, 3, 0, true, true},
    };
    for (const Case& c : cases) {
        // The state takes the current count first and the total second, the reverse of the order
        // in Case.
        balance.LoadState(M3CountRelationState{c.current, c.total});
        EXPECT_EQ(balance.IsComplete(), c.complete) << c.total << "/" << c.current;
        EXPECT_EQ(balance.IsCompleteWithAddition(c.addition), c.completeWithAddition)
            << c.total << "/" << c.current << "+" << c.addition;
        EXPECT_EQ(balance.IsCompleteWithAddition(0), balance.IsComplete());
    }
    M3CountRelationState saved;
    // Two different numbers, so that swapping them on load or save would show.
    balance.LoadState(M3CountRelationState{2, 7});
    balance.SaveState(saved);
    EXPECT_EQ(saved.currentCount, 2);
    EXPECT_EQ(saved.totalCount, 7);
}

} // namespace

} // namespace ActivePageTileCountBalanceHelperTests

/*
 * Checks coins from loading to harvest: which goals a coin level may have, what a hit does to a
 * coin, when new coins may be generated, when a collection goal completes and what a snapshot
 * restores. All tests share the board from CoinBoard and put their coins on it through CoinBlock,
 * then act with single-cell hits and read the mech's tiles, its main goal and its generation
 * source. The number of coins on the board ties these together: a harvest raises the goal's
 * progress and also makes room under the board's limit.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinMech.h"
#include "Engines/Match3/Models/Mechs/Coin/ICoinMechListener.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMode.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <tuple>
#include <vector>

namespace CoinMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// The cells listed here include every place where the tests put a coin: (3,1), (3,3) and (1,2).
// The cell (4,1) never gets one.
PlainLevel CoinBoard()
{
    PlainLevel plain;
    plain.board = StripedBoard(6, 5, {{3, 1}, {3, 3}, {4, 1}, {1, 2}});
    return plain;
}

// Coins are given as grid cells but stored as board indexes, and the whole block data is handed
// over as dumped text.
ElementBlock CoinBlock(const PlainLevel& plain, int maxOnBoard, const std::vector<GridCell>& coins)
{
    nlohmann::json cells = nlohmann::json::array();
    for (const GridCell& cell : coins)
        cells.push_back(CellIndex(plain, cell.row, cell.col));
    return {"coin", 76, nlohmann::json{{"maxOnBoard", maxOnBoard}, {"coins", cells}}.dump()};
}

// The level with its goals turned into open-ended collections.
std::string WithCollectGoals(const std::string& levelText)
{
    nlohmann::json level = nlohmann::json::parse(levelText);
    for (nlohmann::json& block : level["blocks"]) {
        if (block["id"] != "goal")
            continue;
        // A block's data is itself JSON stored as a string, so it has to be parsed on its own and
        // dumped back after the change. Editing the outer document alone would not reach the
        // goals.
        nlohmann::json data = nlohmann::json::parse(block["data"].get<std::string>());
        for (nlohmann::json& goal : data["goals"])
            goal["a"] = static_cast<int>(GoalMode::Collect);
        block["reqVer"] = 81;
        block["data"] = data.dump();
    }
    return level.dump();
}

// Notes for each harvest whether the coin still had its cell during the call. This has to be read
// inside the callback, because the cell is already empty once the hit returns.
struct HarvestLog final : ICoinMechListener {
    void OnCoinHarvested(CoinTile& coin) override { harvested.push_back(coin.fixedCell != nullptr); }
    std::vector<bool> harvested;
};

class CoinMechTest : public ::testing::Test {
protected:
    // An empty cell gives false, and the cast tells a coin from other tiles, so a refilled cell
    // does not pass for a coin.
    static bool HasCoin(PlainRound& round, GridCell pos)
    {
        const Tile* tile = CellAt(round, pos).fixedTile;
        return tile && dynamic_cast<const CoinTile*>(tile);
    }

    M3 engine;
};

// The board and its coin are the same in each case, so only the goal list can change the load
// code. A refused level still gives a round object, which reports the reason as its code.
TEST_F(CoinMechTest, TheCoinGoalMustBeTheRoundsOnlyGoal)
{
    const PlainLevel plain = CoinBoard();
    const ElementBlock coins = CoinBlock(plain, 0, {{3, 1}});
    struct Case {
        const char* what;
        std::vector<GoalEntry> goals;
        int code;
    };
    const Case cases[] = {
        {"the coin goal alone", {{MechId::COIN, 0, 5}}, 0},
        {"no coin goal", {{MechId::SIMPLE_TILE, 1, 5}}, LevelLoadingResultCode::COIN_GOAL_NOT_FOUND},
        {"a second goal", {{MechId::COIN, 0, 5}, {MechId::SIMPLE_TILE, 1, 5}},
         LevelLoadingResultCode::COIN_GOAL_CONFLICTS_WITH_OTHERS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainRound round(ElementLevelText(plain, {coins}, c.goals));
        EXPECT_EQ(round.LoadCode(), c.code);
    }
}

TEST_F(CoinMechTest, AnyRealHitHarvestsACoinAndAProbeDoesNot)
{
    const PlainLevel plain = CoinBoard();
    // The goal asks for 5 but only three coins are placed and harvested, so it stays open while
    // the progress is followed from 1 to 3.
    PlainRound round(ElementLevelText(plain, {CoinBlock(plain, 0, {{3, 1}, {3, 3}, {1, 2}})}, {{MechId::COIN, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<CoinMech>();
    HarvestLog log;
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(log);
    ASSERT_EQ(mech.Tiles().size(), 3u);
    const Tile& coin = *CellAt(round, {3, 1}).fixedTile;
    EXPECT_FALSE(coin.isColorType);
    EXPECT_EQ(coin.ColorId(), 0);

    // A strong hit's probe: it would have an effect, and changes nothing.
    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(CellAt(round, {3, 1})));
    EXPECT_TRUE(HasCoin(round, {3, 1}));
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);

    // A weak hit without colour (a colour bomb's blow) harvests as a strong one does.
    int harvested = 0;
    // The three hits cover weak without colour, weak with colour 2 and strong without colour. Each
    // takes exactly one coin, which the running count checks after every hit.
    for (const auto& [pos, strength, color] :
         {std::tuple{GridCell{3, 1}, HitStrength::Weak, 0}, std::tuple{GridCell{3, 3}, HitStrength::Weak, 2},
          std::tuple{GridCell{1, 2}, HitStrength::Strong, 0}}) {
        SCOPED_TRACE(::testing::Message() << "coin at " << pos.row << "," << pos.col);
        BoardCell& cell = CellAt(round, pos);
        HitCellOnce(round, pos, strength, color);
        ++harvested;
        // The coin leaves at once, but its cell stays locked against tiles until
        // KILL_CELL_LOCK_TIME has passed. The round is not settled here, so the lock can be seen
        // both before and after that time.
        EXPECT_EQ(cell.fixedTile, nullptr);
        EXPECT_GT(cell.tileFixLockCount, 0);
        EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, harvested);
        EXPECT_EQ(mech.HarvestedCoinCount, harvested);
        Advance(round, CoinMech::KILL_CELL_LOCK_TIME);
        EXPECT_EQ(cell.tileFixLockCount, 0);
    }
    EXPECT_EQ(log.harvested, (std::vector<bool>{true, true, true})) << "the view hears of each coin still in its cell";
    EXPECT_TRUE(mech.Tiles().empty());
    mechListening.Reset();
}

TEST_F(CoinMechTest, GenerationStopsWhileThePageHoldsTheMost)
{
    struct Case {
        int maxOnBoard;
        bool enabled;
    };
    // Three coins are on the board, so a limit of 3 is already reached and a limit of 4 leaves
    // room for one more. Zero and negative values mean no limit.
    for (const Case& c : {Case{3, false}, Case{0, true}, Case{-1, true}, Case{4, true}}) {
        SCOPED_TRACE(::testing::Message() << "at most " << c.maxOnBoard);
        const PlainLevel plain = CoinBoard();
        PlainRound round(ElementLevelText(plain, {CoinBlock(plain, c.maxOnBoard, {{3, 1}, {3, 3}, {1, 2}})},
                                          {{MechId::COIN, 0, 5}}));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& mech = round.Mech<CoinMech>();
        TileGenerationSource& source = *mech.GetOwnTileGenerationSource(1);
        EXPECT_EQ(mech.GetOwnTileGenerationSource(7), &source) << "one source whatever the variant";
        // Coins have no budget: asking about creation changes nothing.
        EXPECT_EQ(source.IsEnabledForGeneratorMech(true), c.enabled);
        EXPECT_EQ(source.IsEnabledForGeneratorMech(false), c.enabled);
        ASSERT_TRUE(round.Settle());
        // With a limit of 3 the harvest brings the board down to two coins, so the source opens
        // again. The other cases were open before and stay so.
        HitCellOnce(round, {3, 1}, HitStrength::Strong, 0);
        EXPECT_TRUE(source.IsEnabledForGeneratorMech(true)) << "a harvest makes room";
    }
}

TEST_F(CoinMechTest, ACollectionGoalCompletesOnceStableAfterTheLastTurn)
{
    const PlainLevel plain = CoinBoard();
    // The goal asks for only 1 coin, so in an ordinary mode the first harvest would be enough. As
    // a collection it has to stay open until the turns run out.
    PlainRound round(WithCollectGoals(ElementLevelText(plain, {CoinBlock(plain, 0, {{3, 1}, {3, 3}})},
                                                       {{MechId::COIN, 0, 1}})));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<CoinMech>();
    ASSERT_EQ(mech.MainGoal()->Mode, GoalMode::Collect);

    // A turn spent with turns left changes nothing.
    HitCellOnce(round, {3, 1}, HitStrength::Strong, 0);
    // The hit is made directly and not by a player's move, so the test tells the mech itself that
    // a turn was spent.
    mech.OnTurnSpend();
    ASSERT_TRUE(round.Settle());
    EXPECT_FALSE(mech.MainGoal()->IsComplete());

    auto& turns = round.Mech<TurnMech>().TurnsCountBalance;
    // Adding the number of turns left uses them all up, so the next OnTurnSpend is the one for the
    // last turn.
    turns.Increment(turns.LeftCount());
    HitCellOnce(round, {3, 3}, HitStrength::Strong, 0);
    mech.OnTurnSpend();
    EXPECT_FALSE(mech.MainGoal()->IsComplete()) << "the last turn's tiles are still moving";
    // Completion waits for the board to come to rest, so it shows only after this settling and not
    // right after OnTurnSpend.
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(mech.MainGoal()->IsComplete());
    // Both harvests count, 2 against a target of 1, so progress is not cut off at the target.
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 2);
}

TEST_F(CoinMechTest, ASnapshotBringsTheCoinsBack)
{
    const PlainLevel plain = CoinBoard();
    // The limit equals the two coins placed, so the source is closed when the state is saved.
    PlainRound round(ElementLevelText(plain, {CoinBlock(plain, 2, {{3, 1}, {3, 3}})}, {{MechId::COIN, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<CoinMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);

    // One harvest leaves a single coin and opens the source. Coins, goal progress and source
    // therefore all differ from the saved state before it is loaded.
    HitCellOnce(round, {3, 1}, HitStrength::Strong, 0);
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(mech.Tiles().size(), 1u);
    ASSERT_TRUE(mech.GetOwnTileGenerationSource(1)->IsEnabledForGeneratorMech(true));

    levelRound.LoadState(*state);
    EXPECT_EQ(mech.Tiles().size(), 2u);
    EXPECT_TRUE(HasCoin(round, {3, 1}));
    EXPECT_TRUE(HasCoin(round, {3, 3}));
    EXPECT_FALSE(mech.GetOwnTileGenerationSource(1)->IsEnabledForGeneratorMech(true)) << "the page is full again";
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
}

} // namespace

} // namespace CoinMechTests

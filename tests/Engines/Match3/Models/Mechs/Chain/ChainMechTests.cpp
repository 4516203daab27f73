/*
 * Loads small levels with chains and checks them from import to removal: block versions, hits,
 * robot steps, falling tiles, matches and snapshots. Most tests build their level text with
 * ChainLevel, settle the round, act on it and then compare the picture from Chains, one string per
 * board row. Two progress counts run side by side: the round's goal counts whole chains, while the
 * mech's accurate progress counts levels. A test must settle the round before it reads the outcome
 * of falls or matches, but a direct hit shows its result at once.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoardActionsKit.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockRecord.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainMech.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Chain/IChainMechListener.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ChainMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Writes each listener call as a line of text, such as "level (3,0) 1", so that a test can compare
// both the calls and their order. Cell and level are read during the call, so a line keeps the
// state the listener saw even if the chain changes or goes away later.
class Journal final : public IChainMechListener {
public:
    void OnChainElementLevelChanged(ChainElement& chain) override { Add("level", chain); }
    void OnChainElementDestroyed(ChainElement& chain) override { Add("destroyed", chain); }
    void OnChainElementMoved(ChainElement& chain) override { Add("moved", chain); }

    std::vector<std::string> lines;

private:
    void Add(const char* what, ChainElement& chain)
    {
        lines.push_back(std::string(what) + " " + chain.Cell().Pos().ToString() + " " + std::to_string(chain.Level()));
    }
};

// Reads the text into the given record type and asks which version that data needs. All instances
// share one signature, so the case table below can hold them as plain function pointers.
template <class TData>
int MinVersion(const std::string& text)
{
    TData record;
    record.ReadJsonText(text);
    return record.GetMinRequiredVersion();
}

// The engine is a fixture member, so it is built before a test body starts and outlives each
// PlainRound made inside it.
class ChainMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    static std::vector<std::string> Chains(PlainRound& round)
    {
        return BlockerLayer(round, [](const BoardCell& cell) { return cell.chainElement; });
    }
    // Always writes a version 55 chain block; the test of older versions builds its block by hand.
    static std::string ChainLevel(const PlainLevel& plain, const std::vector<BlockerEntry>& chains,
                                  const std::vector<GoalEntry>& goals)
    {
        return FloorLevelText(plain, {{"chain", 55, {{"elems", BlockerEntries(plain, chains)}}}}, goals);
    }
    static void Hit(PlainRound& round, int row, int col, HitStrength strength)
    {
        HitBlockerCell(round, row, col, strength);
    }

    M3 engine;
};

TEST_F(ChainMechTest, EveryBlockVersionPlacesItsChainsAndOnlyVersion47DeclaresAGoal)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    // The order of these entries matters: AllElements is checked by index below, with f values 1,
    // 2 and 0 in turn.
    const nlohmann::json elems = BlockerEntries(plain, {{{0, 0}, 2, 1}, {{1, 1}, 1, 2}, {{2, 3}, 1, 0}});
    struct Case {
        int version;
        nlohmann::json extra;
        int (*minVersionOf)(const std::string&);
        int minVersion;
        bool declaresGoal;
    };
    // The needed version depends on the content and not just on the record type: a version 47
    // record whose goal is 0 needs only 45.
    const std::vector<Case> cases = {
        {45, {}, &MinVersion<ChainMechBlockDataV45>, 45, false},
        {47, {{"goal", 1}}, &MinVersion<ChainMechBlockDataV47>, 47, true},
        {47, {{"goal", 0}}, &MinVersion<ChainMechBlockDataV47>, 45, false},
        {55, {}, &MinVersion<ChainMechBlockDataV55>, 55, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("v" + std::to_string(c.version) + " " + c.extra.dump());
        // A row with {} holds a null value, which is replaced by an empty object before the chains
        // are added to it.
        nlohmann::json data = c.extra.is_null() ? nlohmann::json::object() : c.extra;
        data["elems"] = elems;
        EXPECT_EQ(c.minVersionOf(data.dump()), c.minVersion);
        PlainLevel level = plain;
        // The level leaves out its own goal block when the chain block declares the goal, so the
        // goal found below can only come from the chain data.
        level.withGoalBlock = !c.declaresGoal;
        PlainRound round(FloorLevelText(level, {{"chain", c.version, data}}, {{MechId::CHAIN, 0, 1}}));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        EXPECT_EQ(Chains(round), (std::vector<std::string>{"2...", ".1..", "...1"}));
        auto& chains = round.Mech<ChainMech>();
        ASSERT_EQ(chains.AllElements().size(), 3u);
        EXPECT_TRUE(chains.AllElements()[0]->Flipped());
        EXPECT_FALSE(chains.AllElements()[1]->Flipped()) << "only f 1 is flipped";
        EXPECT_FALSE(chains.AllElements()[2]->Flipped());
        const Goal* goal = round.Mech<GoalMech>().FindRoundGoal(chains, 0);
        ASSERT_NE(goal, nullptr);
        // A declared goal counts the three chains, not their 2 + 1 + 1 = 4 levels. In the other
        // cases the total is the 1 asked for by the goal entry.
        EXPECT_EQ(goal->Progress.TotalCount, c.declaresGoal ? 3 : 1);
    }
    EXPECT_EQ(ChainMechDescriptor().CreateDataBlockImporter(30), nullptr);

    // Refused data: a cell off the board, and a level no hit could remove.
    for (const char* text : {R"({"elems":[{"p":12,"l":1}]})", R"({"elems":[{"p":0,"l":0}]})",
                             R"({"elems":[{"p":1,"l":-1}]})"}) {
        // Three rows of four cells have the indexes 0 to 11, so 12 is the first one off the board.
        SCOPED_TRACE(text);
        try {
            PlainRound round(FloorLevelText(plain, {{"chain", 55, nlohmann::json::parse(text)}}, {{MechId::CHAIN, 0, 1}}));
            ADD_FAILURE() << "imported";
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2);
        }
    }
}

TEST_F(ChainMechTest, OnlyRealStrongHitsTakeALevelAndTheLastOneRemovesTheChain)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(ChainLevel(plain, {{{3, 0}, 2}, {{3, 3}, 2}}, {{MechId::CHAIN, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& chains = round.Mech<ChainMech>();
    Journal journal;
    Engine::EventSubscription chainsListening = chains.listeners.Subscribe(journal);
    // The tile's address is kept so that later checks prove the very same tile is still there, not
    // just one like it.
    Tile* chained = Cell(round, 3, 0).fixedTile;
    const auto goal = [&] { return round.Mech<GoalMech>().FindRoundGoal(chains, 0)->Progress.CurrentCount; };
    // Two chains of level 2 give 4 levels in the accurate progress, although the goal asks for 2
    // chains.
    EXPECT_EQ(chains.GetAccurateRoundGoalProgress(0)->TotalCount, 4);

    // This only asks about a strong hit. The chain must still be at level 2 afterwards, as the row
    // checked after the weak hit shows.
    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 3, 0)));
    Hit(round, 3, 0, HitStrength::Weak);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Chains(round)[3], "2..2");
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(Cell(round, 3, 0).fixedTile, chained);

    Hit(round, 3, 0, HitStrength::Strong);
    EXPECT_EQ(Chains(round)[3], "1..2");
    EXPECT_EQ(chains.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    // No settling is needed between the two strong hits: each takes its level within the call, and
    // HitBlockerCell gives each a source id of its own.
    Hit(round, 3, 0, HitStrength::Strong);
    EXPECT_EQ(Chains(round)[3], "...2");
    EXPECT_EQ(Cell(round, 3, 0).fixedTile, chained) << "the chain took both hits";
    EXPECT_EQ(chains.GetAccurateRoundGoalProgress(0)->CurrentCount, 2);
    EXPECT_EQ(goal(), 1);
    // The last hit reports only the destruction, with no level change before it, and the chain
    // still shows level 1 at that moment.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"level (3,0) 1", "destroyed (3,0) 1"}));

    EXPECT_EQ(chains.TryGetTargetCellForGoalCompletionByStrongHit(0), nullptr) << "a level-2 chain is no last step";
    // A robot removes a chain whatever its level.
    EXPECT_TRUE(chains.ReactOnRobotMove(Cell(round, 3, 2), Cell(round, 3, 3)));
    EXPECT_EQ(chains.GetAccurateRoundGoalProgress(0)->CurrentCount, 4);
    EXPECT_EQ(goal(), 2);
    chainsListening.Reset();
}

TEST_F(ChainMechTest, TilesFallThroughAChainedCellAndTheChainStays)
{
    PlainLevel plain;
    // Column 1 holds colours 5 and 4 above two empty cells, with chains on rows 1 and 3. Each tile
    // falls two rows, so 4 leaves a chained cell and lands in another, and 5 passes through the
    // chained row 1.
    plain.board = {"#5#13", "#4#12", "#-#21", "#-#34"};
    // Without generators nothing refills the column, so rows 0 and 1 stay empty and read as 0
    // through colorAt.
    plain.generatorData = NoGeneratorData(plain);
    PlainRound round(ChainLevel(plain, {{{1, 1}, 1}, {{3, 1}, 1}}, {{MechId::CHAIN, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    const auto colorAt = [&](int row) {
        const Tile* tile = Cell(round, row, 1).fixedTile;
        return tile ? tile->ColorId() : 0;
    };
    EXPECT_EQ(colorAt(0), 0);
    EXPECT_EQ(colorAt(1), 0) << "the tile fell out of the chained cell";
    EXPECT_EQ(colorAt(2), 5);
    EXPECT_EQ(colorAt(3), 4) << "and into another chained one";
    EXPECT_EQ(Chains(round)[1], ".1...");
    EXPECT_EQ(Chains(round)[3], ".1...");

    // The chain now shields the tile that fell in: no swap with it.
    EXPECT_FALSE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(2, 1), GridCell(3, 1))));
}

TEST_F(ChainMechTest, AMatchTakesALevelFromTheChainOverItsTileAndRechecksTheCell)
{
    // The swap of (3,2) with (2,2) matches row 2, columns 0 to 2; the chained
    // tile at (2,0) is one of the three and stays.
    PlainLevel plain = SwapMatchLevel();
    // Level 2 lets the chain outlive the match: one level goes, 2 - 1 = 1, and the tile under it
    // must be the same object after settling.
    PlainRound round(ChainLevel(plain, {{{2, 0}, 2}}, {{MechId::CHAIN, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    Tile* chained = Cell(round, 2, 0).fixedTile;
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Cell(round, 2, 0).fixedTile, chained);
    EXPECT_EQ(Chains(round)[2], "1....");
}

TEST_F(ChainMechTest, ASnapshotBringsBackTheChainsAndTheirOrder)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(ChainLevel(plain, {{{3, 0}, 2, 1}, {{3, 3}, 1}}, {{MechId::CHAIN, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& chains = round.Mech<ChainMech>();
    // The chains start in the order (3,0), (3,3). The step takes the first out and puts it back
    // last, so the saved order is (3,3), (2,0), which differs from the order in the level text.
    ConveyorStep(chains, Cell(round, 3, 0), Cell(round, 2, 0));
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    const std::vector<std::string> before = Chains(round);

    // Both chains are changed after the save: the one at (2,0) drops from 2 to 1 and the one at
    // (3,3) is removed. Loading therefore has to restore a level as well as a missing chain.
    Hit(round, 2, 0, HitStrength::Strong);
    Hit(round, 3, 3, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    levelRound.LoadState(*state);
    EXPECT_EQ(Chains(round), before);
    ASSERT_EQ(chains.AllElements().size(), 2u);
    EXPECT_EQ(chains.AllElements()[1]->Cell().Pos(), GridCell(2, 0)) << "the moved chain stays last";
    EXPECT_TRUE(chains.AllElements()[1]->Flipped());
    // The two levels taken after the save are no longer counted either.
    EXPECT_EQ(chains.GetAccurateRoundGoalProgress(0)->CurrentCount, 0);
}

} // namespace

} // namespace ChainMechTests

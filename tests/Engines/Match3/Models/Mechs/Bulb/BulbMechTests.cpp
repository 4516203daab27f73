/*
 * Plays small boards with bulb stands and checks loading, hits, what a stand bars and saved
 * states. A level is written as JSON text and a PlainRound loads it; LoadCode must be 0 and Settle
 * must succeed before a test touches the cells. Hits go through the round to the mech, which
 * lights bulbs, raises the goal's count and tells the journal. A stand whose bulbs are all lit
 * stays until round time has passed, so the tests advance the clock before looking for its
 * removal. The load-failure test plays no round and compares codes and fault text instead.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/RecordingJetMarker.h"
#include "Engines/Match3/Models/Mechs/Bulb/BulbMech.h"
#include "Engines/Match3/Models/Mechs/Bulb/BulbMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Bulb/IBulbMechListener.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BulbMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridRect;

// Writes each callback as one line of text in the order it arrives, so a test can compare a whole
// sequence at once. Subscribe takes the journal by reference, so it has to outlive the
// subscription.
class Journal final : public IBulbMechListener {
public:
    void OnStandBulbSwitchedOn(BulbStandSlot& slot) override { lines.push_back("on " + slot.Cell.Pos().ToString()); }
    // "destroy" is written when the last bulb of a stand lights, while the stand is still on the
    // board; "destroyed" is written when it has left. A stand removed without being lit gives
    // "destroyed" alone.
    void OnStandDestroy(BulbStand& stand) override { lines.push_back("destroy " + std::to_string(stand.idx)); }
    void OnStandDestroyed(BulbStand& stand) override { lines.push_back("destroyed " + std::to_string(stand.idx)); }

    std::vector<std::string> lines;
};

// A slot: its cell and whether the level lights it.
struct SlotEntry {
    int row, col;
    bool lit = false;
};

class BulbMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    // Builds the "stands" object: one entry per stand, each with its slots as a cell index "p" and
    // a light flag "l" of 1 or 0. The order of the argument becomes the index of the stands, which
    // the journal prints.
    static nlohmann::json Stands(const PlainLevel& plain, const std::vector<std::vector<SlotEntry>>& stands)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& stand : stands) {
            // Started as an explicit array, since a default json value is null and would stay null
            // for a stand without slots.
            nlohmann::json slots = nlohmann::json::array();
            for (const SlotEntry& slot : stand)
                slots.push_back({{"p", CellIndex(plain, slot.row, slot.col)}, {"l", slot.lit ? 1 : 0}});
            list.push_back({{"s", slots}, {"c", 0}});
        }
        return {{"stands", list}};
    }
    static std::string BulbLevel(const PlainLevel& plain, const std::vector<std::vector<SlotEntry>>& stands,
                                 int goalCount)
    {
        return FloorLevelText(plain, {{"bulb", 63, Stands(plain, stands)}}, {{MechId::BULB, 0, goalCount}});
    }
    // Follows the found goal without a check, so the level must carry a bulb goal, as BulbLevel
    // gives it.
    static int Progress(PlainRound& round)
    {
        return round.Mech<GoalMech>().FindRoundGoal(round.Mech<BulbMech>(), 0)->Progress.CurrentCount;
    }

    // gtest makes a new fixture for each test, so the engine exists before the test body builds
    // its rounds and outlives them.
    M3 engine;
};

TEST_F(BulbMechTest, LevelsThatCannotPlayDoNotLoad)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    // An expected code of 0 means the level loads.
    struct LoadCase {
        const char* what;
        std::string data;
        int code;
    };
    // The board has 4 x 4 cells, indexes 0 to 15, so 16 is the first one off it. A stand without
    // slots has no bulb left to light and gets the same code as one that is fully lit.
    const LoadCase cases[] = {
        {"a stand lit at the start", R"({"stands":[{"s":[{"p":0,"l":1},{"p":1,"l":1}]}]})",
         LevelLoadingResultCode::BULB_STAND_COMPLETE_ON_START},
        {"a stand without slots", R"({"stands":[{"s":[{"p":0}]},{"s":[]}]})",
         LevelLoadingResultCode::BULB_STAND_COMPLETE_ON_START},
        {"a slot off the board", R"({"stands":[{"s":[{"p":0},{"p":16}]}]})", 2},
        {"values other than 1 leave bulbs off", R"({"stands":[{"s":[{"p":0,"l":2},{"p":1,"l":-1}]}]})", 0},
        {"two slots on one cell", R"({"stands":[{"s":[{"p":5}]},{"s":[{"p":5}]}]})", 2},
    };
    for (const LoadCase& entry : cases) {
        const LoadOutcome outcome = LoadLevel(
            FloorLevelText(plain, {{"bulb", 63, nlohmann::json::parse(entry.data)}}, {{MechId::BULB, 0, 1}}));
        EXPECT_EQ(outcome.code, entry.code) << entry.what << ": " << outcome.fault;
        // The code alone could come from another importer, so the fault text must also name the
        // bulb one.
        if (entry.code == 2) {
            EXPECT_NE(outcome.fault.find("BulbMechBlockImporterV63"), std::string::npos) << outcome.fault;
        }
    }
    EXPECT_NE(BulbMechDescriptor().CreateDataBlockImporter(63), nullptr);
    EXPECT_EQ(BulbMechDescriptor().CreateDataBlockImporter(62), nullptr);
}

// Stand 0 has (1,0), the lit (1,1) and (1,2); stand 1 has (3,3). The goal of 3 equals the unlit
// bulbs, so after stand 0 is finished the count is 2 and the goal is still open.
TEST_F(BulbMechTest, EveryHitLightsOneBulbAndALitStandLeavesLater)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(BulbLevel(plain, {{{1, 0}, {1, 1, true}, {1, 2}}, {{3, 3}}}, 3));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& bulbs = round.Mech<BulbMech>();
    Journal journal;
    Engine::EventSubscription bulbsListening = bulbs.listeners.Subscribe(journal);
    EXPECT_EQ(Cell(round, 1, 0).fixedTile, nullptr) << "a bulb takes the place of a tile";
    EXPECT_TRUE(bulbs.WillHaveEffectOnCellStrongHit(Cell(round, 1, 0)));
    EXPECT_FALSE(bulbs.WillHaveEffectOnCellStrongHit(Cell(round, 1, 1))) << "already lit";
    // Both (1,0) and (1,2) would do; the first unlit bulb in slot order is expected.
    EXPECT_EQ(bulbs.TryGetTargetCellForGoalCompletionByStrongHit(0), &Cell(round, 1, 0));

    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 1, 0)));
    EXPECT_FALSE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 1, 1)))
        << "no hammer on a lit bulb";
    // The hit is really carried out here, unlike the queries above, and must still leave count and
    // journal untouched.
    HitBlockerCell(round, 1, 1, HitStrength::Strong);
    EXPECT_EQ(Progress(round), 0) << "neither a probe nor a hit on a lit bulb counts";
    EXPECT_TRUE(journal.lines.empty());

    HitBlockerCell(round, 1, 0, HitStrength::Weak);
    HitBlockerCell(round, 1, 0, HitStrength::Strong);
    EXPECT_EQ(Progress(round), 1) << "a weak hit lights a bulb; the second hit finds it lit";
    // This lights the last dark bulb of stand 0, so "on (1,2)" is followed at once by "destroy 0",
    // but the stand keeps its cells for now.
    HitBlockerCell(round, 1, 2, HitStrength::Strong);
    EXPECT_EQ(Progress(round), 2) << "the bulb the level lit counts for nothing";
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"on (1,0)", "on (1,2)", "destroy 0"}));
    ASSERT_EQ(bulbs.Stands().size(), 2u) << "a lit stand waits for its removal";

    // Stops 10 short of the delay and then takes the last 10, which pins the removal to the end of
    // the delay and not merely to some time before it.
    Advance(round, BulbMech::REMOVAL_DELAY - 10);
    EXPECT_TRUE(bulbs.HasStandAtCell(Cell(round, 1, 2)));
    Advance(round, 10);
    EXPECT_EQ(journal.lines.back(), "destroyed 0");
    EXPECT_EQ(bulbs.Stands().size(), 1u);
    // Hits a cell the stand has already left; the count of "destroyed 0" below shows that this
    // brings no second removal.
    HitBlockerCell(round, 1, 1, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(Cell(round, 1, col).bulbStandSlot, nullptr);
        EXPECT_NE(Cell(round, 1, col).fixedTile, nullptr) << "tiles fall into (1," << col << ")";
    }
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "destroyed 0"), 1) << "removed once";
    bulbsListening.Reset();
}

// Stand 0 has the unlit (1,1) and the lit (2,1), stand 1 the unlit (4,2). Each query is asked
// while stand 0 is there, and the main ones again after it is gone, so the change can be put down
// to the stand.
TEST_F(BulbMechTest, StandsBarBeltsRobotsParquetAndPagesUntilTheyGo)
{
    PlainLevel plain;
    plain.board.assign(6, "....");
    PlainRound round(BulbLevel(plain, {{{1, 1}, {2, 1, true}}, {{4, 2}}}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& bulbs = round.Mech<BulbMech>();
    Journal journal;
    Engine::EventSubscription bulbsListening = bulbs.listeners.Subscribe(journal);

    EXPECT_FALSE(bulbs.AllowsConveyorMoving(Cell(round, 1, 0), Cell(round, 1, 1)));
    EXPECT_FALSE(bulbs.AllowsConveyorMoving(Cell(round, 1, 1), Cell(round, 1, 2))) << "out of a bulb cell either";
    EXPECT_FALSE(StepRobot(round, Cell(round, 1, 0), Cell(round, 1, 1)).allowed);
    EXPECT_TRUE(bulbs.AllowsRobotMove(Cell(round, 1, 1), Cell(round, 1, 2))) << "a robot is barred from entering only";
    EXPECT_FALSE(bulbs.AllowsParquetPassageAtCell(Cell(round, 2, 1)));
    EXPECT_TRUE(bulbs.OccupiesCellTileSlot(Cell(round, 2, 1)));
    // Asked at the second slot, the answer is the whole stand and not the slot.
    EXPECT_EQ(bulbs.GetMultiCellObjectAtCell(Cell(round, 2, 1)), bulbs.Stands()[0]);

    std::vector<CellLayer> layers;
    bulbs.AppendCellLayers(Cell(round, 1, 1), layers);
    bulbs.AppendCellLayers(Cell(round, 2, 1), layers);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].level, 1) << "unlit";
    EXPECT_EQ(layers[1].level, 0) << "lit";

    // The rectangles read as first row, first column, rows, columns: (0, 0, 2, 4) is rows 0 and 1.
    // A switch is refused when an unlit bulb lies on the current page but not on the next; lit
    // ones do not matter.
    struct PageCase {
        GridRect current, next;
        bool allowed;
    };
    const PageCase pages[] = {
        // The unlit (1,1) is left behind.
        {GridRect(0, 0, 2, 4), GridRect(2, 0, 2, 4), false},
        // Only the lit (2,1) is left behind.
        {GridRect(2, 0, 2, 4), GridRect(4, 0, 2, 4), true},
        // The unlit (1,1) is on the next page too.
        {GridRect(0, 0, 3, 4), GridRect(1, 0, 3, 4), true},
    };
    for (const PageCase& page : pages)
        EXPECT_EQ(bulbs.AllowsProgressionPageSwitchByOwnRoundGoals({}, page.current, page.next), page.allowed)
            << page.current.ToString() << " -> " << page.next.ToString();

    std::vector<std::string> marks;
    RecordingJetMarker marker(marks);
    bulbs.MarkJetHitCellsForHindranceRemoval(marker);
    // The lit (2,1) is missing from the marks, since another hit there would do nothing.
    EXPECT_EQ(marks, (std::vector<std::string>{"mark(1,1)x1", "mark(4,2)x1"})) << "unlit bulbs, one hit each";
    marks.clear();
    bulbs.MarkJetHitCellsForParquetPassageAllowanceAtCell(marker, Cell(round, 4, 2));
    EXPECT_EQ(marks.front(), "mark(4,2)x1") << "the stand on the cell only, then the search";

    // A page left for good takes the stand at once: no lights, no goal.
    bulbs.UnoccupyCellTileSlot(Cell(round, 2, 1));
    // One slot is given up, yet the whole stand goes, (1,1) included. There is no "on" and no
    // "destroy" line, and the unlit bulb is not credited to the goal.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"destroyed 0"}));
    EXPECT_EQ(Progress(round), 0);
    EXPECT_EQ(bulbs.Stands().size(), 1u);
    EXPECT_TRUE(bulbs.AllowsConveyorMoving(Cell(round, 1, 0), Cell(round, 1, 1)));
    EXPECT_TRUE(StepRobot(round, Cell(round, 1, 0), Cell(round, 1, 1)).allowed);
    EXPECT_TRUE(bulbs.AllowsParquetPassageAtCell(Cell(round, 2, 1)));
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(Cell(round, 1, 1).fixedTile, nullptr);
    EXPECT_NE(Cell(round, 2, 1).fixedTile, nullptr);
    bulbsListening.Reset();
}

// The state is saved with one bulb of stand 0 lit, then both stands are finished and removed, so
// loading has to rebuild stands that no longer exist.
TEST_F(BulbMechTest, ARoundStateBringsBackARemovedStandAndItsLights)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(BulbLevel(plain, {{{0, 0}, {0, 1}}, {{3, 3}}}, 3));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& bulbs = round.Mech<BulbMech>();
    HitBlockerCell(round, 0, 0, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    const auto state = SaveRoundState(round);

    // The first hit completes stand 0, whose other bulb is lit already, and the second completes
    // the one-bulb stand 1. Both then need the full delay to go.
    HitBlockerCell(round, 0, 1, HitStrength::Strong);
    HitBlockerCell(round, 3, 3, HitStrength::Strong);
    Advance(round, BulbMech::REMOVAL_DELAY);
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(bulbs.Stands().empty());

    // The reference to the mech is kept across the load, but stands and slots are looked up
    // afresh, since the earlier ones were removed.
    LoadRoundState(round, *state);
    ASSERT_EQ(bulbs.Stands().size(), 2u);
    EXPECT_TRUE(bulbs.FindStandSlotAtCell(Cell(round, 0, 0))->LightIsOn());
    EXPECT_FALSE(bulbs.FindStandSlotAtCell(Cell(round, 0, 1))->LightIsOn());
    EXPECT_FALSE(bulbs.FindStandSlotAtCell(Cell(round, 3, 3))->LightIsOn());
    // The count falls back from 3 to the 1 it had when the state was saved.
    EXPECT_EQ(Progress(round), 1);
}

} // namespace

} // namespace BulbMechTests

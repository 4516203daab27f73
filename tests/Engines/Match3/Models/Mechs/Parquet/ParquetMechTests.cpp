/*
 * Plays rounds on boards with parquet on some cells and checks where more of it is laid, what the
 * goal counts and what a snapshot brings back. A process that starts on parquet is charged with it
 * and lays it on the cells it hits until its done event; a line also picks it up on the way. Some
 * tests play real swaps and boosters and read the floor as a picture, while others send the start,
 * hit and done events by hand through BoostActionMech. FloorLevelText builds each level from a
 * plain board, its floor blocks and its goals.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/RecordingJetMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetMechListener.h"
#include "Engines/Match3/Models/Mechs/Parquet/ParquetMech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ParquetMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridOrient;

// Writes the block in version 55, which holds cells and no goal, so each test names its parquet
// goal separately. The plain level is needed to turn row and column pairs into cell indexes.
FloorBlock ParquetBlock(const PlainLevel& plain, const std::vector<std::pair<int, int>>& cells)
{
    return {"parquet", 55, {{"parquetCells", CellIndexes(plain, cells)}}};
}

class Journal final : public IParquetMechListener {
public:
    // Keeps positions as text in the order of the calls, so a test checks both which cells were
    // newly covered and in what sequence.
    void OnParquetCellAdded(BoardCell& cell) override { cells.push_back(cell.Pos().ToString()); }
    std::vector<std::string> cells;
};

class ParquetMechTest : public ::testing::Test {
protected:
    static MechApi& Api(PlainRound& round) { return dynamic_cast<MechApi&>(round.Round().GetBaseMechApi()); }
    // The position has to be on the board, since the pointer is dereferenced without a check.
    static BoardCell& Cell(PlainRound& round, int row, int col) { return *Api(round).GetBoardCell({row, col}); }
    // The cells with parquet, row by row, as a picture: 'P' parquet, '.' bare, '#' disabled.
    static std::vector<std::string> Floor(PlainRound& round)
    {
        const Norvellan::Match3Core::GridRect& area = Api(round).BoardArea();
        std::vector<std::string> rows;
        // BottomRow and RightCol are exclusive ends, one past the last row and column.
        for (int row = area.TopRow(); row < area.BottomRow(); ++row) {
            std::string line;
            for (int col = area.LeftCol(); col < area.RightCol(); ++col) {
                const BoardCell& cell = Cell(round, row, col);
                // Disabled is tested first, so such a cell shows '#' whatever its parquet flag
                // says.
                line += !cell.IsEnabled() ? '#' : (cell.hasParquet ? 'P' : '.');
            }
            rows.push_back(line);
        }
        return rows;
    }
    // Counts cells laid since the load; parquet that the level starts with is not included.
    static int GoalCount(PlainRound& round) { return round.Mech<ParquetMech>().GetAccurateRoundGoalProgress(0)->CurrentCount; }

    // Held by the fixture, so it exists before any round of a test is built and outlasts them all.
    M3 engine;
};

TEST_F(ParquetMechTest, OlderBlocksDeclareAGoalOverEveryBareEnabledCell)
{
    PlainLevel plain = SwapMatchLevel();
    // Leaves 19 enabled cells of the 4x5 board. The expected totals are what remains bare: 19 - 2
    // = 17 with two parquet cells and 19 - 3 = 16 with three.
    plain.board[0][0] = '#';
    plain.withGoalBlock = false;
    struct Case {
        int version;
        nlohmann::json data;
        int goalTotal;  // 0: no parquet goal
    };
    // A goal appears only for value 1 under the key of its version, goalId in 27 and goal in 44.
    // Version 55 ignores both keys, and with no goal block the load then ends without any round
    // goal.
    const std::vector<Case> cases = {
        {27, {{"goalId", 1}, {"parquetCells", {1, 2}}}, 17},
        {27, {{"goalId", 0}, {"parquetCells", {1}}}, 0},
        {44, {{"goal", 1}, {"parquetCells", {1, 2, 3}}}, 16},
        {44, {{"goal", 2}, {"parquetCells", {1}}}, 0},
        {55, {{"goal", 1}, {"goalId", 1}, {"parquetCells", {1}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump() + " v" + std::to_string(c.version));
        PlainRound round(FloorLevelText(plain, {{"parquet", c.version, c.data}}, {}));
        // The plain level has no goal of its own without a goal block.
        ASSERT_EQ(round.LoadCode(), c.goalTotal > 0 ? 0 : LevelLoadingResultCode::NO_ROUND_GOALS);
        if (c.goalTotal == 0)
            continue;
        auto& parquet = round.Mech<ParquetMech>();
        EXPECT_EQ(parquet.ParquetCells().size(), c.data["parquetCells"].size());
        const Goal* goal = round.Mech<GoalMech>().FindRoundGoal(parquet, 0);
        // A missing goal counts as 0, so it shows up as a wrong total and not as a null
        // dereference.
        EXPECT_EQ(goal ? goal->Progress.TotalCount : 0, c.goalTotal);
    }
    try {
        // The 20 cells have indexes 0 to 19, so 20 is the first one off the board, and it is
        // refused with an exception rather than a load code.
        PlainRound round(FloorLevelText(plain, {{"parquet", 55, {{"parquetCells", {1, 20}}}}}, {}));
        ADD_FAILURE() << "a cell off the board loads";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
    }
}

TEST_F(ParquetMechTest, AMatchTouchingParquetCoversItAndAMatchBesideItLaysNothing)
{
    const PlainLevel plain = SwapMatchLevel();
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> parquet;
        std::vector<std::string> floor;
        std::vector<std::string> heard;
    };
    // The swap below lines up (2,0), (2,1) and (2,2). In the first case (2,0) has parquet already,
    // so only the other two are heard and counted. In the second, parquet touches the match from
    // above and below, which is not enough.
    const std::vector<Case> cases = {
        {"one cell of the match on parquet", {{2, 0}},
         {".....", ".....", "PPP..", "....."}, {"(2,1)", "(2,2)"}},
        {"parquet beside the match", {{1, 0}, {3, 1}},
         {".....", "P....", ".....", ".P..."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainRound round(FloorLevelText(plain, {ParquetBlock(plain, c.parquet)}, {{MechId::PARQUET, 0, 18}}));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        Journal journal;
        // Subscribed after the board has settled, so that only the swap's own cells reach the
        // journal.
        Engine::EventSubscription parquetMechListening = round.Mech<ParquetMech>().listeners.Subscribe(journal);
        ASSERT_TRUE(
            round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
        ASSERT_TRUE(round.Settle());
        EXPECT_EQ(Floor(round), c.floor);
        EXPECT_EQ(journal.cells, c.heard);
        EXPECT_EQ(GoalCount(round), static_cast<int>(c.heard.size()));
        parquetMechListening.Reset();
    }
}

TEST_F(ParquetMechTest, BoosterWavesLayParquetWhenTheyStartOnItOrALineCrossesIt)
{
    PlainLevel plain;
    plain.board.assign(5, ".......");
    struct Case {
        const char* name;
        int mechId;
        GridCell booster;
        std::vector<std::pair<int, int>> parquet;
        std::vector<std::string> floor;
    };
    // The line from (2,0) is bare until it meets parquet at column 3, and covers columns 3 to 6
    // without going back over 0 to 2. The bomb is charged only by the cell it stands on: on
    // parquet it covers a 5x5 square without its corners, 21 cells, while parquet elsewhere in its
    // blast spreads nothing.
    const std::vector<Case> cases = {
        {"a line crossing parquet, from then on", MechId::LINE, {2, 0}, {{2, 3}},
         {".......", ".......", "...PPPP", ".......", "......."}},
        {"a line starting on parquet", MechId::LINE, {2, 3}, {{2, 3}},
         {".......", ".......", "PPPPPPP", ".......", "......."}},
        {"a bomb off parquet over parquet", MechId::BOMB, {2, 3}, {{2, 4}},
         {".......", ".......", "....P..", ".......", "......."}},
        {"a bomb on parquet", MechId::BOMB, {2, 3}, {{2, 3}},
         {"..PPP..", ".PPPPP.", ".PPPPP.", ".PPPPP.", "..PPP.."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainRound round(FloorLevelText(plain, {ParquetBlock(plain, c.parquet)}, {{MechId::PARQUET, 0, 35}}));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        MechApi& api = Api(round);
        ASSERT_TRUE(api.TrySpawnBoostTileForDebug(c.booster, c.mechId, GridOrient::HOR));
        Tile* tile = Cell(round, c.booster.row, c.booster.col).fixedTile;
        ASSERT_NE(tile, nullptr);
        // The floor as the booster's last process ends, before the refill
        // brings matches of its own.
        IParquetCarryMech& booster = c.mechId == MechId::LINE ? static_cast<IParquetCarryMech&>(round.Mech<LineMech>())
                                                               : round.Mech<BombMech>();
        // Overwritten at each done event, so the last process to end leaves its picture. If none
        // ends, it stays empty and the comparison fails.
        std::vector<std::string> floor;
        const auto handle =
            booster.ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { floor = Floor(round); });
        // Set off directly and not by a swap, so no swapped neighbour or match can lay parquet of
        // its own.
        dynamic_cast<IBoostTileMech&>(booster).TryTriggerTile(*tile);
        ASSERT_TRUE(round.Settle());
        // The handler refers to the local floor, which goes out of scope before the round does, so
        // it has to be removed here.
        booster.ParquetCarryProcessDoneEvent().Remove(handle);
        EXPECT_EQ(floor, c.floor);
    }
}

TEST_F(ParquetMechTest, AComboSwipedFromParquetCoversItsEpicentreAtOnceAndItsHits)
{
    PlainLevel plain;
    plain.board.assign(5, ".......");
    // One of the 35 cells starts with parquet, leaving 34 for the goal. The cross covers far
    // fewer, so the goal stays open throughout.
    PlainRound round(FloorLevelText(plain, {ParquetBlock(plain, {{2, 2}})}, {{MechId::PARQUET, 0, 34}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    MechApi& api = Api(round);
    ASSERT_TRUE(api.TrySpawnBoostTileForDebug({2, 2}, MechId::LINE, GridOrient::HOR));
    ASSERT_TRUE(api.TrySpawnBoostTileForDebug({2, 3}, MechId::LINE, GridOrient::VER));
    auto& combos = round.Mech<ComboMech>();
    std::vector<std::string> atStart;
    std::vector<std::string> atEnd;
    const auto startHandle =
        combos.ParquetCarryProcessStartEvent().Add([&](IParquetCarryProcess&) { atStart = Floor(round); });
    // The combo fires the two lines' waves as its children.
    auto& lines = round.Mech<LineMech>();
    const auto doneHandle = lines.ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { atEnd = Floor(round); });
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(2, 2), GridCell(2, 3))));
    ASSERT_TRUE(round.Settle());
    combos.ParquetCarryProcessStartEvent().Remove(startHandle);
    lines.ParquetCarryProcessDoneEvent().Remove(doneHandle);
    // The swipe ends on (2,3), the epicentre. It is covered already at the start event, before
    // either wave has hit anything.
    EXPECT_EQ(atStart, (std::vector<std::string>{".......", ".......", "..PP...", ".......", "......."}));
    // The two lines' cross: the row and the column of the epicentre.
    EXPECT_EQ(atEnd, (std::vector<std::string>{"...P...", "...P...", "PPPPPPP", "...P...", "...P..."}));
}

TEST_F(ParquetMechTest, ACarryingProcessLaysOnlyOnEnabledCellsOfTheActivePage)
{
    PlainLevel plain;
    // Twelve rows with the fifth column disabled give 48 enabled cells, and one starts with
    // parquet, hence the goal of 47.
    plain.board.assign(12, "....#");
    plain.progressionData = R"({"single":0,"pages":[{"row":0,"col":0},{"row":3,"col":0}]})";
    PlainRound round(FloorLevelText(plain, {ParquetBlock(plain, {{0, 0}})}, {{MechId::PARQUET, 0, 47}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& actions = round.Mech<BoostActionMech>();
    auto& parquet = round.Mech<ParquetMech>();

    // A glove swap off parquet carries none.
    GloveAction::GloveSwapProcess bare(Cell(round, 5, 0), Cell(round, 5, 1));
    actions.DispatchParquetCarryProcessStartEvent(bare);
    EXPECT_FALSE(parquet.IsCharged(&bare));
    actions.DispatchCellHitMadeFromParquetCarryProcessEvent(bare, Cell(round, 5, 0));
    EXPECT_FALSE(Cell(round, 5, 0).hasParquet);
    actions.DispatchParquetCarryProcessDoneEvent(bare);

    GloveAction::GloveSwapProcess swap(Cell(round, 0, 0), Cell(round, 0, 1));
    actions.DispatchParquetCarryProcessStartEvent(swap);
    EXPECT_TRUE(parquet.IsCharged(&swap));
    // One cell for each outcome: (0,1) and (3,3) are enabled and on the active page, (1,4) is in
    // the disabled column, and (10,0) lies in a row the active page does not reach.
    for (const GridCell pos : {GridCell(0, 1), GridCell(1, 4), GridCell(10, 0), GridCell(3, 3)})
        actions.DispatchCellHitMadeFromParquetCarryProcessEvent(swap, *Api(round).GetBoardCell(pos));
    EXPECT_TRUE(Cell(round, 0, 1).hasParquet);
    EXPECT_FALSE(Cell(round, 1, 4).hasParquet) << "disabled";
    EXPECT_FALSE(Cell(round, 10, 0).hasParquet) << "off the page";
    EXPECT_TRUE(Cell(round, 3, 3).hasParquet);
    actions.DispatchCellHitMadeFromParquetCarryProcessEvent(swap, Cell(round, 0, 1));
    // The two are (0,1) and (3,3). The repeated hit on (0,1) finds parquet there and adds nothing.
    EXPECT_EQ(GoalCount(round), 2) << "a cell laid twice counts once";
    actions.DispatchParquetCarryProcessDoneEvent(swap);
    EXPECT_FALSE(parquet.IsCharged(&swap));
    actions.DispatchCellHitMadeFromParquetCarryProcessEvent(swap, Cell(round, 4, 0));
    EXPECT_FALSE(Cell(round, 4, 0).hasParquet) << "a finished process lays nothing";
}

TEST_F(ParquetMechTest, AnElementThatRefusesPassageKeepsParquetOffItsCellUntilItIsGone)
{
    PlainLevel plain;
    plain.board.assign(3, "...");
    PlainRound round(FloorLevelText(plain,
                                    {ParquetBlock(plain, {{0, 0}}), {"foliage", 55, {{"elements", CellIndexes(plain, {{1, 1}})}}}},
                                    {{MechId::PARQUET, 0, 8}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& actions = round.Mech<BoostActionMech>();
    auto& parquet = round.Mech<ParquetMech>();
    BoardCell& covered = Cell(round, 1, 1);
    // The foliage at (1,1) is what refuses passage; the cell itself is enabled and bare.
    EXPECT_FALSE(parquet.TestPassageAllowedAtCell(covered));
    // A jet that carries no parquet is sent only at what keeps parquet off a cell.
    std::vector<std::string> marks;
    RecordingJetMarker marker(marks);
    parquet.MarkJetHitCellsForOwnGoals(marker, *round.Mech<GoalMech>().FindRoundGoal(parquet, 0));
    // Of the eight bare cells only the one under the foliage is marked, since a hit there clears
    // the way, while a hit on an open cell without parquet to carry would not advance the goal.
    EXPECT_EQ(marks, (std::vector<std::string>{"mark(1,1)x1"}));

    GloveAction::GloveSwapProcess swap(Cell(round, 0, 0), Cell(round, 0, 1));
    actions.DispatchParquetCarryProcessStartEvent(swap);
    actions.DispatchCellHitMadeFromParquetCarryProcessEvent(swap, covered);
    EXPECT_FALSE(covered.hasParquet);
    auto& hits = round.Mech<HitMech>();
    // Removes the foliage with an ordinary hit, which carries no parquet, so the cell is still
    // bare afterwards.
    hits.HitOneCellOnly(covered, HitStrength::Strong, 0, hits.GenerateHitSourceId());
    EXPECT_TRUE(parquet.TestPassageAllowedAtCell(covered)) << "the foliage is gone";
    // The same swap is used again: being refused once did not cost it its charge, which lasts
    // until the done event.
    actions.DispatchCellHitMadeFromParquetCarryProcessEvent(swap, covered);
    EXPECT_TRUE(covered.hasParquet);
    actions.DispatchParquetCarryProcessDoneEvent(swap);
}

TEST_F(ParquetMechTest, ThePageWaitsForParquetOnEveryEnabledCellAndASnapshotKeepsTheFloor)
{
    PlainLevel plain;
    plain.board = {"...", "..#", "..."};
    // Eight cells are enabled and two start with parquet, so six are left to lay.
    PlainRound round(FloorLevelText(plain, {ParquetBlock(plain, {{0, 0}, {0, 1}})}, {{MechId::PARQUET, 0, 6}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& parquet = round.Mech<ParquetMech>();
    auto& actions = round.Mech<BoostActionMech>();
    const Norvellan::Match3Core::GridRect area = Api(round).BoardArea();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    // Saved before any cell is laid, so loading it later has to undo all that the swap does.
    levelRound.SaveState(*state);

    GloveAction::GloveSwapProcess swap(Cell(round, 0, 0), Cell(round, 0, 1));
    actions.DispatchParquetCarryProcessStartEvent(swap);
    // Visits the cells row by row, including the two already covered and the disabled (1,2),
    // neither of which counts. The last bare cell, (2,2), is also the last one visited, so the
    // page has to refuse the switch before every one of the nine hits.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            EXPECT_FALSE(parquet.AllowsProgressionPageSwitchByOwnRoundGoals({}, area, area));
            actions.DispatchCellHitMadeFromParquetCarryProcessEvent(swap, Cell(round, row, col));
        }
    EXPECT_TRUE(parquet.AllowsProgressionPageSwitchByOwnRoundGoals({}, area, area));
    EXPECT_EQ(GoalCount(round), 6);
    // Ends the swap before the snapshot is loaded, so no charged process is carried over into the
    // restored round.
    actions.DispatchParquetCarryProcessDoneEvent(swap);

    levelRound.LoadState(*state);
    // The flags on the cells, the mech's own list of parquet cells and the goal's count are
    // checked one by one, because all three must go back together: a list still holding eight
    // cells would disagree with the floor.
    EXPECT_EQ(Floor(round), (std::vector<std::string>{"PP.", "..#", "..."}));
    EXPECT_EQ(parquet.ParquetCells().size(), 2u);
    EXPECT_EQ(GoalCount(round), 0);
}

} // namespace

} // namespace ParquetMechTests

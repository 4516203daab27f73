/*
 * Runs the lollipop box mech in small rounds built from level text, from the load to the landing
 * of the lollipops. A test lists its boxes as BoxEntry values on a board from BoxBoard, BoxBlock
 * turns them into the block's JSON, and LevelText adds the lollipop block and a goal. PlainRound
 * loads that text, so tests that expect a good load assert LoadCode first and only then fetch the
 * mech. Hits or robot moves then act on the round, and the tests read the remaining boxes, the
 * active flights and the goal progress.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopTile.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/ILollipopBoxMechListener.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMech.h"
#include "Engines/Match3/Models/Mechs/ReceiverRoundKit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace LollipopBoxMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using ::testing::HasSubstr;

// One box of a test level, with defaults that load without trouble: three fixed colours and no
// forbidden targets.
struct BoxEntry {
    GridCell pos;
    int level;
    // One entry per lollipop. A positive id is a fixed colour, 0 is replaced at load by a drawn
    // one, and a negative id leaves the lollipop without colour: {0, 0, -1} gives two drawn
    // lollipops and a grey one.
    std::vector<int> colors = {1, 2, 3};
    // Cells the lollipops of this box may not fly to. If they cover every possible target the
    // level fails to load with 120.
    std::vector<GridCell> prohibited = {};
};

// Writes the boxes as the block's JSON text, with cells as flat indices of the plain board. The
// version picks the importer: 55 is the usual one, 53 also reads a goal from the block, and 54 has
// no importer.
ElementBlock BoxBlock(const PlainLevel& plain, const std::vector<BoxEntry>& boxes, int version = 55)
{
    nlohmann::json list = nlohmann::json::array();
    for (const BoxEntry& box : boxes) {
        nlohmann::json prohibited = nlohmann::json::array();
        for (const GridCell& cell : box.prohibited)
            prohibited.push_back(CellIndex(plain, cell.row, cell.col));
        list.push_back({{"p", CellIndex(plain, box.pos.row, box.pos.col)},
                        {"l", box.level},
                        {"ic", box.colors},
                        {"pcl", prohibited}});
    }
    return {"lollipop-box", version, nlohmann::json{{"boxes", list}}.dump()};
}

const ElementBlock LOLLIPOPS = {"lollipop", 55, "{}"};

// Hands StripedBoard the cells the boxes will stand on. The boxes themselves come from BoxBlock,
// so a test has to name the same cells in both places.
PlainLevel BoxBoard(const std::vector<GridCell>& boxes, int rows = 8, int cols = 6)
{
    PlainLevel plain;
    plain.board = StripedBoard(rows, cols, CellsOf({}, boxes));
    return plain;
}

// Turns a list of wanted targets into the prohibited list a box needs, row by row and leaving out
// '#' cells. An empty kept list therefore forbids every other cell of the board.
std::vector<GridCell> AllBut(const PlainLevel& plain, const std::vector<GridCell>& kept)
{
    std::vector<GridCell> cells;
    for (int row = 0; row < static_cast<int>(plain.board.size()); ++row)
        for (int col = 0; col < static_cast<int>(plain.board[0].size()); ++col)
            if (plain.board[row][col] != '#' && std::find(kept.begin(), kept.end(), GridCell{row, col}) == kept.end())
                cells.push_back({row, col});
    return cells;
}

// Writes each callback down as a short text so that a test can compare the whole order of events
// at once. Flights and landings are named by the lollipop's index in its box, the other box events
// by level or box index.
struct Recorder final : ILollipopBoxMechListener, TimedCalls {
    using TimedCalls::TimedCalls;
    void OnLollipopBoxLevelChanged(LollipopBox& box) override { Log("level " + std::to_string(box.Level)); }
    void OnLollipopBoxMoved(LollipopBox& box) override { Log("moved " + std::to_string(box.idx)); }
    void OnLollipopTransferringProcessStart(LollipopTransferringProcess& process) override
    {
        Log("fly " + std::to_string(process.ItemIndex));
        durations.push_back(process.Duration);
    }
    void OnLollipopTransferringProcessDone(LollipopTransferringProcess& process) override
    {
        Log("land " + std::to_string(process.ItemIndex));
    }
    void OnLollipopBoxDestroyed(LollipopBox& box) override { Log("destroyed " + std::to_string(box.idx)); }
};

class LollipopBoxMechTest : public ::testing::Test {
protected:
    // Adds the lollipop block that the boxes depend on, working on a copy so the caller's list is
    // unchanged, and one box goal of goalCount. Tests that want no goal entry call
    // ElementLevelText themselves.
    static std::string LevelText(const PlainLevel& plain, const std::vector<ElementBlock>& blocks, int goalCount)
    {
        std::vector<ElementBlock> all = blocks;
        all.push_back(LOLLIPOPS);
        return ElementLevelText(plain, all, {{MechId::LOLLIPOP_BOX, 0, goalCount, 1}});
    }

    M3 engine;
};

TEST_F(LollipopBoxMechTest, TheLoadWantsLollipopsInEveryBoxBeforeTargets)
{
    const PlainLevel plain = BoxBoard({{2, 1}, {5, 4}});
    const std::vector<GridCell> nowhere = AllBut(plain, {});
    struct Case {
        std::string what;
        std::vector<BoxEntry> boxes;
        int code;
    };
    // The third case fixes the order of the checks. Its first box alone would give 120, yet the
    // empty second box wins with 119, so all boxes are checked for lollipops before any is checked
    // for targets.
    const std::vector<Case> cases = {
        {"two good boxes", {{{2, 1}, 2}, {{5, 4}, 1}}, 0},
        {"an empty box", {{{2, 1}, 2}, {{5, 4}, 1, {}}}, 119},
        {"an empty box beside one with nowhere to send", {{{2, 1}, 2, {1}, nowhere}, {{5, 4}, 1, {}}}, 119},
        {"nowhere to send", {{{2, 1}, 2, {1}, nowhere}, {{5, 4}, 1}}, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainRound round(LevelText(plain, {BoxBlock(plain, c.boxes)}, 2));
        EXPECT_EQ(round.LoadCode(), c.code);
    }
}

TEST_F(LollipopBoxMechTest, DrawnColoursComeFromTheGeneratedOnesAndNegativeOnesAreGrey)
{
    PlainLevel plain = BoxBoard({{2, 1}});
    PlainRound round(LevelText(plain, {BoxBlock(plain, {{{2, 1}, 1, {0, 0, -1}}})}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    const LollipopBox& box = *round.Mech<LollipopBoxMech>().Boxes().front();
    ASSERT_EQ(box.ItemColorIds.size(), 3u);
    // Only the range can be checked for a 0 entry, because the colour is drawn; the negative entry
    // must come through unchanged.
    EXPECT_THAT(box.ItemColorIds[0], ::testing::AllOf(::testing::Ge(1), ::testing::Le(5)));
    EXPECT_THAT(box.ItemColorIds[1], ::testing::AllOf(::testing::Ge(1), ::testing::Le(5)));
    EXPECT_EQ(box.ItemColorIds[2], -1);

    // A level whose generators make no colour has none to draw from.
    plain.generatorData = R"({"colors":[],"tiles":[{"m":40,"t":1}],"usuals":{"layouts":[{"p":0,"d":2}],)"
                          R"("props":{"w":[1.0],"wl":"","bp":0.0}},"customs":[]})";
    // A single 0 is enough to need a draw, even beside the fixed colour 2. With no colours to draw
    // from, the load throws instead of returning a code, and the message must name the cell of the
    // box.
    ElementBlock block = BoxBlock(plain, {{{2, 1}, 1, {0, 2}}});
    try {
        PlainRound failing(LevelText(plain, {block}, 1));
        ADD_FAILURE() << "loaded with code " << failing.LoadCode();
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
        EXPECT_THAT(fault.what(), HasSubstr("lollipop box (2,1)"));
    }
}

TEST_F(LollipopBoxMechTest, BadBlocksFailTheImportNamingTheBlock)
{
    const PlainLevel plain = BoxBoard({{2, 1}});
    EXPECT_THAT(ImportFault(plain, BoxBlock(plain, {{{2, 1}, 1}}, 54)).second,
                HasSubstr("Can't create importer for block: lollipop-box, for version: 54"));
    // In turn: a negative cell index, two boxes on the same cell, and a colour id of 9. Each is
    // rejected inside the importer, so the message names its class, while an unknown version fails
    // earlier with no importer to name.
    for (const std::string& data : {std::string(R"({"boxes":[{"p":-1,"l":1,"ic":[1]}]})"),
                                    std::string(R"({"boxes":[{"p":3,"l":1,"ic":[1]},{"p":3,"l":2,"ic":[1]}]})"),
                                    std::string(R"({"boxes":[{"p":3,"l":1,"ic":[9]}]})")}) {
        SCOPED_TRACE(data);
        const auto [code, message] = ImportFault(plain, {"lollipop-box", 55, data});
        EXPECT_EQ(code, 2);
        EXPECT_THAT(message, HasSubstr("LollipopBoxMechBlockImporterV55"));
    }
}

TEST_F(LollipopBoxMechTest, EveryHitTakesALayerAndTheLastSendsTheLollipops)
{
    const PlainLevel plain = BoxBoard({{3, 2}});
    PlainRound round(LevelText(plain, {BoxBlock(plain, {{{3, 2}, 3, {1, 2, -1}}})}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& boxes = round.Mech<LollipopBoxMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription boxesListening = boxes.listeners.Subscribe(recorder);
    const Goal& goal = *round.Mech<GoalMech>().FindRoundGoal(boxes, 0);
    auto& hits = round.Mech<HitMech>();
    const int source = hits.GenerateHitSourceId();
    // All three hits share one source id. A mech that ignored repeated sources would lose only one
    // layer here.
    hits.HitOneCellOnly(CellAt(round, {3, 2}), HitStrength::Weak, 0, source);
    hits.HitOneCellOnly(CellAt(round, {3, 2}), HitStrength::Weak, 0, source);
    EXPECT_EQ(boxes.GetAccurateRoundGoalProgress(0)->CurrentCount, 2) << "a box keeps no memory of sources";
    std::vector<CellLayer> layers;
    boxes.AppendCellLayers(CellAt(round, {3, 2}), layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].name, "lollipop-box");
    EXPECT_EQ(layers[0].level, 1);
    hits.HitOneCellOnly(CellAt(round, {3, 2}), HitStrength::Strong, 0, source);
    EXPECT_TRUE(boxes.Boxes().empty());
    // The two counters measure different things. The round goal counts whole boxes, so it reaches
    // 1 at the last hit, while the accurate progress counts layers and ends at 3 for a box of
    // level 3.
    EXPECT_EQ(goal.Progress.CurrentCount, 1);
    EXPECT_EQ(boxes.GetAccurateRoundGoalProgress(0)->CurrentCount, 3);
    std::vector<std::string> calls;
    for (const auto& [time, what] : recorder.calls)
        calls.push_back(what);
    // The last hit reports no "level 0": the flights start first and the destruction follows. No
    // landings appear because the calls are copied before time advances.
    EXPECT_EQ(calls, (std::vector<std::string>{"level 2", "level 1", "fly 0", "fly 1", "fly 2", "destroyed 0"}));
    std::set<const BoardCell*> dests;
    std::vector<std::pair<const BoardCell*, int>> expectedColors;
    // Targets and colours are noted while the flights are still active, since the check after
    // landing has only the cells to go by. Item 0 expects colour 1, item 1 colour 2, and item 2 is
    // the grey one, marked -1.
    for (const auto& process : boxes.ActiveProcesses()) {
        dests.insert(process->DestCell);
        const auto& lollipop = dynamic_cast<const LollipopTile&>(*process->TransferringTile);
        expectedColors.emplace_back(process->DestCell, process->ItemIndex == 2 ? -1 : process->ItemIndex + 1);
        EXPECT_EQ(lollipop.state == LollipopTile::State::NotColorized, process->ItemIndex == 2);
    }
    EXPECT_EQ(dests.size(), 3u) << "the lollipops of one box never share a target";
    // The cell is free as soon as the box breaks, before any lollipop has landed.
    EXPECT_EQ(CellAt(round, {3, 2}).lollipopBox, nullptr);
    Advance(round, 2500);
    for (const auto& [cell, color] : expectedColors) {
        ASSERT_NE(cell->fixedTile, nullptr);
        EXPECT_EQ(cell->fixedTile->ParentMech()->Id(), MechId::LOLLIPOP);
        // For the grey lollipop only its arrival is checked, not a colour.
        if (color > 0) {
            EXPECT_EQ(cell->fixedTile->ColorId(), color);
        }
    }
    boxesListening.Reset();
}

TEST_F(LollipopBoxMechTest, ThreeLollipopsWithTwoTargetsSendTwo)
{
    const PlainLevel plain = BoxBoard({{3, 2}});
    const std::vector<GridCell> targets = {{6, 0}, {0, 4}};
    // Two allowed cells for three lollipops is a level that loads, since 120 is for a box with no
    // target at all. The lollipop left over is dropped and the box is destroyed as usual.
    PlainRound round(LevelText(plain, {BoxBlock(plain, {{{3, 2}, 1, {1, 2, 3}, AllBut(plain, targets)}})}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& boxes = round.Mech<LollipopBoxMech>();
    HitCellOnce(round, {3, 2}, HitStrength::Strong);
    EXPECT_EQ(boxes.ActiveProcesses().size(), 2u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LollipopBoxMechTest, ARobotDestroysABoxOfAnyLevelAtOnce)
{
    const PlainLevel plain = BoxBoard({{3, 2}});
    PlainRound round(LevelText(plain, {BoxBlock(plain, {{{3, 2}, 3}})}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& boxes = round.Mech<LollipopBoxMech>();
    BoardCell& cell = CellAt(round, {3, 2});
    EXPECT_TRUE(boxes.IsReadyToReactOnRobotMove(*cell.LeftCell, cell));
    // The box is looked up in the second cell, the one moved into. With the cells swapped there is
    // nothing to destroy, and the call must leave the box in place for the real move below.
    EXPECT_FALSE(boxes.ReactOnRobotMove(cell, *cell.LeftCell)) << "no box there";
    EXPECT_TRUE(boxes.ReactOnRobotMove(*cell.LeftCell, cell));
    EXPECT_TRUE(boxes.Boxes().empty());
    // One move takes all three layers, so the layer count jumps to 3 while the goal counts one
    // box.
    EXPECT_EQ(boxes.GetAccurateRoundGoalProgress(0)->CurrentCount, 3);
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(boxes, 0)->Progress.CurrentCount, 1);
}

TEST_F(LollipopBoxMechTest, AFlightLastsItsDistanceFromTheBoxCellsCentreUnclamped)
{
    const PlainLevel plain = BoxBoard({{0, 0}, {10, 8}}, 11, 9);
    PlainRound round(LevelText(plain, {BoxBlock(plain, {{{0, 0}, 1}, {{10, 8}, 1}})}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& boxes = round.Mech<LollipopBoxMech>();
    struct Case {
        int box;
        GridCell dest;
        int duration;
    };
    // The same diagonal takes 2158 from the first box and 2241 from the second, and a neighbour
    // cell 1482 or 1534, so the duration can't be worked out from the number of cells alone.
    for (const Case& c : std::vector<Case>{{0, {1, 0}, 1482}, {0, {0, 1}, 1482}, {1, {9, 8}, 1534}, {0, {10, 8}, 2158},
                                           {1, {0, 0}, 2241}}) {
        SCOPED_TRACE(c.dest.ToString());
        // The process is filled by hand for lollipop 0 and given its target directly, so no box is
        // hit and each case decides its own flight.
        LollipopTransferringProcess process;
        process.Load(*boxes.Boxes()[static_cast<std::size_t>(c.box)], 0);
        process.DestCell = &CellAt(round, c.dest);
        EXPECT_EQ(process.CalculateDuration(), c.duration);
    }
}

TEST_F(LollipopBoxMechTest, OlderBlocksCarryTheirGoal)
{
    PlainLevel plain = BoxBoard({{0, 0}, {2, 2}, {4, 4}, {6, 0}, {6, 4}});
    // With the goal block switched off and an empty goal list below, the total can only come from
    // the box block itself.
    plain.withGoalBlock = false;
    struct Case {
        std::string goal;
        int count;
    };
    // A goal with "c":4 asks for 4 of the five boxes; the one without a count takes all 5.
    for (const Case& c : std::vector<Case>{{R"({"m":2,"c":4})", 4}, {R"({"m":1})", 5}}) {
        SCOPED_TRACE(c.goal);
        ElementBlock block = BoxBlock(plain, {{{0, 0}, 1}, {{2, 2}, 1}, {{4, 4}, 1}, {{6, 0}, 1}, {{6, 4}, 1}}, 53);
        nlohmann::json data = nlohmann::json::parse(block.data);
        data["goal"] = nlohmann::json::parse(c.goal);
        block.data = data.dump();
        PlainRound round(ElementLevelText(plain, {block, LOLLIPOPS}, {}));
        ASSERT_EQ(round.LoadCode(), 0);
        EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(round.Mech<LollipopBoxMech>(), 0)->Progress.TotalCount, c.count);
    }
}

} // namespace

} // namespace LollipopBoxMechTests

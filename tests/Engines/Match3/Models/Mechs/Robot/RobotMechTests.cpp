/*
 * Plays small levels in which robots walk along roads of cells, one step for a charge, and checks
 * loading, stepping, stopping, goal progress and saved state. RobotBoard lays out the tiles and
 * RobotBlock writes the matching JSON, so both have to be given the same roads and batteries. The
 * tests of walking load a round, let it settle, hit batteries and look at where the robot and the
 * exchanged tiles ended up; many also compare a Recorder's log of listener calls. What bars or
 * delays a step is tested with real mechs on the board and, for the order of the questions, with
 * small scripted ones that write to a shared log.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/ReceiverRoundKit.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotMechListener.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMech.h"
#include "Engines/Match3/Models/Mechs/Ruler/RulerMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace RobotMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using ::testing::HasSubstr;

using Road = std::vector<GridCell>;

// The colour the striped board has at the cell, so a battery there lines up nothing.
int StripeColor(GridCell cell)
{
    // Neighbours in a row differ by 1 and neighbours in a column by 2, modulo 5, so two adjacent
    // cells never match. Cell (1, 5) gives (2 + 5) % 5 + 1 = 3; the result lies between 1 and 5.
    return (2 * cell.row + cell.col) % 5 + 1;
}

// Writes the block that goes with a board. Cells are stored as indices that CellIndex works out
// from plain, so plain needs its board before this is called, and a board put in later must keep
// the same size.
ElementBlock RobotBlock(const PlainLevel& plain, const std::vector<Road>& roads, const std::vector<GridCell>& batteries,
                        int version = 55, int maxOnBoard = 0)
{
    // An explicit array, because a default json value is null and an empty list would then be
    // written as null instead of [].
    nlohmann::json roadList = nlohmann::json::array();
    for (const Road& road : roads) {
        nlohmann::json cells = nlohmann::json::array();
        for (const GridCell& cell : road)
            cells.push_back(CellIndex(plain, cell.row, cell.col));
        // The key "c" has two meanings in this block: the list of cells in a road, and the colour
        // in a battery.
        roadList.push_back({{"c", cells}});
    }
    nlohmann::json batteryList = nlohmann::json::array();
    for (const GridCell& cell : batteries)
        batteryList.push_back({{"p", CellIndex(plain, cell.row, cell.col)}, {"c", StripeColor(cell)}});
    return {"robot", version,
            nlohmann::json{{"maxBatteryOnBoard", maxOnBoard}, {"batteries", batteryList}, {"roads", roadList}}.dump()};
}

// Robots start on free cells; batteries lie on free cells too.
PlainLevel RobotBoard(const std::vector<Road>& roads, const std::vector<GridCell>& batteries)
{
    // Only the first cell of each road is left free, for the robot itself. The other road cells
    // keep their tiles, which the robot exchanges places with as it walks. A road must have at
    // least one cell, since front() of an empty vector is undefined.
    std::vector<std::pair<int, int>> free;
    for (const Road& road : roads)
        free.emplace_back(road.front().row, road.front().col);
    for (const GridCell& cell : batteries)
        free.emplace_back(cell.row, cell.col);
    PlainLevel plain;
    plain.board = StripedBoard(8, 6, free);
    return plain;
}

// Turns each listener call into a short text with the robot's idx, such as "charge 0", stamped
// with the round time by Log. Tests can then compare a whole run, order and times included, with
// one expected list.
struct Recorder final : IRobotMechListener, TimedCalls {
    using TimedCalls::TimedCalls;
    // The parameter type is fully qualified because inside this struct the name Robot means this
    // method and hides the class.
    void Robot(const std::string& what, Norvellan::Match3::Robot& robot) { Log(what + " " + std::to_string(robot.idx)); }
    void OnRobotGotCharge(Norvellan::Match3::Robot& robot) override { Robot("charge", robot); }
    void OnRobotActivated(Norvellan::Match3::Robot& robot) override { Robot("activated", robot); }
    void OnRobotSwapProcessStarted(Norvellan::Match3::Robot& robot) override { Robot("swap", robot); }
    void OnRobotSwapProcessFinished(Norvellan::Match3::Robot& robot) override { Robot("swapped", robot); }
    void OnRobotSwapProcessSwappingTileExchanged(Norvellan::Match3::Robot& robot) override { Robot("exchanged", robot); }
    void OnRobotDeactivated(Norvellan::Match3::Robot& robot, bool withError) override
    {
        // The two endings get different texts, so a test can tell a robot that ran out of charges
        // from one whose next step was refused.
        Robot(withError ? "stopped with error" : "stopped", robot);
    }
    void OnRobotFinishedRoad(Norvellan::Match3::Robot& robot) override { Robot("finished", robot); }
    void OnRobotSelectedForCharge(Norvellan::Match3::Robot& robot) override { Robot("selected", robot); }
    void OnRobotDeselectedForCharge(Norvellan::Match3::Robot& robot) override { Robot("deselected", robot); }
};

class RobotMechTest : public ::testing::Test {
protected:
    static std::string LevelText(const PlainLevel& plain, const std::vector<ElementBlock>& blocks, int goalCount)
    {
        // The tests pass a goalCount of one per road, as the goal counts robots that have finished
        // and not the steps they took.
        return ElementLevelText(plain, blocks, {{MechId::ROBOT, 0, goalCount, 1}});
    }
    static const Goal& RobotGoal(PlainRound& round)
    {
        // The lookup result is dereferenced unchecked, so call this only for a round whose level
        // has a robot goal.
        return *round.Mech<GoalMech>().FindRoundGoal(round.Mech<RobotMech>(), 0);
    }

    // Belongs to the fixture, so it is built before the test body runs and destroyed after the
    // rounds made there.
    M3 engine;
};

// Each case loads one level and compares its load code. The case with both faults, no goal and a
// road of one cell, gives 115 and not 102, which shows that the goal is checked before the roads.
TEST_F(RobotMechTest, TheLoadWantsTheGoalFirstThenWalkableRoads)
{
    const Road good = {{7, 0}, {7, 1}, {7, 2}};
    // A cell a hydrant holds neither bars the robot nor gives way: a road
    // through it would keep the robot waiting there and the board unsettled.
    // An ice block gives way; the robot may start on a hydrant.
    struct Case {
        std::string what;
        Road road;
        bool withGoal;
        int code;
        std::vector<std::pair<const char*, GridCell>> blockers = {};
    };
    const std::vector<Case> cases = {
        {"a road of neighbours", good, true, 0},
        {"no goal", good, false, 115},
        {"no goal and a bad road", {{7, 0}}, false, 115},
        {"one cell", {{7, 0}}, true, 102},
        {"a jump over a cell", {{7, 0}, {7, 2}}, true, 102},
        {"a diagonal step", {{7, 0}, {6, 1}}, true, 102},
        {"into the disabled column", {{7, 5}, {7, 6}}, true, 102},
        {"through a hydrant", good, true, 102, {{"hydrant", {7, 1}}}},
        {"to a hydrant at its end", good, true, 102, {{"hydrant", {7, 2}}}},
        {"from a hydrant", good, true, 0, {{"hydrant", {7, 0}}}},
        {"through an ice block", good, true, 0, {{"ice-block", {7, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Road> roads = {c.road};
        PlainLevel plain = RobotBoard(roads, {});
        // The board is built a second time once the blockers are known, as their cells must be
        // free too. It stays 8 by 6, so the indices taken from the first board still hold.
        std::vector<std::pair<int, int>> free;
        for (const Road& road : roads)
            free.emplace_back(road.front().row, road.front().col);
        nlohmann::json hydrants = nlohmann::json::array();
        nlohmann::json iceBlocks = nlohmann::json::array();
        for (const auto& [kind, cell] : c.blockers) {
            // In the case "from a hydrant" this adds the robot's start a second time; a repeated
            // free cell does no harm.
            free.emplace_back(cell.row, cell.col);
            const int index = CellIndex(plain, cell.row, cell.col);
            // kind is a const char*, so a plain == would compare addresses; the std::string makes
            // it compare the text.
            if (std::string(kind) == "hydrant")
                hydrants.push_back({{"p", index}, {"od", {1, 3}}});
            else
                iceBlocks.push_back({{"p", index}, {"l", 1}});
        }
        plain.board = StripedBoard(8, 6, free);
        std::vector<ElementBlock> blocks = {RobotBlock(plain, roads, {})};
        // A blocker's block is added only when the case has such a blocker, so the other cases
        // load the robot block alone.
        if (!hydrants.empty())
            blocks.push_back({"hydrant", 70, nlohmann::json{{"hydrants", hydrants}}.dump()});
        if (!iceBlocks.empty())
            blocks.push_back({"ice-block", 74, nlohmann::json{{"elems", iceBlocks}}.dump()});
        // Without the robot goal the level still gets a simple tile goal, so the 115 is about the
        // robot's goal and not about a level with no goals.
        PlainRound round(c.withGoal ? LevelText(plain, blocks, 1)
                                    : ElementLevelText(plain, blocks, {{MechId::SIMPLE_TILE, 1, 5}}));
        EXPECT_EQ(round.LoadCode(), c.code);
    }
}

// Robots do not give way to one another, so a robot stepping into a cell
// where another stands would wait there for good. A robot may stand on any
// cell of its road but its last, so roads may share only a cell both end on;
// a layout sharing any other is refused, naming the cells.
TEST_F(RobotMechTest, TwoRoadsMayShareOnlyTheCellBothEndOn)
{
    // This road ends on (5, 1), so that is the one cell of it another road may share, and only by
    // ending there as well.
    const Road upward = {{7, 1}, {6, 1}, {5, 1}};
    struct Case {
        std::string what;
        Road other;
        std::string shared;
    };
    // The text in shared lists just the refused cells. The same road twice has three cells in
    // common, but (5, 1) is missing from the list because both end there. A road that ends on (7,
    // 1) or (6, 1) is still refused, since the first robot may be standing on that cell.
    const std::vector<Case> cases = {
        {"a crossing", {{6, 0}, {6, 1}, {6, 2}}, "(6,1)"},
        {"the same road twice", upward, "(7,1), (6,1)"},
        {"onto the first one's road from its own start", {{6, 1}, {6, 2}}, "(6,1)"},
        {"from one start", {{7, 1}, {7, 2}}, "(7,1)"},
        {"ending on the first one's start", {{7, 3}, {7, 2}, {7, 1}}, "(7,1)"},
        {"ending where the first one passes", {{6, 3}, {6, 2}, {6, 1}}, "(6,1)"},
        {"apart", {{7, 3}, {6, 3}}, ""},
        {"ending on the first one's end", {{5, 3}, {5, 2}, {5, 1}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Road> roads = {upward, c.other};
        const PlainLevel plain = RobotBoard(roads, {});
        const std::string text = LevelText(plain, {RobotBlock(plain, roads, {})}, 2);
        // An empty text marks a layout that must load.
        if (c.shared.empty()) {
            EXPECT_EQ(PlainRound(text).LoadCode(), 0);
            continue;
        }
        // A shared cell makes the constructor throw instead of setting a load code. The exception
        // is caught by hand because both its code and its message are checked, and ADD_FAILURE
        // reports a level that loads after all.
        try {
            PlainRound round(text);
            ADD_FAILURE() << "loaded with code " << round.LoadCode();
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 102);
            // The message counts roads from 1, while a robot's idx starts at 0. The ", where"
            // after the cells makes sure the list ends there, so a message naming further cells
            // would not match.
            EXPECT_THAT(fault.Message(), HasSubstr("roads 1 and 2 share " + c.shared + ", where"));
        }
    }
}

// Two roads ending on one cell: the first robot leaves the board there, so
// the second walks in after it and the round comes to rest with both goals.
TEST_F(RobotMechTest, RobotsWhoseRoadsEndOnOneCellBothFinish)
{
    const Road first = {{7, 1}, {6, 1}};
    const Road second = {{6, 3}, {6, 2}, {6, 1}};
    // Exactly enough charges: the first road has one step and the second has two.
    const std::vector<GridCell> batteries = {{1, 5}, {3, 5}, {1, 3}};
    const PlainLevel plain = RobotBoard({first, second}, batteries);
    PlainRound round(LevelText(plain, {RobotBlock(plain, {first, second}, batteries)}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& robots = round.Mech<RobotMech>();
    // Settling after each hit lets the robot use up that charge before the next one comes. Charges
    // given to a robot beyond the end of its road are lost, and the second robot would then be
    // short of them.
    for (const GridCell battery : batteries) {
        SCOPED_TRACE(battery.ToString());
        HitCellOnce(round, battery, HitStrength::Strong);
        ASSERT_TRUE(round.Settle());
    }
    EXPECT_TRUE(robots.Robots().empty());
    EXPECT_EQ(RobotGoal(round).Progress.CurrentCount, 2);
    EXPECT_NE(CellAt(round, {6, 1}).fixedTile, nullptr) << "the cell takes a tile again";
}

TEST_F(RobotMechTest, BadBlocksFailTheImportNamingTheBlock)
{
    const Road road = {{7, 0}, {7, 1}};
    const PlainLevel plain = RobotBoard({road}, {});
    // No importer reads version 47 of this block, so the import fails before its contents matter.
    EXPECT_THAT(ImportFault(plain, RobotBlock(plain, {road}, {}, 47)).second,
                HasSubstr("Can't create importer for block: robot, for version: 47"));
    // Rows times columns is the first index past the last cell, the smallest one that is off the
    // board.
    const int offBoard = static_cast<int>(plain.board.size() * plain.board[0].size());
    // Each block has a single bad value, so each check is tried on its own: a road cell off the
    // board, a negative battery cell and a colour of 9.
    const std::vector<std::string> blocks = {
        R"({"roads":[{"c":[0,)" + std::to_string(offBoard) + "]}]}",
        R"({"roads":[{"c":[0,1]}],"batteries":[{"p":-1,"c":1}]})",
        R"({"roads":[{"c":[0,1]}],"batteries":[{"p":2,"c":9}]})",
    };
    for (const std::string& data : blocks) {
        SCOPED_TRACE(data);
        const auto [code, message] = ImportFault(plain, {"robot", 55, data});
        EXPECT_EQ(code, 2);
        EXPECT_THAT(message, HasSubstr("RobotMechBlockImporterV55"));
    }
}

TEST_F(RobotMechTest, OlderBlocksCarryTheirGoal)
{
    const Road road = {{7, 0}, {7, 1}};
    PlainLevel plain = RobotBoard({road, {{7, 3}, {7, 4}}}, {});
    // With the goal block left out, a goal can come only from the robot block itself.
    plain.withGoalBlock = false;
    struct Case {
        int version;
        std::string goalField;
        int code;
    };
    // Version 34 takes its goal from "goalId" and version 44 from "goal", and in each a value that
    // does not fit gives 103. Version 55 gives 103 even for the value version 44 accepts, so it
    // does not read the field.
    for (const Case& c : std::vector<Case>{{34, R"("goalId":3)", 0}, {34, R"("goalId":0)", 103}, {44, R"("goal":1)", 0},
                                           {44, R"("goal":2)", 103}, {55, R"("goal":1)", 103}}) {
        SCOPED_TRACE(c.version);
        const std::string data = R"({"roads":[{"c":[)" + std::to_string(CellIndex(plain, 7, 0)) + ","
                                 + std::to_string(CellIndex(plain, 7, 1)) + R"(]},{"c":[)"
                                 + std::to_string(CellIndex(plain, 7, 3)) + ","
                                 + std::to_string(CellIndex(plain, 7, 4)) + "]}]," + c.goalField + "}";
        PlainRound round(ElementLevelText(plain, {{"robot", c.version, data}}, {}));
        ASSERT_EQ(round.LoadCode(), c.code);
        if (c.code == 0) {
            EXPECT_EQ(RobotGoal(round).Progress.TotalCount, 2) << "one step per road";
        }
    }
}

// The road has three steps and just one charge is given, so the robot must stop after the first
// step with the goal still open.
TEST_F(RobotMechTest, OnlyAStrongRealHitOnABatteryChargesTheRobot)
{
    const Road road = {{7, 0}, {7, 1}, {7, 2}, {7, 3}};
    const std::vector<GridCell> batteries = {{1, 5}, {3, 5}};
    const PlainLevel plain = RobotBoard({road}, batteries);
    PlainRound round(LevelText(plain, {RobotBlock(plain, {road}, batteries)}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& robots = round.Mech<RobotMech>();
    Recorder recorder(ApiOf(round));
    // Declared after the recorder, so it is destroyed first and does not outlast the listener it
    // refers to.
    Engine::EventSubscription robotsListening = robots.listeners.Subscribe(recorder);
    Robot& robot = *robots.Robots().front();
    ASSERT_EQ(robots.RobotToCharge(), &robot) << "selected at load, unannounced";
    EXPECT_EQ(CellAt(round, {7, 0}).fixedTile, nullptr) << "the robot takes its cell's tile slot";

    // A weak hit must leave both batteries in place and cause no listener call.
    HitCellOnce(round, {1, 5}, HitStrength::Weak);
    EXPECT_EQ(robots.Batteries().size(), 2u);
    EXPECT_TRUE(recorder.calls.empty());

    // The tile itself is remembered, so the check after the step shows that this very tile moved
    // to (7, 0) and not just that some tile is there.
    Tile* swapped = CellAt(round, {7, 1}).fixedTile;
    ASSERT_NE(swapped, nullptr);
    const int start = ApiOf(round).LevelRoundPassedTime();
    HitCellOnce(round, {1, 5}, HitStrength::Strong);
    EXPECT_EQ(robots.Batteries().size(), 1u);
    EXPECT_FALSE(robots.IsStable());
    ASSERT_TRUE(round.Settle());
    // Charge and activation come in the same moment as the hit. The swap starts when the
    // activation time is over, and with no charge left the robot stops in the moment the swap
    // ends.
    const std::vector<std::pair<int, std::string>> expected = {
        {start, "charge 0"},
        {start, "activated 0"},
        {start + Robot::ACTIVATION_TIME, "swap 0"},
        {start + Robot::ACTIVATION_TIME + Robot::SWAP_TIME, "swapped 0"},
        {start + Robot::ACTIVATION_TIME + Robot::SWAP_TIME, "stopped 0"},
    };
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_EQ(&robot.CurrentCell(), &CellAt(round, {7, 1}));
    EXPECT_EQ(CellAt(round, {7, 0}).fixedTile, swapped) << "the tile took the robot's old cell";
    EXPECT_EQ(CellAt(round, {7, 1}).fixedTile, nullptr);
    EXPECT_FALSE(robot.isActive);
    // The accurate progress counts steps, 1 of the 3 between four cells, while the goal counts
    // finished robots and therefore stays at 0.
    EXPECT_EQ(robots.GetAccurateRoundGoalProgress(0)->CurrentCount, 1) << "one of three steps";
    EXPECT_EQ(robots.GetAccurateRoundGoalProgress(0)->TotalCount, 3);
    EXPECT_EQ(RobotGoal(round).Progress.CurrentCount, 0);
    robotsListening.Reset();
}

TEST_F(RobotMechTest, AStepWithAnObstacleWaitsForItsReactionsAndEndsAfter1017Ms)
{
    const Road road = {{7, 0}, {7, 1}, {7, 2}};
    const std::vector<GridCell> batteries = {{1, 5}};
    const PlainLevel plain = RobotBoard({road}, batteries);
    const ElementBlock ice = {"ice", 55, nlohmann::json{{"elems", {{{"p", CellIndex(plain, 7, 1)}, {"l", 2}}}}}.dump()};
    PlainRound round(LevelText(plain, {RobotBlock(plain, {road}, batteries), ice}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& robots = round.Mech<RobotMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription robotsListening = robots.listeners.Subscribe(recorder);
    // Makes sure the ice is really there first, or the check that it has gone would prove nothing.
    ASSERT_NE(CellAt(round, {7, 1}).iceElement, nullptr);
    const int start = ApiOf(round).LevelRoundPassedTime();
    HitCellOnce(round, {1, 5}, HitStrength::Strong);
    // Goes just as far as the start of the swap, so the ice is seen to leave before the robot
    // enters the cell and not as a result of the whole step.
    Advance(round, Robot::ACTIVATION_TIME);
    EXPECT_EQ(CellAt(round, {7, 1}).iceElement, nullptr) << "ice of any level goes when the robot comes";
    ASSERT_TRUE(round.Settle());
    // The times are written out here on purpose of comparison: 517 for the activation and 500 more
    // for the swap make 1017. The test before this one follows the constants, so a change to them
    // shows only here.
    const std::vector<std::pair<int, std::string>> expected = {
        {start, "charge 0"},
        {start, "activated 0"},
        {start + 517, "swap 0"},
        {start + 1017, "swapped 0"},
        {start + 1017, "stopped 0"},
    };
    EXPECT_EQ(recorder.calls, expected);
    robotsListening.Reset();
}

TEST_F(RobotMechTest, ThreeChargesOnTheLastButOneCellFinishTheRoadAndSelectTheNextRobot)
{
    const Road first = {{7, 0}, {7, 1}};
    const Road second = {{7, 4}, {7, 3}, {7, 2}};
    const std::vector<GridCell> batteries = {{0, 5}, {2, 5}, {4, 5}};
    const PlainLevel plain = RobotBoard({first, second}, batteries);
    PlainRound round(LevelText(plain, {RobotBlock(plain, {first, second}, batteries)}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& robots = round.Mech<RobotMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription robotsListening = robots.listeners.Subscribe(recorder);
    // The reference is read again after the robot has left Robots(), so a finished robot has to
    // stay alive.
    Robot& robot = *robots.Robots().front();
    // There is no settling between the hits, so all three charges arrive while the first step is
    // still being prepared.
    for (const GridCell& battery : batteries)
        HitCellOnce(round, battery, HitStrength::Strong);
    // Three charges came in and the step under way took one, which leaves 3 - 1 = 2.
    EXPECT_EQ(robot.ChargeCount(), 2) << "one charge went into the step under way";
    std::vector<CellLayer> layers;
    robots.AppendCellLayers(CellAt(round, {7, 0}), layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].name, "robot");
    EXPECT_EQ(layers[0].level, 2);
    // During a step the cells involved are closed to other elements. If something aimed at (7, 1)
    // or replaced its tile now, the coming exchange would find a different cell from the one the
    // robot set out for.
    EXPECT_FALSE(robots.AllowsTvAimingToCell(CellAt(round, {7, 1}))) << "the active robot's next cell";
    EXPECT_FALSE(robots.AllowsLollipopBoxAimingToCell(CellAt(round, {7, 0})));
    EXPECT_FALSE(ApiOf(round).IsTileSpawnOrReplaceAllowedAtCell(&CellAt(round, {7, 1})));
    ASSERT_TRUE(round.Settle());

    ASSERT_EQ(robots.Robots().size(), 1u);
    // The robot left over is first in the list but keeps idx 1: idx is the robot's own number, not
    // its place in the list.
    EXPECT_EQ(robots.Robots().front()->idx, 1);
    EXPECT_EQ(robots.RobotToCharge(), robots.Robots().front());
    EXPECT_EQ(RobotGoal(round).Progress.CurrentCount, 1);
    // Both roads together have three steps and one has been walked. The two charges left are
    // dropped with the finished robot and not handed to the next one.
    EXPECT_EQ(robots.GetAccurateRoundGoalProgress(0)->CurrentCount, 1) << "the lost charges walk nobody";
    EXPECT_EQ(robot.ChargeCount(), 0);
    // Counts a text over the whole log, as this test cares about how often something happened and
    // not when.
    const auto count = [&](const std::string& what) {
        return std::count_if(recorder.calls.begin(), recorder.calls.end(),
                             [&](const auto& call) { return call.second == what; });
    };
    EXPECT_EQ(count("charge 0"), 3);
    EXPECT_EQ(count("swap 0"), 1);
    EXPECT_EQ(count("selected 1"), 1);
    EXPECT_EQ(count("finished 0"), 1);
    EXPECT_EQ(count("stopped 0"), 0) << "a finished robot is not stopped";
    EXPECT_NE(CellAt(round, {7, 1}).fixedTile, nullptr) << "its last cell refills once it has gone";
    robotsListening.Reset();
}

TEST_F(RobotMechTest, AStepIntoAStandingObjectStopsTheRobotWithError)
{
    const Road road = {{7, 1}, {7, 2}};
    const std::vector<GridCell> batteries = {{1, 5}, {3, 5}};
    PlainLevel plain = RobotBoard({road}, batteries);
    // The aquarium covers rows 6 to 7 and columns 2 to 3, so its lower left cell is (7, 2), the
    // end of the road. All four cells are left free for it, along with the robot's start and the
    // batteries.
    plain.board = StripedBoard(8, 6, CellsOf({{GridCell{6, 2}, 2, 2}}, {{7, 1}, {1, 5}, {3, 5}}));
    const ElementBlock aquarium = {
        "aquarium", 65,
        nlohmann::json{{"fishFoods", nlohmann::json::array()}, {"aquariums", {{{"p", CellIndex(plain, 6, 2)}, {"c", 2}}}}}
            .dump()};
    PlainRound round(LevelText(plain, {RobotBlock(plain, {road}, batteries), aquarium}, 1));
    // The level loads although the aquarium lies across the road: unlike a hydrant, it is met only
    // when the robot tries to step.
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& robots = round.Mech<RobotMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription robotsListening = robots.listeners.Subscribe(recorder);
    Robot& robot = *robots.Robots().front();
    // Receives the mech that refused the step. The cast below turns the aquarium into the same
    // interface type, so the two pointers can be compared.
    IRobotAffectMech* refusedBy = nullptr;
    EXPECT_FALSE(robots.AllowsRobotMove(robot.CurrentCell(), robot.NextCell(), &refusedBy));
    EXPECT_EQ(refusedBy, static_cast<IRobotAffectMech*>(&round.Mech<AquariumMech>()));
    EXPECT_EQ(robots.GetAvailStepCountTillStop(robot, nullptr, nullptr), 0);

    // No Advance or Settle follows: the refusal is handled within the hit, so the robot is already
    // inactive and the mech stable on the next line.
    HitCellOnce(round, {1, 5}, HitStrength::Strong);
    EXPECT_FALSE(robot.isActive);
    EXPECT_EQ(robot.ChargeCount(), 0) << "the charge is discarded";
    EXPECT_TRUE(robots.IsStable());
    // The first call's own time is used for all three entries, so the list checks that they fall
    // in one moment.
    const std::vector<std::pair<int, std::string>> expected = {
        {recorder.calls.front().first, "charge 0"},
        {recorder.calls.front().first, "activated 0"},
        {recorder.calls.front().first, "stopped with error 0"},
    };
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_EQ(&robot.CurrentCell(), &CellAt(round, {7, 1}));
    robotsListening.Reset();
}

TEST_F(RobotMechTest, ARulerBarsTheStepIntoItsCellsUntilItHasRolledAway)
{
    const Road road = {{7, 1}, {7, 2}, {7, 3}};
    const std::vector<GridCell> batteries = {{1, 5}, {3, 5}};
    PlainLevel plain = RobotBoard({road}, batteries);
    // A ruler of two cells, head at (7, 2), rolling out to the right.
    plain.board = StripedBoard(8, 6, {{7, 1}, {7, 2}, {7, 3}, {1, 5}, {3, 5}});
    // A ruler over (7, 2) and (7, 3) covers all of the road but the robot's start, so already the
    // first step is refused.
    const ElementBlock ruler = {
        "ruler", 55,
        nlohmann::json{{"rulers", {{{"p", CellIndex(plain, 7, 2)}, {"d", 1}, {"l", 2}, {"v", 1}}}}}.dump()};
    PlainRound round(LevelText(plain, {RobotBlock(plain, {road}, batteries), ruler}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& robots = round.Mech<RobotMech>();
    Robot& robot = *robots.Robots().front();
    IRobotAffectMech* refusedBy = nullptr;
    EXPECT_FALSE(robots.AllowsRobotMove(robot.CurrentCell(), robot.NextCell(), &refusedBy));
    EXPECT_EQ(refusedBy, static_cast<IRobotAffectMech*>(&round.Mech<RulerMech>()));

    // One hit at length 2 rolls the ruler away; then nothing bars the road.
    HitCellOnce(round, {7, 2}, HitStrength::Strong);
    Advance(round, 1000);
    ASSERT_TRUE(round.Mech<RulerMech>().Rulers().empty());
    // Cleared so that the ruler found by the first question cannot be taken for an answer to the
    // second.
    refusedBy = nullptr;
    EXPECT_TRUE(robots.AllowsRobotMove(robot.CurrentCell(), robot.NextCell(), &refusedBy));
    EXPECT_EQ(refusedBy, nullptr);
}

TEST_F(RobotMechTest, ARobotWalkingIntoARulerStopsWithErrorAndWalksOnOnceTheRulerHasGone)
{
    const Road road = {{7, 0}, {7, 1}, {7, 2}, {7, 3}};
    // Batteries hit from the top down: none of them moves before its turn.
    const std::vector<GridCell> batteries = {{0, 5}, {2, 5}, {4, 5}, {6, 5}, {7, 5}};
    // Unlike the test before, (7, 1) is not among the free cells below. It keeps its tile, so the
    // first step has something to exchange.
    PlainLevel plain = RobotBoard({road}, batteries);
    // A ruler of two cells, head at (7, 2), lying over the road's last two cells.
    plain.board = StripedBoard(8, 6, {{7, 0}, {7, 2}, {7, 3}, {0, 5}, {2, 5}, {4, 5}, {6, 5}, {7, 5}});
    const ElementBlock rulerBlock = {
        "ruler", 55,
        nlohmann::json{{"rulers", {{{"p", CellIndex(plain, 7, 2)}, {"d", 1}, {"l", 2}, {"v", 1}}}}}.dump()};
    PlainRound round(LevelText(plain, {RobotBlock(plain, {road}, batteries), rulerBlock}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& robots = round.Mech<RobotMech>();
    auto& rulers = round.Mech<RulerMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription robotsListening = robots.listeners.Subscribe(recorder);
    Robot& robot = *robots.Robots().front();
    ASSERT_EQ(rulers.Rulers().size(), 1u);
    // Kept to show later that a refused robot leaves the ruler as long as it was.
    const int rulerLength = rulers.Rulers().front()->Length();
    ASSERT_EQ(rulerLength, 2);
    // Gives the texts without their times, since this test is about the order of events.
    const auto calls = [&recorder] {
        std::vector<std::string> texts;
        for (const auto& call : recorder.calls)
            texts.push_back(call.second);
        return texts;
    };

    // Three charges: the first step is free, the second would enter the ruler.
    for (int i = 0; i < 3; ++i)
        HitCellOnce(round, batteries[static_cast<std::size_t>(i)], HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    // The later two charges are logged before the swap because they come during the activation.
    // The first step uses one charge. The next step is refused at (7, 2) with charges still in
    // hand, so the log ends with an error stop and not a plain one.
    EXPECT_EQ(calls(), (std::vector<std::string>{"charge 0", "activated 0", "charge 0", "charge 0", "swap 0",
                                                 "swapped 0", "stopped with error 0"}));
    EXPECT_EQ(&robot.CurrentCell(), &CellAt(round, {7, 1}));
    EXPECT_FALSE(robot.isActive);
    EXPECT_EQ(robot.ChargeCount(), 0) << "the charge left over is discarded";
    EXPECT_EQ(robots.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    EXPECT_EQ(CellAt(round, {7, 0}).fixedTile != nullptr, true) << "the tile of (7, 1) took the robot's old cell";
    ASSERT_EQ(rulers.Rulers().size(), 1u) << "the robot does not damage the ruler";
    EXPECT_EQ(rulers.Rulers().front()->Length(), rulerLength);
    EXPECT_EQ(CellAt(round, {7, 2}).fixedTile, nullptr) << "the ruler keeps its cells' tile slots";
    EXPECT_TRUE(robots.IsStable());

    // A charge while the ruler still lies there stops the robot at once.
    recorder.calls.clear();
    HitCellOnce(round, batteries[3], HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    // The robot is activated again by the new charge, but no swap follows: the step is asked about
    // first and refused in the same way.
    EXPECT_EQ(calls(), (std::vector<std::string>{"charge 0", "activated 0", "stopped with error 0"}));
    EXPECT_EQ(&robot.CurrentCell(), &CellAt(round, {7, 1}));

    // Once the ruler has rolled away its cell takes a tile and the robot walks on.
    HitCellOnce(round, {7, 2}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(rulers.Rulers().empty());
    // The cell the ruler held has been refilled by now. The tile is remembered to show that the
    // step moves it back to (7, 1).
    Tile* entered = CellAt(round, {7, 2}).fixedTile;
    ASSERT_NE(entered, nullptr);
    recorder.calls.clear();
    HitCellOnce(round, batteries[4], HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    // One charge gives one step. The stop is a plain one this time, as the charge is used up and
    // nothing was refused; the robot stands on (7, 2), two of its three steps done.
    EXPECT_EQ(calls(), (std::vector<std::string>{"charge 0", "activated 0", "swap 0", "swapped 0", "stopped 0"}));
    EXPECT_EQ(&robot.CurrentCell(), &CellAt(round, {7, 2}));
    EXPECT_EQ(CellAt(round, {7, 1}).fixedTile, entered);
    EXPECT_EQ(robots.GetAccurateRoundGoalProgress(0)->CurrentCount, 2);
}

// A reactor that tells what it was asked.
struct TestReactor final : IRobotReactMech {
    // Needed for the braces used below, as a class with virtual methods is not an aggregate. The
    // log is only pointed to, so it has to outlive the reactor.
    TestReactor(bool ready, bool reacts, std::vector<std::string>* log, std::string name)
        : ready(ready), reacts(reacts), log(log), name(std::move(name))
    {
    }
    // Can be changed between calls, which lets one test try both answers with the same object.
    bool ready = true;
    bool reacts = false;
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool IsReadyToReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override
    {
        // Written before the answer is given, so the log also shows the question whose answer
        // ended the asking.
        log->push_back(name + " ready?");
        return ready;
    }
    bool ReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override
    {
        log->push_back(name + " react");
        return reacts;
    }
};

// Answers whether a step is allowed with a fixed value. It shares its log with the reactors, which
// makes the order across both kinds visible.
struct TestBar final : IRobotAffectMech {
    TestBar(bool allows, std::vector<std::string>* log, std::string name)
        : allows(allows), log(log), name(std::move(name))
    {
    }
    bool allows = true;
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool AllowsRobotMove(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override
    {
        log->push_back(name + " allows?");
        return allows;
    }
    // Marks no cells, as the test below asks only about the permission.
    void MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& /*marker*/, BoardCell& /*fromCell*/,
                                              BoardCell& /*toCell*/) override
    {
    }
};

// Needs no engine and no round: the step object is given its mechs directly, and two cells made on
// the spot are enough.
TEST(RobotStepMechsTest, BarsAreAskedUpToTheFirstRefusalAndEveryReactorReacts)
{
    std::vector<std::string> log;
    BoardCell from({0, 0});
    BoardCell to({0, 1});
    TestBar open{true, &log, "open"};
    TestBar shut{false, &log, "shut"};
    // Placed after the bar that refuses, so its name must not turn up in the log.
    TestBar never{true, &log, "never"};
    TestReactor idle{true, false, &log, "idle"};
    TestReactor busy{true, true, &log, "busy"};
    TestReactor last{true, false, &log, "last"};
    const RobotStepMechs step({&open, &shut, &never}, {&idle, &busy, &last});

    IRobotAffectMech* refusedBy = nullptr;
    EXPECT_FALSE(step.AllowsMove(from, to, &refusedBy));
    EXPECT_EQ(refusedBy, &shut);
    EXPECT_TRUE(step.AreReactorsReady(from, to));
    // The result is true if at least one reactor reacted, yet "last" is still called after "busy".
    // Stopping at the first reaction would leave later mechs without their turn.
    EXPECT_TRUE(step.React(from, to)) << "one reaction is enough";
    EXPECT_EQ(log, (std::vector<std::string>{"open allows?", "shut allows?", "idle ready?", "busy ready?",
                                             "last ready?", "idle react", "busy react", "last react"}));

    log.clear();
    busy.ready = false;
    busy.reacts = false;
    // Readiness stops at the first reactor that is not ready, so "last ready?" is missing from the
    // log. React still calls all three without looking at readiness, so asking first is up to the
    // caller.
    EXPECT_FALSE(step.AreReactorsReady(from, to));
    EXPECT_FALSE(step.React(from, to));
    EXPECT_EQ(log, (std::vector<std::string>{"idle ready?", "busy ready?", "idle react", "busy react", "last react"}));

    // With no mechs a step is allowed. refusedBy still holds the bar from the first question, so
    // the null below shows that the call clears it.
    const RobotStepMechs none;
    EXPECT_TRUE(none.AllowsMove(from, to, &refusedBy));
    EXPECT_EQ(refusedBy, nullptr);
}

TEST_F(RobotMechTest, TheStateKeepsEveryRobotByIdxAndTheSelection)
{
    const Road first = {{7, 0}, {7, 1}};
    const Road second = {{7, 4}, {7, 3}, {7, 2}};
    const std::vector<GridCell> batteries = {{0, 5}};
    const PlainLevel plain = RobotBoard({first, second}, batteries);
    PlainRound round(LevelText(plain, {RobotBlock(plain, {first, second}, batteries)}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& robots = round.Mech<RobotMech>();
    LevelRound& levelRound = round.Round();
    // The round has just settled, and the state is taken only after the round agrees to it; the
    // same goes for loading below.
    ASSERT_TRUE(levelRound.SaveStateAllowed());
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    // The colour is kept and not the tile, so the check after loading asks for an equal tile and
    // not for the same object.
    const int besideTheRobot = CellAt(round, {7, 1}).fixedTile->ColorId();
    // The first road has a single step, so one charge takes robot 0 off the board and passes the
    // selection to robot 1. Loading has to undo both.
    HitCellOnce(round, {0, 5}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(robots.Robots().size(), 1u);
    EXPECT_EQ(robots.RobotToCharge()->idx, 1);

    ASSERT_TRUE(levelRound.LoadStateAllowed());
    levelRound.LoadState(*state);
    ASSERT_EQ(robots.Robots().size(), 2u) << "the finished robot is back";
    // The selection must come back as well, or the next battery would charge robot 1 although
    // robot 0 has returned.
    EXPECT_EQ(robots.RobotToCharge(), robots.Robots().front());
    EXPECT_EQ(&robots.Robots().front()->CurrentCell(), &CellAt(round, {7, 0}));
    ASSERT_NE(CellAt(round, {7, 1}).fixedTile, nullptr);
    EXPECT_EQ(CellAt(round, {7, 1}).fixedTile->ColorId(), besideTheRobot);
    // The robot holds this cell's tile slot again, so the tile that took it after the step must be
    // gone.
    EXPECT_EQ(CellAt(round, {7, 0}).fixedTile, nullptr);
    EXPECT_EQ(robots.GetAccurateRoundGoalProgress(0)->CurrentCount, 0);
    // The battery that was used up after saving is back too, so the charge can be given again.
    EXPECT_EQ(robots.Batteries().size(), 1u);
}

} // namespace

} // namespace RobotMechTests

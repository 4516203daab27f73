/*
 * Checks how pipe segments, which lie on the edges between cells, block passage and how they get
 * destroyed. A test writes a level as text with a pipe block, loads it into a PlainRound, then
 * calls PipeMech directly with pairs of cells. The same state is read from several sides: HasPipe
 * and PipeEdges give the segments, JointAt gives what meets at a grid node, and
 * TestPassageBlockedByPipe gives the effect on a move. LoadCode has to return 0 before a test uses
 * the mech.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Pipe/IPipeMechListener.h"
#include "Engines/Match3/Models/Mechs/Pipe/PipeMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

namespace PipeMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridEdge;
using Norvellan::Match3Core::GridNode;
using ::testing::HasSubstr;

// Values for the "o" key of a version 22 entry. In the version test 0 and 1 both come back as the
// top edge of the cell, and 2 as its left edge.
constexpr int TOP = 0;
constexpr int LEFT = 2;

// One segment as version 22 stores it: a cell plus the side of that cell. A segment on a bottom or
// right side has to be written as the top or left of the next cell.
struct PipeEntry {
    int row, col, o;
};

// A '#' takes a cell out of play, which lets a test close the way round a node without adding a
// segment there.
PlainLevel PipeBoard(const std::vector<std::pair<int, int>>& disabled = {})
{
    PlainLevel plain;
    plain.board = StripedBoard(6, 5);
    for (auto [row, col] : disabled)
        plain.board[static_cast<size_t>(row)][static_cast<size_t>(col)] = '#';
    return plain;
}

// Builds the block in the older format, where each entry is an object with a cell index "p" and a
// side "o". Version 61 uses a plain list of edge numbers instead.
ElementBlock PipeBlockV22(const PlainLevel& plain, const std::vector<PipeEntry>& pipes)
{
    // Starting from an explicit array keeps an empty pipe list as [] in the text; a default json
    // value would be dumped as null.
    nlohmann::json list = nlohmann::json::array();
    for (const PipeEntry& pipe : pipes)
        list.push_back({{"p", CellIndex(plain, pipe.row, pipe.col)}, {"o", pipe.o}});
    return {"pipe", 22, nlohmann::json{{"pipes", list}}.dump()};
}

// An L at node (2,2) (the top and left edges of cell (2,2)) and a single
// segment end on its right at node (2,3).
const std::vector<PipeEntry> L_PIPES = {{2, 2, LEFT}, {2, 2, TOP}};

// Writes both callbacks into one list, so a test can compare their order as well as their content.
class Journal final : public IPipeMechListener {
public:
    void OnPipeDestroy(const GridEdge& edge) override { entries.push_back("destroy " + edge.ToString()); }
    void OnJointChanged(Joint& joint) override
    {
        entries.push_back("joint " + joint.Node.ToString() + " " + std::to_string(joint.type->code));
    }
    std::vector<std::string> entries;
};

class PipeMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return CellAt(round, {row, col}); }
    // Takes positions instead of cells so that the table of cases can stay plain data. Diagonal
    // and distant pairs are accepted too.
    static bool Blocked(PlainRound& round, GridCell a, GridCell b)
    {
        return round.Mech<PipeMech>().TestPassageBlockedByPipe(CellAt(round, a), CellAt(round, b));
    }
    // The handle is passed back through the parameter because the caller needs the wave later, to
    // tell a stopped hit from a stopped wave.
    static Hit NewHit(PlainRound& round, HitWaveHandle& wave, HitStrength strength, bool hypo = false)
    {
        wave = HitWave::GetInstance(round.Mech<HitMech>().Pools(), strength, 0, 0, false, hypo);
        return wave->GetNextHit();
    }

    // A fixture member is built before the test body and destroyed after it, so it outlives each
    // PlainRound declared there.
    M3 engine;
};

// The top segment of (2,2) runs from node (2,2) to (2,3), its left one from (2,2) to (3,2). Node
// (2,2) therefore joins down and right, while the other two nodes see one end each.
TEST_F(PipeMechTest, JointsFollowTheSegmentsAndDecideTheDiagonals)
{
    const PlainLevel plain = PipeBoard();
    PlainRound round(ElementLevelText(plain, {PipeBlockV22(plain, {{2, 2, LEFT}, {2, 2, TOP}, {4, 4, TOP}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    const auto& mech = round.Mech<PipeMech>();
    EXPECT_EQ(mech.JointAt({2, 2})->type->code, 3) << "down and right";
    EXPECT_EQ(mech.JointAt({3, 2})->type->code, JointType::UP);
    EXPECT_EQ(mech.JointAt({2, 3})->type->code, JointType::LEFT);
    EXPECT_EQ(mech.JointAt({4, 5})->type->code, JointType::LEFT);
    EXPECT_EQ(mech.JointAt({0, 0})->type->code, 0);
    // Six rows of cells have node rows 0 to 6, so row 7 is off the grid and gives null. Node (0,0)
    // exists without segments and gives a joint with code 0.
    EXPECT_EQ(mech.JointAt({7, 0}), nullptr);

    struct Case {
        GridCell a, b;
        bool blocked;
    };
    // A diagonal move turns round the node its two cells share and needs one open detour through a
    // neighbouring cell. For (3,3)-(4,4) the way by (3,4) crosses the top segment of (4,4), but
    // the way by (4,3) is open, so the move is allowed.
    const std::vector<Case> cases = {
        {{1, 2}, {2, 2}, true},  // across the top segment
        {{2, 1}, {2, 2}, true},  // across the left segment
        {{2, 2}, {2, 3}, false}, // no segment between them
        {{1, 1}, {2, 2}, true},  // the L cuts this diagonal off, both detours cross it
        {{1, 2}, {2, 1}, false}, // the other diagonal of the L, round (1,1)
        {{1, 2}, {2, 3}, false}, // a single segment end at the node, round (1,3)
        {{1, 3}, {2, 2}, false}, // the same node, round (2,3)
        {{3, 3}, {4, 4}, false}, // a node without segments
        {{0, 0}, {2, 2}, false}, // not neighbours
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blocked(round, c.a, c.b), c.blocked) << c.a.ToString() << "-" << c.b.ToString();
    auto& pipes = round.Mech<PipeMech>();
    // The same pair of cells gives opposite answers here: a default move crosses the edge between
    // them and is refused, a portal move is let through.
    EXPECT_FALSE(pipes.AllowsGravityRoute(Cell(round, 1, 2), Cell(round, 2, 2), RouteLink::MovingType::Default));
    EXPECT_TRUE(pipes.AllowsGravityRoute(Cell(round, 1, 2), Cell(round, 2, 2), RouteLink::MovingType::Portal));
    EXPECT_FALSE(pipes.AllowsConveyorMoving(Cell(round, 2, 1), Cell(round, 2, 2)));
    EXPECT_TRUE(pipes.AllowsConveyorMoving(Cell(round, 0, 0), Cell(round, 2, 2)));
    EXPECT_FALSE(pipes.AllowsSpreadableElementSpreading(Cell(round, 1, 2), Cell(round, 2, 2)));
    EXPECT_TRUE(pipes.BlocksNearbyPosActionWithCellsStably(Cell(round, 1, 2), Cell(round, 2, 2)));
    EXPECT_FALSE(pipes.AllowsKiteLifting(Cell(round, 2, 2), Cell(round, 1, 2)));

    // The board report: 1 top, 2 left, 4 right, 8 bottom.
    std::vector<CellLayer> layers;
    // A segment is reported by the cells on both its sides. Cell (2,2) has top and left, 1 + 2 =
    // 3; (1,2) sees the top one as its bottom, 8; (2,1) sees the left one as its right, 4. Cell
    // (0,0) adds no layer, hence three layers from four calls.
    pipes.AppendCellLayers(Cell(round, 2, 2), layers);
    pipes.AppendCellLayers(Cell(round, 1, 2), layers);
    pipes.AppendCellLayers(Cell(round, 2, 1), layers);
    pipes.AppendCellLayers(Cell(round, 0, 0), layers);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].name, "pipe");
    EXPECT_EQ(layers[0].level, 3);
    EXPECT_EQ(layers[1].level, 8);
    EXPECT_EQ(layers[2].level, 4);
}

// Here the detours are closed by disabled cells, not by segments. The end at node (2,3) still
// matters: (3,2)-(2,3) has the disabled (2,2) as a detour too, yet passes because its node has no
// segment.
TEST_F(PipeMechTest, ADiagonalWithoutAnOpenDetourIsBlocked)
{
    // (1,3) and (2,2) are the detours of (1,2)-(2,3) round node (2,3).
    const PlainLevel plain = PipeBoard({{1, 3}, {2, 2}});
    PlainRound round(ElementLevelText(plain, {PipeBlockV22(plain, {{2, 2, TOP}, {5, 0, TOP}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    EXPECT_TRUE(Blocked(round, {1, 2}, {2, 3})) << "a segment end at the node and no detour";
    EXPECT_FALSE(Blocked(round, {3, 2}, {2, 3})) << "no segment at node (3,3)";
}

// The hits run on one round in order, from those that must leave the segment alone to the one that
// destroys it, so the empty journal before the last hit covers the three earlier ones.
TEST_F(PipeMechTest, HitsAcrossASegmentStopAndOnlyARealStrongOneDestroysIt)
{
    const PlainLevel plain = PipeBoard();
    const ElementBlock hollow{"hollow", 28, nlohmann::json{{"hollowCells", {CellIndex(plain, 4, 0)}}}.dump()};
    PlainRound round(ElementLevelText(plain, {PipeBlockV22(plain, {{2, 2, LEFT}, {2, 2, TOP}, {4, 0, TOP}}), hollow}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<PipeMech>();
    Journal journal;
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(journal);
    std::vector<std::string> raised;
    mech.PipeDestroyed.Add([&raised](GridEdge edge) { raised.push_back(edge.ToString()); });
    const GridEdge top = GridCell(2, 2).TopEdge();

    HitWaveHandle wave;
    Hit weak = NewHit(round, wave, HitStrength::Weak);
    mech.ReactOnDirectionHit(Cell(round, 1, 2), Cell(round, 2, 2), weak);
    EXPECT_TRUE(weak.IsStopped());
    EXPECT_TRUE(wave->IsStopped()) << "a weak hit stops its whole wave";
    EXPECT_TRUE(mech.HasPipe(top));

    // Full strength but hypothetical: the hit stops at the segment as a real one would, while the
    // wave goes on and the segment stays.
    HitWaveHandle hypoWave;
    Hit hypo = NewHit(round, hypoWave, HitStrength::Strong, true);
    mech.ReactOnDirectionHit(Cell(round, 1, 2), Cell(round, 2, 2), hypo);
    EXPECT_TRUE(hypo.IsStopped());
    EXPECT_FALSE(hypoWave->IsStopped());
    EXPECT_TRUE(mech.HasPipe(top));

    // Beside a hidden cell the segment takes no hit.
    HitWaveHandle besideWave;
    Hit beside = NewHit(round, besideWave, HitStrength::Strong);
    mech.ReactOnDirectionHit(Cell(round, 3, 0), Cell(round, 4, 0), beside);
    EXPECT_FALSE(beside.IsStopped());
    EXPECT_TRUE(mech.HasPipe(GridCell(4, 0).TopEdge()));
    EXPECT_TRUE(journal.entries.empty());

    HitWaveHandle strongWave;
    Hit strong = NewHit(round, strongWave, HitStrength::Strong);
    mech.ReactOnDirectionHit(Cell(round, 1, 2), Cell(round, 2, 2), strong);
    EXPECT_TRUE(strong.IsStopped());
    EXPECT_FALSE(mech.HasPipe(top));
    EXPECT_EQ(mech.JointAt({2, 2})->type->code, JointType::DOWN);
    // Both joints are updated before the destroy call, so a listener told of the destruction
    // already finds the new joints. Node (2,2) keeps its down end, code 1; node (2,3) had just
    // this segment and drops to 0.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"joint " + GridNode(2, 2).ToString() + " 1",
                                                         "joint " + GridNode(2, 3).ToString() + " 0",
                                                         "destroy " + top.ToString()}));
    EXPECT_EQ(raised, std::vector<std::string>{top.ToString()});
    EXPECT_FALSE(Blocked(round, {1, 2}, {2, 2}));
    ASSERT_TRUE(round.Settle());
    mechListening.Reset();
}

// Two ways to lose a segment without a hit: a robot crossing it, and the clearing of what affects
// gravity routes at a cell.
TEST_F(PipeMechTest, RobotsAndPagesLeftBehindDestroySegments)
{
    const PlainLevel plain = PipeBoard();
    PlainRound round(ElementLevelText(plain, {PipeBlockV22(plain, {{0, 0, TOP}, {0, 1, LEFT}, {2, 2, LEFT}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<PipeMech>();
    EXPECT_TRUE(mech.IsReadyToReactOnRobotMove(Cell(round, 2, 1), Cell(round, 2, 2)));
    EXPECT_TRUE(mech.ReactOnRobotMove(Cell(round, 2, 1), Cell(round, 2, 2)));
    EXPECT_FALSE(mech.HasPipe(GridCell(2, 2).LeftEdge()));
    EXPECT_FALSE(mech.ReactOnRobotMove(Cell(round, 2, 1), Cell(round, 2, 2))) << "nothing left to destroy";

    // At the corner only the segment with a cell across it goes.
    mech.RemoveGravityRouteAffectionAtCell(Cell(round, 0, 0));
    EXPECT_TRUE(mech.HasPipe(GridCell(0, 0).TopEdge()));
    EXPECT_FALSE(mech.HasPipe(GridCell(0, 1).LeftEdge()));
    // Three segments were loaded; the robot took the left one of (2,2) and the clearing took the
    // one between (0,0) and (0,1).
    EXPECT_EQ(mech.PipeEdges().size(), 1u);
    ASSERT_TRUE(round.Settle());
}

TEST_F(PipeMechTest, BothVersionsReadTheirEdgesAndRefuseEdgesOffTheBoard)
{
    const PlainLevel plain = PipeBoard();
    // The striped board's area has 6 rows of 9: H = 9 x 7 = 63 horizontal
    // edges, then 10 x 6 vertical ones.
    PlainRound round(ElementLevelText(plain, {{"pipe", 61, R"({"pipes":[11, 71, 58, 122]})"}}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    // Horizontal edges are numbered row by row: 11 = 1 x 9 + 2 and 58 = 6 x 9 + 4. Vertical ones
    // follow from 63, column by column with 6 in each: 71 - 63 = 8 = 1 x 6 + 2 is row 2, column 1,
    // and 122 - 63 = 59 = 9 x 6 + 5 is row 5, column 9.
    const std::vector<GridEdge> expected = {GridEdge(1, 2, false), GridEdge(2, 1, true), GridEdge(6, 4, false),
                                            GridEdge(5, 9, true)};
    EXPECT_EQ(round.Mech<PipeMech>().PipeEdges(), expected);

    PlainRound old(ElementLevelText(plain, {PipeBlockV22(plain, {{1, 2, TOP}, {2, 1, LEFT}, {3, 3, 1}})}, {}));
    ASSERT_EQ(old.LoadCode(), 0);
    EXPECT_EQ(old.Mech<PipeMech>().PipeEdges(),
              (std::vector<GridEdge>{GridCell(1, 2).TopEdge(), GridCell(2, 1).LeftEdge(), GridCell(3, 3).TopEdge()}));

    // Each value lies just outside its range: 63 + 60 = 123 edges end at 122, and 6 x 9 = 54 cells
    // end at 53. The exception comes from the PlainRound constructor, before any LoadCode call.
    for (const ElementBlock& block : std::vector<ElementBlock>{{"pipe", 61, R"({"pipes":[123]})"},
                                                                {"pipe", 61, R"({"pipes":[-1]})"},
                                                                {"pipe", 22, R"({"pipes":[{"p":54,"o":2}]})"}}) {
        SCOPED_TRACE(block.data);
        try {
            PlainRound bad(ElementLevelText(plain, {block}, {}));
            ADD_FAILURE() << "loads";
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2);
        }
    }
}

// Joints have to come back together with the segments, since a diagonal is judged by the joint at
// its node.
TEST_F(PipeMechTest, ASnapshotBringsBackSegmentsAndJoints)
{
    const PlainLevel plain = PipeBoard();
    PlainRound round(ElementLevelText(plain, {PipeBlockV22(plain, L_PIPES)}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<PipeMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    // Destroys the top segment after the save, so the checks below can pass only if LoadState
    // really restores it.
    ASSERT_TRUE(mech.ReactOnRobotMove(Cell(round, 1, 2), Cell(round, 2, 2)));
    ASSERT_TRUE(round.Settle());
    levelRound.LoadState(*state);
    EXPECT_TRUE(mech.HasPipe(GridCell(2, 2).TopEdge()));
    EXPECT_EQ(mech.JointAt({2, 2})->type->code, 3);
    EXPECT_EQ(mech.JointAt({2, 3})->type->code, JointType::LEFT);
    EXPECT_TRUE(Blocked(round, {1, 2}, {2, 2}));
}

} // namespace

} // namespace PipeMechTests

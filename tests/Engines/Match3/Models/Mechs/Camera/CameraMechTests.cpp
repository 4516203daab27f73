/*
 * Plays boards with cameras and checks loading, hits, matches, robots, pages, jets and saved
 * states. A level text is loaded into a PlainRound, settled, and then hit through the round; each
 * hit on a camera triggers it and adds one to the camera goal. Cameras have no hits of their own
 * to run out of: they stay until the goal is met and then all leave together. The journal records
 * the mech's callbacks in order, and Cameras draws the board so that positions can be compared as
 * rows of text.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/RecordingJetMarker.h"
#include "Engines/Match3/Models/Mechs/Camera/CameraMech.h"
#include "Engines/Match3/Models/Mechs/Camera/CameraMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Camera/ICameraMechListener.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockRecord.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CameraMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;

// Keeps the callbacks as text in the order they came. A position is read from the camera during
// the call, so "moved" shows the cell it has moved to.
class Journal final : public ICameraMechListener {
public:
    void OnCameraTriggered(Camera& camera) override { lines.push_back("triggered " + camera.Cell().Pos().ToString()); }
    void OnCameraMoved(Camera& camera) override { lines.push_back("moved " + camera.Cell().Pos().ToString()); }
    void OnAllCamerasRemoved() override { lines.push_back("all removed"); }

    std::vector<std::string> lines;
};

class CameraMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    // 'C' for a camera, else '.'.
    static std::vector<std::string> Cameras(PlainRound& round)
    {
        std::vector<std::string> rows = BlockerLayer(round, [](const BoardCell& cell) { return cell.camera; });
        // Rewrites the layer text in place, which is why rows and characters are taken by
        // reference: '0' turns into 'C' and every other character into '.'.
        for (std::string& row : rows)
            for (char& c : row)
                c = c == '0' ? 'C' : '.';
        return rows;
    }
    // Keeps the order of the given cells, which the camera indexes in the snapshot test rely on.
    // An empty list gives an empty array and not null.
    static nlohmann::json CameraCells(const PlainLevel& plain, const std::vector<std::pair<int, int>>& cells)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [row, col] : cells)
            list.push_back(CellIndex(plain, row, col));
        return list;
    }
    // The goals come from the caller, because the tests also need levels with no camera goal or
    // with a special one only.
    static std::string CameraLevel(const PlainLevel& plain, const std::vector<std::pair<int, int>>& cells,
                                   const std::vector<GoalEntry>& goals)
    {
        return FloorLevelText(plain, {{"camera", 58, {{"cameras", CameraCells(plain, cells)}}}}, goals);
    }
    // Follows the found goal without a check, so it needs a camera goal among the round goals; the
    // test with only a special goal reads that goal directly.
    static int Progress(PlainRound& round)
    {
        return round.Mech<GoalMech>().FindRoundGoal(round.Mech<CameraMech>(), 0)->Progress.CurrentCount;
    }

    M3 engine;
};

// Covers the two ways a level can fail here: a missing camera goal is reported through LoadCode,
// while a bad cell index makes the PlainRound constructor throw.
TEST_F(CameraMechTest, CamerasFillTheirCellsAndNeedACameraGoal)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    PlainRound round(CameraLevel(plain, {{0, 0}, {2, 3}}, {{MechId::CAMERA, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Cameras(round), (std::vector<std::string>{"C...", "....", "...C"}));
    EXPECT_EQ(Cell(round, 0, 0).fixedTile, nullptr) << "a camera takes the place of a tile";
    EXPECT_NE(Cell(round, 1, 0).fixedTile, nullptr);

    PlainRound noGoal(CameraLevel(plain, {{0, 0}}, {{MechId::SIMPLE_TILE, 1, 5}}));
    EXPECT_EQ(noGoal.LoadCode(), LevelLoadingResultCode::CAMERA_GOAL_NOT_FOUND);

    // Reads the block record without a round. The cells come as bare numbers and keep their order:
    // [4,0] gives 4 first, not 0.
    CameraMechBlockDataV58 record;
    record.ReadJsonText(R"({"cameras":[4,0]})");
    EXPECT_EQ(record.GetMinRequiredVersion(), 58);
    ASSERT_EQ(record.elems.size(), 2u);
    EXPECT_EQ(record.elems[0].p, 4);
    EXPECT_EQ(CameraMechDescriptor().CreateDataBlockImporter(57), nullptr);
    // The 3 x 4 board has indexes 0 to 11, so 12 is the first one off it. A try block is used
    // because both the code and the text of the exception are checked.
    try {
        PlainRound offBoard(FloorLevelText(plain, {{"camera", 58, nlohmann::json::parse(R"({"cameras":[1,12]})")}},
                                           {{MechId::CAMERA, 0, 1}}));
        // Reached only when the constructor returns, which must fail the test instead of letting
        // it pass without a check.
        ADD_FAILURE() << "a camera off the board was imported";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
        EXPECT_NE(std::string(fault.what()).find("CameraMechBlockImporterV58"), std::string::npos) << fault.what();
    }
}

// Three cameras share a goal of 5, so the goal can be met only by hitting cameras more than once.
// Four hits leave all three in place; the fifth removes them all, including (1,3), which was hit
// once.
TEST_F(CameraMechTest, EveryHitTriggersACameraAndAllLeaveWhenTheGoalIsMet)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(CameraLevel(plain, {{1, 0}, {1, 3}, {3, 1}}, {{MechId::CAMERA, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& cameras = round.Mech<CameraMech>();
    Journal journal;
    Engine::EventSubscription camerasListening = cameras.listeners.Subscribe(journal);

    // Asking whether a hit would have an effect must not count as a hit, hence the progress check
    // right after it.
    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 1, 0)));
    EXPECT_EQ(Progress(round), 0) << "a probe triggers nothing";
    HitBlockerCell(round, 1, 0, HitStrength::Weak);
    HitBlockerCell(round, 1, 0, HitStrength::Strong);
    HitBlockerCell(round, 1, 3, HitStrength::Strong);
    HitBlockerCell(round, 3, 1, HitStrength::Weak);
    EXPECT_EQ(Progress(round), 4) << "weak and strong hits alike, the same camera again too";
    EXPECT_EQ(cameras.Cameras().size(), 3u);
    EXPECT_EQ(cameras.GetAccurateRoundGoalProgress(0)->CurrentCount, 4) << "the goal's own progress";

    HitBlockerCell(round, 3, 1, HitStrength::Strong);
    // The last trigger is reported before the removal, and the removal is one line for all three
    // cameras.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"triggered (1,0)", "triggered (1,0)", "triggered (1,3)",
                                                       "triggered (3,1)", "triggered (3,1)", "all removed"}));
    EXPECT_TRUE(cameras.Cameras().empty());
    EXPECT_EQ(Cameras(round), (std::vector<std::string>{"....", "....", "....", "...."}));
    // The emptied cell stays locked for the removal time, so no tile may settle there at once.
    // After that lock is measured, the other two cells must hold none.
    EXPECT_EQ(CellLockedFor(round, 1, 3), CameraMech::REMOVE_LOCK_TIME);
    EXPECT_EQ(Cell(round, 1, 0).tileFixLockCount, 0);
    EXPECT_EQ(Cell(round, 3, 1).tileFixLockCount, 0);
    ASSERT_TRUE(round.Settle());
    for (const auto& [row, col] : {std::pair{1, 0}, std::pair{1, 3}, std::pair{3, 1}})
        EXPECT_NE(Cell(round, row, col).fixedTile, nullptr) << "tiles fall into (" << row << "," << col << ")";
    camerasListening.Reset();
}

// Here the hit comes from play and not from the test kit: a swap makes a match, and the camera at
// (1,0) is hit as its neighbour.
TEST_F(CameraMechTest, AMatchBesideACameraTriggersIt)
{
    PlainLevel plain = SwapMatchLevel();
    // Clears the fixed letter of the cell that the camera takes.
    plain.board[1][0] = '.';
    PlainRound round(CameraLevel(plain, {{1, 0}}, {{MechId::CAMERA, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    int waited = 0;
    // Runs in steps of 10 and stops at the first count or after 2000, so a match that never
    // reaches the camera ends in a failed check and not in an endless loop.
    while (Progress(round) == 0 && waited < 2000) {
        round.Round().Update(10);
        waited += 10;
    }
    EXPECT_EQ(Progress(round), 1) << "the weak hit of the match below it";
}

// Cameras stand at (0,1) and (4,2) with a goal of 3, which leaves the goal open through the whole
// test, since just one hit is made.
TEST_F(CameraMechTest, RobotsPagesAndJetsSeeEveryCameraAsOne)
{
    PlainLevel plain;
    plain.board.assign(6, "....");
    PlainRound round(CameraLevel(plain, {{0, 1}, {4, 2}}, {{MechId::CAMERA, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& cameras = round.Mech<CameraMech>();

    // A robot may not step onto a camera; the refusal is the camera's alone.
    EXPECT_FALSE(StepRobot(round, Cell(round, 0, 0), Cell(round, 0, 1)).allowed);
    // The opposite direction: a robot leaving a camera's cell is let go, and the camera does not
    // react to it.
    const RobotStep beside = StepRobot(round, Cell(round, 0, 1), Cell(round, 0, 2));
    EXPECT_TRUE(beside.allowed);
    EXPECT_FALSE(beside.reacted);
    EXPECT_EQ(cameras.Cameras().size(), 2u);

    // Left behind on a page, a camera stays; no strong hit is said to damage it.
    cameras.UnoccupyCellTileSlot(Cell(round, 0, 1));
    EXPECT_TRUE(cameras.HasCameraAtCell(Cell(round, 0, 1)));
    // A strong hit would trigger the camera but not bring it nearer to leaving its cell, so the
    // two queries differ: no damage, yet a valid target for the goal.
    EXPECT_FALSE(cameras.WillDamageHindranceOnStrongCellHit(Cell(round, 0, 1)));
    EXPECT_EQ(cameras.TryGetTargetCellForGoalCompletionByStrongHit(0), &Cell(round, 0, 1));

    // A switch is refused when a camera would be left behind and the next page has none. From rows
    // 0-2 to 3-5, (0,1) is left but (4,2) waits, so it is allowed; from rows 0-1 to 2-3 nothing
    // waits, so it is not.
    struct PageCase {
        GridRect current, next;
        bool allowed;
    };
    const PageCase pages[] = {
        // One on the next page, though the other stays behind.
        {GridRect(0, 0, 3, 4), GridRect(3, 0, 3, 4), true},
        // One stays behind and none is on the next page.
        {GridRect(0, 0, 2, 4), GridRect(2, 0, 2, 4), false},
        // None on either page.
        {GridRect(2, 0, 2, 4), GridRect(1, 0, 2, 4), true},
    };
    for (const PageCase& page : pages)
        EXPECT_EQ(cameras.AllowsProgressionPageSwitchByOwnRoundGoals({}, page.current, page.next), page.allowed)
            << page.current.ToString() << " -> " << page.next.ToString();

    // Each camera is worth as many hits as the goal still lacks.
    HitBlockerCell(round, 4, 2, HitStrength::Strong);
    std::vector<std::string> marks;
    RecordingJetMarker marker(marks);
    cameras.MarkJetHitCellsForHindranceRemoval(marker);
    // The goal of 3 has one hit, so 2 are lacking, and both cameras get that full number; it is
    // not shared out between them.
    EXPECT_EQ(marks, (std::vector<std::string>{"mark(0,1)x2", "mark(4,2)x2"}));
}

// The camera goal is a special one tied to another mech, so it is not among the round goals and
// MainGoal is null. Hits and the removal of the cameras must follow the special goal instead.
TEST_F(CameraMechTest, WithOnlyASpecialCameraGoalThatGoalCounts)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    PlainRound round(CameraLevel(plain, {{0, 0}, {2, 2}},
                                 {{MechId::SIMPLE_TILE, 1, 200}, {MechId::CAMERA, 0, 4, 0, MechId::WALLPAPER}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& cameras = round.Mech<CameraMech>();
    ASSERT_EQ(cameras.MainGoal(), nullptr);
    const Goal& special = *round.Mech<GoalMech>().SpecialGoals().at(0);

    HitBlockerCell(round, 0, 0, HitStrength::Strong);
    EXPECT_EQ(special.Progress.CurrentCount, 1);
    std::vector<std::string> marks;
    RecordingJetMarker marker(marks);
    cameras.MarkJetHitCellsForHindranceRemoval(marker);
    // One of 4 hits is done, so each camera is marked for the remaining 3.
    EXPECT_EQ(marks, (std::vector<std::string>{"mark(0,0)x3", "mark(2,2)x3"}));
    EXPECT_FALSE(cameras.GetAccurateRoundGoalProgress(0).has_value()) << "no round goal to report";

    // Three more hits bring the special goal from 1 to 4, all on one camera, and the other leaves
    // as well.
    for (int hit = 0; hit < 3; ++hit)
        HitBlockerCell(round, 2, 2, HitStrength::Weak);
    EXPECT_TRUE(cameras.Cameras().empty()) << "the special goal met, the cameras leave";
}

// Moves a camera first, so that the saved order differs from the order of the level; a load that
// rebuilt the cameras from the level would be noticed.
TEST_F(CameraMechTest, ASnapshotBringsBackTheCamerasInTheirOrder)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(CameraLevel(plain, {{0, 0}, {3, 3}}, {{MechId::CAMERA, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& cameras = round.Mech<CameraMech>();
    Journal journal;
    Engine::EventSubscription camerasListening = cameras.listeners.Subscribe(journal);
    ConveyorStep(cameras, Cell(round, 0, 0), Cell(round, 1, 0));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"moved (1,0)"}));
    ASSERT_EQ(cameras.Cameras().size(), 2u);
    // Index 0 belongs to the camera placed first, at (0,0). Its move took it out of the list and
    // put it back at the end, while its index stayed.
    EXPECT_EQ(cameras.Cameras()[1]->Idx(), 0) << "the moved camera goes last";
    HitBlockerCell(round, 1, 0, HitStrength::Strong);
    LevelRound& levelRound = round.Round();
    // The state object is created first and then filled; the order of the two calls matters.
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    const std::vector<std::string> before = Cameras(round);

    // The second hit meets the goal of 2, so both cameras are gone before the load and have to be
    // made again.
    HitBlockerCell(round, 3, 3, HitStrength::Strong);
    ASSERT_TRUE(cameras.Cameras().empty());
    ASSERT_TRUE(round.Settle());
    levelRound.LoadState(*state);
    EXPECT_EQ(Cameras(round), before);
    ASSERT_EQ(cameras.Cameras().size(), 2u);
    // The second place again holds the moved camera, at (1,0) and not at its starting cell.
    EXPECT_EQ(cameras.Cameras()[1]->Cell().Pos(), GridCell(1, 0));
    EXPECT_EQ(Progress(round), 1);
    HitBlockerCell(round, 3, 3, HitStrength::Weak);
    EXPECT_TRUE(cameras.Cameras().empty()) << "the restored goal completes on the next trigger";
    camerasListening.Reset();
}

} // namespace

} // namespace CameraMechTests

/*
 * Checks a mech that keeps stacks of coloured envelopes in board cells: how they load, lose
 * envelopes to hits, fall to a robot, ride a conveyor and come back from a snapshot. The tests
 * turn a list of boxes into level text, load it into a PlainRound and compare the box, the cell's
 * fixed tile, the lock counters and the goal progress, which have to stay in step. The timing
 * checks settle the round first and then move the clock with Advance, so the expected milliseconds
 * count from a known start.
 */
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EnvelopeMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// The colours run from the bottom envelope to the top one, so {2, 3, 4} shows a tile of colour 4.
// A 0 leaves the colour to be settled during the load.
struct BoxAt {
    std::pair<int, int> cell;
    std::vector<int> clrs;
};

class EnvelopeMechTest : public ::testing::Test {
protected:
    static PlainLevel Level(const std::vector<BoxAt>& boxes)
    {
        std::vector<std::pair<int, int>> free;
        for (const BoxAt& box : boxes)
            free.push_back(box.cell);
        PlainLevel plain;
        plain.board = StripedBoard(5, 5, free);
        return plain;
    }
    // The index p is worked out against the given level, so pass the level that the text is built
    // from.
    static nlohmann::json Boxes(const PlainLevel& plain, const std::vector<BoxAt>& boxes)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const BoxAt& box : boxes)
            list.push_back({{"p", CellIndex(plain, box.cell.first, box.cell.second)}, {"clrs", box.clrs}});
        return list;
    }
    // The goal is the count to collect under sub id 0, usually the number of envelopes: 3 for {1,
    // 5, 3}. The extra fields come by value, so adding the boxes here leaves the caller's json
    // unchanged.
    static std::string Text(const std::vector<BoxAt>& boxes, int goal, int version = 55,
                            nlohmann::json extra = nlohmann::json::object())
    {
        const PlainLevel plain = Level(boxes);
        extra["boxes"] = Boxes(plain, boxes);
        return FloorLevelText(plain, {{"envelope", version, extra}}, {{MechId::ENVELOPE, 0, goal}});
    }
    static BoardCell& Cell(PlainRound& round, int row, int col) { return *ApiOf(round).GetBoardCell({row, col}); }
    // A new source id is generated per call, so two calls in a row are two separate hits. The
    // colour matters to the weak hits below; the strong ones leave it at 0.
    static void Hit(PlainRound& round, BoardCell& cell, HitStrength strength = HitStrength::Strong, int colorId = 0)
    {
        auto& hits = round.Mech<HitMech>();
        hits.HitOneCellOnly(cell, strength, colorId, hits.GenerateHitSourceId());
    }
    // Needs a round with an envelope goal of sub id 0, which Text adds.
    static int Goal(PlainRound& round)
    {
        auto& envelopes = round.Mech<EnvelopeMech>();
        return round.Mech<GoalMech>().FindRoundGoal(envelopes, 0)->Progress.CurrentCount;
    }
    // A load can fail by a thrown M3Exception or by a code kept in the round; both are folded into
    // one number so that a test can compare either.
    static int LoadCodeOf(const std::string& text)
    {
        try {
            PlainRound round(text);
            return round.LoadCode();
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            return fault.Code();
        }
    }

    M3 engine;
};

TEST_F(EnvelopeMechTest, EveryBlockVersionLoadsItsBoxesAndBadBoxesFailTheLoad)
{
    const std::vector<BoxAt> boxes = {{{1, 1}, {2, 3, 4}}, {{3, 3}, {5, 1}}};
    PlainLevel plain = Level(boxes);
    // With no goal block in the level, a goal can come only from the envelope block's own fields.
    plain.withGoalBlock = false;
    struct Case {
        int version;
        nlohmann::json extra;
        int goalTotal;
    };
    // Versions 39 and 44 can ask for a goal themselves, and its total is the envelopes of both
    // boxes, 3 + 2 = 5. A 0 in version 44 asks for none, and version 55 no longer heeds the field.
    // The -1 marks a load that must end with NO_ROUND_GOALS.
    const std::vector<Case> cases = {
        {39, {{"goalId", 1}}, 5},
        {44, {{"goal", 1}}, 5},
        {44, {{"goal", 0}}, -1},
        {55, {{"goal", 1}}, -1},
        {73, {{"altMode", 1}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("v" + std::to_string(c.version) + " " + c.extra.dump());
        nlohmann::json data = c.extra;
        data["boxes"] = Boxes(plain, boxes);
        const std::string text = FloorLevelText(plain, {{"envelope", c.version, data}}, {});
        if (c.goalTotal < 0) {
            EXPECT_EQ(LoadCodeOf(text), LevelLoadingResultCode::NO_ROUND_GOALS);
            continue;
        }
        PlainRound round(text);
        ASSERT_EQ(round.LoadCode(), 0);
        EXPECT_EQ(round.Mech<GoalMech>().RoundGoals()[0]->Progress.TotalCount, c.goalTotal);
        BoardCell& cell = Cell(round, 1, 1);
        ASSERT_NE(cell.envelopeBox, nullptr);
        EXPECT_EQ(cell.envelopeBox->envelopeColorIds, (std::vector<int>{2, 3, 4}));
        ASSERT_NE(cell.fixedTile, nullptr);
        EXPECT_EQ(cell.fixedTile->ColorId(), 4) << "the top envelope's tile";
        EXPECT_EQ(cell.fixedTile->ParentMech()->Id(), MechId::ENVELOPE);
    }
    // Version 73 made no goal of its own above, so this level gets one from the goal block. In alt
    // mode the box also holds one matching lock on its cell.
    PlainRound alt(Text(boxes, 5, 73, {{"altMode", 1}}));
    ASSERT_EQ(alt.LoadCode(), 0);
    EXPECT_TRUE(alt.Mech<EnvelopeMech>().AltModeEnabled());
    EXPECT_EQ(Cell(alt, 1, 1).matchingLockCount, 1);

    // An empty stack is refused, and so is a colour outside the accepted range. In [-1, 2] the top
    // is fine and the bad entry lies below it, so checking the top alone would not be enough.
    for (const char* clrs : {"[]", "[7]", "[-1, 2]"}) {
        SCOPED_TRACE(clrs);
        const PlainLevel bad = Level({{{1, 1}, {1}}});
        const nlohmann::json data = {{"boxes", {{{"p", CellIndex(bad, 1, 1)}, {"clrs", nlohmann::json::parse(clrs)}}}}};
        EXPECT_EQ(LoadCodeOf(FloorLevelText(bad, {{"envelope", 55, data}}, {{MechId::ENVELOPE, 0, 1}})), 2);
    }
}

TEST_F(EnvelopeMechTest, AMissingColourBelowTheTopIsDrawnAndThePaintersColourBecomesTheTop)
{
    PlainRound round(Text({{{2, 2}, {2, 0, 0}}}, 3), 5);
    ASSERT_EQ(round.LoadCode(), 0);
    const EnvelopeBox& box = *Cell(round, 2, 2).envelopeBox;
    // A 0 keeps its place in the stack: {2, 0, 0} still gives three envelopes, with the 2
    // untouched at the bottom.
    ASSERT_EQ(box.envelopeColorIds.size(), 3u);
    EXPECT_EQ(box.envelopeColorIds[0], 2);
    EXPECT_THAT((std::vector<int>{1, 2, 3, 4, 5}), ::testing::Contains(box.envelopeColorIds[1])) << "drawn";
    const Tile& top = *Cell(round, 2, 2).fixedTile;
    EXPECT_TRUE(top.hasColor) << "painted";
    // The top 0 is not drawn with the others but copied from the painted tile. Box and tile must
    // agree, because a weak hit is accepted by the top colour.
    EXPECT_EQ(box.envelopeColorIds[2], top.ColorId());

    PlainLevel plain = Level({{{2, 2}, {0, 3}}});
    nlohmann::json generator = nlohmann::json::parse(GeneratorDataForTopRow(plain));
    // An empty colour list leaves nothing to draw from. The top is given as 3, so it is the 0
    // below it that makes the load fail.
    generator["colors"] = nlohmann::json::array();
    plain.generatorData = generator.dump();
    const nlohmann::json data = {{"boxes", {{{"p", CellIndex(plain, 2, 2)}, {"clrs", {0, 3}}}}}};
    EXPECT_EQ(LoadCodeOf(FloorLevelText(plain, {{"envelope", 55, data}}, {{MechId::ENVELOPE, 0, 2}})),
              LevelLoadingResultCode::COLORS_NOT_DEFINED);
}

TEST_F(EnvelopeMechTest, RemovalsCome133msAfterAHitAndAtLeast100msApart)
{
    PlainRound round(Text({{{2, 2}, {1, 5, 3}}}, 3));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    BoardCell& cell = Cell(round, 2, 2);
    const EnvelopeBox& box = *cell.envelopeBox;
    const int oldId = cell.fixedTile->Id();
    // Taken after Settle, so time spent on settling does not shift the sums below.
    const int start = round.Round().PassedTime();

    Hit(round, cell);
    Hit(round, cell);
    EXPECT_EQ(box.hitCount, 2);
    // This is the time of the latest removal planned, not of one already done. The first hit plans
    // start + 133; the second would fall on the same moment and is pushed 100 ms behind it, to
    // start + 233.
    EXPECT_EQ(box.lastEnvelopeRemovalTime, start + 233);
    Advance(round, 50);
    Hit(round, cell, HitStrength::Weak, 3);
    EXPECT_EQ(box.hitCount, 2) << "a weak hit of the top colour waits for the pending removals";
    // 50 + 83 = 133, exactly when the first removal is due.
    Advance(round, 83);
    EXPECT_EQ(box.envelopeColorIds, (std::vector<int>{1, 5})) << "the first at 133 ms";
    EXPECT_EQ(cell.fixedTile->Id(), oldId) << "the old tile stays while a removal is pending";
    // 133 + 99 = 232, one millisecond short of the second removal; the next step reaches 233.
    Advance(round, 99);
    EXPECT_EQ(box.envelopeColorIds.size(), 2u);
    Advance(round, 1);
    EXPECT_EQ(box.envelopeColorIds, (std::vector<int>{1}));
    ASSERT_NE(cell.fixedTile, nullptr);
    EXPECT_NE(cell.fixedTile->Id(), oldId);
    EXPECT_EQ(cell.fixedTile->ColorId(), 1) << "a tile of the one envelope left";
    EXPECT_EQ(Goal(round), 2);

    // No removal is pending now, so weak hits count again, provided they carry the colour of the
    // envelope left, 1.
    Hit(round, cell, HitStrength::Weak, 2);
    EXPECT_EQ(box.hitCount, 2) << "another colour";
    Hit(round, cell, HitStrength::Weak, 1);
    EXPECT_EQ(box.hitCount, 3);
    // Three hits now stand against three envelopes. The last one is still in the box, but a
    // further hit would have nothing to take.
    EXPECT_FALSE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(cell)) << "every envelope is claimed";
    Advance(round, EnvelopeMech::MIN_TIME_FROM_HIT_TILL_ENVELOPE_REMOVAL);
    EXPECT_EQ(cell.envelopeBox, nullptr);
    EXPECT_EQ(cell.fixedTile, nullptr);
    EXPECT_EQ(Goal(round), 3);
    // The lock outlives the box and is released when its own time is up, so the cell is not free
    // at once.
    EXPECT_EQ(cell.tileFixLockCount, 1) << "the removal lock";
    Advance(round, EnvelopeMech::AFTER_BOX_DESTROY_CELL_LOCK_TIME);
    EXPECT_EQ(cell.tileFixLockCount, 0);
}

TEST_F(EnvelopeMechTest, ARobotCountsWhatTheBoxStillHeldAndThePendingRemovalThenDoesNothing)
{
    PlainRound round(Text({{{2, 2}, {1, 2, 3, 4}}}, 4, 73, {{"altMode", 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& envelopes = round.Mech<EnvelopeMech>();
    BoardCell& cell = Cell(round, 2, 2);
    EnvelopeBox& box = *cell.envelopeBox;
    Hit(round, cell);
    Hit(round, cell);
    Hit(round, cell);
    // The three hits plan removals at 133, 233 and 333 ms. At 240 two are done and one is pending,
    // so 4 - 2 = 2 envelopes remain.
    Advance(round, 240);
    ASSERT_EQ(box.envelopeColorIds.size(), 2u);
    ASSERT_EQ(box.tempProcessCount, 1);
    ASSERT_EQ(Goal(round), 2);
    EXPECT_TRUE(envelopes.IsReadyToReactOnRobotMove(*cell.LeftCell, cell));
    EXPECT_TRUE(envelopes.ReactOnRobotMove(*cell.LeftCell, cell));
    // The starting 4, plus 1 removal pending, less 3 hits, gives the 2 envelopes still in the box.
    // The robot counts both, so the goal goes from 2 to 4.
    EXPECT_EQ(Goal(round), 4) << "4 + 1 - 3 more";
    EXPECT_EQ(cell.envelopeBox, nullptr);
    EXPECT_EQ(cell.matchingLockCount, 0) << "the cell matches again";
    // 240 + 200 = 440 passes the removal planned for 333. It finds no box and must not count its
    // envelope a second time.
    Advance(round, 200);
    EXPECT_EQ(Goal(round), 4);
    EXPECT_FALSE(envelopes.ReactOnRobotMove(*cell.LeftCell, cell));
}

TEST_F(EnvelopeMechTest, AConveyorMovesTheClosedCellWithTheBoxAndASnapshotBringsItBack)
{
    PlainRound round(Text({{{2, 2}, {1, 2, 3}}}, 3, 73, {{"altMode", 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& envelopes = round.Mech<EnvelopeMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    // Saved before the move, with the box in its first cell and nothing collected.
    levelRound.SaveState(*state);

    BoardCell& from = Cell(round, 2, 2);
    BoardCell& to = Cell(round, 2, 3);
    auto* box = static_cast<EnvelopeBox*>(envelopes.GetConveyorMovableElementAtCell(from));
    // The box leaves its old cell before it is fixed in the new one, and its matching lock goes
    // along: 1 to 0 here, 0 to 1 there.
    envelopes.UnfixElementInCellForConveyor(from);
    IConveyorMovingReactMech::ElementsByCell moved;
    moved.Add(&to, box);
    envelopes.FixElementsInCellsForConveyor(moved);
    EXPECT_EQ(to.envelopeBox, box);
    EXPECT_EQ(from.matchingLockCount, 0);
    EXPECT_EQ(to.matchingLockCount, 1);
    // Emptying the slot destroys the box and counts its three envelopes. The lock has to come off
    // the cell the box was moved to, not the one it was loaded in.
    envelopes.UnoccupyCellTileSlot(to);
    EXPECT_EQ(to.matchingLockCount, 0) << "released where it was taken";
    EXPECT_EQ(Goal(round), 3);
    ASSERT_TRUE(round.Settle());

    levelRound.LoadState(*state);
    // The box is looked up afresh, since the pointer taken before the move belongs to a box that
    // was destroyed.
    ASSERT_EQ(envelopes.Boxes().size(), 1u);
    EXPECT_EQ(from.envelopeBox, envelopes.Boxes()[0]);
    EXPECT_EQ(envelopes.Boxes()[0]->envelopeColorIds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(from.matchingLockCount, 1);
    EXPECT_EQ(Goal(round), 0);
}

} // namespace

} // namespace EnvelopeMechTests

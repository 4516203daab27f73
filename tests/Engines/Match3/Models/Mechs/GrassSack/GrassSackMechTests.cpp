/*
 * Checks sacks that lose levels to hits and, once burst, lay level-2 grass on the cells around
 * them after a delay. A sack's life crosses two mechs: the sack mech keeps the levels and the
 * delayed spawn, while the grass goal is held by a completion lock until the last sack's grass has
 * landed. The tests therefore move the round's clock by exact steps and compare whole layers of
 * the board, drawn as one string per row, before and after. The journal adds the time to each
 * event, which shows what happens at once and what comes later.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/RecordingJetMarker.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockRecord.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassElement.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassMech.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMech.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/GrassSack/IGrassSackMechListener.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GrassSackMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

class Journal final : public IGrassSackMechListener {
public:
    // Keeps a reference to the round to read its clock, so the round must outlive the journal.
    explicit Journal(LevelRound& round) : _round(round) {}
    void OnSackLevelChanged(GrassSack& sack) override { Add("level", sack); }
    void OnSackDestroy(GrassSack& sack) override { Add("destroy", sack); }
    void OnSackMoved(GrassSack& sack) override { Add("moved", sack); }

    std::vector<std::string> lines;

private:
    void Add(const char* what, GrassSack& sack)
    {
        // Level and time are both read during the call, so an entry shows the state the listener
        // was given.
        lines.push_back(std::string(what) + " " + sack.Cell().Pos().ToString() + " " + std::to_string(sack.Level())
                        + " at " + std::to_string(_round.PassedTime()));
    }
    LevelRound& _round;
};

class GrassSackMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    // One string per row, with a dot for a cell without a sack and the level as a digit otherwise:
    // "3..." is a level-3 sack in column 0.
    static std::vector<std::string> Sacks(PlainRound& round)
    {
        return BlockerLayer(round, [](const BoardCell& cell) { return cell.grassSack; });
    }
    static std::vector<std::string> Grass(PlainRound& round)
    {
        return BlockerLayer(round, [](const BoardCell& cell) { return cell.grassElement; });
    }
    // Sacks and level-1 grass on the cells given; goals as given.
    static std::string SackLevel(const PlainLevel& plain, const std::vector<BlockerEntry>& sacks,
                                 const std::vector<std::pair<int, int>>& grass, const std::vector<GoalEntry>& goals)
    {
        std::vector<FloorBlock> blocks{{"grass-sack", 72, {{"sacks", BlockerEntries(plain, sacks)}}}};
        // With no cells the grass block is left out altogether, not written empty; the "no grass"
        // case below depends on that.
        if (!grass.empty())
            blocks.push_back({"grass", 71, {{"elements1", CellIndexes(plain, grass)}}});
        return FloorLevelText(plain, blocks, goals);
    }
    static Goal& GrassGoal(PlainRound& round)
    {
        // The found goal is dereferenced at once, so the level must have a grass goal.
        return *round.Mech<GoalMech>().FindRoundGoal(round.Mech<GrassMech>(), 0);
    }
    static Goal& SackGoal(PlainRound& round)
    {
        return *round.Mech<GoalMech>().FindRoundGoal(round.Mech<GrassSackMech>(), 0);
    }

    M3 engine;
};

TEST_F(GrassSackMechTest, SacksFillTheirCellsAndNeedAGrassGoal)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    PlainRound round(SackLevel(plain, {{{0, 0}, 3}, {{2, 3}, 1}}, {{1, 1}}, {{MechId::GRASS, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Sacks(round), (std::vector<std::string>{"3...", "....", "...1"}));
    EXPECT_EQ(Cell(round, 0, 0).fixedTile, nullptr) << "a sack takes the place of a tile";
    // Two sacks stand but there is one lock, so it is held for the sacks as a group and not once
    // per sack.
    EXPECT_EQ(GrassGoal(round).CompletionLockCount(), 1) << "the grass goal waits for the sacks";

    struct LoadCase {
        const char* name;
        std::vector<std::pair<int, int>> grass;
        std::vector<GoalEntry> goals;
    };
    // Both are refused with the same code: having grass on the board does not help when no goal
    // asks for it.
    const LoadCase refused[] = {
        {"no grass", {}, {{MechId::GRASS_SACK, 0, 2}}},
        {"no grass goal", {{1, 1}}, {{MechId::GRASS_SACK, 0, 2}}},
    };
    for (const LoadCase& c : refused) {
        SCOPED_TRACE(c.name);
        PlainRound bad(SackLevel(plain, {{{0, 0}, 3}}, c.grass, c.goals));
        EXPECT_EQ(bad.LoadCode(), LevelLoadingResultCode::GRASS_GOAL_NOT_FOUND);
    }

    GrassSackMechBlockDataV72 record;
    record.ReadJsonText(R"({"sacks":[{"p":3,"l":2}]})");
    EXPECT_EQ(record.GetMinRequiredVersion(), 72);
    EXPECT_EQ(record.elems.at(0).l, 2);
    // Version 71 is one below the block's minimum of 72, and the descriptor offers no importer for
    // it.
    EXPECT_EQ(GrassSackMechDescriptor().CreateDataBlockImporter(71), nullptr);
    // The board has 3 x 4 = 12 cells, so index 12 is the first one off it. The fault is thrown
    // while the round is built, not returned as a load code.
    try {
        PlainRound offBoard(FloorLevelText(plain,
                                           {{"grass-sack", 72, nlohmann::json::parse(R"({"sacks":[{"p":12,"l":1}]})")},
                                            {"grass", 71, {{"elements1", CellIndexes(plain, {{1, 1}})}}}},
                                           {{MechId::GRASS, 0, 1}}));
        ADD_FAILURE() << "a sack off the board was imported";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
        // The level also holds a grass block, so the importer's name in the text proves that the
        // sack block was the one refused.
        EXPECT_NE(std::string(fault.what()).find("GrassSackMechBlockImporterV72"), std::string::npos) << fault.what();
    }
}

TEST_F(GrassSackMechTest, EveryHitTakesALevelAndABurstSackGrassesItsAreaLater)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    // (1,1) in the open; (0,3) in the top right corner.
    PlainRound round(
        SackLevel(plain, {{{1, 1}, 3}, {{0, 3}, 1}}, {{3, 3}}, {{MechId::GRASS_SACK, 0, 2}, {MechId::GRASS, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& sacks = round.Mech<GrassSackMech>();
    Journal journal(round.Round());
    Engine::EventSubscription sacksListening = sacks.listeners.Subscribe(journal);
    // Taken before the hits. All three events below carry this same time, because hitting a cell
    // does not move the clock.
    const std::string at0 = " at " + std::to_string(round.Round().PassedTime());
    // Adds the levels, 3 + 1 = 4, while the goal itself counts 2 sacks.
    EXPECT_EQ(sacks.GetAccurateRoundGoalProgress(0)->TotalCount, 4);
    // No target is offered even though the sack at (0,3) has a single level left.
    EXPECT_EQ(sacks.TryGetTargetCellForGoalCompletionByStrongHit(0), nullptr);

    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 1, 1)));
    // The weak hit takes the sack from 3 to 2 and the strong one from 2 to 1, so strength makes no
    // difference.
    HitBlockerCell(round, 1, 1, HitStrength::Weak);
    HitBlockerCell(round, 1, 1, HitStrength::Strong);
    EXPECT_EQ(Sacks(round)[1], ".1..") << "a probe changes nothing; weak and strong hits take a level";
    HitBlockerCell(round, 1, 1, HitStrength::Strong);
    EXPECT_EQ(Sacks(round)[1], "....");
    // One sack is gone, so the goal stands at 1, while the exact progress below stands at the 3
    // levels taken.
    EXPECT_EQ(SackGoal(round).Progress.CurrentCount, 1);
    EXPECT_EQ(sacks.GetAccurateRoundGoalProgress(0)->CurrentCount, 3);
    // The bursting hit sends "destroy" with the level still at 1 and no "level" event before it.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"level (1,1) 2" + at0, "level (1,1) 1" + at0, "destroy (1,1) 1" + at0}));

    // Stops one unit short of the delay, and the next Update adds that unit, so the pair pins the
    // exact moment at which the grass appears.
    round.Round().Update(GrassSackMech::GRASS_SPAWN_DELAY - 1);
    EXPECT_EQ(Grass(round), (std::vector<std::string>{"....", "....", "....", "...1"})) << "the grass waits";
    round.Round().Update(1);
    EXPECT_EQ(Grass(round), (std::vector<std::string>{"222.", "222.", "222.", "...1"}));
    // One grass from the level plus the nine cells of the 3 x 3 area around (1,1) makes 10.
    EXPECT_EQ(GrassGoal(round).Progress.TotalCount, 10) << "each new grass widens the open grass goal";
    EXPECT_EQ(GrassGoal(round).CompletionLockCount(), 1) << "a sack is left";

    HitBlockerCell(round, 0, 3, HitStrength::Weak);
    // Must stay ahead of the grass check: no Update stands between the hit and that check, so
    // measuring the lock is what lets enough time pass for the grass to land.
    EXPECT_EQ(CellLockedFor(round, 0, 3), GrassSackMech::DESTROY_LOCK_TIME);
    // The area is cut to rows 0 and 1, columns 2 and 3. Cells (0,2) and (1,2) already had level 2,
    // so only column 3 is new.
    EXPECT_EQ(Grass(round), (std::vector<std::string>{"2222", "2222", "222.", "...1"}))
        << "at the corner only the cells there are; level-2 grass stays as it is";
    EXPECT_EQ(GrassGoal(round).CompletionLockCount(), 0) << "the last sack's grass has landed";
    EXPECT_TRUE(SackGoal(round).IsComplete());
    sacksListening.Reset();
}

TEST_F(GrassSackMechTest, TheGrassGoalWaitsForTheLastSacksGrass)
{
    PlainLevel plain;
    plain.board.assign(5, ".....");
    PlainRound round(SackLevel(plain, {{{0, 0}, 1}, {{4, 4}, 1}}, {{2, 2}}, {{MechId::GRASS, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    Goal& grassGoal = GrassGoal(round);
    HitBlockerCell(round, 0, 0, HitStrength::Strong);
    // Settling runs past the spawn delay, which puts level-2 grass on the four cells around the
    // corner (0,0).
    ASSERT_TRUE(round.Settle());
    // Every grass cleared, the first sack's too.
    for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 2}})
        for (int hit = 0; hit < 2; ++hit)
            HitBlockerCell(round, row, col, HitStrength::Strong);
    ASSERT_EQ(Grass(round), (std::vector<std::string>(5, ".....")));
    // The progress alone is full, but the goal also needs its locks gone, and the sack at (4,4)
    // still holds one.
    EXPECT_TRUE(grassGoal.Progress.IsComplete());
    EXPECT_FALSE(grassGoal.IsComplete()) << "a sack still stands";

    // A robot bursts the last sack; its grass comes later, and only then may the goal end.
    const RobotStep step = StepRobot(round, Cell(round, 4, 3), Cell(round, 4, 4));
    EXPECT_TRUE(step.allowed);
    EXPECT_TRUE(step.reacted);
    // The sack is gone, yet the lock stays because its grass is still to come.
    EXPECT_EQ(grassGoal.CompletionLockCount(), 1);
    round.Round().Update(GrassSackMech::GRASS_SPAWN_DELAY);
    EXPECT_EQ(grassGoal.CompletionLockCount(), 0);
    // The new grass has to widen the goal before the lock is let go; in the other order the full
    // progress would complete the goal at once.
    EXPECT_FALSE(grassGoal.IsComplete()) << "the new grass must go first";
    EXPECT_EQ(Grass(round)[4], "...22");
}

TEST_F(GrassSackMechTest, ARobotBurstsASackWhateverItsLevel)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(SackLevel(plain, {{{2, 2}, 3}}, {{0, 0}}, {{MechId::GRASS_SACK, 0, 1}, {MechId::GRASS, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& sacks = round.Mech<GrassSackMech>();
    // The step onto a cell without a sack is the counter-check: the reaction below comes from the
    // sack, not from the robot's move.
    EXPECT_FALSE(StepRobot(round, Cell(round, 0, 1), Cell(round, 0, 2)).reacted) << "no sack there";
    EXPECT_TRUE(StepRobot(round, Cell(round, 2, 1), Cell(round, 2, 2)).reacted);
    EXPECT_TRUE(sacks.Sacks().empty());
    // A single step bursts the level-3 sack, and the exact progress still gains all 3 levels.
    EXPECT_EQ(sacks.GetAccurateRoundGoalProgress(0)->CurrentCount, 3);
    round.Round().Update(GrassSackMech::GRASS_SPAWN_DELAY);
    // The area around (2,2) is rows 1 to 3 and columns 1 to 3, so the level-1 grass at (0,0) lies
    // outside it and keeps its level.
    EXPECT_EQ(Grass(round), (std::vector<std::string>{"1...", ".222", ".222", ".222"}));
}

TEST_F(GrassSackMechTest, GrassJetsAimAtTheSacksTooAndASnapshotBringsThemBack)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(SackLevel(plain, {{{3, 0}, 3}, {{0, 3}, 2}}, {{1, 1}}, {{MechId::GRASS, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& sacks = round.Mech<GrassSackMech>();
    std::vector<std::string> marks;
    RecordingJetMarker marker(marks);
    round.Mech<GrassMech>().MarkJetHitCellsForOwnGoals(marker, GrassGoal(round));
    // The level has no sack goal; the marks come from the grass goal. The grass goes first, then
    // the sacks in level order, each with as many hits as it has levels.
    EXPECT_EQ(marks, (std::vector<std::string>{"mark(1,1)x1", "mark(3,0)x3", "mark(0,3)x2"}));

    Journal journal(round.Round());
    Engine::EventSubscription sacksListening = sacks.listeners.Subscribe(journal);
    HitBlockerCell(round, 3, 0, HitStrength::Strong);
    ConveyorStep(sacks, Cell(round, 3, 0), Cell(round, 3, 1));
    ASSERT_EQ(sacks.Sacks().size(), 2u);
    // After a move the place in the list no longer matches the index, so a sack must not be looked
    // up by using its index as a position.
    EXPECT_EQ(sacks.Sacks()[1]->Idx(), 0) << "the moved sack goes last and keeps its index";
    EXPECT_EQ(journal.lines.back(), "moved (3,1) 2 at " + std::to_string(round.Round().PassedTime()));
    sacksListening.Reset();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    // Saved after the hit and the move, so the state holds the sack at (3,1) with level 2 and the
    // changed list order.
    levelRound.SaveState(*state);
    const std::vector<std::string> before = Sacks(round);
    EXPECT_EQ(before[3], ".2..");

    // Two weak hits burst the level-2 sack, and settling lets its grass land, so the load below
    // has both a lost sack and new grass to undo.
    HitBlockerCell(round, 0, 3, HitStrength::Weak);
    HitBlockerCell(round, 0, 3, HitStrength::Weak);
    ASSERT_TRUE(round.Settle());
    // The moved sack is still standing, so the lock remains.
    ASSERT_EQ(GrassGoal(round).CompletionLockCount(), 1);
    levelRound.LoadState(*state);
    EXPECT_EQ(Sacks(round), before);
    ASSERT_EQ(sacks.Sacks().size(), 2u);
    // The list order comes back as well: the moved sack is second again.
    EXPECT_EQ(sacks.Sacks()[1]->Cell().Pos(), GridCell(3, 1));
    EXPECT_EQ(Grass(round), (std::vector<std::string>{"....", ".1..", "....", "...."}));
    // Still one lock after loading, so bringing back the burst sack does not add a second one.
    EXPECT_EQ(GrassGoal(round).CompletionLockCount(), 1);
}

} // namespace

} // namespace GrassSackMechTests

/*
 * Checks grass that lies under board cells at level 1 or 2, from loading to snapshots. Each test
 * writes a level as text, builds a round from it, checks the load code and then drives the grass
 * through hits, a swap, direct spawns or a jet marker. Results are read from three places that
 * must agree: the grass pointer on the board cell, the mech's element list and the main goal's
 * progress. Where the order of events matters, a journal subscribed to the mech records them.
 * Tests that hit or swap settle the round first, so that the start of the level is over before
 * anything is measured.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/RecordingJetMarker.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassMech.h"
#include "Engines/Match3/Models/Mechs/Grass/IGrassMechListener.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GrassMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// The list a cell stands in decides its level: elements1 loads as level 1 and elements2 as level
// 2. Either list may be empty.
FloorBlock GrassBlock(const PlainLevel& plain, const std::vector<std::pair<int, int>>& level1,
                        const std::vector<std::pair<int, int>>& level2)
{
    return {"grass", 71, {{"elements1", CellIndexes(plain, level1)}, {"elements2", CellIndexes(plain, level2)}}};
}

class Journal final : public IGrassMechListener {
public:
    void OnElementLevelChanged(GrassElement& element) override { Note("level", element); }
    void OnElementDestroyed(GrassElement& element) override { Note("destroyed", element); }
    void OnElementCreated(GrassElement& element) override { Note("created", element); }
    std::vector<std::string> entries;

private:
    // Reads the level at the moment of the call, so an entry shows what a listener sees then: a
    // level-2 element hit once at (0,4) gives "level (0,4) 1".
    void Note(const char* what, GrassElement& element)
    {
        entries.push_back(std::string(what) + " " + element.Cell().Pos().ToString() + " "
                          + std::to_string(element.Level()));
    }
};

class GrassMechTest : public ::testing::Test {
protected:
    // The cast is to a reference, so a round with another kind of api throws std::bad_cast here
    // instead of handing on a null.
    static MechApi& Api(PlainRound& round) { return dynamic_cast<MechApi&>(round.Round().GetBaseMechApi()); }
    // The result of GetBoardCell is dereferenced unchecked, so the position must be one that has a
    // cell.
    static BoardCell& Cell(PlainRound& round, int row, int col) { return *Api(round).GetBoardCell({row, col}); }
    // Zero stands for no grass, which makes a cleared cell and one that had none look the same.
    static int Level(PlainRound& round, int row, int col)
    {
        const GrassElement* element = Cell(round, row, col).grassElement;
        return element ? element->Level() : 0;
    }

    M3 engine;
};

TEST_F(GrassMechTest, LoadsItsLevelsAndRefusesLevelsWithoutAGoalOrBesideParquetOrOffTheBoard)
{
    const PlainLevel plain = SwapMatchLevel();
    const GoalEntry grassGoal{MechId::GRASS, 0, 3};
    const GoalEntry redGoal{MechId::SIMPLE_TILE, 1, 3};
    struct Case {
        const char* name;
        std::vector<FloorBlock> blocks;
        std::vector<GoalEntry> goals;
        int code;
    };
    // The refusals come back as load codes. The first case lays three elements to match its goal
    // of 3, and the checks in the loop rely on those exact cells.
    const std::vector<Case> cases = {
        {"grass with its goal", {GrassBlock(plain, {{0, 0}, {1, 1}}, {{2, 1}})}, {grassGoal}, 0},
        {"no grass goal", {GrassBlock(plain, {{0, 0}}, {})}, {redGoal}, LevelLoadingResultCode::GRASS_GOAL_NOT_FOUND},
        {"beside parquet",
         {GrassBlock(plain, {{0, 0}}, {}), {"parquet", 55, {{"parquetCells", {3}}}}},
         {grassGoal},
         LevelLoadingResultCode::GRASS_CONFLICTS_WITH_PARQUET},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainRound round(FloorLevelText(plain, c.blocks, c.goals));
        ASSERT_EQ(round.LoadCode(), c.code);
        // A refused level has nothing but its code to check; the mech is looked up only after a
        // successful load.
        if (c.code != 0)
            continue;
        auto& grass = round.Mech<GrassMech>();
        ASSERT_EQ(grass.Elements().size(), 3u);
        EXPECT_EQ(grass.Elements()[2]->Cell().Pos(), GridCell(2, 1)) << "level-1 cells first, then level 2";
        EXPECT_EQ(Level(round, 0, 0), 1);
        EXPECT_EQ(Level(round, 2, 1), 2);
        EXPECT_EQ(Level(round, 0, 1), 0);
        ASSERT_NE(grass.MainGoal(), nullptr);
        // Compares addresses, so it must be the board's own cell. The target is the level-1 grass
        // at (0,0), not the level-2 grass at (2,1).
        EXPECT_EQ(grass.TryGetTargetCellForGoalCompletionByStrongHit(0), &Cell(round, 0, 0));
    }
    // The board has 4 x 5 = 20 cells with indexes 0 to 19, so 20 is the first one past the end.
    // Unlike the refusals above, this throws while the round is being built, and both lists have
    // to check it.
    for (const char* key : {"elements1", "elements2"}) {
        try {
            PlainRound round(FloorLevelText(plain, {{"grass", 71, {{key, {20}}}}}, {grassGoal}));
            ADD_FAILURE() << key << ": a cell off the board loads";
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2) << key;
        }
    }
}

TEST_F(GrassMechTest, OnlyRealStrongHitsTakeALevelAndGoneGrassCountsForTheGoal)
{
    const PlainLevel plain = SwapMatchLevel();
    PlainRound round(FloorLevelText(plain, {GrassBlock(plain, {}, {{0, 4}})}, {{MechId::GRASS, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& grass = round.Mech<GrassMech>();
    Journal journal;
    // Subscribed after settling, so the journal holds only what the hits below cause.
    Engine::EventSubscription grassListening = grass.listeners.Subscribe(journal);
    auto& hits = round.Mech<HitMech>();
    BoardCell& cell = Cell(round, 0, 4);

    hits.HitOneCellOnly(cell, HitStrength::Weak, 0, hits.GenerateHitSourceId());
    EXPECT_EQ(Level(round, 0, 4), 2) << "a weak hit";
    // The probe answers yes because a strong hit would lower the grass, yet it must leave the
    // level alone and tell the listeners nothing.
    EXPECT_TRUE(hits.TestSomeEffectWillOccurOnCellStrongHit(cell));
    EXPECT_EQ(Level(round, 0, 4), 2) << "a hypothetical hit";
    EXPECT_TRUE(journal.entries.empty());

    hits.HitOneCellOnly(cell, HitStrength::Strong, 0, hits.GenerateHitSourceId());
    EXPECT_EQ(Level(round, 0, 4), 1);
    // The goal counts elements that are gone, not levels: going from 2 to 1 adds nothing, and the
    // next strong hit adds 1.
    EXPECT_EQ(grass.MainGoal()->Progress.CurrentCount, 0);
    hits.HitOneCellOnly(cell, HitStrength::Strong, 0, hits.GenerateHitSourceId());
    EXPECT_EQ(cell.grassElement, nullptr);
    EXPECT_TRUE(grass.Elements().empty());
    EXPECT_EQ(grass.MainGoal()->Progress.CurrentCount, 1);
    // The last hit sends only "destroyed", still with level 1; there is no "level" entry with 0.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"level (0,4) 1", "destroyed (0,4) 1"}));
    // A tile in the cell may react to a strong hit by itself, so the probe has to say no only when
    // there is no tile.
    EXPECT_FALSE(hits.TestSomeEffectWillOccurOnCellStrongHit(cell) && cell.fixedTile == nullptr);
    grassListening.Reset();
}

TEST_F(GrassMechTest, AMatchLowersTheGrassUnderItsTilesButNotBesideThem)
{
    const PlainLevel plain = SwapMatchLevel();
    // The goal asks for 5 while four elements are laid, so clearing grass here cannot complete it.
    PlainRound round(
        FloorLevelText(plain, {GrassBlock(plain, {{2, 0}}, {{2, 1}, {1, 1}, {3, 1}})}, {{MechId::GRASS, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    // The swap lines up cells (2,0) to (2,2). Grass lies under two of them, and (1,1) and (3,1)
    // touch the line from above and below.
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Level(round, 2, 0), 0) << "level 1 under the match is gone";
    EXPECT_EQ(Level(round, 2, 1), 1);
    EXPECT_EQ(Level(round, 1, 1), 2) << "the cell above the match";
    EXPECT_EQ(Level(round, 3, 1), 2) << "the cell below the match";
    // Only the level-1 grass at (2,0) is gone; the one at (2,1) lost a level and does not count
    // yet.
    EXPECT_EQ(round.Mech<GrassMech>().MainGoal()->Progress.CurrentCount, 1);
}

TEST_F(GrassMechTest, SpawnsLevelTwoGrassOnlyOnGoodCellsAndWidensTheOpenGoals)
{
    PlainLevel plain;
    // The last column is disabled on all 12 rows, and the pages below leave row 10 on the board
    // but off the current page.
    plain.board.assign(12, "....#");
    plain.progressionData = R"({"single":0,"pages":[{"row":0,"col":0},{"row":3,"col":0}]})";
    PlainRound round(FloorLevelText(plain, {GrassBlock(plain, {{0, 0}}, {{0, 1}})}, {{MechId::GRASS, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& grass = round.Mech<GrassMech>();
    Journal journal;
    Engine::EventSubscription grassListening = grass.listeners.Subscribe(journal);
    // Reads the goal anew at each call, since the total changes while the cases run.
    const auto total = [&grass] { return grass.MainGoal()->Progress.TotalCount; };
    struct Case {
        const char* name;
        BoardCell* cell;
        int levelAfter;
        int totalAfter;
        std::vector<std::string> heard;
    };
    // The cases share one round and run in order, so the totals build up: 2 from the level, 3
    // after the bare cell, and 3 from then on because raising or refusing adds no element.
    const Case cases[] = {
        {"a bare cell", &Cell(round, 1, 1), 2, 3, {"created (1,1) 2"}},
        {"level 1 is raised", &Cell(round, 0, 0), 2, 3, {"level (0,0) 2"}},
        {"level 2 stays", &Cell(round, 0, 1), 2, 3, {}},
        {"a disabled cell", &Cell(round, 1, 4), 0, 3, {}},
        {"off the page", &Cell(round, 10, 0), 0, 3, {}},
        {"off the board", nullptr, 0, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so an empty list in a later case really means that nothing was sent.
        journal.entries.clear();
        grass.TrySpawnMaxLevelElementAtCell(c.cell);
        // A null cell has no grass to read, but the total and the journal are still checked for
        // it.
        if (c.cell) {
            EXPECT_EQ(c.cell->grassElement ? c.cell->grassElement->Level() : 0, c.levelAfter);
        }
        EXPECT_EQ(total(), c.totalAfter);
        EXPECT_EQ(journal.entries, c.heard);
    }
    EXPECT_EQ(grass.Elements().size(), 3u);

    // A complete goal is not widened.
    grass.MainGoal()->Progress.SetComplete();
    // The grass is still laid at level 2; only the goal's total stays at 3.
    grass.TrySpawnMaxLevelElementAtCell(&Cell(round, 2, 2));
    EXPECT_EQ(Level(round, 2, 2), 2);
    EXPECT_EQ(total(), 3);
    grassListening.Reset();
}

TEST_F(GrassMechTest, AJetIsSentAtEachGrassCellWithAHitPerLevel)
{
    const PlainLevel plain = SwapMatchLevel();
    PlainRound round(FloorLevelText(plain, {GrassBlock(plain, {{0, 0}}, {{3, 4}})}, {{MechId::GRASS, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& grass = round.Mech<GrassMech>();
    std::vector<std::string> marks;
    RecordingJetMarker marker(marks);
    grass.MarkJetHitCellsForOwnGoals(marker, *grass.MainGoal());
    // One mark per cell, with the element's level as the number of hits: x1 for level 1 and x2 for
    // level 2.
    EXPECT_EQ(marks, (std::vector<std::string>{"mark(0,0)x1", "mark(3,4)x2"}));
}

TEST_F(GrassMechTest, ASnapshotBringsBackTheGrassAndItsLevels)
{
    const PlainLevel plain = SwapMatchLevel();
    PlainRound round(FloorLevelText(plain, {GrassBlock(plain, {{0, 0}}, {{0, 4}})}, {{MechId::GRASS, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    // Saved after settling and before the hits, so the state holds levels 1 and 2 and a goal at 0
    // of 3.
    levelRound.SaveState(*state);
    auto& hits = round.Mech<HitMech>();
    auto& grass = round.Mech<GrassMech>();
    // Three different changes to undo: the level-1 grass is destroyed, the level-2 grass drops to
    // 1, and new grass is tried at (3,3).
    hits.HitOneCellOnly(Cell(round, 0, 0), HitStrength::Strong, 0, hits.GenerateHitSourceId());
    hits.HitOneCellOnly(Cell(round, 0, 4), HitStrength::Strong, 0, hits.GenerateHitSourceId());
    grass.TrySpawnMaxLevelElementAtCell(&Cell(round, 3, 3));
    ASSERT_TRUE(round.Settle());
    levelRound.LoadState(*state);
    EXPECT_EQ(Level(round, 0, 0), 1);
    EXPECT_EQ(Level(round, 0, 4), 2);
    EXPECT_EQ(Cell(round, 3, 3).grassElement, nullptr);
    // The mech reference taken before loading is used again here, so the state has to be restored
    // into the same mech, with the elements in their old order.
    ASSERT_EQ(grass.Elements().size(), 2u);
    EXPECT_EQ(grass.Elements()[1]->Cell().Pos(), GridCell(0, 4));
    EXPECT_EQ(grass.MainGoal()->Progress.CurrentCount, 0);
    EXPECT_EQ(grass.MainGoal()->Progress.TotalCount, 3);
}

} // namespace

} // namespace GrassMechTests

/*
 * Runs the liana mech inside real rounds built from a small text board and a JSON block that lists
 * flowers with their levels. The tests hit, unoccupy or save and load the board, then read the
 * result from the liana list, the goal progress, the cell locks and the journalled listener calls.
 * Time moves when a test calls Advance or Settle, so the checks made straight after a hit see the
 * state before any timed removal.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Liana/ILianaMechListener.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaMech.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaMechDescriptor.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace LianaMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridRect;

// Turns callbacks into text in the order they arrive, so one vector comparison checks which came,
// their order and their arguments.
class Journal final : public ILianaMechListener {
public:
    void OnLianaFlowerLevelChanged(LianaFlower& flower) override
    {
        // The level is read during the callback and is already the lowered one: a flower loaded at
        // 3 journals "level (1,0) 2" after one hit.
        lines.push_back("level " + flower.Cell.Pos().ToString() + " " + std::to_string(flower.Level()));
    }
    void OnLianaDestroy(LianaFlower& startFlower) override { lines.push_back("destroy " + startFlower.Cell.Pos().ToString()); }

    std::vector<std::string> lines;
};

// A marker that journals each mark with the priority it was given at.
class PriorityMarker final : public IJetHitCellMarker {
public:
    void MarkHitCell(BoardCell& cell, int hitCount) override
    {
        marks.push_back(cell.ToString() + "x" + std::to_string(hitCount) + "+" + std::to_string(_priority));
    }
    void AddTimeout(int /*timeout*/) override {}
    // Returning itself puts marks made through the search marker into the same list, under the
    // same running priority.
    IJetHitCellMarker& MarkerForSearch() override { return *this; }
    // Changes add up until they are undone, so a raise that is not taken back shows up in the
    // later marks.
    void IncrementPriority(int value) override { _priority += value; }
    void DecrementPriority(int value) override { _priority -= value; }
    IParquetCarryProcess* ParquetCarryProcess() override { return nullptr; }

    std::vector<std::string> marks;

private:
    int _priority = 0;
};

struct FlowerEntry {
    int row, col, level;
};

class LianaMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    // Builds a level with one inner vector per liana. Their order matters, since the tests find
    // lianas and flowers by index afterwards. The goal count is in lianas, not flowers.
    static std::string LianaLevel(const PlainLevel& plain, const std::vector<std::vector<FlowerEntry>>& lianas,
                                  int goalCount)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& liana : lianas) {
            nlohmann::json flowers = nlohmann::json::array();
            for (const FlowerEntry& flower : liana)
                flowers.push_back({{"p", CellIndex(plain, flower.row, flower.col)}, {"l", flower.level}});
            list.push_back({{"f", flowers}, {"c", 0}, {"v", 1}});
        }
        return FloorLevelText(plain, {{"liana", 69, {{"lianas", list}}}}, {{MechId::LIANA, 0, goalCount}});
    }
    // The goal is looked up anew on each call and dereferenced unchecked, so the level must
    // declare a liana goal with sub id 0, as LianaLevel does.
    static int Progress(PlainRound& round)
    {
        return round.Mech<GoalMech>().FindRoundGoal(round.Mech<LianaMech>(), 0)->Progress.CurrentCount;
    }
    static std::vector<int> Levels(const Liana& liana)
    {
        std::vector<int> levels;
        for (const auto& flower : liana.Flowers())
            levels.push_back(flower->Level());
        return levels;
    }

    M3 engine;
};

TEST_F(LianaMechTest, LevelsThatCannotPlayDoNotLoad)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    struct LoadCase {
        const char* what;
        std::string data;
        int code;
    };
    // The bad flower or liana comes second in the first two cases, behind a valid one, so a check
    // of the first entry alone would not pass.
    const LoadCase cases[] = {
        {"a flower at level 0", R"({"lianas":[{"f":[{"p":0,"l":2},{"p":1,"l":0}]}]})",
         LevelLoadingResultCode::LIANA_COMPLETE_ON_START},
        {"a liana without flowers", R"({"lianas":[{"f":[{"p":0,"l":1}]},{"f":[]}]})",
         LevelLoadingResultCode::LIANA_COMPLETE_ON_START},
        {"a flower off the board", R"({"lianas":[{"f":[{"p":-1,"l":1}]}]})", 2},
        {"two flowers on one cell", R"({"lianas":[{"f":[{"p":3,"l":1},{"p":3,"l":2}]}]})", 2},
    };
    for (const LoadCase& entry : cases) {
        const LoadOutcome outcome = LoadLevel(
            FloorLevelText(plain, {{"liana", 69, nlohmann::json::parse(entry.data)}}, {{MechId::LIANA, 0, 1}}));
        EXPECT_EQ(outcome.code, entry.code) << entry.what << ": " << outcome.fault;
        // Code 2 must also name the importer in its fault text, which shows that the liana data
        // was refused and not some other part of the level.
        if (entry.code == 2) {
            EXPECT_NE(outcome.fault.find("LianaMechBlockImporterV69"), std::string::npos) << outcome.fault;
        }
    }
    // A version without an importer gives a null pointer, not an exception.
    EXPECT_EQ(LianaMechDescriptor().CreateDataBlockImporter(68), nullptr);
}

TEST_F(LianaMechTest, TheFirstFlowerDownCompletesTheLianaAndItsCellsComeBackInAWave)
{
    PlainLevel plain;
    plain.board.assign(4, ".....");
    PlainRound round(LianaLevel(plain, {{{1, 0, 3}, {1, 1, 1}, {1, 2, 2}, {1, 3, 1}, {1, 4, 2}}}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& lianas = round.Mech<LianaMech>();
    Journal journal;
    Engine::EventSubscription lianasListening = lianas.listeners.Subscribe(journal);
    Liana& liana = *lianas.Lianas()[0];
    // Columns 1 and 3 both stand at level 1; the earlier one in the list wins the tie.
    EXPECT_EQ(lianas.TryGetTargetCellForGoalCompletionByStrongHit(0), &Cell(round, 1, 1)) << "the first at level 1";

    HitBlockerCell(round, 1, 0, HitStrength::Weak);
    EXPECT_EQ(Levels(liana), (std::vector<int>{2, 1, 2, 1, 2})) << "a weak hit lowers a flower too";
    HitBlockerCell(round, 1, 1, HitStrength::Strong);
    EXPECT_EQ(Levels(liana), (std::vector<int>{2, 0, 2, 1, 2})) << "the others keep their levels";
    EXPECT_EQ(Progress(round), 1) << "one step per liana";
    EXPECT_TRUE(liana.IsComplete());
    HitBlockerCell(round, 1, 3, HitStrength::Strong);
    EXPECT_EQ(Levels(liana), (std::vector<int>{2, 0, 2, 1, 2})) << "a complete liana takes no more damage";
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"level (1,0) 2", "level (1,1) 0", "destroy (1,1)"}));
    EXPECT_EQ(Progress(round), 1);

    // The two steps bracket the removal: 10 before the end the liana is still listed, and at the
    // end it is gone.
    Advance(round, LianaMech::END_FLOWER_RISE_TIME - 10);
    ASSERT_EQ(lianas.Lianas().size(), 1u);
    Advance(round, 10);
    ASSERT_TRUE(lianas.Lianas().empty());
    // Keeps the first moment each column is seen unlocked, counted from the liana's removal. The
    // count() check stops a later sample from overwriting it.
    std::map<int, int> freedAfter;
    for (int waited = 10; waited <= 800; waited += 10) {
        Advance(round, 10);
        for (int col = 0; col < 5; ++col)
            if (!freedAfter.count(col) && Cell(round, 1, col).tileFixLockCount == 0)
                freedAfter[col] = waited;
    }
    // The wave starts at the broken flower in column 1 after 500 and takes 70 more per column of
    // distance: column 4 is three away, so 500 + 3 * 70 = 710.
    EXPECT_EQ(freedAfter, (std::map<int, int>{{0, 570}, {1, 500}, {2, 570}, {3, 640}, {4, 710}}));
    ASSERT_TRUE(round.Settle());
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(Cell(round, 1, col).lianaFlower, nullptr);
        EXPECT_NE(Cell(round, 1, col).fixedTile, nullptr) << "tiles fall into (1," << col << ")";
    }
    lianasListening.Reset();
}

TEST_F(LianaMechTest, APageLeftForGoodTakesALianaAtOnceAndJetsAimNearBreaking)
{
    PlainLevel plain;
    plain.board.assign(5, "....");
    PlainRound round(LianaLevel(plain, {{{0, 0, 3}, {0, 1, 1}, {0, 2, 2}}, {{3, 0, 1}, {3, 1, 1}}}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& lianas = round.Mech<LianaMech>();
    Journal journal;
    Engine::EventSubscription lianasListening = lianas.listeners.Subscribe(journal);

    PriorityMarker marker;
    // Hits to mark equal the flower's level, and the priority rises as the level falls: 3 gives
    // +0, 2 gives +1, 1 gives +2. The +1 right after a +2 shows that each raise is undone before
    // the next flower.
    lianas.MarkJetHitCellsForHindranceRemoval(marker);
    EXPECT_EQ(marker.marks,
              (std::vector<std::string>{"(0,0)x3+0", "(0,1)x1+2", "(0,2)x2+1", "(3,0)x1+2", "(3,1)x1+2"}));

    // The calls differ in the first rectangle alone. From row 0 it covers the upper liana and the
    // switch is refused; from row 1 it covers no flower and the switch is allowed, although the
    // second rectangle still holds the liana in row 3.
    EXPECT_FALSE(lianas.AllowsProgressionPageSwitchByOwnRoundGoals({}, GridRect(0, 0, 2, 4), GridRect(2, 0, 3, 4)));
    EXPECT_TRUE(lianas.AllowsProgressionPageSwitchByOwnRoundGoals({}, GridRect(1, 0, 2, 4), GridRect(2, 0, 3, 4)));
    EXPECT_FALSE(StepRobot(round, Cell(round, 1, 0), Cell(round, 0, 0)).allowed);
    EXPECT_FALSE(lianas.AllowsParquetPassageAtCell(Cell(round, 3, 1)));

    // Giving up one cell, whose flower is still at level 2, takes the whole liana with it. The
    // locks are checked without advancing time, so no wave may run here.
    lianas.UnoccupyCellTileSlot(Cell(round, 0, 2));
    EXPECT_TRUE(journal.lines.empty()) << "no callbacks";
    EXPECT_EQ(Progress(round), 0) << "and no goal";
    ASSERT_EQ(lianas.Lianas().size(), 1u);
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(Cell(round, 0, col).tileFixLockCount, 0) << "the cells are freed together";
    EXPECT_TRUE(StepRobot(round, Cell(round, 1, 0), Cell(round, 0, 0)).allowed);
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(Cell(round, 0, 1).fixedTile, nullptr);

    std::vector<CellLayer> layers;
    lianas.AppendCellLayers(Cell(round, 3, 1), layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].level, 1);
    lianasListening.Reset();
}

TEST_F(LianaMechTest, ARoundStateBringsBackABrokenLianaWithItsLevels)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(LianaLevel(plain, {{{0, 0, 2}, {0, 1, 2}}, {{3, 3, 3}}}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& lianas = round.Mech<LianaMech>();
    HitBlockerCell(round, 0, 0, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    // Saved after the hit has settled, with the first liana at levels 1 and 2.
    const auto state = SaveRoundState(round);

    // Two hits are needed to take this flower from 2 to 0, which breaks the liana and moves the
    // goal to 1.
    HitBlockerCell(round, 0, 1, HitStrength::Strong);
    HitBlockerCell(round, 0, 1, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(lianas.Lianas().size(), 1u);

    LoadRoundState(round, *state);
    ASSERT_EQ(lianas.Lianas().size(), 2u);
    // The levels are those of the save, not the 2 and 2 the level started with.
    EXPECT_EQ(Levels(*lianas.Lianas()[0]), (std::vector<int>{1, 2}));
    EXPECT_FALSE(lianas.Lianas()[0]->IsComplete());
    // Pointer equality checks that the cell is linked to the very flower the restored liana owns,
    // not to an equal copy or an old object.
    EXPECT_EQ(lianas.FindLianaFlowerAtCell(Cell(round, 0, 1)), lianas.Lianas()[0]->Flowers()[1].get());
    EXPECT_EQ(Progress(round), 0);
}

} // namespace

} // namespace LianaMechTests

/*
 * Plays rounds with towels, strips of cells that start at a roll cell and get shorter with hits,
 * and checks lengths, timing, colours and goals. A hit goes through the hit mech and starts a step
 * that ends after 197 ms; a hit arriving meanwhile waits for its end. At length 1 a hit removes
 * the towel, and only then does the round goal count it. The journal notes listener calls in order
 * but without times, so timing is checked by advancing the round to either side of a step.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Towel/ITowelMechListener.h"
#include "Engines/Match3/Models/Mechs/Towel/TowelMech.h"
#include "Engines/Match3/Models/Mechs/Towel/TowelMechDescriptor.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TowelMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;

// The number after "step" is the new length, while the others give the towel's index: "step 2"
// leaves two cells, "started 0" means towel 0.
class Journal final : public ITowelMechListener {
public:
    void OnTowelReducingStepDone(Towel& towel) override { lines.push_back("step " + std::to_string(towel.Length())); }
    void OnTowelRemoved(Towel& towel) override { lines.push_back("removed " + std::to_string(towel.idx)); }
    void OnTowelReducingStarted(Towel& towel) override { lines.push_back("started " + std::to_string(towel.idx)); }
    void OnTowelReducingStopped(Towel& towel) override { lines.push_back("stopped " + std::to_string(towel.idx)); }

    std::vector<std::string> lines;
};

// A towel: its roll cell, direction id (1 right, 2 down, 3 left, 4 up),
// length and colour (0: drawn at load).
struct TowelEntry {
    int row, col, d, l, c = 0;
};

class TowelMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    // The goal count is a number of towels, not of cells.
    static std::string TowelLevel(const PlainLevel& plain, const std::vector<TowelEntry>& towels, int goalCount)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const TowelEntry& towel : towels)
            list.push_back({{"p", CellIndex(plain, towel.row, towel.col)}, {"d", towel.d}, {"l", towel.l}, {"c", towel.c}});
        return FloorLevelText(plain, {{"towel", 68, {{"towels", list}}}}, {{MechId::TOWEL, 0, goalCount}});
    }
    static int Progress(PlainRound& round)
    {
        return round.Mech<GoalMech>().FindRoundGoal(round.Mech<TowelMech>(), 0)->Progress.CurrentCount;
    }
    // The tests pass a new source id with each call, so no two hits share a source. Colour 0 is
    // none of the colours, which start at 1; it suits strong hits, for which the colour does not
    // matter.
    static void HitFrom(PlainRound& round, int row, int col, int sourceId, HitStrength strength, int colorId = 0)
    {
        round.Mech<HitMech>().HitOneCellOnly(Cell(round, row, col), strength, colorId, sourceId);
    }

    M3 engine;
};

TEST_F(TowelMechTest, BadTowelsDoNotLoad)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    struct LoadCase {
        const char* what;
        std::string data;
        const char* fault;
    };
    // The board is 4 by 4, so index 5 is (1,1). The first towel starts at (0,1) and goes up off
    // the board. In the second entry one towel covers (0,0) and (0,1), and the other starts at
    // (0,1).
    const LoadCase cases[] = {
        {"a towel reaching off the board", R"({"towels":[{"p":1,"d":4,"l":2,"c":1}]})", "TowelMechBlockImporterV68"},
        {"two towels on one cell", R"({"towels":[{"p":0,"d":1,"l":2,"c":1},{"p":1,"d":2,"l":2,"c":2}]})",
         "TowelMechBlockImporterV68"},
        {"a towel of no cells", R"({"towels":[{"p":5,"d":1,"l":0,"c":1}]})", "Towel at (1,1) is 0 cells long"},
        {"a towel as long as an int reaches", R"({"towels":[{"p":5,"d":3,"l":2147483647,"c":1}]})",
         "Towel at (1,1) is 2147483647 cells long, out of the board area"},
        {"a colour the engine lacks", R"({"towels":[{"p":5,"d":1,"l":2,"c":9}]})", "TowelMechBlockImporterV68"},
    };
    for (const LoadCase& entry : cases) {
        const LoadOutcome outcome = LoadLevel(
            FloorLevelText(plain, {{"towel", 68, nlohmann::json::parse(entry.data)}}, {{MechId::TOWEL, 0, 1}}));
        EXPECT_EQ(outcome.code, 2) << entry.what << ": " << outcome.fault;
        EXPECT_NE(outcome.fault.find(entry.fault), std::string::npos) << entry.what << ": " << outcome.fault;
    }
    // The towel comes with colour 0 and so has to draw one, but the generator offers none.
    PlainLevel noColors = plain;
    noColors.generatorData = R"({"colors":[]})";
    const LoadOutcome uncoloured = LoadLevel(TowelLevel(noColors, {{1, 0, 1, 2}}, 1));
    EXPECT_EQ(uncoloured.code, 2) << "a colour to draw from no generator colour: " << uncoloured.fault;
    // Version 68 is the one loaded above; for 67 the answer is a null importer.
    EXPECT_EQ(TowelMechDescriptor().CreateDataBlockImporter(67), nullptr);
}

TEST_F(TowelMechTest, ATowelRetractsOnStrongHitsAndItsOwnColourAndGoesFromItsRoll)
{
    PlainLevel plain;
    plain.board.assign(5, ".....");
    // The first towel has its roll at (0,4) and covers (0,3) and (0,2) to the left of it; the
    // second is a single cell at (3,0).
    PlainRound round(TowelLevel(plain, {{0, 4, 3, 3, 2}, {3, 0, 1, 1, 4}}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& towels = round.Mech<TowelMech>();
    Journal journal;
    Engine::EventSubscription towelsListening = towels.listeners.Subscribe(journal);
    // The reference is used only up to the hits that remove this towel.
    Towel& top = *towels.Towels()[0];
    EXPECT_EQ(&top.RollCell(), &Cell(round, 0, 4));
    EXPECT_EQ(top.Cells.back(), &Cell(round, 0, 2)) << "from the roll outwards";
    EXPECT_EQ(towels.GetAccurateRoundGoalProgress(0)->TotalCount, 3 + 1) << "every cell";
    // Only the towel of one cell can go with a single strong hit.
    EXPECT_EQ(towels.TryGetTargetCellForGoalCompletionByStrongHit(0), &Cell(round, 3, 0));

    HitFrom(round, 0, 3, 5001, HitStrength::Weak, 3);
    EXPECT_TRUE(journal.lines.empty()) << "a weak hit of another colour does nothing";
    HitFrom(round, 0, 3, 5002, HitStrength::Weak, 2);
    Advance(round, 196);
    EXPECT_EQ(top.Length(), 3);
    Advance(round, 1);
    EXPECT_EQ(top.Length(), 2) << "a step takes 197 ms";
    // The cell farthest from the roll is the one given up.
    EXPECT_EQ(Cell(round, 0, 2).towel, nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"started 0", "step 2", "stopped 0"}));

    // Length 2, two sources within the step: down to 1, stopped, then taken away.
    journal.lines.clear();
    HitFrom(round, 0, 4, 5003, HitStrength::Strong);
    // Colour 1 is not the towel's 2, yet the strong hit counts. It arrives during the first step,
    // waits for its end, and then takes the last cell without a step of its own.
    HitFrom(round, 0, 3, 5004, HitStrength::Strong, 1);
    Advance(round, 197);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"started 0", "step 1", "stopped 0", "removed 0"}));
    EXPECT_EQ(Progress(round), 1);
    EXPECT_EQ(CellLockedFor(round, 0, 4), TowelMech::GONE_LOCK_TIME);

    journal.lines.clear();
    HitFrom(round, 3, 0, 5005, HitStrength::Strong);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"removed 1"})) << "at length 1 at once";
    EXPECT_EQ(Progress(round), 2);
    EXPECT_EQ(towels.GetAccurateRoundGoalProgress(0)->CurrentCount, 4);
    towelsListening.Reset();
}

TEST_F(TowelMechTest, AMatchBesideATowelRetractsItOnlyInItsColour)
{
    // The swap of (3,2) with (2,2) lines up three reds on row 2, under the towel on row 1.
    for (const auto& [colorId, length] : {std::pair{1, 1}, std::pair{2, 2}}) {
        PlainLevel plain = SwapMatchLevel();
        plain.board[1][0] = '.';
        plain.board[1][1] = '.';
        PlainRound round(TowelLevel(plain, {{1, 0, 1, 2, colorId}}, 1));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        ASSERT_TRUE(
            round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
        ASSERT_TRUE(round.Settle());
        const auto& towels = round.Mech<TowelMech>().Towels();
        ASSERT_EQ(towels.size(), 1u);
        // The towel in the match's colour loses one cell, 2 to 1, and stays on the board; the
        // other keeps both.
        EXPECT_EQ(towels[0]->Length(), length) << "a towel of colour " << colorId << " beside a red match";
    }
}

TEST_F(TowelMechTest, ATowelWithoutALevelColourDrawsOneAndIsNoColourGroup)
{
    PlainLevel plain;
    plain.board.assign(5, "....");
    // The first and third towels leave the colour at 0 and draw one; the second brings its own.
    const std::string level = TowelLevel(plain, {{0, 0, 2, 3}, {0, 2, 1, 2, 5}, {4, 3, 3, 2}}, 3);
    PlainRound round(level, 7);
    ASSERT_EQ(round.LoadCode(), 0);
    auto& towels = round.Mech<TowelMech>();
    const Towel& drawn = *towels.Towels()[0];
    const Towel& given = *towels.Towels()[1];
    EXPECT_TRUE(drawn.HasRandomColor);
    EXPECT_GE(drawn.ColorId, 1);
    EXPECT_FALSE(given.HasRandomColor);
    EXPECT_EQ(given.ColorId, 5);
    // The draw depends on the round's seed: the same text loaded with 7 again has to give equal
    // colours, also for the third towel, which draws after the first.
    PlainRound again(level, 7);
    ASSERT_EQ(again.LoadCode(), 0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(again.Mech<TowelMech>().Towels()[i]->ColorId, towels.Towels()[i]->ColorId) << "the same seed, towel " << i;

    // Cell (0,1) has no towel: the first runs down column 0, and the second covers (0,2) and
    // (0,3).
    EXPECT_EQ(towels.FindColorGroupObjectAtCell(Cell(round, 0, 1)), nullptr);
    EXPECT_EQ(towels.FindColorGroupObjectAtCell(Cell(round, 0, 2)), &given);
    EXPECT_EQ(towels.FindColorGroupObjectAtCell(Cell(round, 0, 3)), &given);
    std::vector<CellLayer> layers;
    towels.AppendCellLayers(Cell(round, 0, 3), layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].level, 2);
    EXPECT_EQ(layers[0].color, 5);
}

TEST_F(TowelMechTest, ATowelAcrossTwoPagesHoldsTheSwitchAndALeavingPageShrinksIt)
{
    PlainLevel plain;
    plain.board.assign(6, "....");
    PlainRound round(TowelLevel(plain, {{1, 1, 2, 3, 1}}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& towels = round.Mech<TowelMech>();
    Towel& towel = *towels.Towels()[0];
    // The towel covers rows 1 to 3 and must lie whole in both pages. Rows 0-2 to 3-5 cut it in
    // two; rows 0-3 to 2-5 hold it at first but then lose row 1; rows 0-3 to 1-4 contain it both
    // times, so only that switch is allowed.
    EXPECT_FALSE(towels.AllowsProgressionPageSwitchByOwnRoundGoals({}, GridRect(0, 0, 3, 4), GridRect(3, 0, 3, 4)));
    EXPECT_FALSE(towels.AllowsProgressionPageSwitchByOwnRoundGoals({}, GridRect(0, 0, 4, 4), GridRect(2, 0, 4, 4)));
    EXPECT_TRUE(towels.AllowsProgressionPageSwitchByOwnRoundGoals({}, GridRect(0, 0, 4, 4), GridRect(1, 0, 4, 4)));
    EXPECT_FALSE(towels.AllowsRobotMove(Cell(round, 3, 1), Cell(round, 4, 1)));

    // The slot at the towel's far end is freed, as for a leaving page. Together with the hit that
    // follows, this costs one cell, 3 to 2, and not two.
    towels.UnoccupyCellTileSlot(Cell(round, 3, 1));
    HitFrom(round, 1, 1, 6001, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(towel.Length(), 2) << "the self hit only";
    // After this notice a hit from a new source shortens the towel again, 2 to 1.
    towels.ReactOnProgressionPageChanged();
    HitFrom(round, 1, 1, 6002, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(towel.Length(), 1);
}

} // namespace

} // namespace TowelMechTests

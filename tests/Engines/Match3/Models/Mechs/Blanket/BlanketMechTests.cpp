/*
 * Checks the blanket mechanic by loading small levels from generated JSON, hitting cells and
 * comparing board locks, button levels, goal progress and listener events with expected values.
 * The helpers turn rectangles and buttons into a blanket block, which a PlainRound loads together
 * with a striped board and its goals. Tests then go through HitMech or call BlanketMech directly.
 * Round time moves only when a test settles or advances the round, so effects checked straight
 * after a hit are the immediate ones, while blanket removal needs time to pass.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Blanket/BlanketMech.h"
#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/RecordingJetMarker.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitStrength.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace BlanketMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using ::testing::HasSubstr;

// A rectangle by its top-left cell and its size in cells, covering rows row to row + rows - 1 and
// likewise for columns. Height comes before width here, so {0, 0, 3, 2} is three rows high and two
// columns wide.
struct RectEntry {
    int row, col, rows, cols;
};
struct ButtonEntry {
    int row, col, level;
};

// An empty board means the default of six rows and five columns, so the last cell is (5,4). The
// expected coordinates in the tests rely on that size.
PlainLevel BlanketBoard(const std::vector<std::string>& board = {})
{
    PlainLevel plain;
    plain.board = board.empty() ? StripedBoard(6, 5) : board;
    return plain;
}

// Builds the block as a JSON object rather than text, so that a test can still damage a field or
// add one before dumping it. Nothing is validated here, which lets the refusal tests pass
// impossible rectangles through.
nlohmann::json BlanketData(const PlainLevel& plain, const std::vector<RectEntry>& rects,
                           const std::vector<ButtonEntry>& buttons)
{
    nlohmann::json rectList = nlohmann::json::array();
    for (const RectEntry& r : rects)
        rectList.push_back({{"p", CellIndex(plain, r.row, r.col)}, {"w", r.cols}, {"h", r.rows}});
    nlohmann::json buttonList = nlohmann::json::array();
    for (const ButtonEntry& b : buttons)
        buttonList.push_back({{"p", CellIndex(plain, b.row, b.col)}, {"l", b.level}});
    return {{"blankets", rectList}, {"buttons", buttonList}};
}

// Wraps the data as a version 55 block, the format most tests load; the version 44 case builds its
// block by hand.
ElementBlock BlanketBlock(const PlainLevel& plain, const std::vector<RectEntry>& rects,
                          const std::vector<ButtonEntry>& buttons)
{
    return {"blanket", 55, BlanketData(plain, rects, buttons).dump()};
}

// Writes listener calls down as text in the order they arrive, so one vector comparison checks the
// events, their order and the level the button had during the call. A level change at (1,0) down
// to 1 reads "level (1,0) 1".
class Journal final : public IBlanketMechListener {
public:
    void OnBlanketButtonLevelChanged(Button& button) override { Note("level", button.Cell->Pos(), button.Level); }
    void OnBlanketButtonRemoved(Button& button) override { Note("button gone", button.Cell->Pos(), button.Level); }
    void OnBlanketRemovalStarted(Blanket& blanket) override { entries.push_back("blanket " + std::to_string(blanket.idx)); }
    std::vector<std::string> entries;

private:
    void Note(const char* what, GridCell pos, int level)
    {
        entries.push_back(std::string(what) + " " + pos.ToString() + " " + std::to_string(level));
    }
};

class BlanketMechTest : public ::testing::Test {
protected:
    // Dereferences the looked-up cell at once, so the position must lie on the board.
    static BoardCell& Cell(PlainRound& round, int row, int col) { return *ApiOf(round).GetBoardCell({row, col}); }
    // Hits one cell directly, without a wave. A new source id is drawn for each call, so repeated
    // hits on one cell count as coming from different sources. The round is not advanced, so the
    // caller decides whether to settle.
    static void Hit(PlainRound& round, int row, int col, HitStrength strength = HitStrength::Strong)
    {
        auto& hits = round.Mech<HitMech>();
        hits.HitOneCellOnly(Cell(round, row, col), strength, 0, hits.GenerateHitSourceId());
    }

    // Not named by the tests. It is built before the test body and destroyed after it, so it
    // outlives the rounds created there.
    M3 engine;
};

// Separates two outcomes of a well-formed block: it loads with code 0, or the round is built but
// reports a result code for a rule the layout breaks. Malformed data throws instead and has its
// own test.
TEST_F(BlanketMechTest, LoadsBlanketsWithTheirButtonsAndRefusesBadOnes)
{
    const PlainLevel plain = BlanketBoard();
    PlainLevel holed = BlanketBoard();
    // The two holes serve different cases. (1,3) is the centre of the 3 by 3 blanket at (0,2),
    // where a disabled cell is accepted; (2,1) is the bottom right corner of the 3 by 2 blanket at
    // (0,0), where it is refused.
    holed.board[2][1] = '#';
    holed.board[1][3] = '#';
    const GoalEntry goal{MechId::BLANKET, 0, 2};
    struct Case {
        const char* name;
        const PlainLevel* level;
        std::vector<RectEntry> rects;
        std::vector<ButtonEntry> buttons;
        int code;
    };
    // In the case without buttons, both buttons lie at (1,0) and (0,1) inside the first blanket,
    // which leaves the second with none.
    const std::vector<Case> cases = {
        {"two blankets", &plain, {{0, 0, 3, 2}, {3, 3, 2, 2}}, {{1, 0, 2}, {4, 4, 1}}, 0},
        {"a disabled cell inside", &holed, {{0, 2, 3, 3}, {4, 0, 1, 1}}, {{0, 2, 1}, {4, 0, 1}}, 0},
        {"a blanket without buttons", &plain, {{0, 0, 3, 2}, {3, 3, 2, 2}}, {{1, 0, 2}, {0, 1, 1}},
         LevelLoadingResultCode::BLANKET_WITHOUT_BUTTONS},
        {"a disabled cell on the border", &holed, {{0, 0, 3, 2}, {4, 0, 1, 1}}, {{1, 0, 1}, {4, 0, 1}},
         LevelLoadingResultCode::DISABLED_CELL_UNDER_BLANKET_BOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainRound round(ElementLevelText(*c.level, {BlanketBlock(*c.level, c.rects, c.buttons)}, {goal}));
        ASSERT_EQ(round.LoadCode(), c.code);
        // A refused level has no blankets worth inspecting, so the remaining checks are for loaded
        // rounds.
        if (c.code != 0)
            continue;
        auto& mech = round.Mech<BlanketMech>();
        ASSERT_EQ(mech.Blankets().size(), 2u);
        const Blanket& first = *mech.Blankets()[0];
        // The disabled centre counts as well: the 3 by 3 blanket must hold 9 cells, not 8.
        EXPECT_EQ(first.Cells.size(), static_cast<size_t>(c.rects[0].rows * c.rects[0].cols));
        EXPECT_EQ(first.CellRows.size(), static_cast<size_t>(c.rects[0].rows));
        for (const RectEntry& r : c.rects)
            for (int row = r.row; row < r.row + r.rows; ++row)
                for (int col = r.col; col < r.col + r.cols; ++col) {
                    EXPECT_TRUE(mech.HasBlanketAtCell(Cell(round, row, col))) << row << "," << col;
                    // One lock per covered cell, the disabled one included. Overlapping or doubled
                    // locking would show as 2.
                    EXPECT_EQ(Cell(round, row, col).matchingLockCount, 1);
                }
        // (5,4) lies outside the rectangles of both loading cases.
        EXPECT_FALSE(mech.HasBlanketAtCell(Cell(round, 5, 4)));
        const ButtonEntry& b = c.buttons[0];
        ASSERT_TRUE(mech.HasButtonAtCell(Cell(round, b.row, b.col)));
        EXPECT_EQ(mech.GetButtonAtCell(Cell(round, b.row, b.col))->Level, b.level);
        EXPECT_EQ(mech.GetButtonAtCell(Cell(round, b.row, b.col))->ParentBlanket, &first);
    }
}

// Data that makes no sense must throw from the PlainRound constructor with code 2 and a message
// that names the problem. The second half loads an older block format that carries its own goal.
TEST_F(BlanketMechTest, BadBlockDataFailsWithCodeTwoAndAnOldBlockBringsItsGoal)
{
    const PlainLevel plain = BlanketBoard();
    struct Case {
        const char* name;
        std::vector<RectEntry> rects;
        std::vector<ButtonEntry> buttons;
        const char* message;
    };
    // The two int-sized rectangles start at row or column 1 on purpose: 1 plus the largest int
    // overflows, so a bounds check that adds origin and size could take them for fitting. They
    // must get the same message as ordinary oversized ones.
    const std::vector<Case> cases = {
        {"a rectangle past the right edge", {{0, 7, 2, 3}}, {{0, 7, 1}}, "leaves the board"},
        {"a rectangle past the bottom", {{4, 0, 3, 1}}, {{4, 0, 1}}, "leaves the board"},
        {"an empty rectangle", {{0, 0, 0, 2}}, {{0, 0, 1}}, "leaves the board"},
        {"a rectangle as tall as an int reaches",
         {{1, 0, std::numeric_limits<int>::max(), 2}},
         {{1, 0, 1}},
         "leaves the board"},
        {"a rectangle as wide as an int reaches",
         {{0, 1, 2, std::numeric_limits<int>::max()}},
         {{0, 1, 1}},
         "leaves the board"},
        {"a button in no blanket", {{0, 0, 2, 2}}, {{0, 0, 1}, {3, 3, 1}}, "lies in no blanket"},
        {"a button of level 3", {{0, 0, 2, 2}}, {{0, 0, 3}}, "has level 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            PlainRound round(ElementLevelText(plain, {BlanketBlock(plain, c.rects, c.buttons)}, {{MechId::BLANKET, 0, 1}}));
            // Reached only if the constructor did not throw. It is a non-fatal failure, so the
            // remaining cases still run.
            ADD_FAILURE() << "loads";
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2);
            EXPECT_THAT(fault.what(), HasSubstr(c.message));
        }
    }
    try {
        nlohmann::json data = BlanketData(plain, {{0, 0, 2, 2}}, {{0, 0, 1}});
        // The helper computes indices from rows and columns, so the index is overwritten by hand.
        // A six by five board has 30 cells, numbered 0 to 29, which makes 30 the first one past
        // the end.
        data["blankets"][0]["p"] = 30;
        PlainRound round(ElementLevelText(plain, {{"blanket", 55, data.dump()}}, {{MechId::BLANKET, 0, 1}}));
        ADD_FAILURE() << "a blanket off the board loads";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
    }

    // Version 44 with "goal" 1 and no goal block: one goal over every button.
    PlainLevel old = plain;
    // Neither a goal block nor a goal entry is given, so the goal found below must come from the
    // blanket block itself.
    old.withGoalBlock = false;
    nlohmann::json data = BlanketData(old, {{0, 0, 2, 2}}, {{0, 0, 2}, {1, 1, 1}});
    data["goal"] = 1;
    PlainRound round(ElementLevelText(old, {{"blanket", 44, data.dump()}}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    const Goal* goal = round.Mech<BlanketMech>().MainGoal();
    ASSERT_NE(goal, nullptr);
    // Two counts of the same buttons: the main goal counts buttons, here 2, while the accurate
    // progress adds up their levels, 2 + 1 = 3.
    EXPECT_EQ(goal->Progress.TotalCount, 2);
    EXPECT_EQ(round.Mech<BlanketMech>().GetAccurateRoundGoalProgress(0)->TotalCount, 3) << "the sum of button levels";
}

// Follows one level 2 button down to its removal. The main goal moves when the button goes, the
// accurate progress with each level lost.
TEST_F(BlanketMechTest, HitsOnCoveredCellsStopAndOnlyRealOnesLowerAButton)
{
    const PlainLevel plain = BlanketBoard();
    PlainRound round(ElementLevelText(plain, {BlanketBlock(plain, {{0, 0, 3, 2}}, {{1, 0, 2}})}, {{MechId::BLANKET, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BlanketMech>();
    auto& hits = round.Mech<HitMech>();
    // Declared before the subscription, so the journal is destroyed after it.
    Journal journal;
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(journal);
    Tile* covered = Cell(round, 0, 1).fixedTile;
    ASSERT_NE(covered, nullptr);

    Hit(round, 0, 1);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Cell(round, 0, 1).fixedTile, covered) << "the tile under the blanket is untouched";
    // Asking about the tile or its cell must give the same answer as the real hit above: nothing
    // happens under the blanket away from a button.
    EXPECT_FALSE(hits.TestTileHitAllowed(covered));
    EXPECT_FALSE(hits.TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 0, 1)));

    // The query on a button cell must answer yes without lowering the button, which the next line
    // confirms.
    EXPECT_TRUE(hits.TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 1, 0)));
    EXPECT_EQ(mech.GetButtonAtCell(Cell(round, 1, 0))->Level, 2) << "a hypothetical hit does no damage";
    // A strong hit takes one level, so a level 2 button cannot complete a goal step yet. The same
    // call returns the button's cell once the level is 1.
    EXPECT_EQ(mech.TryGetTargetCellForGoalCompletionByStrongHit(0), nullptr) << "no level-1 button yet";

    // Level 2 falls to 1 without settling, so damage to a button lands at once. Accurate progress
    // becomes 1 of 2 while the main goal stays at 0 of 1.
    Hit(round, 1, 0, HitStrength::Weak);
    EXPECT_EQ(mech.GetButtonAtCell(Cell(round, 1, 0))->Level, 1) << "weak hits count too";
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->TotalCount, 2);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
    EXPECT_EQ(mech.MainGoal()->Progress.TotalCount, 1);
    EXPECT_EQ(mech.TryGetTargetCellForGoalCompletionByStrongHit(0), &Cell(round, 1, 0));

    Hit(round, 1, 0);
    EXPECT_FALSE(mech.HasButtonAtCell(Cell(round, 1, 0)));
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->CurrentCount, 2);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    // The last hit reports the removal and no level change, and the button still shows level 1
    // during that call. No blanket entry follows, because no time has passed since the hit.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"level (1,0) 1", "button gone (1,0) 1"}));
    mechListening.Reset();
}

// Covers the two stages of removal: a delay after the last button, then the rows released from top
// to bottom while locks keep the tiles in place.
TEST_F(BlanketMechTest, ABlanketGoesAfterItsLastButtonAndFreesItsRowsOneByOne)
{
    const PlainLevel plain = BlanketBoard();
    PlainRound round(ElementLevelText(plain, {BlanketBlock(plain, {{1, 1, 3, 2}}, {{1, 1, 1}, {3, 2, 1}})},
                                      {{MechId::BLANKET, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BlanketMech>();
    Journal journal;
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(journal);
    Hit(round, 1, 1);
    // A long wait with one button standing shows that time alone does not remove the blanket.
    Advance(round, 1000);
    EXPECT_EQ(mech.Blankets().size(), 1u) << "one button is left";

    Hit(round, 3, 2);
    // Stops 10 ms short of the delay, then steps exactly onto it, so a removal that is early or
    // late fails.
    Advance(round, BlanketMech::BLANKET_REMOVAL_DELAY - 10);
    ASSERT_EQ(mech.Blankets().size(), 1u);
    EXPECT_TRUE(mech.HasBlanketAtCell(Cell(round, 2, 1)));
    Advance(round, 10);
    // The blanket leaves the list as its removal starts, not when it ends. From here the cells no
    // longer report a blanket, but their locks remain.
    EXPECT_TRUE(mech.Blankets().empty());
    EXPECT_EQ(journal.entries.back(), "blanket 0");
    for (int row = 1; row <= 3; ++row) {
        EXPECT_FALSE(mech.HasBlanketAtCell(Cell(round, row, 1)));
        EXPECT_EQ(Cell(round, row, 1).tileFixLockCount, 1) << "row " << row << " is held until its turn";
    }
    // Rows go at 200, 400 and 600 ms; matching resumes with the last one.
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        Advance(round, BlanketMech::BLANKET_REMOVAL_DURATION_PER_CELL - 10);
        EXPECT_EQ(Cell(round, row, 2).tileFixLockCount, 1);
        Advance(round, 10);
        EXPECT_EQ(Cell(round, row, 2).tileFixLockCount, 0);
        if (row < 3) {
            EXPECT_EQ(Cell(round, row + 1, 2).tileFixLockCount, 1);
            // A freed row may move its tile again but still cannot match. Matching locks stay on
            // the finished rows until row 3 is released, after which both corners read 0.
            EXPECT_EQ(Cell(round, row, 2).matchingLockCount, 1);
        }
    }
    EXPECT_EQ(Cell(round, 1, 1).matchingLockCount, 0);
    EXPECT_EQ(Cell(round, 3, 2).matchingLockCount, 0);
    EXPECT_TRUE(mech.MainGoal()->IsComplete());
    mechListening.Reset();
}

// Asks the mechanic's permission queries directly for a covered cell, and for moves across the
// border in both directions, since a check of just the source or just the target would miss one of
// them.
TEST_F(BlanketMechTest, CoveredCellsRefuseSwapsAndEveryOtherElementsPassage)
{
    const PlainLevel plain = BlanketBoard();
    PlainRound round(ElementLevelText(plain, {BlanketBlock(plain, {{0, 0, 2, 2}}, {{0, 0, 1}})}, {{MechId::BLANKET, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BlanketMech>();
    auto& hits = round.Mech<HitMech>();
    BoardCell& in = Cell(round, 1, 1);
    BoardCell& inToo = Cell(round, 1, 0);
    BoardCell& out = Cell(round, 1, 2);
    BoardCell& far = Cell(round, 4, 4);
    BoardCell& farToo = Cell(round, 4, 3);

    // The swap joins covered (1,1) with free (1,2); one covered cell is enough to refuse it.
    EXPECT_FALSE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(1, 1), GridCell(1, 2))));
    EXPECT_FALSE(mech.AllowsActivityAtCell(in));
    EXPECT_FALSE(mech.AllowsGloveSwapAtCell(in));
    EXPECT_FALSE(mech.AllowsTileSpawnOrReplaceAtCell(in));
    EXPECT_FALSE(mech.AllowsFixTilesInCell(in));
    EXPECT_TRUE(mech.TestBlocksBoostTrigger(in));
    EXPECT_TRUE(mech.HidesTileSlotAtCell(in));
    EXPECT_FALSE(mech.AllowsParquetPassageAtCell(in));
    EXPECT_FALSE(mech.AllowsKiteLifting(in));
    EXPECT_FALSE(mech.AllowsShuffleForTile(*in.fixedTile));
    for (auto [from, to] : {std::pair{&in, &out}, std::pair{&out, &in}}) {
        EXPECT_FALSE(mech.AllowsConveyorMoving(*from, *to));
        EXPECT_FALSE(mech.AllowsSpreadableElementSpreading(*from, *to));
        EXPECT_FALSE(mech.AllowsKiteLifting(*from, *to));
        EXPECT_FALSE(mech.AllowsRobotMove(*from, *to));
        EXPECT_FALSE(mech.AllowsGravityRoute(*from, *to, RouteLink::MovingType{}));
        EXPECT_TRUE(mech.BlocksNearbyPosActionWithCellsStably(*from, *to));
    }
    // The counterpart with uncovered cells, so that a mechanic refusing everything would fail.
    EXPECT_TRUE(mech.AllowsConveyorMoving(far, farToo));
    EXPECT_TRUE(mech.AllowsActivityAtCell(out));
    EXPECT_TRUE(mech.AllowsShuffleForTile(*out.fixedTile));

    // An edge hit inside the blanket stops; one over its border goes on.
    for (auto [from, to, stopped] : {std::tuple{&inToo, &in, true}, std::tuple{&out, &in, false}}) {
        // A fresh wave and hit for each pair, because being stopped is a state of the hit and
        // would carry over into the next case.
        HitWaveHandle wave = HitWave::GetInstance(hits.Pools(), HitStrength::Weak, 0, 0, false, false);
        // Spelled with its namespaces because the fixture's Hit function hides the type name
        // inside the test body.
        Norvellan::Match3::Hit hit = wave->GetNextHit();
        mech.ReactOnDirectionHit(*from, *to, hit);
        EXPECT_EQ(hit.IsStopped(), stopped) << from->ToString();
    }

    std::vector<std::string> marks;
    RecordingJetMarker marker(marks);
    mech.MarkJetHitCellsForOwnGoals(marker, *mech.MainGoal());
    // The blanket covers four cells, but the one mark goes to the button at (0,0), as buttons are
    // what the goal counts.
    EXPECT_EQ(marks, (std::vector<std::string>{"mark(0,0)x1"}));
}

// Saves after one hit, plays until both blankets are gone, then restores. The restored values must
// be those of the save, not of the freshly loaded level.
TEST_F(BlanketMechTest, ASnapshotBringsBackBlanketsButtonsAndTheAccurateProgress)
{
    const PlainLevel plain = BlanketBoard();
    PlainRound round(ElementLevelText(plain, {BlanketBlock(plain, {{0, 0, 2, 2}, {3, 3, 2, 2}}, {{0, 0, 2}, {4, 4, 1}})},
                                      {{MechId::BLANKET, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BlanketMech>();
    // Lowers the first button from 2 to 1, so a restore that went back to the level's starting
    // data would be noticed.
    Hit(round, 0, 0);
    ASSERT_TRUE(round.Settle());
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);

    Hit(round, 0, 0);
    Hit(round, 4, 4);
    ASSERT_TRUE(round.Settle());
    // Makes sure the restore has to bring back removed blankets and not just adjust existing ones.
    ASSERT_TRUE(mech.Blankets().empty());
    levelRound.LoadState(*state);

    ASSERT_EQ(mech.Blankets().size(), 2u);
    EXPECT_TRUE(mech.HasBlanketAtCell(Cell(round, 1, 1)));
    EXPECT_TRUE(mech.HasBlanketAtCell(Cell(round, 3, 3)));
    ASSERT_TRUE(mech.HasButtonAtCell(Cell(round, 0, 0)));
    // Buttons are looked up again after the restore instead of being kept in pointers, since the
    // earlier ones were removed.
    EXPECT_EQ(mech.GetButtonAtCell(Cell(round, 0, 0))->Level, 1);
    EXPECT_EQ(mech.Blankets()[1]->Buttons.size(), 1u);
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    EXPECT_EQ(Cell(round, 1, 1).matchingLockCount, 1);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);

    // The restored round plays on: both blankets can still go.
    Hit(round, 0, 0);
    Hit(round, 4, 4);
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(mech.Blankets().empty());
    EXPECT_EQ(Cell(round, 0, 0).matchingLockCount, 0);
}

} // namespace

} // namespace BlanketMechTests

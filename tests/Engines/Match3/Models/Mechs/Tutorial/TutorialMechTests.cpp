/*
 * Checks how a tutorial limits the player's input step by step, and how its JSON block turns into
 * sets of allowed cells. Load builds a small round whose level carries the tutorial text, lets the
 * board settle and attaches the recording listener; tests then call AllowStart, send input actions
 * through the round and compare the step index, the input lock count and the listener calls. A
 * move that is let through locks input until the board settles, and Settle is what carries the
 * tutorial to its next step. The importer test works without a round.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/HammerBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/SkipTutorialAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMechListener.h"
#include "Engines/Match3/Models/Mechs/Tutorial/Levels/Importers/Json/TutorialMechBlockImporterV33.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include "Engines/Match3/Models/Mechs/BoostActions/BoardActionsKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace TutorialMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridEdge;
using Norvellan::Match3Core::GridRect;

// Keeps the callbacks in the order they arrive, so a test can compare the whole sequence and
// notice an extra or repeated call.
class RecordingTutorialListener final : public ITutorialMechListener {
public:
    void OnTutorialStarted() override { calls.push_back("started"); }
    void OnCurrentAllowedActionsSetChanged() override { calls.push_back("changed"); }
    void OnAllForbidden() override { calls.push_back("forbidden"); }

    std::vector<std::string> calls;
};

// Swapping (3,2) up with (2,2) lines up three reds; the generators make no red.
PlainLevel SwapLevel()
{
    PlainLevel plain;
    plain.board = {
        "32543",
        "23432",
        "11454",
        "54125",
    };
    plain.colors = {2, 3, 4, 5};
    plain.goalColor = 1;
    plain.goalCount = 6;
    plain.turns = 5;
    return plain;
}

// Step 0 allows swaps among (3,2), (2,2) and (2,3) (indexes 17, 12, 13 on
// the five columns); step 1 only shows something.
const char* const SWAP_THEN_SHOW = R"({"tutorialSets":[
    {"swapCells":[17,12,13],"unhiddenCells":[17,12,13]},
    {"unhiddenCells":[0]}]})";

class TutorialMechTest : public ::testing::Test {
protected:
    // May be called again within one test: it replaces the round and points the subscription at
    // the new round's mech. It returns void because gtest's ASSERT macros need that.
    void Load(const std::string& tutorialData)
    {
        round = std::make_unique<PlainRound>(WithBlock(PlainLevelText(SwapLevel()), "tutorial", 33, tutorialData), 3);
        ASSERT_EQ(round->LoadCode(), 0);
        ASSERT_TRUE(round->Settle());
        // Subscribing after Settle keeps whatever happens during loading out of listener.calls.
        tutorialListening = tutorial().listeners.Subscribe(listener);
    }
    // The switch is static and outlives the fixture. gtest runs TearDown after a fatal failure
    // too, so a test that turned it off can't affect the next one.
    void TearDown() override { TutorialMech::TUTORIAL_ENABLED = true; }

    TutorialMech& tutorial() { return round->Mech<TutorialMech>(); }
    InputMech& input() { return round->Mech<InputMech>(); }
    // True means that the action was accepted, not that it made a match: on the starting board
    // (0,0) with (0,1) lines up nothing, yet it passes when no step forbids it.
    bool Swap(const GridCell& from, const GridCell& to)
    {
        return round->Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(from, to));
    }

    M3 engine;
    std::unique_ptr<PlainRound> round;
    RecordingTutorialListener listener;
    // Declared last and so destroyed first, while the listener and the round it connects still
    // exist.
    Engine::EventSubscription tutorialListening;
};

TEST_F(TutorialMechTest, OnlyTheStepsSwapPlaysAndInputIsLockedUntilTheBoardSettles)
{
    Load(SWAP_THEN_SHOW);
    EXPECT_FALSE(tutorial().IsStarted()) << "waits for the game's start";
    tutorial().AllowStart();
    ASSERT_TRUE(tutorial().IsActive());
    EXPECT_EQ(tutorial().CurrentIndex(), 0);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"started"}));

    // (3,2) is in the step but (3,3), index 18, is not: one listed cell is not enough, both must
    // be.
    EXPECT_FALSE(Swap({3, 2}, {3, 3})) << "one cell outside the step";
    EXPECT_FALSE(Swap({0, 0}, {0, 1})) << "both cells outside the step";
    EXPECT_TRUE(input().GetActionLogItems().empty());
    EXPECT_TRUE(input().TestPosIsGoodForSomeAction({2, 3}));
    EXPECT_FALSE(input().TestPosIsGoodForSomeAction({3, 3}));

    listener.calls.clear();
    ASSERT_TRUE(Swap({3, 2}, {2, 2}));
    EXPECT_TRUE(tutorial().IsForbiddingAll());
    EXPECT_EQ(input().InputLockCount(), 1);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"forbidden"}));
    EXPECT_FALSE(tutorial().BlocksCellForNearbyPosActionStably(CellAt(*round, {0, 0})))
        << "the lock keeps input out, not the hooks";
    EXPECT_FALSE(Swap({2, 2}, {2, 3})) << "even the step's own cells wait";

    // The lock is taken once for the move and not once for each update, so a single release brings
    // the count back to 0.
    RunUntil(*round, round->Round().PassedTime() + 300);
    EXPECT_EQ(input().InputLockCount(), 1) << "one lock however long the move runs";
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(input().InputLockCount(), 0);
    EXPECT_FALSE(tutorial().IsForbiddingAll());
    EXPECT_EQ(tutorial().CurrentIndex(), 1);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"forbidden", "changed"}));

    // The showing step goes on at the view's tap, and the tutorial ends.
    ASSERT_TRUE(tutorial().IsCurrentAllowedActionsSetOnlyHider());
    EXPECT_FALSE(Swap({0, 0}, {0, 1}));
    // Step 1 is the last of the two, so moving on from it ends the tutorial: no current set is
    // left and isDone turns true.
    tutorial().GoToNextCellInputBlockStep(false);
    EXPECT_FALSE(tutorial().IsActive());
    EXPECT_TRUE(tutorial().isDone);
    EXPECT_EQ(tutorial().CurrentAllowedActionsSet(), nullptr);
    EXPECT_EQ(listener.calls.back(), "changed");
    EXPECT_TRUE(Swap({0, 0}, {0, 1})) << "no restriction after the last step";
}

TEST_F(TutorialMechTest, AbortingWhileTheMoveRunsReleasesTheInputLock)
{
    Load(SWAP_THEN_SHOW);
    tutorial().AllowStart();
    ASSERT_TRUE(Swap({3, 2}, {2, 2}));
    ASSERT_EQ(input().InputLockCount(), 1);
    listener.calls.clear();

    // Aborting has to give the lock back at once, without waiting for the board to come to rest.
    tutorial().AbortOnCurrentRound();
    EXPECT_EQ(input().InputLockCount(), 0);
    EXPECT_TRUE(tutorial().isDone);
    EXPECT_FALSE(tutorial().IsActive());
    EXPECT_TRUE(listener.calls.empty()) << "the view is not told";

    ASSERT_TRUE(round->Settle());
    // Checked again at rest: the count stays 0, so the end of the move does not release the lock a
    // second time.
    EXPECT_EQ(input().InputLockCount(), 0);
    EXPECT_EQ(tutorial().CurrentIndex(), -1) << "done is final for the round";
    EXPECT_TRUE(Swap({0, 0}, {0, 1}));
}

TEST_F(TutorialMechTest, TutorialsThatNeverRestrictInput)
{
    // Both cases leave input alone but differ in isDone: an empty step list counts as finished,
    // while a tutorial that is switched off is not marked done.
    struct Case {
        const char* what;
        const char* data;
        bool enabled;
        bool done;
    };
    const Case cases[] = {
        {"a block without steps", R"({"tutorialSets":[]})", true, true},
        {"the game's switch is off", SWAP_THEN_SHOW, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialMech::TUTORIAL_ENABLED = c.enabled;
        Load(c.data);
        tutorial().AllowStart();
        EXPECT_FALSE(tutorial().IsActive());
        EXPECT_EQ(tutorial().isDone, c.done);
        ASSERT_TRUE(Swap({0, 0}, {0, 1}));
        ASSERT_TRUE(round->Settle());
        EXPECT_EQ(input().InputLockCount(), 0);
        EXPECT_FALSE(tutorial().IsActive());
        EXPECT_TRUE(listener.calls.empty());
    }
}

TEST_F(TutorialMechTest, BoosterTapsAndBoostActionsGoOnlyWhereTheStepSays)
{
    // The hammer may strike (0,0) only; no booster may be tapped.
    Load(R"({"tutorialSets":[{"boostActionCells":[0]},{"unhiddenCells":[1]}]})");
    tutorial().AllowStart();
    ASSERT_TRUE(tutorial().IsActive());
    // The step lists no triggerTileCells, so a tap is blocked even on (0,0), the one cell the
    // hammer may strike: each kind of action has its own list.
    EXPECT_TRUE(tutorial().TestBlocksBoostTrigger(CellAt(*round, {0, 0})));
    EXPECT_TRUE(tutorial().TestBlocksBoostTrigger(CellAt(*round, {1, 1})));

    EXPECT_FALSE(round->Round().TryTriggerInputAction(std::make_shared<HammerBoostAction>(GridCell(0, 1))));
    EXPECT_FALSE(Swap({0, 0}, {0, 1}));
    ASSERT_TRUE(round->Round().TryTriggerInputAction(std::make_shared<HammerBoostAction>(GridCell(0, 0))));
    EXPECT_TRUE(tutorial().IsForbiddingAll()) << "the pending strike sets the board in motion";
    EXPECT_EQ(input().InputLockCount(), 1);
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(tutorial().CurrentIndex(), 1);
    EXPECT_EQ(input().InputLockCount(), 0);
}

// The skip a player gives in the game is an input action, so the replay of a
// round whose tutorial was skipped plays the rest of it as it was played.
TEST_F(TutorialMechTest, TheSkipActionEndsTheTutorialForTheRound)
{
    Load(R"({"tutorialSets":[{"boostActionCells":[0]},{"unhiddenCells":[1]}]})");
    tutorial().AllowStart();
    ASSERT_TRUE(tutorial().IsActive());
    EXPECT_FALSE(round->Round().TryTriggerInputAction(std::make_shared<HammerBoostAction>(GridCell(0, 1))));

    ASSERT_TRUE(round->Round().TryTriggerInputAction(std::make_shared<SkipTutorialAction>()));
    EXPECT_TRUE(tutorial().isDone);
    EXPECT_FALSE(tutorial().IsActive());
    EXPECT_FALSE(tutorial().TestBlocksBoostTrigger(CellAt(*round, {1, 1})));
    EXPECT_EQ(input().InputLockCount(), 0);
    EXPECT_TRUE(round->Round().TryTriggerInputAction(std::make_shared<HammerBoostAction>(GridCell(0, 1))))
        << "the board is free after the skip";
    ASSERT_TRUE(round->Round().TryTriggerInputAction(std::make_shared<SkipTutorialAction>()))
        << "a second skip is still accepted";
}

TEST_F(TutorialMechTest, ASavedStateBringsTheStepBack)
{
    Load(SWAP_THEN_SHOW);
    tutorial().AllowStart();
    auto state = tutorial().CreateState();
    tutorial().SaveState(*state);
    // Aborting after the save puts the mech in a different state, so the checks below pass only if
    // LoadState brings back both the step and isDone.
    tutorial().AbortOnCurrentRound();
    ASSERT_EQ(tutorial().CurrentAllowedActionsSet(), nullptr);
    tutorial().LoadState(*state);
    EXPECT_TRUE(tutorial().IsActive());
    EXPECT_FALSE(tutorial().isDone);
    // Compared by address: the current set is an entry of the mech's own list, not a copy of it.
    EXPECT_EQ(tutorial().CurrentAllowedActionsSet(), &tutorial().AllowedActionsSets()[0]);
    EXPECT_FALSE(Swap({0, 0}, {0, 1}));
}

TEST(TutorialBlockTest, StepsBecomeSetsOfBoardAreaCells)
{
    TutorialMechBlockImporterV33 importer;
    importer.LoadSourceJsonText(R"({"tutorialSets":[
        {"swapCells":[0,1,1,11,-1,12],"triggerTileCells":[5],"boostActionCells":[],"unhiddenCells":[3],
         "unhiddenEdges":[{"p":4,"o":2},{"p":4,"o":1},{"p":13,"o":0},{"p":16,"o":0}]},
        null]})");
    // The area starts at (1,2) with 3 rows and 4 columns, so index i means row 1 + i / 4 and
    // column 2 + i % 4: 5 gives (2,3) and 11, the last cell inside, gives (3,5). The repeated 1 in
    // swapCells ends up in the set once.
    importer.LoadBoardArea(GridRect(1, 2, 3, 4));
    const auto sets = importer.EnumerateActionsSets();
    ASSERT_EQ(sets.size(), 2u);
    const auto& first = sets[0];
    const std::vector<GridCell> swaps(first.swapPoses.begin(), first.swapPoses.end());
    EXPECT_EQ(swaps, (std::vector<GridCell>{{1, 2}, {1, 3}, {3, 5}})) << "row-major in the area; -1 and 12 lie outside";
    EXPECT_EQ(std::vector<GridCell>(first.triggerTilePoses.begin(), first.triggerTilePoses.end()),
              (std::vector<GridCell>{{2, 3}}));
    EXPECT_TRUE(first.boostActionPoses.IsEmpty());
    const std::vector<GridEdge> edges(first.unhiddenEdges.begin(), first.unhiddenEdges.end());
    // Edges accept one row more than cells do: 13 gives (4,3), just under the area, while 16 would
    // be row 5 and is dropped.
    EXPECT_EQ(edges, (std::vector<GridEdge>{{2, 2, true}, {2, 2, false}, {4, 3, false}}))
        << "2 is the left edge, anything else the top; the row under the area holds the bottom border";
    // The null entry still takes its place as an empty set, so the indexes of the steps around it
    // don't shift.
    EXPECT_TRUE(sets[1].swapPoses.IsEmpty());

    TutorialMechBlockImporterV33 broken;
    EXPECT_THROW(broken.LoadSourceJsonText(R"({"tutorialSets":[{"swapCells":"all"}]})"),
                 Norvellan::Match3Core::LevelFormatError);
}

} // namespace

} // namespace TutorialMechTests

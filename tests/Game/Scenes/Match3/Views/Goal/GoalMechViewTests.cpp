#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Scene/SceneCamera.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GoalMechViewTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;

constexpr int RED = 1;

// The reference level's red goal with 2 left, on a board whose other tiles
// are never red, under a board camera, with the goal panel shown.
class GoalMechViewTest : public TestSupport::RoundViewsFixture {
protected:
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        refs.boardCamera = TestSupport::MakeBoardCamera(5.04f, -5.04f);
    }
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        goal = scene->LevelRound().FindMech<Match3::GoalMech>()->RoundGoals().front();
        goal->Progress.CurrentCount = goal->Progress.TotalCount - leftAtStart;
        goal->Mode = modeAtStart;
    }
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        for (Match3::Tile* tile : Board().Tiles()) {
            const auto pos = tile->NearestGridCell();
            tile->ChangeColor((pos.row + 2 * pos.col) % 5 + 2);
            if (tile->fixedCell)
                tile->fixedCell->RenewMatchColorId();
        }
        ShowGoalPanel();
        goalView = view->GetMechView<Game::GoalMechView>();
        ASSERT_NE(goalView, nullptr);
        ASSERT_EQ(Game::GoalMechView::CurrentInstance(), goalView);
    }
    void Paint(std::initializer_list<GridCell> cells)
    {
        for (const GridCell cell : cells) {
            Match3::Tile& tile = TileAt(cell.row, cell.col);
            tile.ChangeColor(RED);
            tile.fixedCell->RenewMatchColorId();
            if (auto* colored = dynamic_cast<Game::IColoredTileView*>(tiles->GetTileViewByModel(tile)))
                colored->UpdateContentColor();
        }
    }
    Game::LevelConditionItem& Item() { return panel->GetGoalItem(*goal); }
    std::string Counter() { return Item().CounterText().GetText(); }
    int Flying()
    {
        int count = 0;
        Engine::Transform& layer = panel->ElementsTransform();
        for (int i = 0; i < layer.ChildCount(); ++i)
            count += layer.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    }
    // Small frames until the condition holds; false after limit seconds.
    template <class F>
    bool StepUntil(F condition, float limit)
    {
        for (float done = 0.0f; done < limit; done += 0.01f) {
            Step(0.01f, 0.01f);
            if (condition())
                return true;
        }
        return false;
    }
    double Now() const { return Game::M3TimeLineScheduler::Instance()->TotalPassedTime(); }

    int leftAtStart = 2;
    Match3::GoalMode modeAtStart = Match3::GoalMode::Count;
    Match3::Goal* goal = nullptr;
    Game::GoalMechView* goalView = nullptr;
};

// Two left and a red 3-match: the first removal sends all three copies,
// 0.13 s apart; the counter shows 1 at the first landing, 0 (empty) at the
// second, stays at the third, and the goal shows done 0.3 s after it.
TEST_F(GoalMechViewTest, AThreeMatchFliesThreeCopiesAndTheCounterFollowsTheLandings)
{
    EXPECT_EQ(Counter(), "2");
    Paint({{4, 3}, {4, 4}, {3, 5}});
    ASSERT_TRUE(scene->LevelRound().FindMech<Match3::InputMech>()->TryTriggerNearbyPosAction({3, 5}, {4, 5}));
    ASSERT_TRUE(StepUntil([this] { return goalView->FlyingCount(*goal) > 0; }, 1.0f));
    const double start = Now();
    EXPECT_EQ(goalView->FlyingCount(*goal), 3);
    EXPECT_EQ(Flying(), 3);
    EXPECT_EQ(goal->Progress.LeftCount(), 0);
    // The engine's count waits for the copies.
    EXPECT_EQ(Counter(), "2");
    ASSERT_TRUE(StepUntil([this] { return Counter() != "2"; }, 2.0f));
    EXPECT_NEAR(Now() - start, 1.3, 0.02);
    EXPECT_EQ(Counter(), "1");
    ASSERT_TRUE(StepUntil([this] { return Counter() != "1"; }, 1.0f));
    EXPECT_NEAR(Now() - start, 1.43, 0.02);
    EXPECT_EQ(Counter(), "");
    EXPECT_FALSE(Item().StatusIcon().ActiveSelf());
    ASSERT_TRUE(StepUntil([this] { return Item().StatusIcon().ActiveSelf(); }, 1.0f));
    EXPECT_NEAR(Now() - start, 1.56 + 0.3, 0.02);
    EXPECT_EQ(Item().CompleteCount(), 1);
    EXPECT_FALSE(Item().CounterText().GetGameObject().ActiveSelf());
    EXPECT_EQ(goalView->FlyingCount(*goal), 0);
    EXPECT_EQ(goalView->VisualCount(*goal), 0);
    // Every copy back in its pool after its release.
    Step(0.5f);
    EXPECT_EQ(Flying(), 0);
}

// Tiles removed one by one (a booster's wave) fly only while the counter
// still has a step without a copy: with 2 left two fly, the rest burst.
TEST_F(GoalMechViewTest, SingleRemovalsFlyOnlyAsManyCopiesAsTheCounterHasSteps)
{
    Paint({{2, 0}, {2, 2}, {2, 4}, {2, 6}, {2, 8}});
    std::vector<std::pair<bool, bool>> answers;
    for (const int col : {0, 2, 4, 6, 8})
        answers.push_back(goalView->TryShowDestroyTile(TileAt(2, col)));
    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{
                           {true, false}, {true, false}, {false, false}, {false, false}, {false, false}}));
    EXPECT_EQ(goalView->FlyingCount(*goal), 2);
    EXPECT_EQ(Flying(), 2);
    // Released 1.3 + 0.33 s and up to 0.6 s more after the start.
    Step(1.6f);
    EXPECT_EQ(Flying(), 2);
    Step(0.7f);
    EXPECT_EQ(Flying(), 0);
}

// A deferred update holds the engine's change back until it is applied,
// which shows it with the icon's hit.
TEST_F(GoalMechViewTest, ADeferredUpdateHoldsTheCounterUntilItIsApplied)
{
    goalView->AddDeferredGoalUpdate(*goal);
    goal->IncrementCount(1);
    EXPECT_EQ(Counter(), "2");
    const int hits = Item().IconAnimationCount();
    goalView->ApplyDeferredGoalUpdate(*goal);
    EXPECT_EQ(Counter(), "1");
    EXPECT_EQ(Item().IconAnimationCount(), hits + 1);
    // Without a flight or a deferral the next change shows at once.
    goal->IncrementCount(1);
    EXPECT_EQ(Counter(), "0");
    EXPECT_TRUE(Item().StatusIcon().ActiveSelf());
}

// After the debug tools force the goals complete nothing flies, and changes
// go to the counter directly.
TEST_F(GoalMechViewTest, TheDebugCompletionStopsFlights)
{
    goalView->OnBeforeAllGoalsForcedCompleteForDebug();
    EXPECT_FALSE(goalView->StartMoveSingleElement({0.0f, 0.0f}, *goal, Game::GoalElement(TileAt(0, 0))));
    EXPECT_EQ(Flying(), 0);
    goal->IncrementCount(1);
    EXPECT_EQ(Counter(), "1");
}

class CollectGoalTest : public GoalMechViewTest {
protected:
    CollectGoalTest()
    {
        leftAtStart = 24;
        modeAtStart = Match3::GoalMode::Collect;
    }
};

// A Collect goal counts up at each landing, flies whatever the count, and
// shows done (keeping its counter) only once the goal itself is complete.
TEST_F(CollectGoalTest, ACollectGoalCountsUpAndIsDoneOnlyWhenComplete)
{
    EXPECT_EQ(Counter(), "0");
    Paint({{1, 1}, {1, 3}});
    EXPECT_EQ(goalView->TryShowDestroyTile(TileAt(1, 1)), (std::pair<bool, bool>{true, false}));
    goal->IncrementCount(1);
    EXPECT_EQ(Counter(), "0");
    Step(1.35f);
    EXPECT_EQ(Counter(), "1");
    Step(0.4f);
    EXPECT_EQ(Item().CompleteCount(), 0);
    EXPECT_EQ(goalView->TryShowDestroyTile(TileAt(1, 3)), (std::pair<bool, bool>{true, false}));
    goal->SetCollectionComplete();
    goal->IncrementCount(1);
    Step(1.35f);
    EXPECT_EQ(Counter(), "2");
    Step(0.35f);
    EXPECT_EQ(Item().CompleteCount(), 1);
    EXPECT_TRUE(Item().CounterText().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Item().StatusIcon().ActiveSelf());
}

// A reservation refused while both steps had a copy stays refused when its
// flight is asked for after a landing: no copy flies for a goal already
// done, and the goal shows done once.
TEST_F(GoalMechViewTest, AReservationRefusedWhileEveryStepHadACopyFliesNothingAfterALanding)
{
    Paint({{2, 0}, {2, 2}});
    for (const int col : {0, 2}) {
        EXPECT_TRUE(goalView->StartMoveSingleElement({0.0f, 0.0f}, *goal, Game::GoalElement(TileAt(2, col))));
        goal->IncrementCount(1);
        Step(0.5f);
    }
    goalView->PrepareToStartMoveSingleElement(*goal);
    EXPECT_EQ(goalView->FlyingCount(*goal), 2) << "refused";
    ASSERT_TRUE(StepUntil([this] { return Counter() == "1"; }, 1.0f));
    const int copies = Flying();
    goalView->StartPreparedMoveSingleElement({0.0f, 0.0f}, *goal, Game::GoalElement(TileAt(2, 2)));
    EXPECT_EQ(Flying(), copies) << "a copy flew for the refused reservation";
    Step(3.0f);
    EXPECT_EQ(goalView->FlyingCount(*goal), 0);
    EXPECT_EQ(Item().CompleteCount(), 1);
    // Later flights of the done goal are still refused.
    EXPECT_FALSE(goalView->StartMoveSingleElement({0.0f, 0.0f}, *goal, Game::GoalElement(TileAt(2, 2))));
}

// A goal the engine moves back (the water falling again) shows it at once;
// a copy flying afterwards lands on the counter the engine has then, rather
// than on the count shown before the step back.
TEST_F(GoalMechViewTest, ALandingAfterTheCountWentBackShowsTheEnginesCount)
{
    goal->IncrementCount(-1);
    EXPECT_EQ(Counter(), "3");
    Paint({{2, 0}});
    EXPECT_TRUE(goalView->StartMoveSingleElement({0.0f, 0.0f}, *goal, Game::GoalElement(TileAt(2, 0))));
    goal->IncrementCount(1);
    EXPECT_EQ(Counter(), "3") << "the engine's count waits for the copy";
    Step(2.0f);
    EXPECT_EQ(goalView->FlyingCount(*goal), 0);
    EXPECT_EQ(Counter(), "2");
    EXPECT_EQ(goalView->VisualCount(*goal), 2);
}

} // namespace

} // namespace GoalMechViewTests

/*
 * Runs a board tutorial through its model, its view and the game's tutorial controller, and checks
 * that the three stay in step. A test lets the model start, waits for the round to settle and has
 * the controller show the first step; from then on swaps, taps or a skip move it along. Progress
 * is read from the model's step index, from the action log and from the number of mask pieces on
 * the board. A step that asks for a swap ignores taps, and a step that only hides cells ends with
 * one.
 */
#include "../../RoundViewsFixture.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/TutorialNextStepAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/M3PointerInput.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechView.h"
#include "Game/Tutorial/TutorialController.h"
#include "Input/Input.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Support/TutorialSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace TutorialMechViewTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;

// The tutorial level's round, playing, its opening cut short, with the
// game's tutorial controller and a pointer.
class TutorialMechViewTest : public TestSupport::RoundViewsFixture {
protected:
    std::string LevelFile() const override { return "tutorial-9x9.json"; }
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        // The pointer reads the fixture's own input object, so only events fed by a test reach it.
        pointer.input = &input;
        scene->SetM3RoundPlayingInProgress(true);
        Game::ProgressionMechView::CurrentInstance()->AbortCurrentProcesses();
        tutorialView = view->GetMechView<Game::TutorialMechView>();
        ASSERT_NE(tutorialView, nullptr);
        mech = scene->LevelRound().FindMech<Match3::TutorialMech>();
        inputMech = scene->LevelRound().FindMech<Match3::InputMech>();
    }
    // The round's start as the view answers give it, then play starts.
    void StartTutorial()
    {
        // The order matters: the model must be allowed to start and then settle into its first
        // step before the controller is asked to show it. The 0 matches the trigger value of the
        // first item in the tutorial world below.
        mech->AllowStart();
        Settle();
        ASSERT_TRUE(mech->IsReadyForStep());
        ASSERT_TRUE(controller.TryShowLevelStartStep(0));
    }
    void Settle()
    {
        // Waits at most 100 steps, 5 s of play, so a round that never settles cannot hang the
        // test.
        for (int i = 0; i < 100 && !scene->LevelRound().AreAllMechIsStable(); ++i)
            Step(0.05f);
        // One more step lets the views and the controller react to the settled model.
        Step(0.05f);
    }
    // The press and the release each get an input frame and a step of their own, so the round sees
    // them one after the other. The point is the same for every tap, as a tap that ends a step
    // need not hit a given cell.
    void TapFrame()
    {
        input.BeginFrame();
        input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerDown, {10.0f, 10.0f}));
        Step(0.05f);
        input.BeginFrame();
        input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerUp, {10.0f, 10.0f}));
        Step(0.05f);
    }
    // The texts keep the order of the log, so the last one is the newest action.
    std::vector<std::string> Actions() const
    {
        std::vector<std::string> texts;
        for (const auto& item : inputMech->GetActionLogItems())
            texts.push_back(item.action->ToString());
        return texts;
    }
    // Gives 0 when the hider has no root, that is when nothing is shown. The name check makes a
    // foreign child fail the test instead of being counted as a mask piece.
    std::size_t HiddenPieces() const
    {
        const Engine::GameObject* root = controller.BoardHider().Root();
        if (!root)
            return 0;
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            EXPECT_EQ(root->GetChildAt(i)->Name(), "tutorial-mask-cell");
        return root->ChildCount();
    }

    Engine::Input input;
    Game::M3PointerInput pointer;
    // The level's two board steps as the library names them: the level start
    // and the step after it.
    TestSupport::TutorialWorld tutorial{{TestSupport::TutorialItem(1, Game::StepType::Match3, Game::TriggerType::LevelStart, "0", 2),
                                         TestSupport::TutorialItem(2, Game::StepType::Match3, Game::TriggerType::PreviousStepEnd)}};
    // A reference into the tutorial world above, which therefore has to be declared first.
    Game::TutorialController& controller = tutorial.controller;
    Game::TutorialMechView* tutorialView = nullptr;
    Match3::TutorialMech* mech = nullptr;
    Match3::InputMech* inputMech = nullptr;
};

// Gives the message of the exception, or an empty string when the query went through. Exceptions
// of other types are not caught and fail the test.
std::string ErrorOf(const std::function<void()>& query)
{
    try {
        query();
    } catch (const Match3Core::M3Exception& e) {
        return e.Message();
    }
    return "";
}

TEST_F(TutorialMechViewTest, QueriesWithoutAStepOrMechThrow)
{
    ASSERT_FALSE(tutorialView->IsReadyForStep());
    const std::vector<std::function<void()>> queries = {
        [this] { tutorialView->UnhiddenPoses(); }, [this] { tutorialView->UnhiddenEdges(); },
        [this] { tutorialView->SwapPoses(); }, [this] { tutorialView->TriggerTilePoses(); },
        [this] { tutorialView->BoostActionPoses(); }};
    for (const auto& query : queries)
        EXPECT_EQ(ErrorOf(query), "_mech.CurrentAllowedActionsSet is null!");
    // A view that was never loaded reports the missing mech, so that check comes before the one
    // for the current step.
    const Game::TutorialMechView unloaded;
    EXPECT_EQ(ErrorOf([&unloaded] { unloaded.SwapPoses(); }), "_mech is null!");
    // No step of the board: the controller starts nothing.
    EXPECT_FALSE(scene->LevelRound().View().IsReplayPlaybackMode());
    // Creating a second view above has not replaced the active instance.
    EXPECT_EQ(Game::TutorialMechView::CurrentActiveInstance(), tutorialView);
}

TEST_F(TutorialMechViewTest, TheForcedSwapThenAHiderOnlyStepThatATapEnds)
{
    StartTutorial();
    EXPECT_TRUE(controller.IsTutorialPlaying());
    EXPECT_EQ(tutorialView->SwapPoses(), (Game::TutorialMechView::CellSet{{4, 5}, {5, 5}}));
    // The open cells hold both ends of the swap and two more cells of the row, so the player sees
    // more than may be moved.
    EXPECT_EQ(tutorialView->UnhiddenPoses(), (Game::TutorialMechView::CellSet{{4, 3}, {4, 4}, {4, 5}, {5, 5}}));
    EXPECT_TRUE(tutorialView->TriggerTilePoses().empty());
    // Each hidden cell has one mask piece: 81 cells on the board less the 4 open ones leaves 77.
    EXPECT_EQ(HiddenPieces(), 81u - 4u);

    // A tap on a step with a swap to make does nothing here.
    const std::size_t before = Actions().size();
    TapFrame();
    EXPECT_EQ(Actions().size(), before);
    EXPECT_EQ(mech->CurrentIndex(), 0);

    // The forced swap goes straight to the round as an action, without a drag of the pointer.
    ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(
        std::make_shared<Match3::NearbyPosAction>(GridCell{4, 5}, GridCell{5, 5})));
    Step(0.05f);
    EXPECT_FALSE(controller.BoardHider().IsShown()) << "hidden while the move plays out";
    // Only when the move has played out does the model go on to its second step, which is why the
    // index is read after settling.
    Settle();
    ASSERT_EQ(mech->CurrentIndex(), 1);
    ASSERT_TRUE(mech->IsCurrentAllowedActionsSetOnlyHider());
    // This step opens 15 cells, which leaves 66 pieces.
    EXPECT_EQ(HiddenPieces(), 81u - 15u);

    // Locked interactions (a window): the tap does not end the step.
    scene->AddM3RoundInteractionsLock();
    TapFrame();
    EXPECT_EQ(mech->CurrentIndex(), 1);
    // With the lock gone the same tap works, so it was the lock alone that held it back.
    scene->RemoveM3RoundInteractionsLock();

    TapFrame();
    EXPECT_EQ(Actions().back(), "tutorial next step");
    // That was the last step, so the model is done, the controller stops and the view's queries
    // throw again as they did before the start.
    EXPECT_FALSE(mech->IsReadyForStep());
    EXPECT_TRUE(mech->isDone);
    EXPECT_FALSE(controller.IsTutorialPlaying());
    EXPECT_FALSE(controller.BoardHider().IsShown());
    EXPECT_EQ(ErrorOf([this] { tutorialView->SwapPoses(); }), "_mech.CurrentAllowedActionsSet is null!");
    // Later taps send nothing more.
    const std::size_t after = Actions().size();
    TapFrame();
    EXPECT_EQ(Actions().size(), after);
}

TEST_F(TutorialMechViewTest, TheMaskPiecesAreTheBlocksTextures)
{
    const Game::TutorialMechGfx& gfxBlock = *gfx->mechs().tutorial;
    // Walks the enum by its number from 0 up to COUNT. The same number indexes the names, so both
    // must keep one order.
    for (int mask = 0; mask < Game::TutorialMechGfx::COUNT; ++mask)
        EXPECT_NE(gfxBlock.Texture(static_cast<Game::TutorialMechGfx::EMask>(mask)), nullptr)
            << Game::TutorialMechGfx::TEXTURE_NAMES[static_cast<std::size_t>(mask)];
}

// The round's tap action is refused unless a hider-only step waits.
TEST_F(TutorialMechViewTest, TheTapActionIsRefusedOffAHiderOnlyStep)
{
    // Refused twice for different reasons: here no step is active yet, and after the start the
    // active step wants a swap.
    EXPECT_FALSE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::TutorialNextStepAction>()));
    StartTutorial();
    EXPECT_FALSE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::TutorialNextStepAction>()));
    EXPECT_EQ(mech->CurrentIndex(), 0);
}

TEST_F(TutorialMechViewTest, TheRoundGivesTheStartAndASkippedStepEndsTheBoardTutorial)
{
    // The round has not allowed the start yet, so the view's call has nothing to confirm, even
    // after the time given to settle.
    tutorialView->AllowStart();
    Settle();
    EXPECT_FALSE(mech->IsStarted()) << "the view confirms the round's start, it gives none of its own";
    StartTutorial();
    ASSERT_NE(controller.CurrentStep(), nullptr);
    // Confirming again while a step is running neither restarts the tutorial nor moves it on.
    tutorialView->AllowStart();
    EXPECT_EQ(mech->CurrentIndex(), 0);

    // The skip is asked of the controller, but it has to reach the model as a logged action as
    // well. Otherwise the board would stay in its step after the controller has dropped it.
    controller.SkipTutorial();
    EXPECT_EQ(controller.CurrentStep(), nullptr) << "a skipped step has no successor";
    EXPECT_EQ(Actions().back(), "skip tutorial") << "the replay holds the skip";
    EXPECT_TRUE(mech->isDone);
    EXPECT_FALSE(mech->IsReadyForStep());
    EXPECT_EQ(ErrorOf([this] { tutorialView->UnhiddenPoses(); }), "_mech.CurrentAllowedActionsSet is null!");
    EXPECT_FALSE(mech->IsForbiddingAll());
}

// The board's dim lies in the board's layer: once the scene has destroyed it
// the controller forgets it instead of destroying it again.
TEST_F(TutorialMechViewTest, ABoardDimDestroyedWithTheSceneIsForgotten)
{
    StartTutorial();
    ASSERT_TRUE(controller.BoardHider().IsShown());
    const Engine::Transform* layer = controller.BoardHider().Root()->GetTransform().Parent();
    // Looked up by name in the layer, which yields a pointer that may be modified, and proves that
    // the dim hangs under that name.
    Engine::Transform* root = layer->Find(Game::TutorialBoardHider::ROOT_NAME);
    ASSERT_NE(root, nullptr);
    Engine::Object::Destroy(&root->GetGameObject());
    // Ends the frame in which the object was destroyed, so the checks below see the state after
    // its removal.
    Engine::SceneManager::EndFrame();

    EXPECT_FALSE(controller.BoardHider().IsShown());
    EXPECT_EQ(controller.BoardHider().Root(), nullptr);
    // Hiding once more with no root left must do nothing.
    controller.HideTutorialUntilNewStep();
    EXPECT_FALSE(controller.BoardHider().IsShown());
}

} // namespace

} // namespace TutorialMechViewTests

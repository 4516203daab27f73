/*
 * Runs the tutorial controller with the on-screen presenter and checks what a step puts on the
 * screen. The controller owns the presenter, asks registered elements for their cut-outs and hands
 * them on, and the presenter drives the hider, its finger and the hint. One fake element with a
 * known rectangle stands for the button a step points at. Raising its OnUsing ends the step, and
 * Settle lets the fades finish before final values are read.
 */
#include "Game/Tutorial/TutorialController.h"
#include "Game/Tutorial/TutorialHider.h"
#include "Game/Tutorial/TutorialPresenter.h"
#include "Scene/GameObject.h"
#include "Ui/RawImage.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"
#include "../UI/GameUiWorld.h"
#include "Support/TutorialSteps.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace TutorialPresenterTests {

namespace {

using namespace Norvellan;
using Game::StepType;
using Game::TriggerType;
using Game::TutorialPointerType;
using TestSupport::TutorialItem;

// The height is also used to turn screen points over, so a test that changes the canvas may widen
// it but has to keep this height.
constexpr float TUTORIAL_PRESENTER_W = 1280.0f;
constexpr float TUTORIAL_PRESENTER_H = 720.0f;

// An element that is active at all times and whose rectangle the test can rewrite. CutOut returns
// a copy of form, so a change is seen only by a controller that asks again.
class CutOutElement final : public Game::ITutorialElement {
public:
    // In the initialisers the bracketed names mean the parameters, which hide the members of the
    // same name.
    CutOutElement(int id, Game::TutorialForm form) : id(std::to_string(id)), form(std::move(form)) {}
    std::string Id() const override { return id; }
    bool IsActive() const override { return true; }
    std::optional<Game::TutorialForm> CutOut() const override { return form; }

    std::string id;
    Game::TutorialForm form;
};

// The step machine with the on-screen presenter over the interface's upper
// layer of a 1280 x 720 canvas.
class TutorialPresenterTest : public TestSupport::GameUiWorld {
protected:
    void SetUp() override
    {
        GameUiWorld::SetUp();
        canvas->SetSizeDelta({TUTORIAL_PRESENTER_W, TUTORIAL_PRESENTER_H});
        canvas->SetLocalPosition({TUTORIAL_PRESENTER_W * 0.5f, TUTORIAL_PRESENTER_H * 0.5f, 0.0f});
        auto presenter = std::make_unique<Game::TutorialPresenter>(*upper, Game::TutorialPresenter::Art{});
        // Kept as a plain pointer because the controller takes over the presenter below. It is
        // valid only as long as the controller lives.
        shown = presenter.get();
        // Step 5 points at element 2 and ends when that is used; step 6 points at nothing and ends
        // on a click anywhere.
        Game::TutorialLibItem tap = TutorialItem(5, StepType::NotMatch3, TriggerType::LevelStart, "1");
        tap.interfaces = {2};
        tap.needHider = true;
        tap.text = "Tap Play";
        Game::TutorialLibItem bubble = TutorialItem(6, StepType::NotMatch3, TriggerType::LevelStart, "2");
        bubble.endOnClick = true;
        bubble.needHider = true;
        bubble.text = "Well done";
        controller = std::make_unique<Game::TutorialController>(TestSupport::TutorialSteps({tap, bubble}), &record,
                                                                Game::TutorialControllerServices{},
                                                                std::move(presenter));
        controller->Activate();
        controller->RegisterElement(play);
    }
    void TearDown() override
    {
        // Destroys the presenter along with the controller while the interface layer it was built
        // on still exists.
        controller.reset();
        GameUiWorld::TearDown();
    }
    Game::TutorialHider& Hider() const { return *shown->Hider(); }
    // Canvas units from the bottom-left to a screen point from the top-left.
    static Engine::Vector2 Screen(float x, float y) { return {x, TUTORIAL_PRESENTER_H - y}; }

    // The controller holds pointers to the record and to the element, so both are declared before
    // it and destroyed after it.
    Game::PlayerController::TutorialData record;
    // Covers 600 to 720 across and 100 to 160 up, with its centre at 660, 130.
    CutOutElement play{2, Game::TutorialForm{600.0f, 100.0f, 120.0f, 60.0f, "", TutorialPointerType::FingerTap}};
    Game::TutorialPresenter* shown = nullptr;
    std::unique_ptr<Game::TutorialController> controller;
};

TEST_F(TutorialPresenterTest, AStepShowsTheHiderWithItsElementsCutOutAndTheEndHidesIt)
{
    // The hider and its parts exist before any step is shown, but its object stays inactive.
    ASSERT_NE(shown->Hider(), nullptr);
    EXPECT_EQ(Hider().GetGameObject().Name(), Game::TutorialPresenter::HIDER_NAME);
    EXPECT_FALSE(Hider().GetGameObject().ActiveSelf());
    ASSERT_NE(Hider().FingerPointer(), nullptr);
    ASSERT_NE(Hider().DiagonalArrowPointer(), nullptr);
    ASSERT_NE(Hider().TapDescription(), nullptr);

    controller->ShowStep(controller->FindStep(5), false);
    Settle();
    EXPECT_TRUE(Hider().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Hider().IsActive());
    ASSERT_EQ(Hider().FormsForRender().size(), 1u);
    const Engine::Rect& rect = Hider().FormsForRender()[0]->rect;
    EXPECT_EQ(rect.x, 600.0f);
    EXPECT_EQ(rect.width, 120.0f);
    EXPECT_NEAR(Hider().HiderImage()->GetColor().a, Game::LevelHider::SHOW_ALPHA, 1e-3f);
    // The element's rectangle is open, the rest of the screen dim; the tap
    // finger sits on the element's centre and the hint stays off.
    EXPECT_FALSE(Hider().IsScreenPointHidden(Screen(660.0f, 130.0f)));
    // Screen turns the height 300 into 420 from the top. The point is above the element's upper
    // edge at 160, so it stays dim.
    EXPECT_TRUE(Hider().IsScreenPointHidden(Screen(660.0f, 300.0f)));
    EXPECT_TRUE(Hider().FingerPointer()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Hider().FingerPointer()->AnchoredPosition().x, 660.0f);
    EXPECT_EQ(Hider().FingerPointer()->AnchoredPosition().y, 130.0f);
    EXPECT_FALSE(Hider().TapDescription()->GetGameObject().ActiveSelf());
    EXPECT_EQ(shown->State().bubbleText, "Tap Play");
    EXPECT_TRUE(shown->State().bubbleShown);

    // A window over it switches the objects off and back on.
    Game::TutorialController::HideTutorial();
    // Only the object is switched off; the step goes on, and ShowTutorial brings back the same
    // hider.
    EXPECT_FALSE(Hider().GetGameObject().ActiveSelf());
    Game::TutorialController::ShowTutorial();
    EXPECT_TRUE(Hider().GetGameObject().ActiveSelf());

    // Using the element ends the step. The hider stops being active and the finger and bubble go
    // at once, while its object stays until the fade has settled.
    play.OnUsing.Raise();
    EXPECT_FALSE(Hider().IsActive());
    EXPECT_FALSE(Hider().FingerPointer()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shown->State().bubbleShown);
    Settle();
    EXPECT_FALSE(Hider().GetGameObject().ActiveSelf());
}

TEST_F(TutorialPresenterTest, AStepEndingByATapShowsTheHintWithoutCutOutsAndTheTimeoutTheSkipText)
{
    controller->ShowStep(controller->FindStep(6), false);
    Settle();
    EXPECT_TRUE(Hider().FormsForRender().empty());
    // The point lies inside the registered element's rectangle, but this step does not list that
    // element, so nothing is cut out there.
    EXPECT_TRUE(Hider().IsScreenPointHidden(Screen(660.0f, 130.0f)));
    EXPECT_TRUE(Hider().TapDescription()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Hider().FingerPointer()->GetGameObject().ActiveSelf());
    // Called directly, so the test does not have to run through the wait that leads to it.
    shown->ShowSkipTapDescription();
    EXPECT_TRUE(Hider().TapDescription()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shown->State().skipTextShown);
}

// The window changes shape with a step shown: the canvas widens and the
// element moves with it. The refit cuts the element out where it is now and
// the finger follows, with the dim as it was (not faded in again).
TEST_F(TutorialPresenterTest, ARefitCutsTheStepsElementsOutWhereTheyAreNow)
{
    controller->ShowStep(controller->FindStep(5), false);
    Settle();
    ASSERT_FALSE(Hider().IsScreenPointHidden(Screen(660.0f, 130.0f)));
    // The canvas grows by 400, so its middle moves from 640 to 840 and the element from 600 to
    // 800. Nothing on the hider changes until the refit.
    canvas->SetSizeDelta({1680.0f, TUTORIAL_PRESENTER_H});
    canvas->SetLocalPosition({840.0f, TUTORIAL_PRESENTER_H * 0.5f, 0.0f});
    play.form.x = 800.0f;

    controller->RefitCurrentStep();
    // The element now covers 800 to 920, which puts its centre at 860. The old centre, 660, has to
    // be dim again.
    EXPECT_FALSE(Hider().IsScreenPointHidden(Screen(860.0f, 130.0f)));
    EXPECT_TRUE(Hider().IsScreenPointHidden(Screen(660.0f, 130.0f)));
    // This point is beyond the old width of 1280, so it is hidden only if the dim covers the added
    // part too.
    EXPECT_TRUE(Hider().IsScreenPointHidden(Screen(1500.0f, 130.0f)));
    EXPECT_EQ(Hider().FingerPointer()->AnchoredPosition().x, 860.0f);
    // Read with no Settle after the refit; a fade that had started over would show up here as a
    // lower alpha.
    EXPECT_NEAR(Hider().HiderImage()->GetColor().a, Game::LevelHider::SHOW_ALPHA, 1e-3f);
    EXPECT_EQ(shown->State().forms.front().x, 800.0f);

    // With no step shown there is nothing to place.
    play.OnUsing.Raise();
    Settle();
    // The refit must not bring the hider back once the step has ended.
    controller->RefitCurrentStep();
    EXPECT_FALSE(Hider().GetGameObject().ActiveSelf());
}

} // namespace

} // namespace TutorialPresenterTests

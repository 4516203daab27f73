/*
 * Steps an advert screen's transition through its timed show and hide, checking when each button
 * appears, when the box image fades and how often the end of the hide is reported. A test first
 * loads the close delay into the shared control library, then Make builds and binds the parts, and
 * frames are stepped to just before and just after each expected moment. The hidden counter
 * records reports to the overlay. Later tests break a hide off by destroying or deactivating its
 * object, and the last one drives the whole overlay.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/UI/Overlays/LevelDoneAdOverlay.h"
#include "Game/UI/Transitions/LevelDoneAdTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/WindowTestKit.h"
#include "Tween/Tweens.h"
#include "Ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace LevelDoneAdTransitionTests {

namespace {

using namespace Norvellan;
using Game::LevelDoneAdTransition;
using Game::UiTransition;

// Two states and one flag, with no link listed between the states. The tests therefore read the
// current state and the flag separately: a button can be in "on" while its flag is still false.
constexpr const char* PART = R"({"parameters": [{"name": "TransitionOn", "type": "bool"}], "states": [
  {"name": "on", "length": 0.3}, {"name": "off", "length": 0.3}]})";
constexpr float FRAME = 0.05f;

class LevelDoneAdTransitionTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        // Another test may have left a library in place; a new one is made only when there is
        // none, and control then owns it.
        if (!Game::ControlLibrary::Instance())
            control = std::make_unique<Game::ControlLibrary>();
    }
    void TearDown() override
    {
        // The library may be another test's: it must not keep pointing into
        // this test's document.
        if (Game::ControlLibrary* library = Game::ControlLibrary::Instance())
            library->Clear();
        // After the Clear above, since the library being cleared may be the very one owned here.
        control.reset();
        WindowWorld::TearDown();
    }

    void SetCloseDelay(const std::string& seconds)
    {
        // The text is pasted into the JSON as it is, so it must be a valid number such as 1.5. The
        // fixture holds the document because the library keeps pointing into it after Load.
        document = Game::LibrariesData::FromJson(R"({"control":{"client":{"delayOfCloseLevelAd":)" + seconds + "}}}");
        Game::ControlLibrary::Instance()->Load(*document);
    }

    UiTransition* Part(const char* name, Engine::Transform& parent)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        object->GetTransform().SetParent(&parent, false);
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::Parse(PART, name));
        auto* part = object->AddComponent<UiTransition>();
        // Gives each part the "off" state to be prepared in, so that a later "on" must come from
        // the transition's show.
        part->SetPrepareState("off");
        return part;
    }

    // The transition on its own object with four animated parts and one box image.
    LevelDoneAdTransition* Make()
    {
        root = Engine::GameObject::CreateWith<Engine::RectTransform>("Content");
        // Kept inactive while parts are added and bound, and switched on at the end, so the
        // components do not become active half wired.
        root->SetActive(false);
        Engine::Transform& parent = root->GetTransform();
        gold = Part("Gold", parent);
        ad = Part("AdButton", parent);
        box = Part("Box", parent);
        close = Part("CloseButton", parent);
        boxImage = box->GetGameObject().AddComponent<Engine::Image>();
        auto* transition = root->AddComponent<LevelDoneAdTransition>();
        transition->Bind(gold, ad, box, close, {boxImage});
        transition->OnCompleteHiding = [this] { ++hidden; };
        // Reset for each build, unlike hidden, which runs on; a test that builds more than once
        // has to zero hidden itself.
        closeHides = 0;
        close->OnEnterHideState.Add([this] { ++closeHides; });
        root->SetActive(true);
        return transition;
    }

    // Reads the animator's flag, which the show raises later than it plays the state.
    static bool On(UiTransition* part) { return part->Animator()->GetBool(LevelDoneAdTransition::TRANSITION_ON); }
    static std::string State(UiTransition* part) { return part->Animator()->GetCurrentAnimatorStateInfo(0).name; }
    static bool Active(UiTransition* part) { return part->GetGameObject().ActiveSelf(); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f), FRAME); }

    std::unique_ptr<Game::ControlLibrary> control;
    std::shared_ptr<Game::LibrariesData> document;
    Engine::GameObject* root = nullptr;
    UiTransition* gold = nullptr;
    UiTransition* ad = nullptr;
    UiTransition* box = nullptr;
    UiTransition* close = nullptr;
    Engine::Image* boxImage = nullptr;
    int hidden = 0;
    int closeHides = 0;
};

TEST_F(LevelDoneAdTransitionTest, TheAdvertButtonComesAtOnceAndTheCloseButtonAfterTheFractionalDelay)
{
    // A fraction is used so that a delay cut to whole seconds would bring the button at 1 s and
    // fail the check at 1.4 s.
    SetCloseDelay("1.5");
    LevelDoneAdTransition* transition = Make();
    EXPECT_FALSE(transition->NeedClickForHide());
    transition->Show();
    EXPECT_EQ(State(gold), "on");
    EXPECT_EQ(State(box), "on");
    EXPECT_TRUE(Active(ad));
    EXPECT_EQ(State(ad), "on");
    // The button is visible and playing at once, but its flag waits for the one-second mark.
    EXPECT_FALSE(On(ad));
    EXPECT_FALSE(Active(close));

    // The checks stand at 0.9 and 1.1 s around the advert flag at 1 s, then at 1.4 and 1.6 s
    // around the close button at 1.5 s, and at 2.4 and 2.6 s around its flag at 2.5 s. Each lies
    // two frames from the moment it tests.
    Seconds(0.9f);
    EXPECT_FALSE(On(ad));
    Seconds(0.2f);
    EXPECT_TRUE(On(ad)) << "after 1 s";
    EXPECT_FALSE(Active(close));
    Seconds(0.3f);
    EXPECT_FALSE(Active(close)) << "1.5 s is not rounded down to 1";
    Seconds(0.2f);
    EXPECT_TRUE(Active(close));
    EXPECT_EQ(State(close), "on");
    EXPECT_FALSE(On(close));
    Seconds(0.8f);
    EXPECT_FALSE(On(close));
    Seconds(0.2f);
    EXPECT_TRUE(On(close)) << "delay plus 1 s";
    EXPECT_EQ(hidden, 0) << "the show never ends the overlay";
}

TEST_F(LevelDoneAdTransitionTest, AHideFadesTheBoxAndEndsHalfASecondLaterWhateverHasAppeared)
{
    // With a delay of 2 s the three moments fall into different stages: at 0.5 s the advert flag
    // is still down, at 1.5 s it is up but there is no close button, and at 3.5 s the close button
    // and its flag, due at 3 s, are both in.
    struct Case {
        const char* name;
        float hideAt;
        // Affects the failure message alone; the flag must be false after the hide in all three
        // cases.
        bool adSettled;
        bool closeShown;
    };
    for (const Case& c : {Case{"before the advert button settles", 0.5f, false, false},
                          Case{"before the close button", 1.5f, true, false},
                          Case{"with both buttons in place", 3.5f, true, true}}) {
        SCOPED_TRACE(c.name);
        hidden = 0;
        SetCloseDelay("2");
        LevelDoneAdTransition* transition = Make();
        transition->Show();
        Seconds(c.hideAt);
        EXPECT_EQ(Active(close), c.closeShown);
        transition->Hide();
        EXPECT_EQ(State(gold), "off");
        EXPECT_EQ(State(ad), "off");
        EXPECT_FALSE(On(ad)) << "the advert button goes off";
        EXPECT_EQ(closeHides, c.closeShown ? 1 : 0) << "a close button never shown plays no hide";
        // Half of the 0.5 s fade, so the alpha has to lie strictly between its ends; the exact
        // value depends on the ease and is not checked.
        Seconds(0.25f);
        EXPECT_GT(boxImage->GetColor().a, 0.0f);
        EXPECT_LT(boxImage->GetColor().a, 1.0f);
        EXPECT_EQ(hidden, 0);
        Seconds(0.3f);
        EXPECT_EQ(boxImage->GetColor().a, 0.0f);
        EXPECT_EQ(hidden, 1) << "0.5 s after the hide";
        // Carries even the earliest hide past the 2 s delay and the further second, so a show
        // routine left running would bring the close button in here.
        Seconds(4.0f);
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(Active(close), c.closeShown) << "the stopped routine brings no close button";
        EXPECT_EQ(On(ad), false) << (c.adSettled ? "switched off by the hide" : "never switched on");

        // A reused overlay: the next show restores the box and holds the close button back.
        transition->Show();
        // Checked before any frame runs: the show has to restore the alpha itself, or a reused
        // screen would come up with an invisible box.
        EXPECT_EQ(boxImage->GetColor().a, 1.0f);
        EXPECT_FALSE(Active(close));
        Engine::Object::Destroy(root);
        // One frame lets the destruction take effect before the next case builds its own screen.
        Frames(1);
    }
}

TEST_F(LevelDoneAdTransitionTest, AScreenTakenDownWhileItsBoxFadesLeavesTheFadeBehind)
{
    SetCloseDelay("1");
    LevelDoneAdTransition* transition = Make();
    transition->Show();
    Seconds(0.2f);
    transition->Hide();
    Seconds(0.1f);
    // Proves the fade is running before the teardown; otherwise the later check that it is gone
    // would pass without testing anything.
    ASSERT_TRUE(Engine::Tweens::IsTweening(boxImage));
    // A restart takes the overlay down mid-hide: its images are freed at the frame's end.
    const Engine::Image* image = boxImage;
    Engine::Object::Destroy(root);
    // Asked before the frame ends, so the fade must be dropped during Destroy. The copied pointer
    // serves only as a key, and must not be read once the frame has freed the image.
    EXPECT_FALSE(Engine::Tweens::IsTweening(image)) << "the fade would write to a freed image";
    Frames(1);
    Seconds(0.6f);
    EXPECT_EQ(hidden, 1) << "the hide it was finishing still reaches the overlay, once";
}

TEST_F(LevelDoneAdTransitionTest, HidesThatCannotRunTheirRoutineStillEndTheOverlay)
{
    SetCloseDelay("1");
    LevelDoneAdTransition* transition = Make();
    transition->Show();
    root->SetActive(false);
    // There is no fade to wait for on an inactive object, so the report has to come inside this
    // call.
    transition->Hide();
    EXPECT_EQ(hidden, 1) << "an inactive object ends the hide at once";

    root->SetActive(true);
    transition->Show();
    Seconds(0.2f);
    transition->Hide();
    // The hide has only just begun, so the report must come from the deactivation and not from the
    // 0.5 s running out.
    root->SetActive(false);
    EXPECT_EQ(hidden, 2) << "switched off during the hide";
    root->SetActive(true);
    // Long enough for a routine that survived the deactivation to finish and report a second time.
    Seconds(2.0f);
    EXPECT_EQ(hidden, 2);
}

TEST_F(LevelDoneAdTransitionTest, TheOverlayIgnoresDimmerTapsAndClosesByItsCloseButtonOnly)
{
    SetCloseDelay("1");
    auto* overlay = Game::PlaceholderOverlay::Create<Game::LevelDoneAdOverlay>(*layer, nullptr);
    // The overlay builds its own buttons, so they are given the two-state controller here before
    // the show plays anything on them.
    for (UiTransition* button : {overlay->AdButton(), overlay->CloseButton()})
        button->GetGameObject().GetComponent<Engine::Animator>()->SetController(Engine::AnimatorController::Parse(PART, "button"));
    int done = 0;
    overlay->Load([&] { ++done; });
    overlay->GetGameObject().SetActive(true);
    overlay->Show();
    Seconds(0.5f);
    // Both ways of closing are tried at 0.5 s, before the close button is due at 1 s.
    overlay->Hider().OnPointerClick();
    overlay->HandleEscapeClick();
    Seconds(0.4f);
    EXPECT_TRUE(overlay->IsShowing()) << "neither a tap nor the back key before the close button";
    // Now at 1.2 s, past the delay; the same back key that was ignored earlier has to close the
    // overlay.
    Seconds(0.3f);
    ASSERT_TRUE(overlay->CloseButton()->GetGameObject().ActiveInHierarchy());
    overlay->HandleEscapeClick();
    EXPECT_FALSE(overlay->IsShowing());
    // The overlay stops counting as showing at once, but its callback waits for the hide: none
    // after 0.4 s, exactly one after 1.4 s.
    Seconds(0.4f);
    EXPECT_EQ(done, 0) << "the transition's hide takes 0.5 s";
    Seconds(1.0f);
    EXPECT_EQ(done, 1);
}

} // namespace

} // namespace LevelDoneAdTransitionTests

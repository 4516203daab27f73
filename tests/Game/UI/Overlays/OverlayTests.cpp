/*
 * Checks the life of a single overlay: showing, hiding by call or by tap, the events it raises,
 * and its disposal. Make builds the overlay on an inactive object, Attach can give it a transition
 * the test controls, and Wake then activates it. The overlay's events and the transition's calls
 * are written to one shared trace, so a test can compare their order across both objects. Frames
 * are run between steps because fades and object destruction take time.
 */
#include "App/App.h"
#include "Game/UI/Overlays/AppleSignInOverlay.h"
#include "Game/UI/Overlays/Overlay.h"
#include "Game/UI/Transitions/DoggyBankLevelTransition.h"
#include "Game/UI/Transitions/JackpotTransition.h"
#include "Game/UI/Transitions/LevelDoneAdTransition.h"
#include "Game/UI/Transitions/OverlayTransition.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/LogCapture.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace OverlayTests {

namespace {

using namespace Norvellan::Game;

// Adds no behaviour, so the tests see the base class. Its name appears in the error text expected
// by the last test.
class TracedOverlay final : public Overlay {};

// A transition whose show and hide end when the test says.
class ManualTransition final : public OverlayTransition {
public:
    bool needClick = true;
    // Must be set before the first Show or Hide, which write through it unchecked; Attach does so.
    std::vector<std::string>* trace = nullptr;

    // Only notes the call and reports nothing back, so a hide stays unfinished until the test
    // calls OnCompleteHide.
    void Show() override { trace->push_back("transition show"); }
    void Hide() override { trace->push_back("transition hide"); }
    bool NeedClickForHide() override { return needClick; }
};

class OverlayTest : public TestSupport::WindowWorld {
protected:
    // An overlay of type T over a card, both awake, its events traced.
    template <typename T = TracedOverlay>
    T* Make()
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Overlay");
        // Kept inactive while it is put together, so that listeners and a transition are in place
        // before Wake.
        object->SetActive(false);
        object->GetTransform().SetParent(layer, false);
        // The card is there before the overlay component, which lets a test check that the dimmer
        // is placed ahead of existing children.
        Engine::GameObject::CreateWith<Engine::RectTransform>("Card")->GetTransform().SetParent(&object->GetTransform(),
                                                                                              false);
        T* overlay = object->AddComponent<T>();
        overlay->OnHideStarted.Add([this](Overlay*) { trace.push_back("hide started"); });
        overlay->OnHideDone.Add([this](Overlay*) { trace.push_back("hide done"); });
        return overlay;
    }
    ManualTransition* Attach(Overlay* overlay, bool needClick)
    {
        auto* transition = overlay->GetGameObject().AddComponent<ManualTransition>();
        transition->needClick = needClick;
        transition->trace = &trace;
        overlay->SetTransition(transition);
        return transition;
    }
    void Wake(Overlay* overlay) { overlay->GetGameObject().SetActive(true); }
    void Tap(Overlay* overlay)
    {
        overlay->Hider().OnPointerClick();
        // Enough frames for the dimmer's fade to finish.
        Frames(30);
    }

    std::vector<std::string> trace;
};

TEST_F(OverlayTest, TheDimmerIsMadeWithTheOverlayFirstAndInactive)
{
    TracedOverlay* overlay = Make();
    Wake(overlay);
    Engine::Transform& root = overlay->GetTransform();
    // The card and the dimmer.
    ASSERT_EQ(root.ChildCount(), 2);
    Engine::GameObject& first = root.GetChild(0)->GetGameObject();
    EXPECT_EQ(first.Name(), "WindowsHider");
    EXPECT_EQ(first.GetComponent<WindowsHider>(), &overlay->Hider());
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(overlay->Hider().State(), WindowsHiderState::Hide);
    overlay->Dispose();
}

TEST_F(OverlayTest, EveryHideStartsBeforeItsAnimationAndEndsOnceAfterTheDimmerHasFaded)
{
    TracedOverlay* overlay = Make();
    ManualTransition* transition = Attach(overlay, true);
    Wake(overlay);
    int tutor = 0;
    // This event is shared by all overlays, so the handler reacts to its own overlay only.
    const auto tutorHandle = Overlay::OnHideDoneForTutor().Add([&](Overlay* o) {
        if (o == overlay) {
            ++tutor;
            trace.push_back("tutor");
        }
    });
    // The second round proves that a finished hide leaves the overlay ready to be shown and hidden
    // again.
    for (int round = 0; round < 2; ++round) {
        trace.clear();
        overlay->Show();
        EXPECT_TRUE(overlay->Hider().GetGameObject().ActiveSelf());
        Frames(30);
        EXPECT_EQ(overlay->Hider().State(), WindowsHiderState::Show);
        overlay->Hide();
        // A repeated call during a running hide must add nothing to the trace.
        overlay->Hide();
        EXPECT_EQ(trace, (std::vector<std::string>{"transition show", "hide started", "transition hide"}));
        Frames(30);
        EXPECT_EQ(trace.size(), 3u) << "waits for the transition";
        // Ending the transition is only half of it: "hide done" also needs the faded dimmer, so
        // the trace still has 3 entries here and 5 after the frames.
        transition->OnCompleteHide();
        EXPECT_EQ(trace.size(), 3u) << "waits for the dimmer to fade out";
        Frames(30);
        EXPECT_EQ(trace, (std::vector<std::string>{"transition show", "hide started", "transition hide", "hide done",
                                                   "tutor"}));
        // A late second report from the transition must not end the same hide twice.
        transition->OnCompleteHide();
        Frames(30);
        EXPECT_EQ(tutor, round + 1) << "once per hide";
    }
    // The handler refers to locals of this test and would otherwise stay in the shared event after
    // they are gone.
    Overlay::OnHideDoneForTutor().Remove(tutorHandle);
    overlay->Dispose();
}

TEST_F(OverlayTest, ATransitionThatNeedsAClickHidesOnATapDuringItsShow)
{
    TracedOverlay* overlay = Make();
    Attach(overlay, true);
    Wake(overlay);
    overlay->Show();
    // The transition has not reported its show done.
    Tap(overlay);
    EXPECT_FALSE(overlay->IsShowing());
    // The trace stops at "transition hide" because nobody completes the manual transition.
    EXPECT_EQ(trace, (std::vector<std::string>{"transition show", "hide started", "transition hide"}));
    overlay->Dispose();
}

TEST_F(OverlayTest, TheTransitionsThatNeedNoClickIgnoreTapsOnTheDimmer)
{
    // Each factory adds one real transition and returns it as the base type, so a single loop
    // covers them all.
    const std::vector<std::function<OverlayTransition*(Engine::GameObject&)>> kinds = {
        [](Engine::GameObject& o) { return o.AddComponent<LevelDoneAdTransition>(); },
        [](Engine::GameObject& o) { return o.AddComponent<JackpotTransition>(); },
        [](Engine::GameObject& o) { return o.AddComponent<DoggyBankLevelTransition>(); },
    };
    for (const auto& kind : kinds) {
        trace.clear();
        TracedOverlay* overlay = Make();
        OverlayTransition* transition = kind(overlay->GetGameObject());
        overlay->SetTransition(transition);
        Wake(overlay);
        EXPECT_FALSE(transition->NeedClickForHide()) << transition->GetTypeName();
        overlay->Show();
        Tap(overlay);
        Tap(overlay);
        EXPECT_TRUE(overlay->IsShowing()) << transition->GetTypeName();
        // No hide was even started, so the taps were ignored and not merely delayed.
        EXPECT_TRUE(trace.empty()) << transition->GetTypeName();
        overlay->Dispose();
        // Lets the disposed overlay's object go before the next kind is built on the same layer.
        Frames(1);
    }
}

TEST_F(OverlayTest, WithoutATransitionATapHidesOnlyOnceTheOwnShowIsDoneAndNeverForTheSignInOverlay)
{
    TracedOverlay* plain = Make();
    Wake(plain);
    plain->Show();
    // No frame runs between Show and this tap, yet it hides: without a transition the overlay's
    // own show is done at once.
    Tap(plain);
    EXPECT_EQ(trace, (std::vector<std::string>{"hide started", "hide done"}));

    trace.clear();
    AppleSignInOverlay* signIn = Make<AppleSignInOverlay>();
    Wake(signIn);
    signIn->Show();
    Frames(30);
    Tap(signIn);
    EXPECT_TRUE(signIn->IsShowing());
    EXPECT_TRUE(trace.empty());
    // Only taps are refused; a hide by call runs the normal course with both events.
    signIn->Hide();
    Frames(30);
    EXPECT_EQ(trace, (std::vector<std::string>{"hide started", "hide done"}));
    plain->Dispose();
    signIn->Dispose();
}

TEST_F(OverlayTest, DisposeRunsOnceFiresNoHideAndDestroysTheObject)
{
    TracedOverlay* overlay = Make();
    Wake(overlay);
    overlay->Show();
    Frames(30);
    // These references can be asked whether their object still exists, which a raw pointer cannot
    // tell once it is destroyed.
    const Engine::Ref<Engine::GameObject> object(&overlay->GetGameObject());
    const Engine::Ref<WindowsHider> hider(&overlay->Hider());
    overlay->Dispose();
    // The second call must do nothing. It comes before any frame has run, while the object can
    // still be reached.
    overlay->Dispose();
    Frames(30);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(object.IsAlive());
    EXPECT_FALSE(hider.IsAlive()) << "the dimmer goes with it";
}

TEST_F(OverlayTest, DestroyingAnUndisposedOverlayIsAnErrorExceptWhileQuitting)
{
    const std::string error =
        "Overlay error: dispose method must be called before destroy, but it wasn't (TracedOverlay)";
    {
        TestSupport::LogCapture log;
        TracedOverlay* overlay = Make();
        Wake(overlay);
        // Destroys the object directly, skipping Dispose; the error is looked for after the next
        // frame.
        Engine::Object::Destroy(&overlay->GetGameObject());
        Frames(1);
        EXPECT_TRUE(log.Mentions(error));
    }
    {
        TestSupport::LogCapture log;
        TracedOverlay* overlay = Make();
        Wake(overlay);
        const Engine::Ref<Engine::GameObject> object(&overlay->GetGameObject());
        // Once the app is quitting, the same destruction must still happen but log no overlay
        // error. This case comes second because the first needs an app that is still running.
        app->Quit();
        Engine::Object::Destroy(&overlay->GetGameObject());
        Frames(1);
        EXPECT_FALSE(object.IsAlive());
        EXPECT_FALSE(log.Mentions("Overlay error"));
    }
}

} // namespace

} // namespace OverlayTests

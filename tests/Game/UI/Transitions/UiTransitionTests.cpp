/*
 * Follows a single UiTransition from waking through Show and Hide and compares what it reports
 * with what its Animator plays. The fixture writes each enter event and completion callback into
 * one trace, so a test can check their order as well as their number. With an Animator the
 * completions come from events at the end of the clips; without one they come only when a test
 * calls the handler itself.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UiTransitionTests {

namespace {

using Norvellan::Game::UiTransition;

// A window's pop: Show scales 0 -> 1 and ends on its event, Hide back down.
constexpr const char* CONTROLLER = R"({"states": [
  {"name": "Show", "length": 0.25, "tracks": [{"path": "", "property": "scale",
    "keys": [{"time": 0, "value": [0, 0, 1]}, {"time": 0.25, "value": [1, 1, 1]}]}],
   "events": [{"time": 0.25, "name": "OnCompleteShow"}]},
  {"name": "Hide", "length": 0.15, "tracks": [{"path": "", "property": "scale",
    "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.15, "value": [0, 0, 1]}]}],
   "events": [{"time": 0.15, "name": "OnCompleteHide"}]},
  {"name": "Idle", "length": 1, "loop": true}]})";

// Make replaces object and, when asked for one, animator, so Scale and the animator checks refer
// to the latest transition built. The trace is not cleared by Make.
class UiTransitionTest : public TestSupport::WindowWorld {
protected:
    // The transition on an object that wakes when switched on.
    UiTransition* Make(bool withAnimator, const std::string& prepareState = {})
    {
        object = Engine::GameObject::CreateWith<Engine::RectTransform>("Content");
        // Switched off until the handlers are attached, because waking already enters the prepared
        // state and that event would otherwise be missed.
        object->SetActive(false);
        if (withAnimator) {
            animator = object->AddComponent<Engine::Animator>();
            animator->SetController(Engine::AnimatorController::Parse(CONTROLLER, "window"));
        }
        auto* transition = object->AddComponent<UiTransition>();
        transition->SetPrepareState(prepareState);
        transition->OnEnterPreparedState.Add([this] { trace.push_back("prepared"); });
        transition->OnEnterShowState.Add([this] { trace.push_back("show"); });
        transition->OnEnterHideState.Add([this] { trace.push_back("hide"); });
        transition->OnCompleteShowing = [this] { trace.push_back("OnCompleteShowing"); };
        transition->OnCompleteHiding = [this] { trace.push_back("OnCompleteHiding"); };
        transition->OnCompleteHidingWithTransition = [this](UiTransition*) { trace.push_back("WithTransition"); };
        object->SetActive(true);
        return transition;
    }
    float Scale() const { return object->GetTransform().LocalScale().x; }

    Engine::GameObject* object = nullptr;
    Engine::Animator* animator = nullptr;
    std::vector<std::string> trace;
};

TEST_F(UiTransitionTest, CreationFreezesTheFirstFrameOfShowUnlessAPrepareStateIsSet)
{
    struct Case {
        std::string prepareState;
        std::string expected;
    };
    for (const Case& c : {Case{"", "Show"}, Case{"Idle", "Idle"}}) {
        trace.clear();
        UiTransition* transition = Make(true, c.prepareState);
        EXPECT_EQ(trace, std::vector<std::string>{"prepared"});
        Frames(30);
        const auto state = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(state.name, c.expected);
        EXPECT_EQ(state.normalizedTime, 0.0f) << "frozen";
        EXPECT_EQ(animator->Speed(), 0.0f);
        // Asks for a state other than the configured one. In the second case Idle must stay, while
        // in the first the requested Hide is taken.
        transition->Initialize("Hide");
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, c.prepareState.empty() ? "Hide" : "Idle")
            << "the configured state wins on later calls too";
    }
    // Looks at the object of the last case, whose Idle state has no tracks, so the scale keeps its
    // initial 1.
    EXPECT_EQ(Scale(), 1.0f) << "Idle keys nothing";
}

TEST_F(UiTransitionTest, ShowAndHidePlayTheirStatesAndRelayTheClipEndsInOrder)
{
    UiTransition* transition = Make(true);
    // Waking has frozen Show on its first key, which is scale 0.
    EXPECT_EQ(Scale(), 0.0f);
    trace.clear();
    transition->Show("Show");
    // Ten frames are about 0.17 s, inside the 0.25 s clip; ten more reach 0.33 s, past its end
    // event.
    Frames(10);
    EXPECT_GT(Scale(), 0.0f);
    EXPECT_EQ(trace, std::vector<std::string>{"show"});
    Frames(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"show", "OnCompleteShowing"}));
    EXPECT_EQ(Scale(), 1.0f);
    trace.clear();
    transition->Hide("Hide");
    Frames(3);
    // The second hide comes 0.05 s into a 0.15 s clip. The seven frames left are about 0.12 s, so
    // the clip ends in time only if it was not restarted, yet the enter event is still raised
    // twice.
    transition->Hide("Hide");
    Frames(7);
    EXPECT_EQ(trace, (std::vector<std::string>{"hide", "hide", "OnCompleteHiding", "WithTransition"}))
        << "a hide of the state playing goes on where it is";
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(UiTransitionTest, WithoutAnAnimatorTheEnterEventsStillFireAndCompletionsWaitForOutsideEvents)
{
    UiTransition* transition = Make(false);
    transition->Show("Show");
    transition->Hide("Hide");
    Frames(30);
    EXPECT_EQ(trace, (std::vector<std::string>{"prepared", "show", "hide"}));
    // Plays the part of the clip's end event. The general callback comes first and the one that
    // passes the transition comes last.
    transition->OnCompleteHide();
    EXPECT_EQ(trace.back(), "WithTransition");
    EXPECT_EQ(trace[trace.size() - 2], "OnCompleteHiding");
}

} // namespace

} // namespace UiTransitionTests

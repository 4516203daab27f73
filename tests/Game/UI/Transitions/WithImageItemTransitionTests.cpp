/*
 * Times how a controller brings in, hides, turns over and finishes a row of items with a head and
 * an offer picture. Build makes the parts, hands them to the controller and restarts the clock;
 * each part then writes its name, its step and the time into a shared trace. Tests read that trace
 * to check the spacing between items. For the final phase they either run the clips or call the
 * completion handlers themselves, which lets them choose the order in which items finish.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/UI/Transitions/WithImageItemTransition.h"
#include "Game/UI/Transitions/WithImageItemTransitionController.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace WithImageItemTransitionTests {

namespace {

using Norvellan::Game::UiTransition;
using Norvellan::Game::WithImageItemTransition;
using Norvellan::Game::WithImageItemTransitionController;

// The on and off states carry no events, so the gaps between items cannot come from these clips
// ending. Rotate and final do report their ends, and the callbacks depend on that.
constexpr const char* ITEM_CONTROLLER = R"({"states": [
  {"name": "on", "length": 0.3}, {"name": "off", "length": 0.3},
  {"name": "rotate", "length": 0.4, "events": [{"time": 0.4, "name": "OnCompleteRotate"}]},
  {"name": "final", "length": 0.5, "events": [{"time": 0.5, "name": "OnCompleteFinal"}]}]})";
// Only the picture's on state reports its end, 0.3 s in; the final phase waits for that event
// before it calls back.
constexpr const char* PICTURE_CONTROLLER = R"({"states": [
  {"name": "on", "length": 0.3, "events": [{"time": 0.3, "name": "OnCompleteShow"}]}, {"name": "off", "length": 0.3}]})";
// The 0.2 s and 0.1 s gaps under test are four and two of these frames, so each step falls on a
// frame and can be compared closely.
constexpr float FRAME = 0.05f;

class WithImageItemTransitionTest : public TestSupport::WindowWorld {
protected:
    template <typename T>
    T* MakePart(const std::string& name, const char* controller)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, layer);
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::Parse(controller, name));
        auto* part = object->AddComponent<T>();
        part->SetPrepareState("on");
        // The name is captured by value because the handler outlives this call.
        part->OnEnterShowState.Add([this, name] { trace.push_back({name + " on", Now()}); });
        part->OnEnterHideState.Add([this, name] { trace.push_back({name + " off", Now()}); });
        return part;
    }

    void Build(int itemCount)
    {
        head = MakePart<UiTransition>("head", PICTURE_CONTROLLER);
        picture = MakePart<UiTransition>("picture", PICTURE_CONTROLLER);
        std::vector<WithImageItemTransition*> list;
        for (int i = 0; i < itemCount; ++i)
            list.push_back(MakePart<WithImageItemTransition>("item" + std::to_string(i), ITEM_CONTROLLER));
        items = list;
        controller = Engine::GameObject::Create("offer", layer)->AddComponent<WithImageItemTransitionController>();
        controller->SetHeadTransition(head);
        controller->SetOfferPicTransition(picture);
        controller->SetItemTransitions(list);
        // Drops what earlier parts have recorded, since one test builds several times, and moves
        // the zero of Now to this moment.
        trace.clear();
        start = static_cast<float>(app->GameTime());
    }

    float Now() const { return static_cast<float>(app->GameTime()) - start; }
    void Seconds(float seconds)
    {
        const float end = elapsed + seconds;
        // The half-frame margin keeps rounding in the summed floats from adding or losing a frame:
        // 1.2 s runs 24 frames.
        while (elapsed + FRAME / 2 < end) {
            Frames(1, FRAME);
            elapsed += FRAME;
        }
    }

    // When the named step came, from the start of the test's clock (-1: never).
    float At(const std::string& step) const
    {
        // The earliest match wins, so a test that plays the same step twice has to clear the trace
        // in between.
        for (const auto& [name, time] : trace)
            if (name == step)
                return time;
        return -1.0f;
    }

    struct Step {
        std::string name;
        float time;
    };
    UiTransition* head = nullptr;
    UiTransition* picture = nullptr;
    std::vector<WithImageItemTransition*> items;
    WithImageItemTransitionController* controller = nullptr;
    std::vector<Step> trace;
    float elapsed = 0.0f;
    float start = 0.0f;
};

TEST_F(WithImageItemTransitionTest, ItemsComeInAFifthOfASecondApartAndLeaveInReverseATenthApart)
{
    Build(5);
    controller->Show();
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(At("head on"), 0.0f);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(At("item" + std::to_string(i) + " on"), 0.2f * i, 1e-4f) << "item " << i;

    // An item already gone is skipped, yet still takes its tenth.
    items[2]->GetGameObject().SetActive(false);
    picture->GetGameObject().SetActive(false);
    trace.clear();
    // Now has already moved on by the length of the show, so the hide times are measured from
    // here.
    const float hideStart = Now();
    controller->Hide();
    Seconds(1.0f);
    EXPECT_NEAR(At("head off"), hideStart, 1e-4f);
    EXPECT_EQ(At("picture off"), -1.0f) << "an inactive picture is not hidden";
    EXPECT_EQ(At("item2 off"), -1.0f);
    // Hiding runs from item 4 down to item 0. Item 2 would have been due at 0.2 s; it is skipped,
    // but item 1 still comes at 0.3 s and not at 0.2 s.
    EXPECT_NEAR(At("item4 off") - hideStart, 0.0f, 1e-4f);
    EXPECT_NEAR(At("item3 off") - hideStart, 0.1f, 1e-4f);
    EXPECT_NEAR(At("item1 off") - hideStart, 0.3f, 1e-4f);
    EXPECT_NEAR(At("item0 off") - hideStart, 0.4f, 1e-4f) << "the first item hides last";
}

TEST_F(WithImageItemTransitionTest, SwitchingTheControllerOffStopsItsRoutineButAHideDoesNot)
{
    Build(5);
    controller->Show();
    // Items 0 and 1 are in by now, at 0 and 0.2 s, and three are still to come. Item 4 arriving at
    // 0.8 s proves that the show routine outlived the hide.
    Seconds(0.3f);
    controller->Hide();
    Seconds(1.0f);
    EXPECT_NEAR(At("item4 on"), 0.8f, 1e-4f) << "the hide leaves the show routine running";

    trace.clear();
    controller->Show();
    Seconds(0.3f);
    // Again only items 0 and 1 have come in. Item 2 was due 0.4 s after the show, so its absence
    // over the next second means that the routine has ended.
    controller->GetGameObject().SetActive(false);
    Seconds(1.0f);
    EXPECT_NE(At("item1 on"), -1.0f);
    EXPECT_EQ(At("item2 on"), -1.0f);
}

TEST_F(WithImageItemTransitionTest, ThePictureShowsOnlyAfterEveryItemsFinalClipInAnyOrder)
{
    // Each order leaves a different item for last except the first two runs' middle item, so the
    // picture cannot be tied to one particular index.
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
    for (const auto& order : orders) {
        Build(3);
        picture->GetGameObject().SetActive(false);
        int done = 0;
        controller->Final([&done] { ++done; });
        for (std::size_t n = 0; n < order.size(); ++n) {
            EXPECT_FALSE(picture->GetGameObject().ActiveSelf()) << "before item " << order[n];
            // Called by hand with no frame run, so the clips' own end events cannot interfere with
            // the chosen order.
            items[order[n]]->OnCompleteFinal();
        }
        EXPECT_TRUE(picture->GetGameObject().ActiveSelf());
        EXPECT_NE(At("picture on"), -1.0f);
        EXPECT_EQ(done, 0) << "the picture's show has not ended yet";
        picture->OnCompleteShow();
        EXPECT_EQ(done, 1);
        for (WithImageItemTransition* item : items)
            EXPECT_FALSE(item->GetGameObject().ActiveSelf());
        // Were the callback left in place, a later show of the picture would call the final
        // phase's done again.
        EXPECT_FALSE(picture->OnCompleteShowing) << "the picture's completion is cleared";
    }
}

TEST_F(WithImageItemTransitionTest, TheFinalPhasePlaysFromTheClipsToThePictureAndThePictureHidesOnContinue)
{
    Build(2);
    picture->GetGameObject().SetActive(false);
    int done = 0;
    controller->Final([&done] { ++done; });
    EXPECT_TRUE(items[0]->Animator()->GetCurrentAnimatorStateInfo(0).IsName("final"));
    // Just short of the 0.5 s final clips. The next 0.5 s reach 0.95 s, past both those clips and
    // the picture's own 0.3 s show, which end together at about 0.8 s.
    Seconds(0.45f);
    EXPECT_FALSE(picture->GetGameObject().ActiveSelf());
    Seconds(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(items[1]->GetGameObject().ActiveSelf());
    controller->HideOfferPic();
    EXPECT_NE(At("picture off"), -1.0f);
}

TEST_F(WithImageItemTransitionTest, ATurnOverReportsOnceAndASecondTurnWithoutACallbackCallsNothing)
{
    Build(3);
    int rotateEnters = 0;
    items[1]->OnEnterRotateState.Add([&rotateEnters] { ++rotateEnters; });
    int done = 0;
    controller->Rotate(1, [&done] { ++done; });
    EXPECT_EQ(rotateEnters, 1);
    EXPECT_TRUE(items[1]->Animator()->GetCurrentAnimatorStateInfo(0).IsName("rotate"));
    // Longer than the 0.4 s turn, so the clip's end event has come.
    Seconds(0.5f);
    EXPECT_EQ(done, 1) << "from the clip's end event";
    EXPECT_FALSE(items[1]->OnCompleteRotating);

    // The item still turns, but done must stay at 1: the callback of the first turn was dropped
    // when it was called.
    controller->Rotate(1, nullptr);
    Seconds(0.5f);
    EXPECT_EQ(rotateEnters, 2);
    EXPECT_EQ(done, 1);

    // Three items have indices 0 to 2, so 3 is the first one that must be refused.
    EXPECT_THROW(controller->Rotate(3, [] {}), std::out_of_range);
}

} // namespace

} // namespace WithImageItemTransitionTests

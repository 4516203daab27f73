/*
 * Checks when overlays driven by different transitions report that their show and hide are
 * complete. A test puts a transition and an overlay on one object, wakes it, then drives it
 * through Show, Hide and taps on the dimmer while counting callbacks. The transition's
 * OnCompleteShowing tells when a show has ended, and the overlay's OnHideDone tells when the whole
 * hide has. A second fixture follows the repeating highlight of a boost item against the frame
 * clock.
 */
#include "Game/Scenes/Location/CurtainController.h"
#include "Game/UI/Transitions/JackpotTransition.h"
#include "Game/UI/Transitions/RewardOverlayTransitions.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/UI/Transitions/WindowContentTransitions.h"
#include "Game/UI/Overlays/Overlay.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace OverlayTransitionCatalogueTests {

namespace {

using namespace Norvellan::Game;

// Adds nothing to Overlay; it gives AddComponent a concrete type to create.
class CatalogueOverlay final : public Overlay {};

class OverlayTransitionCatalogueTest : public TestSupport::WindowWorld {
public:
    // An overlay driven by a transition of type T, both awake.
    template <typename T>
    T* MakeOverlay()
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Overlay");
        // The object stays off while it is parented and wired, so the overlay and its transition
        // wake together at the end with their links already in place.
        object->SetActive(false);
        object->GetTransform().SetParent(layer, false);
        overlay = object->AddComponent<CatalogueOverlay>();
        auto* transition = object->AddComponent<T>();
        overlay->SetTransition(transition);
        // The count lives in the fixture, not in the overlay, so a test that builds several
        // overlays must set it back to zero itself.
        overlay->OnHideDone.Add([this](Overlay*) { ++hideDone; });
        object->SetActive(true);
        return transition;
    }
    void Tap()
    {
        // The click goes straight to the hider, with no hit test on the way. The 60 frames after
        // it give a hide that the tap started time to finish.
        overlay->Hider().OnPointerClick();
        Frames(60);
    }

    CatalogueOverlay* overlay = nullptr;
    int hideDone = 0;
};

TEST_F(OverlayTransitionCatalogueTest, JackpotIgnoresDimmerTapsAndEndsWithTheRouletteHide)
{
    // The jackpot is wired by hand because it needs its roulette before it wakes, which
    // MakeOverlay has no step for. The roulette gets no Animator, so no clip can end its hide.
    Engine::GameObject* wheel = Engine::GameObject::CreateWith<Engine::RectTransform>("Roulette");
    auto* roulette = wheel->AddComponent<UiTransition>();
    int rouletteShows = 0;
    roulette->OnEnterShowState.Add([&] { ++rouletteShows; });
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Jackpot");
    object->SetActive(false);
    object->GetTransform().SetParent(layer, false);
    overlay = object->AddComponent<CatalogueOverlay>();
    auto* jackpot = object->AddComponent<JackpotTransition>();
    jackpot->SetRouletteTransition(roulette);
    overlay->SetTransition(jackpot);
    overlay->OnHideDone.Add([this](Overlay*) { ++hideDone; });
    object->SetActive(true);

    int shown = 0;
    jackpot->OnCompleteShowing = [&] { ++shown; };
    overlay->Show();
    EXPECT_EQ(shown, 1) << "its show completes at once";
    EXPECT_EQ(rouletteShows, 1);
    Tap();
    EXPECT_TRUE(overlay->IsShowing()) << "a tap on the dimmer does nothing";
    overlay->Hide();
    Frames(60);
    EXPECT_EQ(hideDone, 0) << "waits for the roulette's hide";
    // Stands in for the end event of the roulette's hide clip. The 60 frames before it show that
    // time alone does not finish the jackpot's hide.
    roulette->OnCompleteHide();
    Frames(60);
    EXPECT_EQ(hideDone, 1);
    jackpot->Upgrade();
    EXPECT_EQ(rouletteShows, 2);
}

TEST_F(OverlayTransitionCatalogueTest, AClickHidingTransitionHidesOnATapEvenWhileItsShowRuns)
{
    // Three boxes never reports its show, so the tap lands mid-show.
    auto* boxes = MakeOverlay<ThreePreciousBoxesTransition>();
    int shown = 0;
    boxes->OnCompleteShowing = [&] { ++shown; };
    overlay->Show();
    Frames(120);
    EXPECT_EQ(shown, 0) << "three boxes never reports its show";
    Tap();
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_EQ(hideDone, 1) << "its hide completes within the call";
}

TEST_F(OverlayTransitionCatalogueTest, ImmediateRewardTransitionsCompleteAtOnceAndTheLocationOnesLowerTheCurtain)
{
    struct Case {
        const char* name;
        // Each entry hides its transition type behind one signature, so a single loop can run them
        // all. The lambdas take the fixture as auto, which is why the call needs the template
        // keyword.
        std::function<OverlayTransition*(OverlayTransitionCatalogueTest&)> make;
        bool lowersCurtain;
    };
    const Case cases[] = {
        {"decor", [](auto& t) { return t.template MakeOverlay<DecorRewardTransition>(); }, true},
        {"drop", [](auto& t) { return t.template MakeOverlay<DropOverlayCompleteTransition>(); }, true},
        {"return", [](auto& t) { return t.template MakeOverlay<ReturnRewardTransition>(); }, true},
        {"showroom", [](auto& t) { return t.template MakeOverlay<ShowroomRewardTransition>(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* lowerLayer = Engine::GameObject::Create("LowerLayer");
        CurtainController curtain(lowerLayer);
        ASSERT_TRUE(curtain.CurtainUp());
        // MakeOverlay replaces the overlay for each case, so the count starts over to match the
        // round numbers below.
        hideDone = 0;
        OverlayTransition* transition = c.make(*this);
        int shown = 0;
        transition->OnCompleteShowing = [&] { ++shown; };
        // The second round raises the curtain again before showing, which proves that it is
        // lowered on each show and not just on the first one after waking.
        for (int round = 0; round < 2; ++round) {
            curtain.ShowCurtain();
            overlay->Show();
            EXPECT_EQ(shown, round + 1);
            EXPECT_EQ(curtain.CurtainUp(), !c.lowersCurtain) << "on every show";
            overlay->Hide();
            // Read before a frame has run, so the hider must have entered Hiding within the Hide
            // call itself.
            EXPECT_EQ(overlay->Hider().State(), WindowsHiderState::Hiding) << "the dimmer fades at once";
            Frames(60);
            EXPECT_EQ(hideDone, round + 1);
        }
        curtain.Dispose();
    }
}

class BoostItemTransitionTest : public TestSupport::WindowWorld {
protected:
    void MakeItem()
    {
        // The highlight sits on an object of its own, so it is still there to be counted after the
        // item is destroyed.
        highlight = Engine::GameObject::CreateWith<Engine::RectTransform>("Highlight")->AddComponent<UiTransition>();
        highlights = 0;
        highlight->OnEnterShowState.Add([this] { ++highlights; });
        item = Engine::GameObject::CreateWith<Engine::RectTransform>("Item");
        item->SetActive(false);
        boost = item->AddComponent<BoostItemTransition>();
        boost->SetHighlightTransition(highlight);
        item->SetActive(true);
    }
    // Rounds to the nearest frame at 60 frames a second. A plain cast could lose a frame when the
    // product falls just under a whole number.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    UiTransition* highlight = nullptr;
    Engine::GameObject* item = nullptr;
    BoostItemTransition* boost = nullptr;
    int highlights = 0;
};

TEST_F(BoostItemTransitionTest, HighlightsAfterItsDelayThenEveryFiveSecondsUntilDestroyed)
{
    for (const float delay : {0.0f, 1.0f}) {
        SCOPED_TRACE(delay);
        MakeItem();
        boost->SetHighlightDelay(delay);
        boost->Show("on");
        Frames(2);
        EXPECT_EQ(highlights, delay == 0.0f ? 1 : 0) << "delay 0 highlights at once";
        Seconds(delay);
        EXPECT_EQ(highlights, 1) << "after the delay";
        // Stops 0.2 s before the next highlight is due. With a delay of 1 the first comes at 1 s
        // and the second at 1 + 5 + 1 = 7 s; this runs to about 6.8 s, and the 0.4 s that follow
        // pass the mark.
        Seconds(BoostItemTransition::HIGHLIGHT_SECONDS + delay - 0.2f);
        EXPECT_EQ(highlights, 1);
        Seconds(0.4f);
        EXPECT_EQ(highlights, 2) << "5 s of highlight, then the delay again";
        boost->Hide("off");
        // One whole period holds exactly one more highlight, so the count goes from 2 to 3
        // although the item was told to hide.
        Seconds(BoostItemTransition::HIGHLIGHT_SECONDS + delay);
        EXPECT_EQ(highlights, 3) << "hiding does not stop it";
        Engine::Object::Destroy(item);
        Frames(2);
        // Taken two frames after the destroy. The wait that follows is three periods long, enough
        // for three more highlights if the routine were still alive.
        const int before = highlights;
        Seconds(3.0f * (BoostItemTransition::HIGHLIGHT_SECONDS + delay));
        EXPECT_EQ(highlights, before) << "destruction stops it";
    }
}

} // namespace

} // namespace OverlayTransitionCatalogueTests

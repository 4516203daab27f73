/*
 * Checks the dimming layer behind windows: its fades, its lock, its click report and its target
 * colour. The fixture builds a prepared hider, counts its hide events and steps short frames until
 * a wanted state is reached, so fade lengths are measured in simulated seconds. Raycasts are
 * blocked from the start of a fade-in to the end of the fade-out, while the group is interactable
 * only when fully shown.
 */
#include "Game/Windows/WindowsHider.h"
#include "Support/WindowTestKit.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"

#include <gtest/gtest.h>

namespace WindowsHiderTests {

namespace {

using Norvellan::Game::WindowsHider;
using Norvellan::Game::WindowsHiderState;

class WindowsHiderTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsHider", layer);
        hider = object->AddComponent<WindowsHider>();
        hider->Prepare();
        hider->OnHiderHide.Add([this] { ++hidden; });
    }

    float Alpha() const { return hider->View()->GetColor().a; }
    // Steps 10 ms frames until the state is reached; the seconds it took.
    float RunUntil(WindowsHiderState state)
    {
        float seconds = 0.0f;
        // The two second limit keeps a state that is never reached from hanging the test; the
        // returned time then fails the comparison.
        while (hider->State() != state && seconds < 2.0f) {
            Frames(1, 0.01f);
            seconds += 0.01f;
        }
        return seconds;
    }

    WindowsHider* hider = nullptr;
    int hidden = 0;
};

TEST_F(WindowsHiderTest, FadesTakeTheirShareOfTheFullTimeFromTheAlphaTheyStartAt)
{
    EXPECT_FALSE(hider->View()->Enabled());
    EXPECT_FALSE(hider->Group()->BlocksRaycasts());
    hider->TryShow();
    EXPECT_EQ(hider->State(), WindowsHiderState::Showing);
    EXPECT_TRUE(hider->Group()->BlocksRaycasts());
    EXPECT_FALSE(hider->Group()->Interactable());
    // The tolerance covers one 10 ms step of overshoot and some rounding.
    EXPECT_NEAR(RunUntil(WindowsHiderState::Show), 0.2f, 0.015f);
    EXPECT_NEAR(Alpha(), WindowsHider::FULL_ALPHA, 1e-4f);
    EXPECT_TRUE(hider->Group()->Interactable());

    hider->TryHide();
    EXPECT_FALSE(hider->Group()->Interactable());
    EXPECT_TRUE(hider->Group()->BlocksRaycasts());
    EXPECT_NEAR(RunUntil(WindowsHiderState::Hide), 0.15f, 0.015f);
    EXPECT_FALSE(hider->View()->Enabled());
    EXPECT_FALSE(hider->Group()->BlocksRaycasts());
    EXPECT_EQ(hidden, 1);

    // Half-way down, a fade-in takes half its time and the fade-out never ends.
    hider->TryShow();
    RunUntil(WindowsHiderState::Show);
    hider->TryHide();
    // Steps of 1 ms, so the loop stops close below 0.35.
    while (Alpha() > 0.35f)
        Frames(1, 0.001f);
    const float from = Alpha();
    hider->TryShow();
    // From about 0.35 this gives 0.2 * (1 - 0.35 / 0.7) = 0.1 seconds.
    EXPECT_NEAR(RunUntil(WindowsHiderState::Show), 0.2f * (1.0f - from / 0.7f), 0.015f);
    EXPECT_EQ(hidden, 1) << "a stopped fade-out fires nothing";
}

TEST_F(WindowsHiderTest, RepeatsAndLocksChangeNothingAndUnlockFadesOut)
{
    hider->TryShow();
    hider->TryShow();
    RunUntil(WindowsHiderState::Show);
    hider->LockState();
    hider->TryHide();
    // 0.3 seconds, twice a full fade-out, so a hide that was not blocked would have finished.
    Frames(30, 0.01f);
    EXPECT_EQ(hider->State(), WindowsHiderState::Show);
    // Unlocking a shown hider starts the fade-out by itself, without another TryHide.
    hider->UnlockState();
    EXPECT_EQ(hider->State(), WindowsHiderState::Hiding);
    hider->TryHide();
    RunUntil(WindowsHiderState::Hide);
    hider->TryHide();
    Frames(5, 0.01f);
    // One event in total: hiding again, during the fade or after it, adds none.
    EXPECT_EQ(hidden, 1);
    hider->LockState();
    hider->TryShow();
    EXPECT_EQ(hider->State(), WindowsHiderState::Hide);
    hider->UnlockState();
    EXPECT_EQ(hider->State(), WindowsHiderState::Hide) << "nothing to fade out";
}

TEST_F(WindowsHiderTest, AFadeOutDuringAFadeInStopsItSoTheDimNeverReadsShownWhenHidden)
{
    hider->TryShow();
    Frames(5, 0.01f);
    hider->TryHide();
    // The fade-in ran only 0.05 of its 0.2 seconds, so the way down must be shorter than a full
    // fade-out.
    EXPECT_EQ(RunUntil(WindowsHiderState::Hide) < 0.15f, true);
    // 0.4 seconds, longer than any fade: a fade-in still running would have switched the state to
    // Show by now.
    Frames(40, 0.01f);
    EXPECT_EQ(hider->State(), WindowsHiderState::Hide);
    EXPECT_FALSE(hider->View()->Enabled());
    EXPECT_FALSE(hider->Group()->Interactable());
    EXPECT_EQ(hidden, 1);
}

TEST_F(WindowsHiderTest, ClicksAreReportedAndATargetColourIsReachedOnTheFullAlphaClock)
{
    int clicks = 0;
    hider->OnHiderClick.Add([&clicks] { ++clicks; });
    hider->OnPointerClick();
    EXPECT_EQ(clicks, 1);
    hider->ChangeTargetColor({0.1f, 0.2f, 0.3f, 0.35f});
    hider->TryShow();
    // Half the alpha still takes the full 0.2 seconds: the time does not shrink with the target's
    // alpha.
    EXPECT_NEAR(RunUntil(WindowsHiderState::Show), 0.2f, 0.015f);
    EXPECT_NEAR(hider->View()->GetColor().b, 0.3f, 1e-4f);
    EXPECT_NEAR(Alpha(), 0.35f, 1e-4f);
}

} // namespace

} // namespace WindowsHiderTests

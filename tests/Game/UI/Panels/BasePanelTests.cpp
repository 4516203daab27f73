/*
 * Drives a panel through shows, hides, locks and disposal, and checks its state, its
 * interactivity, its lock history and the texts of its exceptions. MakePanel ties the panel's
 * protected hooks and its public events to one trace vector, so comparing that vector checks the
 * order of the calls as well as their number. Without an animator passed in, a show ends inside
 * the call. With HeldAnimator the panel stays in mid-animation until the test runs the stored
 * callback or the panel forces it. Tests keep a raw pointer to the animator before moving it into
 * the panel, since the panel takes the ownership.
 */
#include "Game/UI/Panels/BasePanel.h"
#include "Support/WindowTestKit.h"
#include "Ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace BasePanelTests {

namespace {

using Norvellan::Game::BasePanel;
using Norvellan::Game::PanelState;

// Animations that end when the test says; forced to their end at once.
class HeldAnimator final : public BasePanel::IPanelAnimator {
public:
    explicit HeldAnimator(bool finishesWhenForced) : _finishesWhenForced(finishesWhenForced) {}
    void InitAndSetHidedState(BasePanel*, Engine::CanvasGroup*) override {}
    // Shows and hides share one slot, so starting an animation while another is held would lose
    // the first one's callback.
    void AnimateShow(BasePanel::Done onDone) override { running = std::move(onDone); }
    void AnimateHide(BasePanel::Done onDone) override { running = std::move(onDone); }
    void ForceCurrentAnimationComplete() override
    {
        // The slot is emptied before the callback runs, so an animation started from inside the
        // callback can store its own without being wiped. With the flag false the call does
        // nothing and the panel stays in mid-animation.
        if (_finishesWhenForced && running)
            std::exchange(running, nullptr)();
    }
    void Dispose() override {}
    BasePanel::Done running;

private:
    bool _finishesWhenForced;
};

class TestPanel final : public BasePanel {
public:
    explicit TestPanel(std::vector<std::string>* trace, std::unique_ptr<IPanelAnimator> animator = nullptr)
        : BasePanel(std::move(animator)), _trace(trace)
    {
    }

protected:
    void PerformAfterShow() override { _trace->push_back("PerformAfterShow"); }
    void PerformAfterHide() override { _trace->push_back("PerformAfterHide"); }

private:
    std::vector<std::string>* _trace;
};

class BasePanelTest : public TestSupport::WindowWorld {
protected:
    TestPanel* MakePanel(std::unique_ptr<BasePanel::IPanelAnimator> animator = nullptr)
    {
        // The name "Side" is part of the expected lock records and exception texts below.
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Side");
        auto* panel = object->AddComponent<TestPanel>(&trace, std::move(animator));
        panel->OnAfterShowEvent.Add([this](BasePanel*) { trace.push_back("OnAfterShowEvent"); });
        panel->OnAfterHideEvent.Add([this](BasePanel*) { trace.push_back("OnAfterHideEvent"); });
        return panel;
    }
    bool Interactive(const BasePanel* panel) const { return panel->CanvasGroup()->Interactable(); }

    std::vector<std::string> trace;
};

TEST_F(BasePanelTest, WithTheDefaultAnimatorAShowEndsInsideTheCallInOrder)
{
    TestPanel* panel = MakePanel();
    EXPECT_EQ(panel->State(), PanelState::Hided);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Interactive(panel));
    panel->Show([this] { trace.push_back("onDone"); });
    EXPECT_EQ(panel->State(), PanelState::Shown);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Interactive(panel));
    // The panel's own hook runs first, then the caller's callback, and the public event last.
    EXPECT_EQ(trace, (std::vector<std::string>{"PerformAfterShow", "onDone", "OnAfterShowEvent"}));
    trace.clear();
    panel->Show([this] { trace.push_back("again"); });
    EXPECT_EQ(trace, std::vector<std::string>{"again"}) << "a shown panel only calls back";
    panel->Dispose();
}

TEST_F(BasePanelTest, AnOutsideLockHoldsThroughAHideAndAShowAndUnbalancedRemovesAreForgiven)
{
    TestPanel* panel = MakePanel();
    panel->Show(nullptr);
    panel->AddInteractionLock("Test::Hold");
    panel->Hide(nullptr);
    panel->Show(nullptr);
    // The panel's own locks from the hide and the show have cancelled out, so the one outside lock
    // alone keeps it blocked.
    EXPECT_FALSE(Interactive(panel));
    panel->RemoveInteractionLock("Test::Hold");
    EXPECT_TRUE(Interactive(panel));
    panel->RemoveInteractionLock("Test::Extra");
    // A remove at zero stays at zero; a count of -1 would swallow the next real lock.
    EXPECT_EQ(panel->InteractionLockCount(), 0);
    EXPECT_TRUE(Interactive(panel));
    panel->Dispose();
}

TEST_F(BasePanelTest, TheLockHistoryKeepsTheLastElevenRecords)
{
    TestPanel* panel = MakePanel();
    // The creation's lock is the first record.
    ASSERT_EQ(panel->InteractionLockHistory().size(), 1u);
    // rfind limited to position 0 is a prefix test, so what follows "at " may vary.
    EXPECT_EQ(panel->InteractionLockHistory().front().rfind("[AddInteractionLock] BasePanel::Awake called by: Side at ", 0),
              0u);
    // The creation made record 1, so locks 2 to 12 bring the total to 12, one above the eleven
    // kept.
    for (int i = 2; i <= 12; ++i)
        panel->AddInteractionLock("Test::Lock" + std::to_string(i));
    const auto& history = panel->InteractionLockHistory();
    ASSERT_EQ(history.size(), 11u);
    EXPECT_NE(history.front().find("Test::Lock2 "), std::string::npos) << "the 12th record drops the first";
    EXPECT_NE(history.back().find("Test::Lock12 called by: Side at "), std::string::npos);
    EXPECT_NE(history.back().find(", panel state: Hided"), std::string::npos);
    panel->Dispose();
}

TEST_F(BasePanelTest, ShowsAndHidesDuringAnimationsFinishTheRunningOneFirst)
{
    auto animator = std::make_unique<HeldAnimator>(true);
    HeldAnimator* held = animator.get();
    TestPanel* panel = MakePanel(std::move(animator));
    int shown = 0;
    panel->Show([&shown] { ++shown; });
    // A second show during the first does not force the animation; its callback joins the one
    // already waiting.
    panel->Show([&shown] { ++shown; });
    EXPECT_EQ(panel->State(), PanelState::Showing);
    std::exchange(held->running, nullptr)();
    EXPECT_EQ(shown, 2) << "both callers of one show, once each";
    panel->Hide(nullptr);
    trace.clear();
    panel->Show(nullptr);
    // The show forced the held hide to its end first, so the trace has the hide's calls and
    // nothing yet of the new show, whose animation is held in turn.
    EXPECT_EQ(trace, (std::vector<std::string>{"PerformAfterHide", "OnAfterHideEvent"}));
    EXPECT_EQ(panel->State(), PanelState::Showing);
    panel->Dispose();
}

TEST_F(BasePanelTest, FailuresNameThePanelAndItsClass)
{
    // This animator ignores the forced end, so the show below finds the panel still Hiding where
    // it needs Hided.
    auto animator = std::make_unique<HeldAnimator>(false);
    HeldAnimator* held = animator.get();
    TestPanel* panel = MakePanel(std::move(animator));
    panel->Show(nullptr);
    std::exchange(held->running, nullptr)();
    panel->Hide(nullptr);
    try {
        panel->Show(nullptr);
        ADD_FAILURE() << "an animator that cannot finish at once must fail the show";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Panel [Side] error: unexpected state; current state: Hiding; expected state: Hided (TestPanel)");
    }
    panel->Dispose();
    // After disposal a hide passes quietly, while a show and a second disposal throw.
    panel->Hide(nullptr);
    try {
        panel->Show(nullptr);
        ADD_FAILURE();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Panel [Side] error: can't show destroyed panel (TestPanel)");
    }
    EXPECT_THROW(panel->Dispose(), std::logic_error);
}

} // namespace

} // namespace BasePanelTests

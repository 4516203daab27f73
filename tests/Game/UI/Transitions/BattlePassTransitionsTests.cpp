/*
 * Checks the battle pass parts of the win screen and the pass window's unlock animation by running
 * their tweens frame by frame. Most tests build a part from bare objects, give it a pass, call
 * Prepare, ask for the open sequence and advance with RunTo, reading labels, widths and the count
 * of reports. RunTo takes absolute time kept in elapsed, so a test that starts another sequence
 * resets it or counts on from it. Tweens and the buy overlay opener are global, and the base
 * fixture's TearDown clears both. The last fixture has its parts built from the shipped UI
 * package.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/UI/Transitions/BattlePassTicketPartLayout.h"
#include "Game/UI/Transitions/BattlePassTicketTransitions.h"
#include "Game/UI/Transitions/BattlePassUpdateTransition.h"
#include "Game/UI/Overlays/Overlay.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Support/LogCapture.h"
#include "Support/ShippedUiWorld.h"
#include "Support/WindowTestKit.h"
#include "Tween/Tweens.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace BattlePassTransitionsTests {

namespace {

using namespace Norvellan::Game;
using Engine::Vector3;

// Shared by the ticket and the lock animators: the ticket tests look for Out, the unlock tests for
// the lock's LockOpen.
constexpr const char* TICKET_ANIMATOR = R"({"states": [{"name": "Idle", "length": 1, "loop": true},
  {"name": "In", "length": 0.5}, {"name": "Out", "length": 0.5}, {"name": "LockOpen", "length": 1}]})";
// One step of RunTo. Many checks around an instant stand two of these before and after it, because
// tween values are read only between frames.
constexpr float FRAME = 0.01f;
constexpr float BAR_WIDTH = 200.0f;

class PartOverlay final : public Overlay {
public:
    // Counts and hides nothing, so a test can tell how often a part asked its overlay to close.
    void Hide() override { ++hides; }
    int hides = 0;
};

class BattlePassTransitionsTest : public TestSupport::WindowWorld {
protected:
    void TearDown() override
    {
        // The opener is static and the tests' lambdas capture their own locals by reference, so it
        // must not stay set after a test. The tweens are killed before the base TearDown because
        // they act on objects of this world.
        BattlePassGoldTicketTransition::SetBuyOverlayOpener(nullptr);
        Engine::Tweens::KillAll();
        WindowWorld::TearDown();
    }

    Engine::GameObject* Make(const std::string& name, Engine::Transform* parent = nullptr)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        // false keeps the local values instead of the place in the world, so a new object sits
        // where its parent puts it.
        object->GetTransform().SetParent(parent ? parent : layer, false);
        return object;
    }
    Engine::RectTransform* Rect(Engine::GameObject* object)
    {
        // Unchecked cast: right only for objects created with a RectTransform, as Make does.
        return static_cast<Engine::RectTransform*>(&object->GetTransform());
    }
    Engine::Animator* AnimatorOn(Engine::GameObject* object)
    {
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::Parse(TICKET_ANIMATOR, "ticket"));
        return animator;
    }
    // Runs the frames to t seconds after the sequence started, sampling each frame.
    void RunTo(float t)
    {
        // Half a frame of slack keeps rounding in elapsed from adding a frame: for t = 0.03 frames
        // run at 0, 0.01 and 0.02, then it stops. A t that has already passed runs nothing.
        while (elapsed + FRAME * 0.5f < t) {
            Frames(1, FRAME);
            elapsed += FRAME;
            // Called after the frame, so a label that changes twice within one frame is seen only
            // in its last state.
            if (sample)
                sample();
        }
    }

    template <typename T>
    T* MakeTicketPart(const char* name)
    {
        Engine::GameObject* root = Make(name);
        AnimatorOn(root);
        // Kept as a base class pointer for the check in the callback and for FillWidth. A later
        // call replaces the pointer but does not destroy the earlier part.
        part = root->AddComponent<T>();
        BattlePassTicketTransition::Parts parts;
        parts.ticketsCount = Make("Count", &root->GetTransform())->AddComponent<Engine::Text>();
        parts.ticketsRect = Rect(Make("Tickets", &root->GetTransform()));
        parts.ticketScaleAnimator = AnimatorOn(&parts.ticketsRect->GetGameObject());
        parts.ticketsParticles = Make("TicketsParticles", &root->GetTransform());
        parts.canvasGroup = root->AddComponent<Engine::CanvasGroup>();
        Engine::GameObject* bar = Make("Bar", &root->GetTransform());
        parts.pbCanvasGroup = bar->AddComponent<Engine::CanvasGroup>();
        parts.pbBgRect = Rect(Make("Bg", &bar->GetTransform()));
        // 10 wider than the fill, so a check against BAR_WIDTH would not pass on the background's
        // own width.
        parts.pbBgRect->SetSizeDelta({BAR_WIDTH + 10.0f, 30.0f});
        parts.pbFillRect = Rect(Make("Fill", &bar->GetTransform()));
        parts.pbFillRect->SetSizeDelta({BAR_WIDTH, 24.0f});
        parts.pbFillParticles = Make("FillParticles", &bar->GetTransform());
        parts.pbStageParticles = Make("StageParticles", &bar->GetTransform());
        parts.stageLabel = Make("Stage", &bar->GetTransform())->AddComponent<Engine::Text>();
        parts.progreeBarLabel = Make("Progress", &bar->GetTransform())->AddComponent<Engine::Text>();
        parts.startParticles = Make("StartParticles", &root->GetTransform());
        auto* typed = static_cast<T*>(part);
        typed->SetParts(parts);
        // The part gets the address of the fixture's pass, so a test can still set stages and
        // counts between this call and Prepare.
        typed->SetController(&pass);
        typed->onTicketsStartOut.Add([this](BattlePassWinTransition* from, BattlePassType type) {
            ++startedOut;
            EXPECT_EQ(from, part);
            EXPECT_EQ(type, BattlePassType::Base);
        });
        return typed;
    }

    // Labels in the order they were shown.
    void RecordLabels(const BattlePassTicketTransition& ticket)
    {
        // Adds a text only when it differs from the last one, so the lists hold the order and not
        // the duration. An empty stage label is left out; an empty progress label would be
        // recorded. ticket is captured by reference, so sample must not run once the part is gone.
        sample = [this, &ticket] {
            const std::string progress = ticket.GetParts().progreeBarLabel->GetText();
            if (progressShown.empty() || progressShown.back() != progress)
                progressShown.push_back(progress);
            const std::string stage = ticket.GetParts().stageLabel->GetText();
            if (!stage.empty() && (stagesShown.empty() || stagesShown.back() != stage))
                stagesShown.push_back(stage);
        };
    }

    float FillWidth() const
    {
        // Needs a part made by MakeTicketPart, be it the plain ticket or the big prize; the gold
        // ticket fixture leaves part null.
        return static_cast<const BattlePassTicketTransition*>(part)->GetParts().pbFillRect->SizeDelta().x;
    }

    StandInBattlePass pass{BattlePassType::Base};
    BattlePassWinTransition* part = nullptr;
    int startedOut = 0;
    float elapsed = 0.0f;
    std::function<void()> sample;
    std::vector<std::string> progressShown;
    std::vector<std::string> stagesShown;
};

void Stages(BattlePass& pass, std::vector<int> prices)
{
    // Replaces the whole list; the position in prices is the stage's index, counted from 0.
    pass.RewardsByStep.clear();
    for (int price : prices) {
        RewardByStep stage;
        stage.price = price;
        pass.RewardsByStep.push_back(std::move(stage));
    }
}

TEST(BattlePassTest, PreviousTicketsAreTheRemainderInsideTheStageReached)
{
    StandInBattlePass pass{BattlePassType::Base};
    Stages(pass, {5, 10, 10, 20});
    // The prices from stage 1 on are taken off in turn as long as the rest covers them: 24 - 10 -
    // 10 leaves 4, which is less than 20, so the answer is 4. In the same way 39 leaves 19.
    EXPECT_EQ(pass.GetPreviousTickets(4), 4);
    EXPECT_EQ(pass.GetPreviousTickets(24), 4) << "stage 0's price is not walked";
    EXPECT_EQ(pass.GetPreviousTickets(20), 0);
    EXPECT_EQ(pass.GetPreviousTickets(39), 19);
    EXPECT_EQ(pass.GetPreviousTickets(40), 20) << "past every stage: the last stage's price";
    EXPECT_FALSE(pass.HasNewLevel()) << "no stage shown yet";
    pass.CurrentStage = 2;
    // Stage 2 reached against stage 1 shown counts as a new level; 2 against 2 does not.
    pass._lastWindowStage = 1;
    EXPECT_TRUE(pass.HasNewLevel());
    pass._lastWindowStage = 2;
    EXPECT_FALSE(pass.HasNewLevel());
}

TEST_F(BattlePassTransitionsTest, WithoutANewLevelTheEarnedTicketsAreCountedIntoTheStage)
{
    auto* ticket = MakeTicketPart<BattlePassTicketTransition>("RegularTicket");
    Stages(pass, {10, 10, 10, 10, 10});
    pass.CurrentStage = 1;
    pass._lastWindowStage = 1;
    pass.EarnedTicketsCount = 3;
    // 27 less the 3 just earned is 24, and taking off two stages of 10 leaves 4, so the label
    // starts at 4/10 and ends at 7/10.
    pass.TicketsCount = 27; // 4 inside stage 2 before the level
    ticket->Prepare(nullptr);
    // The full width is kept apart from the rect: it still answers 200 although Prepare has
    // brought the fill itself to 0.
    EXPECT_FLOAT_EQ(ticket->FillFullWidth(), BAR_WIDTH);
    EXPECT_FLOAT_EQ(FillWidth(), 0.0f);
    EXPECT_EQ(ticket->GetParts().ticketsCount->GetText(), "3");

    // The checked steps are timed from the end of this span, so the times below are written as d
    // plus an offset.
    const float d = 0.34f;
    const Vector3 target{50.0f, 80.0f, 0.0f};
    ticket->GetOpenSequence(d, target);
    EXPECT_FALSE(ticket->GetParts().ticketsCount->GetGameObject().ActiveSelf());
    RunTo(d + 1.0f + FRAME);
    EXPECT_NEAR(ticket->GetTransform().Position().x, target.x, 1.0f);
    EXPECT_NEAR(ticket->GetTransform().Position().y, target.y, 1.0f);
    EXPECT_EQ(ticket->GetParts().stageLabel->GetText(), "2");
    EXPECT_EQ(ticket->GetParts().progreeBarLabel->GetText(), "4/10");

    // By about 2.2 s after d the bar stands at the old count: 4/10 of 200 is 80. The three earned
    // tickets then take it to 140 while the label counts up every 0.25 s.
    RunTo(d + 2.2f - FRAME);
    EXPECT_NEAR(FillWidth(), 0.4f * BAR_WIDTH, 0.5f);
    const float times[] = {2.45f, 2.7f, 2.95f};
    const char* labels[] = {"5/10", "6/10", "7/10"};
    for (int i = 0; i < 3; ++i) {
        RunTo(d + times[i] - 2 * FRAME);
        EXPECT_EQ(ticket->GetParts().progreeBarLabel->GetText(), i == 0 ? "4/10" : labels[i - 1]) << i;
        EXPECT_GT(FillWidth(), 0.4f * BAR_WIDTH);
        if (i < 2) {
            EXPECT_LT(FillWidth(), 0.7f * BAR_WIDTH - 0.5f) << "still growing";
        }
        RunTo(d + times[i] + 2 * FRAME);
        EXPECT_EQ(ticket->GetParts().progreeBarLabel->GetText(), labels[i]) << i;
    }
    EXPECT_NEAR(FillWidth(), 0.7f * BAR_WIDTH, 0.5f);
    EXPECT_EQ(pass._fakeLastWindowStage, -1) << "no new level on a usual level: the copy stays";

    // The close sequence: the panel fades in 0.3 s, the tickets start out once and "Out" plays.
    EXPECT_EQ(startedOut, 0);
    // Far enough past the end for a second report to show in the count.
    RunTo(12.0f);
    EXPECT_EQ(startedOut, 1);
    EXPECT_TRUE(ticket->GetParts().ticketScaleAnimator->GetCurrentAnimatorStateInfo().IsName("Out"));
    EXPECT_FLOAT_EQ(ticket->GetParts().pbCanvasGroup->Alpha(), 0.0f);
}

TEST_F(BattlePassTransitionsTest, StagesPassedAreFilledAndResetInTurnUpToTheCurrentOne)
{
    struct Case {
        int stages;
        int currentTickets;
        std::vector<std::string> progress;
        std::vector<std::string> stageLabels;
    };
    // 33 - 17 = 16 tickets before the level leave 6 inside the stage, so the label starts at 6/10.
    // The 17 earned are 4 to fill that stage, 10 for the next and 3 for the third. With three
    // stages in all the bar stops at 10/10 and those last 3 are not counted.
    const Case cases[] = {
        // Two stages up with 3 tickets inside the third.
        // A stage's last count and the next stage's reset fall on one instant: the reset is what shows.
        {5, 3,
            {"6/10", "7/10", "8/10", "9/10", "0/10", "1/10", "2/10", "3/10", "4/10", "5/10", "6/10", "7/10", "8/10",
                "9/10", "0/10", "1/10", "2/10", "3/10"},
            {"1", "2", "3"}},
        // The current stage is the last: nothing follows its fill.
        {3, 3,
            {"6/10", "7/10", "8/10", "9/10", "0/10", "1/10", "2/10", "3/10", "4/10", "5/10", "6/10", "7/10", "8/10",
                "9/10", "10/10"},
            {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        // The part of the case before is still in the scene; with its tweens killed it cannot
        // report into startedOut. elapsed goes back to 0 so that RunTo counts from the new
        // sequence.
        Engine::Tweens::KillAll();
        elapsed = 0.0f;
        progressShown.clear();
        stagesShown.clear();
        startedOut = 0;
        auto* ticket = MakeTicketPart<BattlePassTicketTransition>("ShortTicket");
        Stages(pass, std::vector<int>(static_cast<std::size_t>(c.stages), 10));
        pass._lastWindowStage = 0;
        // The copy starts at 0 and the current stage is 2, so the check after the run can tell
        // that the sequence moved it.
        pass._fakeLastWindowStage = 0;
        pass.CurrentStage = 2;
        pass.CurrentTicketsCount = c.currentTickets;
        pass.EarnedTicketsCount = 17;
        pass.TicketsCount = 33; // 6 inside stage 1 before the level
        ticket->Prepare(nullptr);
        ticket->GetOpenSequence(0.34f, {});
        RecordLabels(*ticket);
        RunTo(12.0f);
        EXPECT_EQ(progressShown, c.progress);
        EXPECT_EQ(stagesShown, c.stageLabels);
        EXPECT_EQ(pass._fakeLastWindowStage, 2) << "a new level moves the copy to the current stage";
        EXPECT_EQ(startedOut, 1);
        // Lets go of the reference to this case's ticket before the next one is built.
        sample = nullptr;
    }
}

TEST_F(BattlePassTransitionsTest, BigPrizeBarFillsTowardsItsPriceAndStopsFull)
{
    // 5 of 10 tickets fill half the bar, 100 of 200. 15 of 10 would come to 300 and is held at the
    // full 200.
    for (const auto& [tickets, fraction] : {std::pair{5, 0.5f}, std::pair{15, 1.0f}}) {
        Engine::Tweens::KillAll();
        elapsed = 0.0f;
        auto* prize = MakeTicketPart<BattlePassBigPrizeTransition>("BigPrize");
        pass.BigPrizeTicketsCount = tickets;
        pass.TicketPrices = 10;
        prize->Prepare(nullptr);
        prize->GetOpenSequence(0.34f, {});
        // The fill happens between 1.7 and 2.2 s after the 0.34 s; a frame of margin on either
        // side keeps the checks off the boundaries.
        RunTo(0.34f + 1.7f - FRAME);
        EXPECT_FLOAT_EQ(FillWidth(), 0.0f);
        RunTo(0.34f + 2.2f + FRAME);
        EXPECT_NEAR(FillWidth(), fraction * BAR_WIDTH, 0.5f) << tickets;
    }
}

// A pass whose showing does not hang on the network.
class ShowablePass final : public BattlePass {
public:
    BattlePassType Type() const override { return BattlePassType::Base; }
    bool IsActive() const override { return true; }
    // IsActive stays true whatever the test does, so a change to showable alters this one answer
    // alone.
    bool IsReadyToShow() const override { return showable; }
    bool showable = true;
};

class GoldTicketTest : public BattlePassTransitionsTest {
protected:
    void SetUp() override
    {
        BattlePassTransitionsTest::SetUp();
        Engine::GameObject* root = Make("GoldTicket");
        AnimatorOn(root);
        gold = root->AddComponent<BattlePassGoldTicketTransition>();
        Engine::GameObject* buttonObject = Make("Buy", &root->GetTransform());
        buttonObject->AddComponent<Engine::Image>();
        button = buttonObject->AddComponent<Engine::Button>();
        gold->SetParts(button, root->AddComponent<Engine::CanvasGroup>());
        gold->SetController(&goldPass);
        gold->onTicketsStartOut.Add([this](BattlePassWinTransition*, BattlePassType) { ++startedOut; });
        // Idle has to be a state of TICKET_ANIMATOR, which the animator on root was given above.
        gold->Initialize("Idle");
        overlay = Make("Overlay")->AddComponent<PartOverlay>();
        // Hands over the overlay that a press will hide. A test that uses the part again calls
        // this again first, which also clears an earlier press.
        gold->Prepare(overlay);
    }

    BattlePassGoldTicketTransition* gold = nullptr;
    Engine::Button* button = nullptr;
    PartOverlay* overlay = nullptr;
    ShowablePass goldPass;
};

TEST_F(GoldTicketTest, ReportsOnceAfterItsFadeOrWhenTheBuyOverlayCloses)
{
    gold->GetOpenSequence(0.34f, {});
    // The fade takes half a second after the 0.34 s, and the part must not report while it runs.
    RunTo(0.34f + 0.5f - 2 * FRAME);
    EXPECT_EQ(startedOut, 0);
    RunTo(2.0f);
    EXPECT_EQ(startedOut, 1);
    EXPECT_FLOAT_EQ(gold->CanvasGroup()->Alpha(), 0.0f);

    // Pressed: the fade reports nothing; the buy overlay's close does.
    std::function<void()> closeBuy;
    int opened = 0;
    // Keeps the close callback and opens nothing, so the test decides when the buy overlay closes.
    BattlePassGoldTicketTransition::SetBuyOverlayOpener([&](BattlePass& forPass, std::function<void()> onClose) {
        EXPECT_EQ(&forPass, &goldPass);
        ++opened;
        closeBuy = std::move(onClose);
    });
    gold->Prepare(overlay);
    gold->GetOpenSequence(0.0f, {});
    gold->ShowBuyButton();
    EXPECT_EQ(overlay->hides, 1);
    EXPECT_EQ(opened, 1);
    // 2 s are well over the length of the fade, yet the count stays at 1: after a press that
    // opened the buy overlay the report waits for closeBuy.
    RunTo(4.0f);
    EXPECT_EQ(startedOut, 1);
    closeBuy();
    EXPECT_EQ(startedOut, 2);

    // Reused for another win, the part reports after its fade again.
    gold->Prepare(overlay);
    // Needs the Prepare before it: with the press still remembered, the part would wait for a
    // close that does not come.
    gold->GetOpenSequence(0.0f, {});
    RunTo(6.0f);
    EXPECT_EQ(startedOut, 3);
}

TEST_F(GoldTicketTest, APressWithThePassNotShowableStillStartsTheTicketsOut)
{
    int opened = 0;
    BattlePassGoldTicketTransition::SetBuyOverlayOpener([&](BattlePass&, std::function<void()>) { ++opened; });
    goldPass.showable = false;
    // Pressed while the fade runs, and (as the win overlay does) pressed
    // before the overlay's hide asks for the fade.
    for (const bool fadeFirst : {true, false}) {
        SCOPED_TRACE(fadeFirst);
        startedOut = 0;
        gold->Prepare(overlay);
        if (fadeFirst)
            gold->GetOpenSequence(0.0f, {});
        gold->ShowBuyButton();
        if (!fadeFirst)
            gold->GetOpenSequence(0.0f, {});
        EXPECT_EQ(opened, 0);
        // Counted on from elapsed, which both rounds share. No buy overlay was opened, so no close
        // will follow and the part has to report without one.
        RunTo(elapsed + 2.0f);
        EXPECT_EQ(startedOut, 1) << "the win overlay's hide is not left waiting";
    }
}

TEST_F(GoldTicketTest, IsValidOnlyWithNothingToCollectAndThePassNotBought)
{
    goldPass.HasUncollectedReachedRewards = false;
    goldPass.HasUncollectedRewardsAhead = false;
    // Valid with all three flags off. The checks below turn on IsPurchased and then the rewards
    // ahead, and either one alone is enough to make it invalid.
    EXPECT_TRUE(gold->IsValid());
    goldPass.IsPurchased = true;
    EXPECT_FALSE(gold->IsValid());
    goldPass.IsPurchased = false;
    goldPass.HasUncollectedRewardsAhead = true;
    EXPECT_FALSE(gold->IsValid());
}

// Builds the pass window's pieces from bare objects. p holds the same pointers the transition was
// given, so a test can watch the objects while the sequence moves them.
class UnlockTest : public BattlePassTransitionsTest {
protected:
    void SetUp() override
    {
        BattlePassTransitionsTest::SetUp();
        Engine::GameObject* root = Make("BattlePassWindow");
        unlock = root->AddComponent<BattlePassUpdateTransition>();
        Engine::Transform* at = &root->GetTransform();
        p.progressBar = Rect(Make("ProgressBar", at));
        p.prBarFillRect = Rect(Make("Fill", &p.progressBar->GetGameObject().GetTransform()));
        p.tickets = Rect(Make("Tickets", at));
        // The tickets and the lock stand off the centre on opposite sides, so a move to the middle
        // shows in their positions.
        p.tickets->SetLocalPosition({-100.0f, -200.0f, 0.0f});
        p.ticketsGroup = p.tickets->GetGameObject().AddComponent<Engine::CanvasGroup>();
        p.stageNumberParticles = Make("StageParticles", at);
        p.fakeHider = Make("Dimmer", at)->AddComponent<Engine::Image>();
        p.stageNumberImage = Make("StageNumber", at)->AddComponent<Engine::Canvas>();
        p.borderLock = Rect(Make("Lock", at));
        p.borderLock->SetLocalPosition({120.0f, -200.0f, 0.0f});
        p.lockParticles = Make("LockParticles", at);
        p.lockAnimator = AnimatorOn(&p.borderLock->GetGameObject());
        p.openPartText = Make("OpenPart", at)->AddComponent<Engine::Text>();
        p.ticketsTrail = Make("Trail", at);
        p.lockCanvas = p.borderLock->GetGameObject().AddComponent<Engine::Canvas>();
        unlock->SetParts(p);
        unlock->SetController(&pass);
        // Comes after SetParts because it puts those parts in their starting state.
        unlock->ToStartState();
    }

    // Real time at which the InSine timeline of 7.41 s reaches position.
    static float RealTimeOf(float position)
    {
        // InSine puts the timeline at L * (1 - cos(t / L * pi / 2)) after t seconds, with L the
        // sequence length; this solves for t. Position 3.41 comes at about 4.72 s, and 7.41 at
        // 7.41 s. position has to lie between 0 and L.
        constexpr float pi = 3.14159265f;
        return std::acos(1.0f - position / BattlePassUpdateTransition::SEQUENCE_LENGTH) * 2.0f / pi
            * BattlePassUpdateTransition::SEQUENCE_LENGTH;
    }

    BattlePassUpdateTransition* unlock = nullptr;
    BattlePassUpdateTransition::Parts p;
};

TEST_F(UnlockTest, PlaysItsStepsOnAnInSineTimelineAndCallsBackOnceAtTheEnd)
{
    int done = 0;
    unlock->StartTransition({150.0f, 20.0f}, [&] { ++done; });
    // Speed 0 holds the lock's animation still until the timeline reaches the opening.
    EXPECT_FLOAT_EQ(p.lockAnimator->Speed(), 0.0f);

    // The lock opens at the timeline's 3.41, later in real time.
    RunTo(RealTimeOf(3.41f) - 2 * FRAME);
    EXPECT_FLOAT_EQ(p.lockAnimator->Speed(), 0.0f);
    EXPECT_TRUE(p.lockCanvas->OverrideSorting());
    // The lock started 120 to the right, so it has travelled to the window's centre before it
    // opens.
    EXPECT_NEAR(p.borderLock->Position().x, unlock->GetTransform().Position().x, 3.0f);
    RunTo(RealTimeOf(3.41f) + 2 * FRAME);
    EXPECT_FLOAT_EQ(p.lockAnimator->Speed(), 1.0f);
    EXPECT_TRUE(p.lockParticles->ActiveSelf());

    // Easing changes the pace along the way but not the length, so the end falls at 7.41 s of real
    // time as well.
    RunTo(7.41f - 2 * FRAME);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(p.prBarFillRect->SizeDelta().x, 150.0f);
    RunTo(7.41f + 2 * FRAME);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(p.lockAnimator->Speed(), 0.0f) << "frozen on LockOpen's first frame";
    EXPECT_FALSE(p.lockCanvas->OverrideSorting());
    EXPECT_GT(p.progressBar->LocalScale().x, 1.0f) << "the bar's own tween is still shrinking it";
    EXPECT_LT(p.ticketsGroup->Alpha(), 1.0f);
    // The bar's scale and the tickets' fade end half a second after the sequence, at 7.91 s, so
    // the callback comes while they still run.
    RunTo(7.91f + 2 * FRAME);
    EXPECT_FLOAT_EQ(p.progressBar->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(p.ticketsGroup->Alpha(), 1.0f);
    EXPECT_EQ(p.borderLock->AnchoredPosition(), (Engine::Vector2{0.0f, 0.0f}));
    RunTo(10.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(UnlockTest, ARestartOrAKillNeverCallsTheEarlierCallback)
{
    int first = 0;
    int second = 0;
    unlock->StartTransition({150.0f, 20.0f}, [&] { ++first; });
    RunTo(3.0f);
    unlock->StartTransition({150.0f, 20.0f}, [&] { ++second; });
    EXPECT_FLOAT_EQ(p.fakeHider->GetColor().a, 0.0f) << "back to the start state";
    // The second run ends at 3 + 7.41 = 10.41 s. The first would have ended at 7.41 s, so its
    // callback would have shown by now.
    RunTo(3.0f + 7.41f + 0.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    unlock->StartTransition({150.0f, 20.0f}, [&] { ++second; });
    // About 3.5 s into the third run, which began near 10.51 s and would end near 17.92 s. Running
    // on to 25 s shows that a killed run does not call back.
    RunTo(14.0f);
    unlock->Kill();
    EXPECT_EQ(unlock->Sequence(), nullptr);
    EXPECT_FLOAT_EQ(p.progressBar->LocalScale().x, 1.0f);
    EXPECT_FALSE(p.lockParticles->ActiveSelf());
    RunTo(25.0f);
    EXPECT_EQ(second, 1);
}

TEST_F(UnlockTest, KillWithNothingRunningStopsTheLooseTweensWithoutAReset)
{
    // Must still be 1.2 at the end of the test, whereas Kill on a running sequence puts the scale
    // back to 1.
    p.progressBar->SetLocalScale({1.2f, 1.2f, 1.2f});
    Norvellan::Core::DebugTweenShortcutExtensions::DOFadeDbg(static_cast<Engine::Graphic*>(p.openPartText), "t", 1.0f, 1.0f);
    Norvellan::Core::DebugTweenShortcutExtensions::DOFadeDbg(p.fakeHider, "t", 1.0f, 1.0f);
    Norvellan::Core::DebugTweenShortcutExtensions::DOScaleDbg(p.borderLock, "t", 2.0f, 1.0f);
    RunTo(0.2f);
    // 0.2 s into tweens of 1 s, so the values read below lie part of the way. The run to 1.5 s
    // goes past their end, where a surviving tween would have changed them.
    unlock->Kill();
    const float text = p.openPartText->GetColor().a;
    const float dimmer = p.fakeHider->GetColor().a;
    const float lock = p.borderLock->LocalScale().x;
    EXPECT_GT(text, 0.0f) << "not reset";
    RunTo(1.5f);
    EXPECT_FLOAT_EQ(p.openPartText->GetColor().a, text);
    EXPECT_FLOAT_EQ(p.fakeHider->GetColor().a, dimmer);
    EXPECT_FLOAT_EQ(p.borderLock->LocalScale().x, lock);
    EXPECT_FLOAT_EQ(p.progressBar->LocalScale().x, 1.2f);
}

TEST_F(UnlockTest, ATargetDestroyedMidUnlockFailsWithItsTag)
{
    TestSupport::LogCapture logs;
    unlock->StartTransition({150.0f, 20.0f}, nullptr);
    RunTo(0.3f);
    Engine::Object::Destroy(&p.prBarFillRect->GetGameObject());
    RunTo(0.6f);
    // It is enough that one captured message carries the tag, which tells which tween lost its
    // target.
    bool tagged = false;
    for (const std::string& message : logs.Messages)
        tagged = tagged || message.find("BattlePassUpdateTransition::OpenNewPart(1)") != std::string::npos;
    EXPECT_TRUE(tagged);
}

// The parts as the shipped UI package lays them out, for a pass of the player.
class TicketPartLayoutTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so this one has to
        // stop by itself before Start builds on it.
        if (HasFatalFailure())
            return;
        Start();
        parent = &Engine::GameObject::CreateWith<Engine::RectTransform>("WinScreen")->GetTransform();
    }

    Engine::Transform* parent = nullptr;
};

TEST_F(TicketPartLayoutTest, ThePassShowsTheStageTheBigPrizeOrTheGoldTicketAsItStands)
{
    struct Case {
        const char* name;
        int earned;
        bool collected, purchased;
        BattlePassTicketPart part;
    };
    // Over the fixture's five 10-ticket stages with 14 tickets before the level.
    const Case cases[] = {
        {"inside stage 2", 3, false, false, BattlePassTicketPart::Ticket},
        {"past the last stage, bought", 40, false, true, BattlePassTicketPart::BigPrize},
        // Big prizes are for a bought pass only.
        {"past the last stage, not bought", 40, false, false, BattlePassTicketPart::Ticket},
        {"all collected, not bought", 3, true, false, BattlePassTicketPart::GoldTicket},
        {"all collected, bought", 3, true, true, BattlePassTicketPart::Ticket},
        {"all collected at the last stage, bought", 40, true, true, BattlePassTicketPart::BigPrize},
        // The largest count a script's "set battlePass.standIn" takes.
        {"the largest count, bought", std::numeric_limits<int>::max(), false, true, BattlePassTicketPart::BigPrize},
        {"the largest count, not bought", std::numeric_limits<int>::max(), false, false, BattlePassTicketPart::Ticket},
    };
    // 14 + 3 = 17 tickets lie inside the stages and 14 + 40 = 54 lie past them. 14 more than the
    // largest int does not fit the type, and the choice must still be the one made for 40.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pass = StandInBattlePass::OverFixture(c.earned);
        if (c.collected) {
            pass->HasUncollectedReachedRewards = false;
            pass->HasUncollectedRewardsAhead = false;
        }
        pass->IsPurchased = c.purchased;
        // The choice is checked apart from the build, so a failure tells which of the two went
        // wrong.
        EXPECT_EQ(pass->ChooseTicketPart(), c.part);
        BattlePassWinTransition* part = BattlePassTicketPartLayout::Build(*ui, *parent, *pass);
        ASSERT_NE(part, nullptr);
        // A bought pass with nothing left to collect has no part worth keeping.
        EXPECT_EQ(part->IsValid(), !(c.collected && c.purchased));
        switch (c.part) {
        case BattlePassTicketPart::Ticket:
            EXPECT_NE(dynamic_cast<BattlePassTicketTransition*>(part), nullptr);
            // A big prize part would pass the cast above as well, so it is ruled out separately.
            EXPECT_EQ(dynamic_cast<BattlePassBigPrizeTransition*>(part), nullptr);
            break;
        case BattlePassTicketPart::BigPrize:
            EXPECT_NE(dynamic_cast<BattlePassBigPrizeTransition*>(part), nullptr);
            break;
        case BattlePassTicketPart::GoldTicket: {
            ASSERT_NE(dynamic_cast<BattlePassGoldTicketTransition*>(part), nullptr);
            Engine::Transform* button = part->GetTransform().Find(BattlePassTicketPartLayout::GOLD_TICKET_BUTTON);
            ASSERT_NE(button, nullptr);
            ASSERT_NE(button->GetGameObject().GetComponent<Engine::Button>(), nullptr);
            auto* overlay = Engine::GameObject::CreateWith<Engine::RectTransform>("Overlay")->AddComponent<PartOverlay>();
            part->Prepare(overlay);
            EXPECT_NE(button->GetGameObject().GetComponent<Engine::Image>()->GetSprite(), nullptr)
                << "a pass without paid art keeps the layout's picture";
            Engine::PointerEventData press;
            // Goes through the button's click handler and not through ShowBuyButton, so a missing
            // link between the built button and the part would show.
            button->GetGameObject().GetComponent<Engine::Button>()->OnPointerClick(press);
            EXPECT_EQ(overlay->hides, 1) << "the laid-out button answers a press";
            Engine::Object::Destroy(&overlay->GetGameObject());
            break;
        }
        }
        // The cases share one parent; the frame after the destroy lets the next case start without
        // this part.
        Engine::Object::Destroy(&part->GetGameObject());
        Frames(1);
    }
}

TEST_F(TicketPartLayoutTest, AnEventLevelsTicketsEndBySettingTheWindowStageCopy)
{
    for (const LevelType type : {LevelType::Usual, LevelType::AutoEvent}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Stage 1 with 7 inside stage 2: no new level since the windows showed stage 1.
        auto pass = StandInBattlePass::OverFixture(3);
        // CurrentStage and _lastWindowStage are both 1 here, so a copy at 0 lets the test tell a
        // write of the current stage from no write at all.
        pass->_fakeLastWindowStage = 0;
        ASSERT_FALSE(pass->HasNewLevel());
        // These two calls are all that differs between the rounds, so the type of the player's
        // level decides the result.
        player->Levels->SetPlayingLevel(type);
        player->Levels->FinishLevel(true, type);
        auto* part = dynamic_cast<BattlePassTicketTransition*>(BattlePassTicketPartLayout::Build(*ui, *parent, *pass));
        ASSERT_NE(part, nullptr);
        part->Prepare(nullptr);
        part->GetOpenSequence(0.34f, {0.0f, 200.0f, 0.0f});
        Frames(60);
        EXPECT_EQ(pass->_fakeLastWindowStage, 0) << "set only by the sequence's last step";
        Frames(240);
        // After an event level the copy takes the current stage even without a new level; after a
        // usual one it keeps its 0.
        EXPECT_EQ(pass->_fakeLastWindowStage, type == LevelType::AutoEvent ? pass->CurrentStage : 0);
        EXPECT_EQ(pass->_lastWindowStage, 1) << "the windows' own stage is theirs to set";
        Engine::Object::Destroy(&part->GetGameObject());
        Frames(1);
    }
}

} // namespace

} // namespace BattlePassTransitionsTests

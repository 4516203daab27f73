/*
 * Checks the order and timing in which the event level win screen brings its parts in and takes
 * them out, using recorded clip names and animator states. The fixture builds named parts, binds
 * them to the transition and wakes it last. Shows and hides go through the overlay, but after its
 * Hide the titles and panels stay until HideTitles and HidePanels are called. The overlay's hide
 * therefore completes only after the panels have been told to leave.
 */
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Transitions/EventLevelWinTransition.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/WinScreenTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EventLevelWinTransitionTests {

namespace {

using namespace Norvellan::Game;

// Reports itself ready regardless of state, which is enough for the transition to treat a season
// event as running.
class RunningSeason final : public SeasonEventController {
public:
    bool IsReadyToShow() const override { return true; }
};

class EventLevelWinTransitionTest : public TestSupport::WinScreenWorld {
protected:
    void SetUp() override
    {
        WinScreenWorld::SetUp();
        Engine::GameObject* object = MakeScreenObject("EventLevelWinOverlay");
        MakeParts({"hard", "char", "money", "season", "reward", "shine", "description", "wrenna", "title", "tap",
                   "lightbulb"},
                  object->GetTransform());
        EventLevelWinTransition::Parts parts;
        BindScreenParts(parts);
        // The coin and wrenna transitions are assigned by hand after BindScreenParts has filled in
        // the rest. The lightbulb is made here too, but is handed over only in the test that needs
        // it.
        parts.moneyTransition = transitions["money"];
        parts.wrennaTransition = transitions["wrenna"];
        win = object->AddComponent<EventLevelWinTransition>();
        win->SetParts(parts);
        win->SetEventsReminderPanelsController(&reminders);
        win->SetLevelType(LevelType::AutoEvent);
        // Waking comes after the parts, reminders controller and level type are set, so the
        // transition finds them all in place.
        Wake(object, win);
    }

    // The overlay's flights as the overlay conducts them: the panels once they are in.
    void HideAndFinish()
    {
        // The order matters: the hide has to be under way before titles and panels are sent off.
        // The second that follows leaves time for the hide clips to end and hideDone to rise.
        overlay->Hide();
        win->HideTitles();
        win->HidePanels();
        Seconds(1.0f);
    }

    EventLevelWinTransition* win = nullptr;
};

TEST_F(EventLevelWinTransitionTest, TheRewardsWaitForTheCoinPanelsOwnClipEnd)
{
    win->SetLightbulbTransitions(transitions["lightbulb"]);
    overlay->Show();
    // The whole list is compared, so both the order and the absence of any other clip are checked,
    // all before a single frame has run.
    EXPECT_EQ(played, (std::vector<std::string>{"char Show", "money Show", "description Show", "hard Show",
                                                "title Show", "tap Show", "wrenna Show"}))
        << "no reward before the coin panel's clip has ended";
    // The coin panel's clip ends between 0.4 s and 0.6 s, so these two checks bracket the moment
    // when reward and lightbulb start together.
    Seconds(0.4f);
    EXPECT_FALSE(Played("reward Show"));
    EXPECT_FALSE(Played("lightbulb Show"));
    Seconds(0.2f);
    EXPECT_TRUE(Played("reward Show"));
    EXPECT_TRUE(Played("lightbulb Show"));
    EXPECT_FALSE(Played("season Show")) << "no season event running";
    Seconds(0.6f);
    EXPECT_TRUE(Played("shine Show")) << "the reward's shine follows the reward's clip";

    HideAndFinish();
    EXPECT_EQ(State("lightbulb"), "Hide");
    EXPECT_EQ(State("money"), "Hide");
    EXPECT_EQ(hideDone, 1) << "the character's hide ended the overlay's";
}

TEST_F(EventLevelWinTransitionTest, ARunningSeasonRewardsEveryEventLevelButAHardcoreOne)
{
    // The player is not passed to the transition in this test, yet its season event decides the
    // outcome, so it must live through the whole loop.
    Player player;
    player.EventsController = std::make_unique<EventsController>();
    player.EventsController->SetSeasonEvent(std::make_unique<RunningSeason>());
    struct Case {
        LevelType type;
        bool seasonReward;
    };
    // The hardcore level first: a shown season reward stays on its "off" state.
    for (const Case c : {Case{LevelType::Hardcore, false}, Case{LevelType::AutoEvent, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        win->SetLevelType(c.type);
        played.clear();
        overlay->Show();
        Seconds(0.6f);
        EXPECT_EQ(Played("season Show"), c.seasonReward);
        EXPECT_EQ(win->SeasonEventIsActive(), c.seasonReward);
        HideAndFinish();
        // For the hardcore level the season part was not shown, so it must not have reached "off".
        // Running that case second would find the state left by the other one.
        EXPECT_EQ(State("season") == "off", c.seasonReward) << "hidden only where it was shown";
    }
}

TEST_F(EventLevelWinTransitionTest, TheRemindersComeWithTheShowAndGoWithTheHide)
{
    struct Case {
        std::size_t count;
        bool charShown;
    };
    // Four reminders still leave room for the character's picture, while five make it give way.
    for (const Case c : {Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(c.count);
        reminders.SetCount(c.count);
        // The picture starts in the opposite state, so Show has to change it in both cases;
        // leaving it alone would fail.
        charArt->SetActive(!c.charShown);
        // The counters run on through the loop, so each pass measures the change from its own
        // baseline.
        const int shows = reminders.ShowCount();
        const int hides = reminders.HideCount();
        const int done = hideDone;
        overlay->Show();
        EXPECT_EQ(reminders.ShowCount(), shows + 1) << "within Show, not a frame later";
        EXPECT_EQ(charArt->ActiveSelf(), c.charShown);
        EXPECT_TRUE(transitions["char"]->GetGameObject().ActiveSelf()) << "only the picture goes";
        int startHides = 0;
        win->OnStartHide = [&] { ++startHides; };
        overlay->Hide();
        EXPECT_EQ(reminders.HideCount(), hides + 1) << "within Hide";
        EXPECT_EQ(startHides, 1);
        // HideTitles is not called here, and the hide still completes: it waits for the panels,
        // not the titles.
        win->HidePanels();
        Seconds(1.0f);
        EXPECT_EQ(hideDone, done + 1) << "the hide completes with the character's picture hidden too";
    }
}

TEST_F(EventLevelWinTransitionTest, ATapHidesItAndTheTitlesAndPanelsLeaveWhenTheOverlayAsks)
{
    EXPECT_TRUE(win->NeedClickForHide());
    overlay->Show();
    Seconds(0.1f);
    overlay->Hider().OnPointerClick();
    // The tap ends the showing at once, but hideDone stays at 0 for a full second, so "not
    // showing" and "hide complete" are separate moments.
    EXPECT_FALSE(overlay->IsShowing());
    Seconds(1.0f);
    EXPECT_EQ(hideDone, 0) << "the panels wait for the overlay's flights";
    win->HideTitles();
    EXPECT_EQ(State("title"), "Hide");
    EXPECT_EQ(State("tap"), "Hide");
    // HideTitles must leave the panels alone; the hard badge goes with HidePanels below.
    EXPECT_NE(State("hard"), "Hide");
    win->HidePanels();
    for (const char* part : {"hard", "money", "reward", "shine", "char"})
        EXPECT_EQ(State(part), "Hide") << part;
    Seconds(1.0f);
    EXPECT_EQ(hideDone, 1);
}

} // namespace

} // namespace EventLevelWinTransitionTests

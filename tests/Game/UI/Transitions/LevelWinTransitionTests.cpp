/*
 * Plays the level win screen on scripted clips and checks the order in which parts start, what
 * follows the end of a clip, and when the reminder panels come and go. The fixture builds named
 * parts, binds them and wakes the transition; tests then drive it through the overlay or directly,
 * reading the recorded plays, current states and counters. Hiding takes several calls: the
 * overlay's Hide, then HidePanels, after which the end of the hide is counted. The last test
 * covers attaching battle pass parts.
 */
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/UI/Transitions/LevelWinTransition.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/LogCapture.h"
#include "Support/WinScreenTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LevelWinTransitionTests {

namespace {

using namespace Norvellan::Game;

// Implements just enough to be created: it reports itself valid and has no canvas group or open
// sequence, so what the test sees comes from binding it.
class TicketPart final : public BattlePassWinTransition {
public:
    Engine::CanvasGroup* CanvasGroup() const override { return nullptr; }
    bool IsValid() const override { return true; }
    void SetController(BattlePass*) override {}
    void Prepare(Overlay*) override {}
    Engine::SequencePtr GetOpenSequence(float, Engine::Vector3) override { return nullptr; }
};

class LevelWinTransitionTest : public TestSupport::WinScreenWorld {
protected:
    void SetUp() override
    {
        WinScreenWorld::SetUp();
        Engine::GameObject* object = MakeScreenObject("LevelWinOverlay");
        // These names are the keys the tests use with State, Frozen and played, and the soft and
        // key lookups below must match them.
        MakeParts({"soft", "hard", "char", "season", "reward", "shine", "key", "description", "title", "tap"},
                  object->GetTransform());
        LevelWinTransition::Parts parts;
        BindScreenParts(parts);
        parts.softTransition = transitions["soft"];
        parts.keyTransition = transitions["key"];
        win = object->AddComponent<LevelWinTransition>();
        win->SetParts(parts);
        win->SetEventsReminderPanelsController(&reminders);
        // Comes last, so the parts and the reminders controller are already set when the
        // transition wakes.
        Wake(object, win);
    }

    LevelWinTransition* win = nullptr;
};

TEST_F(LevelWinTransitionTest, ShowRunsThePanelCompletionsInsideTheCallAndTheClipEndsDriveTheRest)
{
    overlay->Show();
    // Compared before any frame is stepped, so the whole chain has to run inside Show, and in this
    // order.
    EXPECT_EQ(played, (std::vector<std::string>{"key offIdle", "soft Show", "key Show", "char Show", "description Show",
                                                "hard Show", "reward Show", "title Show", "tap Show"}));
    Seconds(0.6f);
    EXPECT_EQ(State("shine"), "Show") << "the reward's shine follows the reward's clip";
    EXPECT_EQ(State("season"), "Show") << "no season event: left untouched, frozen on its first state";
    EXPECT_TRUE(Frozen("season"));
    // The soft panel's clip end plays the key's show once more, and its end idles the key.
    EXPECT_EQ(State("key"), "Show");
    Seconds(0.5f);
    EXPECT_EQ(State("key"), "Idle");
    // The description flashes 3 s after its show, 2 s on, 3 s off.
    Seconds(2.2f);
    // The clock stands at 3.3 s here, then at 3.7 s for the flash, 5.7 s for the pause, and 8.3
    // and 8.7 s around the second flash, which gives a cycle of 5 s.
    EXPECT_EQ(State("description"), "Show");
    Seconds(0.4f);
    EXPECT_EQ(State("description"), "flash");
    EXPECT_FALSE(Frozen("description"));
    Seconds(2.0f);
    EXPECT_TRUE(Frozen("description")) << "back on its first frame";
    Seconds(2.6f);
    EXPECT_TRUE(Frozen("description"));
    Seconds(0.4f);
    EXPECT_FALSE(Frozen("description"));
}

TEST_F(LevelWinTransitionTest, AReusedScreenPlaysTheKeyTheSameWayEveryShow)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        overlay->Show();
        Seconds(1.1f);
        EXPECT_EQ(State("key"), "Idle");
        overlay->Hide();
        // The overlay's Hide alone does not finish the screen; the panels have to be told too
        // before hideDone goes up.
        win->HidePanels();
        Seconds(1.0f);
        EXPECT_EQ(hideDone, round + 1);
    }
}

TEST_F(LevelWinTransitionTest, TheRemindersShowAFrameLaterAndFiveOfThemHideTheCharacter)
{
    struct Case {
        std::size_t count;
        bool charShown;
    };
    // Four reminders leave the character visible and five hide it, which pins the limit; zero then
    // checks that it comes back.
    for (const Case c : {Case{4, true}, Case{5, false}, Case{0, true}}) {
        SCOPED_TRACE(c.count);
        reminders.SetCount(c.count);
        // Set to the opposite of the expected result, so the check passes only if the show really
        // changes it.
        charArt->SetActive(!c.charShown);
        // The counter runs on across the cases, so each case compares with its own starting value.
        const int shows = reminders.ShowCount();
        overlay->Show();
        EXPECT_EQ(reminders.ShowCount(), shows) << "not within Show";
        Frames(1);
        EXPECT_EQ(reminders.ShowCount(), shows + 1);
        EXPECT_EQ(charArt->ActiveSelf(), c.charShown);
        overlay->Hide();
        win->HidePanels();
        Seconds(1.0f);
    }
}

TEST_F(LevelWinTransitionTest, TheRemindersHideTwoTenthsAfterHideOrAtOnceOnASecondHideOrAPause)
{
    int startHides = 0;
    win->OnStartHide = [&] { ++startHides; };
    overlay->Show();
    Frames(1);
    overlay->Hide();
    EXPECT_EQ(startHides, 1);
    Seconds(0.1f);
    EXPECT_EQ(reminders.HideCount(), 0);
    Seconds(0.15f);
    EXPECT_EQ(reminders.HideCount(), 1);

    // A second hide within 0.2 s completes the first delayed hide at once.
    win->Hide();
    Seconds(0.1f);
    win->Hide();
    // The first delayed hide is brought forward and counts as 2; the second keeps its own delay
    // and makes 3 within the next 0.25 s.
    EXPECT_EQ(reminders.HideCount(), 2);
    Seconds(0.25f);
    EXPECT_EQ(reminders.HideCount(), 3);

    // The application pausing within 0.2 s hides them at once.
    win->Hide();
    // One frame in, the 0.2 s delay is still running, so the rise to 4 must come from the pause.
    Frames(1);
    juggler->OnApplicationPause(true);
    EXPECT_EQ(reminders.HideCount(), 4);
    Seconds(0.5f);
    EXPECT_EQ(reminders.HideCount(), 4) << "nothing left pending";
}

TEST_F(LevelWinTransitionTest, AScreenDestroyedBeforeItsRemindersHideLeavesThemAlone)
{
    overlay->Show();
    Frames(1);
    overlay->Hide();
    // A restart takes the screen down within the reminders' delay.
    Engine::Object::Destroy(&win->GetGameObject());
    // The object is being destroyed, so the fixture's pointer is dropped to keep it from being
    // used again.
    win = nullptr;
    Frames(1);
    Seconds(0.5f);
    EXPECT_EQ(reminders.HideCount(), 0);
}

TEST_F(LevelWinTransitionTest, TheOverlayHidesOnATapOnceTheCharacterHasHidden)
{
    overlay->Show();
    Seconds(0.1f);
    overlay->Hider().OnPointerClick();
    EXPECT_FALSE(overlay->IsShowing()) << "a tap during the show hides it";
    Seconds(1.0f);
    EXPECT_EQ(hideDone, 0) << "the panels wait for the overlay's flights";
    // The titles go first and by themselves: the soft panel must not have started its hide until
    // HidePanels is called.
    win->HideTitles();
    EXPECT_EQ(State("title"), "Hide");
    EXPECT_NE(State("soft"), "Hide");
    win->HidePanels();
    for (const char* part : {"soft", "hard", "reward", "shine", "char"})
        EXPECT_EQ(State(part), "Hide") << part;
    Seconds(1.0f);
    EXPECT_EQ(hideDone, 1);
}

TEST_F(LevelWinTransitionTest, ABoundPassPartShowsTwiceAndASecondLivePartIsRefused)
{
    auto makePart = [&](const char* name, bool withShine) {
        auto* ticket = MakePart<TicketPart>(name, *layer);
        if (withShine)
            ticket->shineTransition = MakePart(std::string(name) + "Shine", *layer);
        return ticket;
    };
    TestSupport::LogCapture log;
    TicketPart* first = makePart("first", false);
    TicketPart* second = makePart("second", true);
    // Drops whatever was recorded while the parts were made, so that the list below holds only
    // plays caused by binding.
    played.clear();
    win->SetRegularBattlePassTransition(first);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "shineTransition is not set in bundle"), 1);
    EXPECT_EQ(win->RegularBattlePassTransition(), first) << "bound all the same";
    win->SetRegularBattlePassTransition(second);
    EXPECT_EQ(win->RegularBattlePassTransition(), first);
    // The refused part has a shine of its own, so a null here shows that no piece of it was taken
    // over.
    EXPECT_EQ(win->RegularBattlePassShineTransition(), nullptr);
    Seconds(2.0f);
    EXPECT_EQ(played, (std::vector<std::string>{"first Show", "first Show"})) << "replayed once after its first end";

    Engine::Object::Destroy(&first->GetGameObject());
    // The frame lets the first part's destruction take effect; until then it would still count as
    // the live part that blocks the second.
    Frames(1);
    win->SetRegularBattlePassTransition(second);
    EXPECT_EQ(win->RegularBattlePassTransition(), second) << "a destroyed part gives way";
    EXPECT_EQ(win->RegularBattlePassShineTransition(), second->shineTransition);
}

} // namespace

} // namespace LevelWinTransitionTests

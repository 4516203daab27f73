#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Game/UI/Panels/EventsReminderPanelsController.h"
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/UI/Transitions/LevelWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/Windows/Overlay.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/LogCapture.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace LevelWinTransitionTests {

namespace {

using namespace Norvellan::Game;

// Every state the screen's parts play; Show and Hide report their ends.
constexpr const char* LEVEL_WIN_PART = R"({"states": [
  {"name": "Show", "length": 0.5, "events": [{"time": 0.5, "name": "OnCompleteShow"}]},
  {"name": "Hide", "length": 0.5, "events": [{"time": 0.5, "name": "OnCompleteHide"}]},
  {"name": "offIdle", "length": 0.1}, {"name": "Idle", "length": 1, "loop": true},
  {"name": "flash", "length": 2}]})";

class TicketPart final : public BattlePassWinTransition {
public:
    void onTicketsStartOut() override {}
};

class WinOverlay final : public Overlay {};

class LevelWinTransitionTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("LevelWinOverlay");
        object->SetActive(false);
        object->GetTransform().SetParent(layer, false);
        LevelWinTransition::Parts parts;
        for (const char* name : {"soft", "hard", "char", "season", "reward", "shine", "key", "description", "title",
                                 "tap"})
            transitions[name] = MakePart(name, object->GetTransform());
        parts.softTransition = transitions["soft"];
        parts.hardTransition = transitions["hard"];
        parts.charTransition = transitions["char"];
        parts.seasonRewardTransition = transitions["season"];
        parts.rewardTransition = transitions["reward"];
        parts.rewardShineTransition = transitions["shine"];
        parts.keyTransition = transitions["key"];
        parts.descriptionTransition = transitions["description"];
        parts.title = transitions["title"];
        parts.tapDescription = transitions["tap"];
        charArt = Engine::GameObject::CreateWith<Engine::RectTransform>("CharArt");
        charArt->GetTransform().SetParent(&transitions["char"]->GetTransform(), false);
        transitions["char"]->SetCharArt(charArt);
        overlay = object->AddComponent<WinOverlay>();
        win = object->AddComponent<LevelWinTransition>();
        win->SetParts(parts);
        win->SetEventsReminderPanelsController(&reminders);
        overlay->SetTransition(win);
        overlay->OnHideDone.Add([this](Overlay*) { ++hideDone; });
        object->SetActive(true);
        played.clear();
    }

    template <typename T = UiTransition>
    T* MakePart(const std::string& name, Engine::Transform& parent)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        object->GetTransform().SetParent(&parent, false);
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::Parse(LEVEL_WIN_PART, "part"));
        auto* transition = object->AddComponent<T>();
        transition->SetAnimator(animator);
        transition->OnEnterShowState.Add([this, name, transition] {
            played.push_back(name + " " + transition->Animator()->GetCurrentAnimatorStateInfo(0).name);
        });
        transition->OnEnterHideState.Add([this, name] { played.push_back(name + " hide"); });
        return transition;
    }

    std::string State(const char* part) { return transitions[part]->Animator()->GetCurrentAnimatorStateInfo(0).name; }
    bool Frozen(const char* part) { return transitions[part]->Animator()->Speed() == 0.0f; }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::map<std::string, UiTransition*> transitions;
    Engine::GameObject* charArt = nullptr;
    WinOverlay* overlay = nullptr;
    LevelWinTransition* win = nullptr;
    EventsReminderPanelsController reminders;
    std::vector<std::string> played;
    int hideDone = 0;
};

TEST_F(LevelWinTransitionTest, ShowRunsThePanelCompletionsInsideTheCallAndTheClipEndsDriveTheRest)
{
    overlay->Show();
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
    for (const Case c : {Case{4, true}, Case{5, false}, Case{0, true}}) {
        SCOPED_TRACE(c.count);
        reminders.SetCount(c.count);
        charArt->SetActive(!c.charShown);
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
    EXPECT_EQ(reminders.HideCount(), 2);
    Seconds(0.25f);
    EXPECT_EQ(reminders.HideCount(), 3);

    // The application pausing within 0.2 s hides them at once.
    win->Hide();
    Frames(1);
    juggler->OnApplicationPause(true);
    EXPECT_EQ(reminders.HideCount(), 4);
    Seconds(0.5f);
    EXPECT_EQ(reminders.HideCount(), 4) << "nothing left pending";
}

TEST_F(LevelWinTransitionTest, TheOverlayHidesOnATapOnceTheCharacterHasHidden)
{
    overlay->Show();
    Seconds(0.1f);
    overlay->Hider().OnPointerClick();
    EXPECT_FALSE(overlay->IsShowing()) << "a tap during the show hides it";
    Seconds(1.0f);
    EXPECT_EQ(hideDone, 0) << "the panels wait for the overlay's flights";
    win->HideTitles();
    EXPECT_EQ(State("title"), "Hide");
    EXPECT_NE(State("soft"), "Hide");
    win->HidePanels();
    EXPECT_EQ(State("soft"), "Hide");
    EXPECT_EQ(State("hard"), "Hide");
    EXPECT_EQ(State("char"), "Hide");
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
    played.clear();
    win->SetRegularBattlePassTransition(first);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "shineTransition is not set in bundle"), 1);
    EXPECT_EQ(win->RegularBattlePassTransition(), first) << "bound all the same";
    win->SetRegularBattlePassTransition(second);
    EXPECT_EQ(win->RegularBattlePassTransition(), first);
    EXPECT_EQ(win->RegularBattlePassShineTransition(), nullptr);
    Seconds(2.0f);
    EXPECT_EQ(played, (std::vector<std::string>{"first Show", "first Show"})) << "replayed once after its first end";

    Engine::Object::Destroy(&first->GetGameObject());
    Frames(1);
    win->SetRegularBattlePassTransition(second);
    EXPECT_EQ(win->RegularBattlePassTransition(), second) << "a destroyed part gives way";
    EXPECT_EQ(win->RegularBattlePassShineTransition(), second->shineTransition);
}

} // namespace

} // namespace LevelWinTransitionTests

/*
 * Sets up battle passes, tournaments and the hardcore event on a player, starts the matching
 * process chain and checks which windows and overlays it brings, in which order and with which
 * tags. Requested windows are collected by name in requests and hold the chain until AnswerNext
 * closes them; overlays hold it until TapOverlay. Chains read and change flags on the event
 * objects, so a test that starts several chains in a row depends on what the earlier ones left
 * behind. Steps that wait for a side item or for a frame are driven by FinishShowAnimation and
 * Frames, which lets a test kill or drop a chain in between.
 */
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/HardcoreEventController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Controllers/Tournament/TournamentKinds.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Controllers/Tournament/TournamentsSaveData.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/Panels/MainSidePanel.h"
#include "Game/UI/Panels/QuestReminderIcoController.h"
#include "Game/UI/Processes/BattlePassProcess.h"
#include "Game/UI/Processes/HardcoreProcess.h"
#include "Game/UI/Processes/HiverProcess.h"
#include "Game/UI/Processes/HoneyRacingProcess.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/LogCapture.h"
#include "Support/TournamentLibrary.h"
#include "Support/TutorialSteps.h"
#include "UiProcessWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace EventProcessesTests {

namespace {

using namespace Norvellan;
using Game::BattlePassType;
using Game::SidePanelState;

class EventProcessesTest : public TestSupport::UiProcessWorld {
protected:
    Game::BattlePass& AddPass(BattlePassType type)
    {
        auto pass = std::make_unique<Game::StandInBattlePass>(type);
        // Taken before the move: moving the unique_ptr hands over the ownership but leaves the
        // object where it is, so the reference stays good while the controller keeps the pass.
        Game::BattlePass& made = *pass;
        player->BattlePassController->AddBattlePass(std::move(pass));
        return made;
    }
    // The tournament of that kind running from its saved record, its packages loaded.
    template <typename T = Game::Tournament>
    T& SetTournament(Game::TournamentKind kind)
    {
        tournamentLibrary.Load();
        // The place rewards are credited through the player's drops.
        if (!player->Drop) {
            // Both controllers are made on the first call only; a second tournament in the same
            // test goes on with them.
            player->Money = std::make_unique<Game::MoneyController>();
            player->Money->ReloadData(player->GetData());
            player->Money->Init();
            player->Drop = std::make_unique<Game::DropController>();
            player->Drop->ReloadData(player->GetData());
            player->Drop->Init();
        }
        auto record = std::make_shared<Game::TournamentData>();
        record->state = static_cast<int>(Game::TournamentState::Active);
        // The id has to match the kind: 1 for the Hiver, 2 for the honey race.
        record->id = kind == Game::TournamentKind::Hiver ? 1 : 2;
        record->type = static_cast<int>(kind);
        record->startStamp = TestSupport::TournamentLibrary::BEGIN;
        // The record must be in the player's data before the controller reloads from it. The
        // controller is cleared first because a test may call this again with another kind.
        player->GetData()->tournaments.tournament = record;
        Game::TournamentsController& tournaments = *player->TournamentsController;
        tournaments.Clear();
        tournaments.ReloadData(player->GetData());
        tournaments.Init();
        // T has to fit the kind asked for, as the cast gives null for a tournament of another
        // class.
        T* made = dynamic_cast<T*>(tournaments.CurrentTournament());
        EXPECT_NE(made, nullptr);
        EXPECT_TRUE(made->IsReadyToShowNoConnection());
        return *made;
    }
    // The tournament's time over with the player's points.
    static void EndWithPoints(Game::Tournament& tournament, int points)
    {
        // The points go in before the switch, so whatever the change of state triggers already
        // sees them.
        tournament.Data()->UserPoints = points;
        tournament.SwitchToState(Game::TournamentState::TimeOver);
    }
    Game::HardcoreEventController& Hardcore() { return *player->EventsController->HardcoreEvent(); }
    Game::MainSidePanel& SidePanel() { return Panels().MainSidePanel; }
    // Both passes' side items, still showing.
    std::pair<Game::SidePanelItem&, Game::SidePanelItem&> BothPassItemsShowing()
    {
        Game::SidePanelItem& shortItem = SidePanel().AddItem<Game::BattlePassShortSidePanelItem>();
        Game::SidePanelItem& regularItem = SidePanel().AddItem<Game::BattlePassRegularSidePanelItem>();
        // Showing is the state a chain waits on; a test ends the wait for an item with
        // FinishShowAnimation.
        shortItem.State = SidePanelState::Showing;
        regularItem.State = SidePanelState::Showing;
        // The pair holds references, so a structured binding of it names the panel's own items and
        // not copies.
        return {shortItem, regularItem};
    }
    // The last window's text of that key.
    std::string LastText(const char* key) const { return windows->Opened().back().texts.at(key); }
    // A tap on the current overlay's dimmer and time for it to go.
    void TapOverlay()
    {
        Game::Overlay* overlay = Overlays().CurrentOpenedOverlay();
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on after
        // a failure here.
        ASSERT_NE(overlay, nullptr);
        overlay->Hider().OnPointerClick();
        Settle();
    }
    Run BattlePassChain() { return Start(std::make_unique<Game::BattlePassProcess>()); }
    Run HoneyRacingChain() { return Start(std::make_unique<Game::HoneyRacingProcess>()); }

    TestSupport::TournamentLibrary tournamentLibrary;
};

TEST_F(EventProcessesTest, NothingDueEndsEveryProcessAtOnceWithNoWindow)
{
    // Present but with nothing to show: passes without tickets or a ready
    // state, tournaments not ready, the hardcore event idle.
    Game::BattlePass& regular = AddPass(BattlePassType::Base);
    // Both flags together say that the first window and this session's window have been shown, so
    // neither is due. The short pass is switched off as a whole instead.
    regular.ShowedMainWindow = true;
    regular.NeedToShowMainWindowOnStart = true;
    static_cast<Game::StandInBattlePass&>(AddPass(BattlePassType::Short)).Active = false;
    // Factories and not processes, because each kind is started twice, once for each tournament:
    // eight runs in all.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<Core::Process>()>>> processes = {
        {"battle pass", [] { return std::make_unique<Game::BattlePassProcess>(); }},
        {"hiver", [] { return std::make_unique<Game::HiverProcess>(); }},
        {"honey racing", [] { return std::make_unique<Game::HoneyRacingProcess>(); }},
        {"hardcore", [] { return std::make_unique<Game::HardcoreProcess>(); }},
    };
    for (const Game::TournamentKind kind : {Game::TournamentKind::Hiver, Game::TournamentKind::HoneyRacing}) {
        // SetTournament leaves the tournament Active; this takes it back to a state in which
        // nothing is to be shown.
        SetTournament(kind).SwitchToState(Game::TournamentState::WaitingForActivation);
        for (const auto& [name, make] : processes) {
            Run run = Start(make());
            // Checked before any frame passes, so each chain has to end inside the call that
            // starts it.
            EXPECT_TRUE(run.Done()) << name;
        }
    }
    Settle();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
    // Only the race's end check marks the chain, as it does whenever a race exists.
    EXPECT_TRUE(ui->ShowedSomeWindowInQuillmereScene);
}

TEST_F(EventProcessesTest, TicketsOverlayStartsAtOnceWhenTheItemIsShownAndResetsOnlyTheEarnedCounts)
{
    Game::BattlePass& shortPass = AddPass(BattlePassType::Short);
    shortPass.EarnedTicketsCount = 3;
    shortPass.ShowedMainWindow = true;
    shortPass.NeedToShowMainWindowOnStart = true;
    Game::BattlePass& regular = AddPass(BattlePassType::Base);
    // The regular pass has no tickets and no side item, so it must neither delay the overlay nor
    // bring a window of its own.
    regular.ShowedMainWindow = true;
    regular.NeedToShowMainWindowOnStart = true;
    // An item already Shown needs no waiting, so the overlay is open as soon as the chain has
    // started.
    SidePanel().AddItem<Game::BattlePassShortSidePanelItem>().State = SidePanelState::Shown;
    Run run = BattlePassChain();
    const auto* tickets = dynamic_cast<Game::BattlePassAddTicketsOverlay*>(Overlays().CurrentOpenedOverlay());
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(tickets->TitleText(), "Battle pass") << "named by where the tickets go, without a language";
    EXPECT_FALSE(run.Done());
    TapOverlay();
    EXPECT_TRUE(run.Done());
    // Only the earned count is spent by the overlay; the mark of the first main window survives
    // it.
    EXPECT_EQ(shortPass.EarnedTicketsCount, 0);
    EXPECT_TRUE(shortPass.ShowedMainWindow);
    EXPECT_TRUE(requests.empty());
}

TEST_F(EventProcessesTest, TicketsOverlayWaitsForBothSideItemsToShow)
{
    for (const BattlePassType type : {BattlePassType::Short, BattlePassType::Base}) {
        Game::BattlePass& pass = AddPass(type);
        pass.EarnedTicketsCount = 1;
        pass.HasCollectAllTickets = true;
        // The current stage is 1 and the last one a window was shown for is 0, so a main window is
        // due for each pass once the overlay is gone.
        pass._lastWindowStage = 0;
        pass.CurrentStage = 1;
        pass.ShowedMainWindow = true;
        pass.NeedToShowMainWindowOnStart = true;
    }
    auto [shortItem, regularItem] = BothPassItemsShowing();
    Run run = BattlePassChain();
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
    regularItem.FinishShowAnimation();
    // One of the two items is still showing, so the single overlay that serves both passes has to
    // wait.
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
    shortItem.FinishShowAnimation();
    EXPECT_NE(Overlays().CurrentOpenedOverlay(), nullptr);
    // A later show of an item starts nothing more.
    shortItem.FinishShowAnimation();
    // One tap settles the tickets of both passes.
    TapOverlay();
    EXPECT_EQ(player->BattlePassController->ShortBattlePass()->EarnedTicketsCount, 0);
    EXPECT_EQ(player->BattlePassController->RegularBattlePass()->EarnedTicketsCount, 0);
    // New stages bring both main windows with the level tag.
    EXPECT_EQ(requests, (std::vector<std::string>{"BattlePassShortWindow"}));
    // The windows come one at a time: the regular pass's window is requested only after the short
    // one's is closed.
    AnswerNext();
    EXPECT_EQ(requests.back(), "BattlePassWindow");
    AnswerNext();
    EXPECT_TRUE(run.Done());
}

TEST_F(EventProcessesTest, ASideItemShowingAgainDoesNotStandInForTheOtherItem)
{
    for (const BattlePassType type : {BattlePassType::Short, BattlePassType::Base}) {
        Game::BattlePass& pass = AddPass(type);
        pass.EarnedTicketsCount = 1;
        pass.ShowedMainWindow = true;
    }
    auto [shortItem, regularItem] = BothPassItemsShowing();
    Run run = BattlePassChain();
    // The short item shows, hides and shows again while the regular one still shows.
    for (int show = 0; show < 2; ++show) {
        // Set back to Showing each round so that the item can finish a show twice. A plain count
        // of finished shows would reach two here and open the overlay too early; the wait has to
        // be kept for each item.
        shortItem.State = SidePanelState::Showing;
        shortItem.FinishShowAnimation();
        EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr) << show;
    }
    regularItem.FinishShowAnimation();
    // The regular item was the only one still missing, so its first finished show opens the
    // overlay.
    EXPECT_NE(Overlays().CurrentOpenedOverlay(), nullptr);
    TapOverlay();
    EXPECT_EQ(player->BattlePassController->RegularBattlePass()->EarnedTicketsCount, 0);
}

TEST_F(EventProcessesTest, AHiddenSideItemIsNotWaitedFor)
{
    Game::BattlePass& regular = AddPass(BattlePassType::Base);
    regular.EarnedTicketsCount = 2;
    regular.ShowedMainWindow = true;
    regular.NeedToShowMainWindowOnStart = true;
    SidePanel().AddItem<Game::BattlePassRegularSidePanelItem>().State = SidePanelState::Hided;
    // The capture must exist before the chain starts, because the warning is logged during the
    // start.
    TestSupport::LogCapture log;
    Run run = BattlePassChain();
    // A hidden item would never report a finished show, so waiting for it would hold the chain for
    // good; the overlay opens without it.
    EXPECT_NE(Overlays().CurrentOpenedOverlay(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "side panel item is hidden"), 1);
    TapOverlay();
    EXPECT_TRUE(run.Done());
}

TEST_F(EventProcessesTest, AChainGoneWhileTheItemsShowOpensNoOverlay)
{
    Game::BattlePass& regular = AddPass(BattlePassType::Base);
    regular.EarnedTicketsCount = 2;
    auto& item = SidePanel().AddItem<Game::BattlePassRegularSidePanelItem>();
    item.State = SidePanelState::Showing;
    {
        // The inner scope destroys the run while the item is still showing. The item finishes its
        // show afterwards, and whatever the chain left on it must neither open the overlay nor
        // spend the tickets.
        Run run = BattlePassChain();
        EXPECT_FALSE(run.Done());
    }
    item.FinishShowAnimation();
    Settle();
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
    EXPECT_EQ(regular.EarnedTicketsCount, 2) << "kept for the next chain";
}

TEST_F(EventProcessesTest, AChainKilledWhileItsSideItemShowsOpensNoOverlayAndKeepsWhatItWouldShow)
{
    // The window manager kills a chain and keeps it until the next one takes its place.
    Game::BattlePass& regular = AddPass(BattlePassType::Base);
    regular.EarnedTicketsCount = 2;
    auto& race = SetTournament<Game::HoneyRacingTournament>(Game::TournamentKind::HoneyRacing);
    race.NeedToShowAddPointsOverlay = true;
    // Each case pairs the side item a chain waits on with a check that the thing to be shown is
    // still pending.
    struct Case {
        const char* name;
        Game::SidePanelItem& item;
        std::function<Run()> start;
        std::function<bool()> kept;
    };
    // Both items are added while this list is built, so each is on the panel during either run.
    const std::vector<Case> cases = {
        {"tickets", SidePanel().AddItem<Game::BattlePassRegularSidePanelItem>(), [this] { return BattlePassChain(); },
         [&regular] { return regular.EarnedTicketsCount == 2; }},
        {"race points", SidePanel().AddItem<Game::HoneyRacingTournamentIconItem>(),
         [this] { return HoneyRacingChain(); }, [&race] { return race.NeedToShowAddPointsOverlay; }},
    };
    for (const Case& c : cases) {
        c.item.State = SidePanelState::Showing;
        Run run = c.start();
        ASSERT_FALSE(run.Done()) << c.name;
        // The run stays alive here, so the killed process still exists when the item finishes and
        // has to ignore it by itself.
        run.process->KillIfIncomplete();
        c.item.FinishShowAnimation();
        Settle();
        EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr) << c.name;
        EXPECT_TRUE(c.kept()) << c.name << ": kept for the next chain";
        // A killed chain does not count as done, even after the item it waited for has shown.
        EXPECT_FALSE(run.Done()) << c.name;
    }
}

TEST_F(EventProcessesTest, MainWindowTagsFollowFirstShowSessionAndNewStage)
{
    struct Case {
        BattlePassType type;
        const char* window;
        // The quest pass has no start tag of its own; its first window carries the same tag as a
        // session's window.
        const char* firstTime;
        const char* level;
        // The big prize alone brings the window back.
        bool bigPrizeCounts;
    };
    const std::vector<Case> cases = {
        {BattlePassType::Base, "BattlePassWindow", "event_start", "battlepass_level_auto", true},
        {BattlePassType::Short, "BattlePassShortWindow", "bpw_event_start", "bpw_battlepass_level_auto", true},
        {BattlePassType::Quest, "BattlePassShortQuestWindow", "bpw_session_start", "bpw_battlepass_level_auto", false},
    };
    for (const Case& c : cases) {
        // A new controller for each case, so that the pass of an earlier case cannot add a window
        // to this one.
        player->BattlePassController = std::make_unique<Game::BattlePassController>();
        Game::BattlePass& pass = AddPass(c.type);
        // Requests pile up over the cases; the count taken here cuts off those of the earlier
        // ones.
        const std::size_t before = requests.size();
        // The case before has set this flag, so it is cleared to show that this chain sets it.
        ui->ShowedSomeWindowInQuillmereScene = false;
        Run first = BattlePassChain();
        ASSERT_EQ(RequestsFrom(before), std::vector<std::string>{c.window}) << c.window;
        EXPECT_EQ(LastText("openedFromTag"), c.firstTime);
        EXPECT_EQ(LastText("placeTag"), "auto");
        EXPECT_TRUE(windows->Opened().back().useQueue);
        EXPECT_TRUE(ui->ShowedSomeWindowInQuillmereScene);
        // Despite its name, true means that this session's window has been shown. Setting it to
        // false further down is what brings the window again with the session tag.
        EXPECT_TRUE(pass.NeedToShowMainWindowOnStart);
        AnswerNext();
        EXPECT_TRUE(first.Done());

        // The next chain of the session: only for a new stage (or the big prize).
        EXPECT_TRUE(BattlePassChain().Done()) << c.window;
        // As an online win that filled the pass leaves it.
        pass.CanOpenByBigPrizeFull = true;
        pass.NeedsShowBigPrize = true;
        Run bigPrize = BattlePassChain();
        // The quest pass ignores the big prize, so its chain ends at once and leaves no window to
        // answer.
        EXPECT_EQ(bigPrize.Done(), !c.bigPrizeCounts) << c.window;
        if (c.bigPrizeCounts) {
            AnswerNext();
            // Shown once, the big prize waits for the next online win.
            ASSERT_TRUE(BattlePassChain().Done()) << c.window;
        }
        // With the big prize taken back, the step from stage 0 to stage 1 is the only reason left
        // for a window.
        pass.NeedsShowBigPrize = false;
        pass._lastWindowStage = 0;
        pass.CurrentStage = 1;
        Run level = BattlePassChain();
        EXPECT_EQ(requests.back(), c.window);
        EXPECT_EQ(LastText("openedFromTag"), c.level);
        AnswerNext();
        EXPECT_TRUE(level.Done());

        // A fresh session without the first-time mark: the session tag.
        pass.NeedToShowMainWindowOnStart = false;
        Run session = BattlePassChain();
        // Only the regular pass has a session tag without the prefix; the other two share theirs.
        EXPECT_EQ(LastText("openedFromTag"), c.type == BattlePassType::Base ? "session_start" : "bpw_session_start");
        AnswerNext();
        EXPECT_TRUE(session.Done());
    }
}

TEST_F(EventProcessesTest, MainWindowsHoldBackForTutorialPermissionAndNetwork)
{
    Game::BattlePass& pass = AddPass(BattlePassType::Base);
    // With the first window and the session's window marked as shown, the new stage alone makes a
    // window due.
    pass.ShowedMainWindow = true;
    pass.NeedToShowMainWindowOnStart = true;
    pass._lastWindowStage = 0;
    pass.CurrentStage = 1;
    {
        // The tutorial lives only in this scope, so the checks after it run with no tutorial
        // playing.
        TestSupport::TutorialWorld tutorial{
            {TestSupport::TutorialItem(1, Game::StepType::NotMatch3, Game::TriggerType::LevelWin)}};
        tutorial.controller.Activate();
        tutorial.controller.ShowStep(tutorial.controller.FindStep(1), false);
        ASSERT_TRUE(tutorial.controller.IsTutorialPlaying());
        EXPECT_TRUE(BattlePassChain().Done());
    }
    // Each obstacle is lifted before the next is set, so every empty result has a single cause.
    ui->BattlePassMainWindowShowIsForbidden = true;
    EXPECT_TRUE(BattlePassChain().Done());
    ui->BattlePassMainWindowShowIsForbidden = false;
    online.online = false;
    EXPECT_TRUE(BattlePassChain().Done());
    EXPECT_TRUE(requests.empty());
    online.online = true;
    // The chains held back did not use up the new stage: with nothing in the way the window still
    // comes.
    Run run = BattlePassChain();
    EXPECT_EQ(requests, (std::vector<std::string>{"BattlePassWindow"}));
}

TEST_F(EventProcessesTest, HoneyRacingLeaderboardFollowsOnlyItsAddPointsOverlayInTheSameChain)
{
    auto& race = SetTournament<Game::HoneyRacingTournament>(Game::TournamentKind::HoneyRacing);
    race.Data()->UserPoints = 4;
    race.NeedToShowAddPointsOverlay = true;
    auto& icon = SidePanel().AddItem<Game::HoneyRacingTournamentIconItem>();
    // The icon is still showing, so the points overlay waits for it just as the ticket overlay
    // waits for the passes' items.
    icon.State = SidePanelState::Showing;
    Run run = HoneyRacingChain();
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
    icon.FinishShowAnimation();
    const auto* points = dynamic_cast<Game::TournamentAddPointsOverlay*>(Overlays().CurrentOpenedOverlay());
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->TitleText(), "t") << "the race's library name";
    // The flag is spent when the overlay opens, not when it closes.
    EXPECT_FALSE(race.NeedToShowAddPointsOverlay);
    TapOverlay();
    EXPECT_EQ(requests, (std::vector<std::string>{"HoneyRacingLeaderboardWindow"}));
    // The leaderboard opens outside the window queue.
    EXPECT_FALSE(windows->Opened().back().useQueue);
    AnswerNext();
    // Not ended; the player has no nickname yet.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests.back(), "AvatarNicknameWindow");
    AnswerNext();
    EXPECT_TRUE(run.Done());

    // Points added, but the start window comes first in that chain: no leaderboard after it.
    player->GetData()->avatarData.nickname = "Bee";
    // Both flags are set for one chain: the overlay still comes first, but the start window then
    // takes the leaderboard's place.
    race.NeedToShowAddPointsOverlay = true;
    race.NeedToShowStartWindow = true;
    icon.State = SidePanelState::Shown;
    Run withStart = HoneyRacingChain();
    TapOverlay();
    EXPECT_EQ(requests.back(), "HoneyRacingStartWindow");
    AnswerNext();
    EXPECT_TRUE(withStart.Done());
    // Three requests in all: the leaderboard and the nickname window of the first chain, and this
    // start window.
    EXPECT_EQ(requests.size(), 3u);

    // A later chain without points added shows no leaderboard.
    EXPECT_TRUE(HoneyRacingChain().Done());
    EXPECT_EQ(requests.size(), 3u);
}

// A scene of that name that only becomes the previous one.
class PreviousScene final : public Game::BaseScene {
public:
    // Activating and at once deactivating leaves this scene as the one before the current. The
    // virtual calls this may lead to are served by the overrides below, as the class's own
    // constructor is already running.
    explicit PreviousScene(std::string name) : BaseScene(std::move(name))
    {
        Game::SceneController::ActivateScene(this);
        Game::SceneController::DeactivateScene(this);
    }
    // The scene controller is reached through static calls, so what it holds would outlast this
    // object and the test without a reset.
    ~PreviousScene() override { Game::SceneController::ResetForTests(); }

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override { return nullptr; }
    void PerformActivate() override {}
    void PerformDeactivate() override {}
    void PerformDispose() override {}
};

// Back on the location from a won level that added a race point, with a
// quest waiting for its price: the quest popup comes after the race's
// points overlay and its leaderboard, which opens over any window, not
// under them.
TEST_F(EventProcessesTest, TheQuestPopupAfterAWonLevelComesAfterTheRacesOverlayAndLeaderboard)
{
    auto& race = SetTournament<Game::HoneyRacingTournament>(Game::TournamentKind::HoneyRacing);
    race.Data()->UserPoints = 1;
    race.NeedToShowAddPointsOverlay = true;
    player->GetData()->avatarData.nickname = "Bee";
    SidePanel().AddItem<Game::HoneyRacingTournamentIconItem>().State = SidePanelState::Shown;
    // The smallest data a quest needs here: quest 1, and one chapter whose only group lists it and
    // needs nothing first.
    const auto quests = Game::LibrariesData::FromJson(
        R"({"quest": [{"id": 1, "title": "Sweep"}],)"
        R"("questChapter": [{"id": 1, "quests": [{"id": 0, "list": [{"questId": 1, "mergeNext": false}], "need": []}]}]})");
    // The libraries are filled before the quest controller starts, since the player's current
    // quest refers to them by id.
    Game::QuestLibrary::Instance()->Load(*quests);
    Game::QuestChapterLibrary::Instance()->Load(*quests);
    player->GetData()->quests.currentChapterOrder = 0;
    player->GetData()->quests.currentQuests = {Game::QuestData::QuestItem(1, Game::QuestData::QuestState::During)};
    player->Quests = std::make_unique<Game::QuestController>();
    player->Quests->ReloadData(player->GetData());
    player->Quests->Init();
    player->GetData()->levels.winStreak = 1;
    // Kept in a named variable so that it lives to the end of the test; a temporary would reset
    // the scenes at once.
    const PreviousScene level("Match3");
    Game::QuestReminderIcoController reminders;

    ui->ShowQuillmereUI(false);
    Settle();
    ASSERT_NE(Overlays().CurrentOpenedOverlay(), nullptr) << "the race's points";
    EXPECT_EQ(requests, std::vector<std::string>{}) << "no window under the overlay";
    TapOverlay();
    // Closing the overlay brings the leaderboard alone; the quest window has to wait until that is
    // answered too.
    EXPECT_EQ(requests, std::vector<std::string>{"HoneyRacingLeaderboardWindow"});
    AnswerNext();
    Settle();
    EXPECT_EQ(requests, (std::vector<std::string>{"HoneyRacingLeaderboardWindow", "QuestWindow"}));
    AnswerNext();
    Settle();
    // Once for the won level, however often the location shows again.
    ui->ShowQuillmereUI(false);
    Settle();
    // Still the leaderboard and the quest window from the first show; the second show added none.
    EXPECT_EQ(requests.size(), 2u);
    reminders.Dispose();
}

TEST_F(EventProcessesTest, HoneyRacingEndOpensItsWinOrFinishWindowAndPaysThePlace)
{
    player->GetData()->avatarData.nickname = "Bee";
    // At the goal in first place: the win window, then the reward, then the race finishes.
    auto& race = SetTournament<Game::HoneyRacingTournament>(Game::TournamentKind::HoneyRacing);
    // No bot has reached the goal yet, so going straight to the winning points gives the player
    // place 1.
    race.TryUpdateUserPoints(race.PointsToWin);
    // The points just added would otherwise bring their own overlay ahead of the win window.
    race.NeedToShowAddPointsOverlay = false;
    EXPECT_EQ(race.Data()->FinishPlace, 1);
    Run won = HoneyRacingChain();
    EXPECT_EQ(requests.back(), "HoneyRacingWinWindow");
    // The reward is still to be given while the win window is open; closing the window moves the
    // race on to Complete.
    EXPECT_EQ(race.Data()->State, Game::TournamentState::GivingReward);
    AnswerNext();
    EXPECT_NE(Overlays().CurrentOpenedOverlay(), nullptr) << "the reward overlay";
    EXPECT_EQ(race.Data()->State, Game::TournamentState::Complete);
    // The controller lets go of the race while the reward overlay is still up, so the overlay
    // cannot count on finding a current tournament.
    EXPECT_EQ(player->TournamentsController->CurrentTournament(), nullptr);
    TapOverlay();
    EXPECT_TRUE(won.Done());

    // Three bots home first: the finish window, no reward for the player.
    auto& late = SetTournament<Game::HoneyRacingTournament>(Game::TournamentKind::HoneyRacing);
    // The new race replaces the finished one, and the player takes a single point in it.
    late.TryUpdateUserPoints(1);
    late.NeedToShowAddPointsOverlay = false;
    for (std::size_t i = 0; i < 3; ++i) {
        // The value is set first and then shown, because the race goes by the points a bot has
        // shown.
        late.Data()->Bots[i]->PointsValue = 20.0f;
        late.Data()->Bots[i]->ForceShowPoints(1);
    }
    Run lost = HoneyRacingChain();
    EXPECT_EQ(requests.back(), "HoneyRacingFinishWindow");
    AnswerNext();
    EXPECT_EQ(late.Data()->State, Game::TournamentState::Complete);
    // Done right after the answer, with no overlay to tap, because there is no reward to show.
    EXPECT_TRUE(lost.Done());
}

TEST_F(EventProcessesTest, HiverShowsItsStartNicknameAndFinalPlaces)
{
    Game::Tournament& hive = SetTournament(Game::TournamentKind::Hiver);
    hive.NeedToShowStartWindow = true;
    Run run = Start(std::make_unique<Game::HiverProcess>());
    EXPECT_EQ(requests, (std::vector<std::string>{"HiverStartWindow"}));
    // The flag is spent when the window is requested, before the player has closed it.
    EXPECT_FALSE(hive.NeedToShowStartWindow);
    AnswerNext();
    // No nickname yet: asked outside the queue.
    EXPECT_EQ(requests.back(), "AvatarNicknameWindow");
    EXPECT_FALSE(windows->Opened().back().useQueue);
    AnswerNext();
    EXPECT_TRUE(run.Done());
    // Closed without a name: the next chains of the session do not ask again,
    // else each close would start a chain that opens it anew.
    for (int chain = 0; chain < 2; ++chain)
        EXPECT_TRUE(Start(std::make_unique<Game::HiverProcess>()).Done()) << chain;
    EXPECT_EQ(requests.size(), 2u);

    // Time over with points: the places, queued; closing them gives the
    // place's reward, and the tournament finishes, so the places do not show again.
    player->GetData()->avatarData.nickname = "Bee";
    EndWithPoints(hive, 12);
    // Set after the switch to time over, so that nothing the switch works out can replace place 2.
    hive.Data()->FinishPlace = 2;
    Run over = Start(std::make_unique<Game::HiverProcess>());
    // Counting from 2 skips the start window and the nickname window requested earlier.
    EXPECT_EQ(RequestsFrom(2), (std::vector<std::string>{"HiverLeaderboardWindow"}));
    EXPECT_TRUE(windows->Opened().back().useQueue);
    AnswerNext();
    EXPECT_NE(Overlays().CurrentOpenedOverlay(), nullptr) << "the reward overlay";
    // The tournament is complete while its reward overlay is still open, so a chain started now
    // would not show the places again.
    EXPECT_EQ(hive.Data()->State, Game::TournamentState::Complete);
    TapOverlay();
    // Closing the reward adds no window: the list is the same as before the tap.
    EXPECT_EQ(RequestsFrom(2), (std::vector<std::string>{"HiverLeaderboardWindow"}));
    EXPECT_TRUE(over.Done());
}

TEST_F(EventProcessesTest, HardcoreWindowsFollowTheirCutscenesAFrameLaterAndShowOnce)
{
    Game::HardcoreEventController& event = Hardcore();
    // The info window and the end window are both made due before the start, so one chain has to
    // bring them one after the other.
    event.ReadyToShow = true;
    event.NeedToShowInfoWindow = true;
    event.BundlesReady = true;
    event.IsTimeExpired = true;
    event.NeedToShowCompleteWindow = true;
    Run run = Start(std::make_unique<Game::HardcoreProcess>());
    EXPECT_FALSE(event.NeedToShowInfoWindow);
    // The info flag is already spent although its window is not requested yet; the request comes
    // only when frames pass.
    EXPECT_TRUE(requests.empty());
    // Three frames are more than the one-frame delay needs, so the check does not hang on the
    // exact frame.
    Frames(3);
    EXPECT_EQ(requests, (std::vector<std::string>{"SnowboardEventWindow"}));
    AnswerNext();
    // The second step begins when the first window closes, and it too spends its flag before its
    // window appears.
    EXPECT_FALSE(event.NeedToShowCompleteWindow);
    Frames(3);
    EXPECT_EQ(requests.back(), "SnowboardCompleteWindow");
    AnswerNext();
    EXPECT_TRUE(run.Done());
    EXPECT_TRUE(ui->ShowedSomeWindowInQuillmereScene);

    // Finished: the win window once, and not the end window.
    event.IsFinished = true;
    // The win and the end are both flagged; being finished makes the win window come and keeps the
    // end window back.
    event.NeedToShowFinishedWindow = true;
    event.NeedToShowCompleteWindow = true;
    Run finished = Start(std::make_unique<Game::HardcoreProcess>());
    Frames(3);
    EXPECT_EQ(requests.back(), "SnowboardWinWindow");
    AnswerNext();
    EXPECT_TRUE(finished.Done());
    Run again = Start(std::make_unique<Game::HardcoreProcess>());
    EXPECT_TRUE(again.Done());
    // The info window, the end window and the win window, once each; the last chain added nothing.
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(EventProcessesTest, AHardcoreChainKilledBeforeItsFrameLaterOpensNoWindow)
{
    // The window manager kills a chain when all windows close, as a level starts.
    Game::HardcoreEventController& event = Hardcore();
    event.ReadyToShow = true;
    event.NeedToShowInfoWindow = true;
    Run run = Start(std::make_unique<Game::HardcoreProcess>());
    // The chain must still be waiting for its frame here, or the kill below would prove nothing.
    ASSERT_FALSE(run.Done());
    run.process->KillIfIncomplete();
    Frames(3);
    EXPECT_TRUE(requests.empty());
}

TEST_F(EventProcessesTest, WithoutAHardcoreEventItsStepsShowNothing)
{
    // From here on Hardcore() must not be called, as it dereferences the event that is now null.
    player->EventsController->SetHardcoreEvent(nullptr);
    EXPECT_TRUE(Start(std::make_unique<Game::HardcoreProcess>()).Done());
}

} // namespace

} // namespace EventProcessesTests

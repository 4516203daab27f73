/*
 * Drives the tracking consent windows and the notification ask through their buttons, and checks
 * the coins, stored player data, analytics records and close actions that result. A press asks the
 * system for permission; the request waits in the player's hooks until Answer replies, and only
 * then does the window close and run its close action. The notification ask first tests the
 * switch, the count and the time of the last ask against a rule from the library, and either opens
 * its window or runs the caller's action at once.
 */
#include "Game/Analytics/ConsentMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Items/RewardLibItem.h"
#include "Game/Platform/ATTracking.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/IDFA/AskIDFANoRewardWindow.h"
#include "Game/Windows/IDFA/AskIDFAWindow.h"
#include "Game/Windows/IDFA/EnableNotificationsWindow.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Game/Windows/WindowsHider.h"
#include "Core/DateTimeBinary.h"
#include "Platform/Platform.h"
#include "Storage/File.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/LogCapture.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ConsentWindowsTests {

namespace {

using namespace Norvellan::Game;

// The consent and notification windows on the shipped templates and texts,
// over a started player; the tracking prompt is answered through the hooks.
class ConsentWindowsTest : public TestSupport::ShippedWindowsWorld {
protected:
    void SetUp() override
    {
        ShippedWindowsWorld::SetUp();
        if (HasFatalFailure())
            return;
        // Turns the two consent events into short strings, such as our:open:0 or prompt:accept,
        // and ignores other events, so a test can compare the whole sequence at once. The handler
        // holds this, so the fixture must outlive its use.
        TestSupport::AnalyticsRecorder::Install([this](Norvellan::Core::EventData& data) {
            if (auto* ours = dynamic_cast<IDFAWindowOurMetaData*>(&data))
                records.push_back("our:" + ours->status + ":" + std::to_string(ours->counter));
            else if (auto* prompt = dynamic_cast<IDFAWindowMetaData*>(&data))
                records.push_back("prompt:" + prompt->status);
        });
    }
    void TearDown() override
    {
        // Reset comes first, while the player and the records that the handler writes to still
        // exist.
        GameAnalyticsController::Reset();
        ShippedWindowsWorld::TearDown();
    }
    // The oldest tracking prompt still waiting is answered.
    void Answer(EAuthorizationStatus status)
    {
        auto& pending = player->Hooks().trackingAuthorizationRequests;
        ASSERT_FALSE(pending.empty());
        // The callback is moved out and erased before it runs, so a new request made inside it
        // cannot disturb the entry being answered.
        auto answer = std::move(pending.front());
        pending.erase(pending.begin());
        answer(static_cast<std::int32_t>(status));
    }
    static RewardLibItem Reward(std::int32_t id, std::int32_t coins)
    {
        RewardLibItem item;
        item.id = id;
        // One drop with one currency entry carries the coins, the amount the tests see in the
        // window's texts and in Coins().
        DropData drop;
        drop.id = 1;
        drop.data.currency = std::vector<DropCurrencyEntry>{{2, coins}};
        item.drop = {drop};
        return item;
    }
    std::vector<std::string> records;
};

// The gift follows the system's answer: only Authorized gives the accept
// gift; OK and the close button both ask the system, the close button as "close".
TEST_F(ConsentWindowsTest, TheAnswerPicksTheGiftAndOkOrCloseBothAskTheSystem)
{
    // The window gets the addresses of these items, so they stand outside the loop and live until
    // the last row has closed.
    const RewardLibItem accept = Reward(901, 30), refuse = Reward(902, 10);
    // The button does not change the gift: Authorized gives 30 coins and reward 901 by OK and by
    // close alike. NotDetermined counts as a refusal, with 10 coins and reward 902.
    const struct {
        EAuthorizationStatus status;
        bool viaClose;
        std::int32_t coins;
        std::int32_t rewardId;
        const char* asked;
        const char* answer;
    } cases[] = {
        {EAuthorizationStatus::Authorized, false, 30, 901, "next", "accept"},
        {EAuthorizationStatus::Denied, false, 10, 902, "next", "refused"},
        {EAuthorizationStatus::Restricted, true, 10, 902, "close", "refused"},
        {EAuthorizationStatus::NotDetermined, false, 10, 902, "next", "refused"},
        {EAuthorizationStatus::Authorized, true, 30, 901, "close", "accept"},
    };
    bool shot = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(ATTracking::StatusName(c.status) + (c.viaClose ? " by close" : " by OK"));
        // One player serves all rows, so what the row before left is cleared; otherwise the exact
        // comparisons of rewards and records would include it.
        player->GetData()->idfaRequested = false;
        player->GetData()->rewards.clear();
        records.clear();
        int closes = 0;
        windows->OpenAskIDFAWindow(&accept, &refuse, false, nullptr, [&closes] { ++closes; });
        Frames(20);
        auto* window = Cached<AskIDFAWindow>(AskIDFAWindow::PREFAB);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->State(), WindowState::Open);
        EXPECT_FALSE(window->ClosedByHiderClick());
        EXPECT_EQ(window->AcceptCoinsText(), "30");
        EXPECT_EQ(window->RefuseCoinsText(), "10");
        EXPECT_EQ(window->TitleText(), "A gift for you");
        if (!shot) {
            EXPECT_NE(Shot("AskIDFAWindow.png"), nullptr);
            shot = true;
        }
        // A tap beside it does nothing.
        ASSERT_NE(windows->Hider(), nullptr);
        windows->Hider()->OnPointerClick();
        EXPECT_TRUE(player->Hooks().trackingAuthorizationRequests.empty());
        if (c.viaClose)
            window->OnCloseTriggered();
        else
            Click(window->OkButton());
        // A second press waits for the same answer.
        Click(window->OkButton());
        // Two presses must leave a single request, or Answer would serve one and leave the other
        // for the next row.
        ASSERT_EQ(player->Hooks().trackingAuthorizationRequests.size(), 1u);
        // Coins are not reset between rows, so the gift is measured as a difference.
        const std::int32_t before = Coins();
        Answer(c.status);
        Frames(30);
        EXPECT_EQ(Coins() - before, c.coins);
        EXPECT_EQ(player->GetData()->rewards, std::vector<std::int32_t>{c.rewardId});
        EXPECT_TRUE(player->IDFARequested());
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(window->State(), WindowState::Closed);
        // The order counts too: the window opens, the button is pressed, the prompt opens, the
        // answer arrives. Denied by OK gives our:open:0, our:next:0, prompt:open, prompt:refused.
        EXPECT_EQ(records, (std::vector<std::string>{"our:open:0", std::string("our:") + c.asked + ":0", "prompt:open",
                                                     std::string("prompt:") + c.answer}));
    }
}

// A reward item that is missing gives nothing: the error is logged and the
// close action still runs once.
TEST_F(ConsentWindowsTest, AMissingGiftIsLoggedAndTheCloseActionStillRuns)
{
    const RewardLibItem accept = Reward(901, 30);
    TestSupport::LogCapture log;
    int closes = 0;
    // No refuse gift is passed, so its text shows 0 and the denied answer below has nothing to
    // give.
    windows->OpenAskIDFAWindow(&accept, nullptr, false, nullptr, [&closes] { ++closes; });
    Frames(20);
    auto* window = Cached<AskIDFAWindow>(AskIDFAWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->RefuseCoinsText(), "0");
    const std::int32_t before = Coins();
    Click(window->OkButton());
    Answer(EAuthorizationStatus::Denied);
    Frames(20);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "AskIDFAWindow: no reward was given to user"), 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(player->GetData()->rewards.empty());
    // The request is marked done although nothing was given.
    EXPECT_TRUE(player->IDFARequested());
    EXPECT_EQ(window->State(), WindowState::Closed);
}

// The accept preview shows the decor skin before a character skin.
TEST_F(ConsentWindowsTest, TheAcceptPreviewShowsADecorSkinBeforeACharacterSkin)
{
    DropData decor;
    decor.id = 4;
    decor.data.decorSkin = std::vector<DropDecorSkinEntry>{{77}};
    DropData skin;
    skin.id = 6;
    skin.data.npcSkin = std::vector<DropNpcSkinEntry>{{3, 4}};
    RewardLibItem both = Reward(903, 5);
    // The character skin stands before the decor in the list, so a preview that took the first
    // drop would fail here. The assignment also replaces the coin drop, while skinOnly keeps its
    // own and adds the skin.
    both.drop = {skin, decor};
    RewardLibItem skinOnly = Reward(904, 5);
    skinOnly.drop.push_back(skin);
    windows->OpenAskIDFAWindow(&both, &skinOnly, false, nullptr, {});
    Frames(20);
    auto* window = Cached<AskIDFAWindow>(AskIDFAWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->PreviewDecorSkin(), std::optional<std::int32_t>(77));
    EXPECT_EQ(window->PreviewNpcSkin(), std::nullopt);
    // Loading into the open window again must clear the earlier preview: the decor skin now sits
    // in the refuse item, which is not previewed.
    window->Load(&skinOnly, &both, {});
    EXPECT_EQ(window->PreviewDecorSkin(), std::nullopt);
    EXPECT_EQ(window->PreviewNpcSkin(), (std::optional<std::pair<std::int32_t, std::int32_t>>({3, 4})));
}

// Without a gift a tap beside the window asks the system too; any answer
// marks the request done, runs the close action once and logs no answer.
TEST_F(ConsentWindowsTest, TheWindowWithoutAGiftAsksOnATapBesideItAndEndsOnAnyAnswer)
{
    int closes = 0;
    windows->OpenAskIDFANoRewardWindow(false, nullptr, [&closes] { ++closes; });
    Frames(20);
    auto* window = Cached<AskIDFANoRewardWindow>(AskIDFANoRewardWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_TRUE(window->ClosedByHiderClick());
    EXPECT_EQ(window->TitleText(), "Better adverts") << "no gift promised";
    EXPECT_NE(Shot("AskIDFANoRewardWindow.png"), nullptr);
    ASSERT_NE(windows->Hider(), nullptr);
        // Unlike in the window with a gift, a tap on the hider works as a press here, and it is
        // recorded as close.
        windows->Hider()->OnPointerClick();
    ASSERT_EQ(player->Hooks().trackingAuthorizationRequests.size(), 1u);
    EXPECT_EQ(window->State(), WindowState::Open) << "it waits for the answer";
    const std::int32_t before = Coins();
    Answer(EAuthorizationStatus::Denied);
    Frames(20);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(player->IDFARequested());
    EXPECT_EQ(window->State(), WindowState::Closed);
    EXPECT_EQ(Coins(), before);
    // The list ends at prompt:open, as the answer adds no record.
    EXPECT_EQ(records, (std::vector<std::string>{"our:open:0", "our:close:0", "prompt:open"}));
}

// The shipped rule (at most 2 asks, a week apart) and the switch: each row
// is whether an ask is due.
TEST_F(ConsentWindowsTest, TheNotificationAskIsDueOnlyWhileOffBelowTheCountAndPastTheCoolDown)
{
    // Points into the library's own value, or is null when the rule is not set; the ASSERT below
    // must pass before it is read.
    const auto* rule = ControlLibrary::Instance()->Client()->enableNotesPermission ? &*ControlLibrary::Instance()->Client()->enableNotesPermission : nullptr;
    ASSERT_NE(rule, nullptr);
    ASSERT_EQ(rule->maxPermissionsCount, 2);
    ASSERT_EQ(rule->newPermissionCoolDown, 604800);
    PlayerData& data = *player->GetData();
    SettingsController& settings = *player->Settings();
    using namespace Engine::DateTimeBinary;
    // Gives the time so many seconds before the fixture's clock in the stored form: seconds become
    // milliseconds, then ticks, then a local date and time.
    const auto stamp = [this](std::int64_t secondsAgo) {
        return Make(TicksFromUnixMilliseconds(clock.nowMs - secondsAgo * 1000), Kind::Local);
    };
    // The cool-down is strict: 604800 seconds are 7 days, and an ask exactly that old is not yet
    // due, while one of 604801 is. A stored 0 passes the cool-down, so in the row with count 2 the
    // count alone blocks the ask.
    const struct {
        const char* what;
        bool notificationsOn;
        std::int32_t count;
        std::int64_t last;
        bool due;
    } cases[] = {
        {"never asked, stored 0", false, 0, 0, true},
        {"notifications on", true, 0, 0, false},
        {"asked as often as allowed", false, 2, 0, false},
        {"asked a day ago", false, 1, stamp(86400), false},
        {"asked exactly a week ago", false, 1, stamp(604800), false},
        {"asked a week and a second ago", false, 1, stamp(604801), true},
    };
    for (const auto& c : cases) {
        // A row writes all three inputs, so it does not depend on the row before.
        settings.SetIsNotificationsEnabled(c.notificationsOn);
        data.notesPermissionCount = c.count;
        data.lastEnableNotesPermissionTime = c.last;
        EXPECT_EQ(EnableNotificationsWindow::IsAskDue(), c.due) << c.what;
    }
}

// Asked on the closes of the daily bonus and the lives windows: shown twice,
// a week apart, with the picture of its type and working buttons, then never.
TEST_F(ConsentWindowsTest, TheNotificationAskShowsItsTypesPictureAndStopsAtTheCount)
{
    player->Settings()->SetIsNotificationsEnabled(false);
    player->GetData()->notesPermissionCount = 0;
    player->GetData()->lastEnableNotesPermissionTime = 0;
    int done = 0;
    EnableNotificationsWindow::CheckNotifications(EnableNotificationsWindow::NotesType::DailyBonus, [&done] { ++done; });
    Frames(20);
    auto* window = Cached<EnableNotificationsWindow>(EnableNotificationsWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_TRUE(window->ShowsDailyBonusPicture());
    EXPECT_FALSE(window->ShowsLivesPicture());
    EXPECT_EQ(window->TitleText(), "Notifications");
    // Counted on showing, before a button is pressed, so Later uses up an ask as well.
    EXPECT_EQ(player->GetData()->notesPermissionCount, 1);
    EXPECT_NE(Shot("EnableNotificationsWindow.png"), nullptr);
    Click(window->LaterButton());
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
    EXPECT_EQ(done, 1);

    // Within the week: not asked, the caller goes on at once.
    EnableNotificationsWindow::CheckNotifications(EnableNotificationsWindow::NotesType::Lives, [&done] { ++done; });
    // There is no frame step in between: when no ask is due, the action runs inside the call.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(window->State(), WindowState::Closed);

    // A week plus one second, since exactly a week would not be enough.
    clock.nowMs += 604801LL * 1000;
    EnableNotificationsWindow::CheckNotifications(EnableNotificationsWindow::NotesType::Lives, [&done] { ++done; });
    Frames(20);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_TRUE(window->ShowsLivesPicture());
    EXPECT_FALSE(window->ShowsDailyBonusPicture());
    EXPECT_NE(Shot("EnableNotificationsWindowLives.png"), nullptr);
    // OK leads to the advanced settings; the caller's action waits for them.
    Click(window->OkButton());
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
    EXPECT_EQ(player->GetData()->notesPermissionCount, 2);

    // Another week passes, so the cool-down cannot be what stops the third ask; the count of 2 is.
    clock.nowMs += 604801LL * 1000;
    // The action of the ask ended by OK may still be waiting, so the check is relative to the
    // present value.
    const int before = done;
    EnableNotificationsWindow::CheckNotifications(EnableNotificationsWindow::NotesType::Lives, [&done] { ++done; });
    EXPECT_EQ(done, before + 1) << "the count is used up";
    EXPECT_EQ(window->State(), WindowState::Closed);
}

// Closing the lives window asks a player with notifications off; the
// caller's action waits for the ask to end.
TEST_F(ConsentWindowsTest, ClosingTheLivesWindowAsksForNotificationsWhileTheyAreOff)
{
    player->Settings()->SetIsNotificationsEnabled(false);
    player->GetData()->notesPermissionCount = 0;
    player->GetData()->lastEnableNotesPermissionTime = 0;
    int done = 0;
    windows->OpenLivesBuyWindow([&done] { ++done; }, false);
    Frames(20);
    PlaceholderWindow* lives = windows->CachedWindow(GameWindowManager::LIVES_BUY_WINDOW);
    ASSERT_NE(lives, nullptr);
    Engine::Transform* ok = lives->GetTransform().Find("okBtn");
    ASSERT_NE(ok, nullptr);
    Click(ok->GetGameObject().GetComponent<Engine::Button>());
    // Long enough for the lives window to close and the ask to open after it, while done must
    // still be 0.
    Frames(40);
    EXPECT_EQ(done, 0);
    auto* ask = Cached<EnableNotificationsWindow>(EnableNotificationsWindow::PREFAB);
    ASSERT_NE(ask, nullptr);
    ASSERT_EQ(ask->State(), WindowState::Open);
    EXPECT_TRUE(ask->ShowsLivesPicture());
    Click(ask->LaterButton());
    Frames(20);
    EXPECT_EQ(done, 1);

    // With notifications on, the lives window's close goes straight on.
    player->Settings()->SetIsNotificationsEnabled(true);
    windows->OpenLivesBuyWindow([&done] { ++done; }, false);
    Frames(20);
    // The button found on the first opening is used again, which relies on the manager reusing the
    // cached window.
    Click(ok->GetGameObject().GetComponent<Engine::Button>());
    Frames(40);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(ask->State(), WindowState::Closed);
}

// The stand-ins: no tracking prompt and no consent form here; each request is
// recorded, and only the hooks answer a tracking prompt.
TEST_F(ConsentWindowsTest, TrackingAndConsentRequestsAreOnlyRecorded)
{
    EXPECT_FALSE(ATTracking::IsSupported());
    std::vector<EAuthorizationStatus> answers;
    // The callback fills answers by reference, so the vector must live until Answer has run.
    ATTracking::RequestTrackingAuthorization([&answers](EAuthorizationStatus s) { answers.push_back(s); });
    Frames(5);
    EXPECT_TRUE(answers.empty());
    Answer(EAuthorizationStatus::Restricted);
    EXPECT_EQ(answers, std::vector<EAuthorizationStatus>{EAuthorizationStatus::Restricted});
    EXPECT_EQ(ATTracking::StatusName(EAuthorizationStatus::Authorized), "Authorized");
}

} // namespace

} // namespace ConsentWindowsTests

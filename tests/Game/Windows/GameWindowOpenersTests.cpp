/*
 * Checks which window each opener of GameWindowManager asks for and what happens when it cannot or
 * should not show one. The simple openers run on a bare manager and are judged by its record of
 * requests. Those that depend on player data, libraries, asset packages, the network or the store
 * run in a prepared player or UI world, where requests lists the windows asked for and answers
 * holds the functions that press their buttons. Callbacks are counted throughout, since a chain of
 * windows goes on only when they run.
 */
#include "../UI/Processes/UiProcessWorld.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/OpenWindowMetaData.h"
#include "Game/Library/Catalogues/DailyLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/TrafficLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/BoostLibItem.h"
#include "Game/Library/Items/RewardLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/AdsData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Windows/GameWindowManager.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/LogCapture.h"
#include "Support/PlayerWorld.h"
#include "Support/TutorialSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace GameWindowOpenersTests {

namespace {

using namespace Norvellan::Game;
using Strings = std::vector<std::string>;

// Each opener asks for its template, in its package, keeping its world position as its row says.
TEST(GameWindowOpenerNamesTest, EachOpenerAsksForItsTemplateInItsPackage)
{
    GameWindowManager windows;
    // The same opener picks another template and another package by the type of the pass, so both
    // types get a row below.
    const StandInBattlePass regular(BattlePassType::Base), shortPass(BattlePassType::Short);
    struct Case {
        const char* what;
        // The row stores the call itself, as the openers differ in their parameters. The empty
        // braces passed to them stand for default data or for no callback.
        std::function<void()> open;
        const char* window;
        const char* package;
        // Unchecked where the opener leaves it as the window core's default.
        std::optional<bool> stays;
    };
    // New rows belong at the end: the checks after the loop address the records by position, 2 for
    // the three boxes and 7 for the regular open stage.
    const std::vector<Case> cases{
        {"admin drop", [&] { windows.OpenAdminDropWindow("t", "d", {}, 3, {}, true); }, "RestorePurchaseWindow",
         GameWindowManager::MAIN_UI_PACKAGE, {}},
        {"traffic", [&] { windows.OpenTraffictWindow(true, {}); }, "TrafficWindow", GameWindowManager::MAIN_UI_PACKAGE,
         {}},
        {"three boxes", [&] { windows.OpenThreeBoxesWindow(true, nullptr, {}); }, "ThreeBoxesWIndow",
         "three boxes event", true},
        {"rate us 1", [&] { windows.OpenRateUsWindow1({}, true, nullptr); }, "RateUsWindow_1",
         GameWindowManager::MAIN_UI_PACKAGE, false},
        {"rate us 5", [&] { windows.OpenRateUsWindow5({}, true, nullptr); }, "RateUsWindow_5",
         GameWindowManager::MAIN_UI_PACKAGE, false},
        {"stained glass win", [&] { windows.ShowStainedGlassFinishWindow(true, {}); }, "StainedGlassEvenWinWindow",
         GameWindowManager::MAIN_UI_PACKAGE, {}},
        {"stained glass complete", [&] { windows.OpenStainedGlassCompleteWindow(true, {}); },
         "StainedGlassEventCompleteWindow", "hardcore event", {}},
        {"open stage, regular pass", [&] { windows.OpenBattlePassOpenStageWindow(2, regular, true, nullptr, {}, ""); },
         "BattlePassOpenStageWindow", "regular battle pass", true},
        {"open stage, short pass", [&] { windows.OpenBattlePassOpenStageWindow(2, shortPass, true, nullptr, {}, ""); },
         "BattlePassShortOpenStageWindow", "short battle pass", true},
        {"lives enough", [&] { windows.OpenLivesEnoughWindow(true, nullptr); }, "LivesEnoughWindow",
         GameWindowManager::MAIN_UI_PACKAGE, true},
        {"quest", [&] { windows.OpenQuestWindow({}, true, nullptr); }, "QuestWindow",
         GameWindowManager::MAIN_UI_PACKAGE, false},
        {"short gold ticket", [&] { windows.OpenBattlePassShortGoldTicketWindow(true, nullptr, {}, "hud"); },
         "BattlePassShortGoldTicketWindowNew", "short battle pass", true},
        {"snowboard lives", [&] { windows.OpenSnowboardLivesWindow(true, nullptr, {}); }, "SnowboardLivesWindow",
         "hardcore event", true},
        {"purchase cancelled", [&] { windows.OpenInAppResultWindow(true, nullptr); }, "InAppResultWindow",
         GameWindowManager::MAIN_UI_PACKAGE, true},
        {"no advert", [&] { windows.OpenNoAdsWindow(EAdsPlace::Bank, true, nullptr, {}); }, "NoAdsWindow",
         GameWindowManager::MAIN_UI_PACKAGE, true},
        {"sign in", [&] { windows.OpenOstrellaAuthorizationWindow(true, nullptr, {}); },
         "OstrellaAuthorizationWindow", GameWindowManager::MAIN_UI_PACKAGE, true},
        {"main settings", [&] { windows.OpenMainSettingsWindow(true, nullptr); }, "MainSettingsWindow",
         GameWindowManager::MAIN_UI_PACKAGE, false},
        {"map", [&] { windows.OpenMapWindow(nullptr, {}, true, nullptr); }, "MapWindow",
         GameWindowManager::MAIN_UI_PACKAGE, true},
        {"last quest", [&] { windows.OpenLastQuestWindow({}, true, nullptr); }, GameWindowManager::LAST_LEVEL_WINDOW,
         GameWindowManager::MAIN_UI_PACKAGE, true},
        {"lives buy", [&] { windows.OpenLivesBuyWindow({}, true); }, GameWindowManager::LIVES_BUY_WINDOW,
         GameWindowManager::MAIN_UI_PACKAGE, false},
        {"restart level", [&] { windows.OpenRestartLevelWindow("", {}, {}, true); },
         GameWindowManager::RESTART_LEVEL_WINDOW, GameWindowManager::MAIN_UI_PACKAGE, false},
        {"first pay offer", [&] { windows.OpenFirstPaySpecialOfferWindow(true, {}); }, "SpecialOfferWindow",
         GameWindowManager::MAIN_UI_PACKAGE, false},
        {"internet alert", [&] { windows.OpenInternetAlertWindow({}, true); }, GameWindowManager::INTERNET_ALERT_WINDOW,
         GameWindowManager::MAIN_UI_PACKAGE, true},
        {"hive start", [&] { windows.OpenHiverStartWindow(true, {}); }, "HiverStartWindow",
         GameWindowManager::MAIN_UI_PACKAGE, true},
    };
    for (const Case& c : cases) {
        // Comparing sizes shows that an opener adds exactly one request. This holds while the
        // table stays shorter than the record's limit, because a full record cannot grow.
        const std::size_t before = windows.Opened().size();
        c.open();
        ASSERT_EQ(windows.Opened().size(), before + 1) << c.what;
        const GameWindowManager::WindowRequest& request = windows.Opened().back();
        EXPECT_EQ(request.window, c.window) << c.what;
        EXPECT_EQ(request.package, c.package) << c.what;
        // Asks whether a value was given, not whether it is true, so a row with false is still
        // compared.
        if (c.stays) {
            EXPECT_EQ(request.stays, *c.stays) << c.what;
        }
    }
    // The stand-in keeps its Load arguments and is titled with its class.
    EXPECT_EQ(windows.Opened()[7].texts.at("openingStage"), "2");
    // The title follows the window's class and the window field its template, and the two can
    // differ: the template ThreeBoxesWIndow is titled ThreePreciousBoxesWindow.
    EXPECT_EQ(windows.Opened()[7].title, "BattlePassOpenStageWindow");
    EXPECT_EQ(windows.Opened()[2].title, "ThreePreciousBoxesWindow");
}

// A window chain must never wait on an opener that shows nothing.
TEST(GameWindowOpenerNamesTest, OpenersThatShowNothingStillCallTheirCallbackOnce)
{
    GameWindowManager windows;
    TestSupport::LogCapture log;
    // One running total serves all three openers, so the expected value goes up by one at each
    // step, and a callback called twice would be seen at once.
    int closed = 0;
    windows.OpenThreeCardsWindow(true, nullptr, [&] { ++closed; }, {});
    EXPECT_EQ(closed, 1);
    windows.TryShowRustoreNative([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    RewardLibItem reward;
    // A reward of this type has no window to show. The opener goes straight to the callback and
    // leaves the type's name in the log.
    reward.type = "parcel";
    windows.OpenRewardWindow(reward, true, [&] { ++closed; });
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(windows.Opened().empty());
    EXPECT_TRUE(log.Mentions("parcel"));
}

// The skins and map windows log their opening.
TEST(GameWindowOpenerNamesTest, TheSkinsAndMapWindowsLogTheirOpening)
{
    GameWindowManager windows;
    std::vector<std::string> logged;
    // Events of other types are ignored by the cast. The fields are joined into one string so that
    // a whole event can be compared at once.
    TestSupport::AnalyticsRecorder::Install([&logged](Norvellan::Core::EventData& data) {
        if (auto* opened = dynamic_cast<OpenWindowMetaData*>(&data))
            logged.push_back(opened->Name() + " " + opened->type + " " + opened->status + " " + opened->place + " "
                             + std::to_string(opened->counter));
    });
    int closed = 0;
    windows.OpenMapWindow(nullptr, [&closed] { ++closed; }, true, nullptr);
    EXPECT_EQ(windows.Opened().back().title, "MapWindow");
    windows.OpenNpcSkinsWindow({}, true, nullptr);
    // The installed callback refers to the local list, so the recorder must not stay in place
    // after the test ends.
    GameAnalyticsController::Reset();
    // Both openers log the same row, so the map window too is reported with skin_window as its
    // place. The parentheses build a list of two equal strings.
    EXPECT_EQ(logged, Strings(2, "OPEN_WINDOW_META open_window open skin_window 0"));
    // Opening must not run the closing callback; no one has answered the window yet.
    EXPECT_EQ(closed, 0);
}

class GameWindowOpenersStartTest : public TestSupport::PlayerWorld {};

// The settings window offers the traffic game only while its item and package exist.
TEST_F(GameWindowOpenersStartTest, TheSettingsWindowWithTrafficNeedsTheOffersItemAndPackage)
{
    Start();
    GameWindowManager windows;
    ASSERT_NE(player->Traffic, nullptr);
    // The loader gets a local bundle, so the controller can be handed a real package without a
    // download.
    auto package = Norvellan::Core::AssetFactory::Create(Norvellan::Core::LocalAssetBundleLoader::Create("ui/traffic"));
    struct Case {
        std::shared_ptr<Norvellan::Core::IAssetFactory> factory;
        const char* window;
    };
    // An offer for every player: the package decides.
    const auto offers = Norvellan::Game::LibrariesData::FromJson(
        R"({"traffic":[{"id":1,"targeting":[],"link":"promo.quillmere.invalid/1","maxViewCount":3,)"
        R"("cooldownInHours":0,"bundleId":840,"drop":[]}]})");
    // The offer has an empty targeting list and no cooldown, so it does not stand in the way in
    // either case.
    Norvellan::Game::TrafficLibrary::Instance()->Load(*offers);
    for (const Case& c : {Case{package, "MainSettingsWindowWithTraffic"}, Case{nullptr, "MainSettingsWindow"}}) {
        player->Traffic->DebugSetReady(c.factory);
        // The controller gives out its item only while it has a package: with the package the item
        // is there, with null it is not.
        EXPECT_EQ(player->Traffic->TrafficItem() != nullptr, c.factory != nullptr) << c.window;
        windows.OpenMainSettingsWindow(false, nullptr);
        EXPECT_EQ(windows.Opened().back().window, c.window);
        // Both variants are the same window class on different templates, so the title does not
        // change with the offer.
        EXPECT_EQ(windows.Opened().back().title, "MainSettingsWindow");
        EXPECT_FALSE(windows.Opened().back().stays);
    }
}

TEST_F(GameWindowOpenersStartTest, StartingWithNoLevelLeftQueuesTheLastLevelWindowInstead)
{
    Start();
    GameWindowManager windows;
    const std::size_t levels = LevelLibrary::Instance()->LevelsByOrder().size();
    // With a single level the first half would set the order to 0, which is also where a new
    // player could stand, and would prove little.
    ASSERT_GT(levels, 1u);
    int closed = 0;
    // The order counts from 0. With 10 levels, 9 is the last playable one and 10, set further
    // down, means that none is left.
    player->Levels->Slice()->currentLevelOrder = static_cast<std::uint32_t>(levels - 1);
    windows.OpenStartLevelWindow(nullptr, [&] { ++closed; }, false);
    ASSERT_EQ(windows.Opened().size(), 1u);
    EXPECT_EQ(windows.Opened().back().window, GameWindowManager::START_LEVEL_WINDOW);
    EXPECT_EQ(windows.Opened().back().texts.at("level"),
              std::to_string(LevelLibrary::Instance()->LevelsByOrder().back()->order));

    player->Levels->Slice()->currentLevelOrder = static_cast<std::uint32_t>(levels);
    windows.OpenStartLevelWindow(nullptr, [&] { ++closed; }, false);
    ASSERT_EQ(windows.Opened().size(), 2u);
    EXPECT_EQ(windows.Opened().back().window, GameWindowManager::LAST_LEVEL_WINDOW);
    // The caller passed false for the queue, yet the last level window is queued: the opener
    // overrides the argument in this case.
    EXPECT_TRUE(windows.Opened().back().useQueue);
    EXPECT_EQ(windows.Opened().back().texts.at("subtitle"), "");
    EXPECT_EQ(closed, 0);
}

// Uses the UI world with its switchable network and store, and captures the log because some
// refusals are told apart by their warning.
class GameWindowOpenersTest : public TestSupport::UiProcessWorld {
protected:
    TestSupport::LogCapture log;
};

TEST_F(GameWindowOpenersTest, BuyTurnsAndTheBankOpenTheirAlertWhenTheyCannotSell)
{
    BankLibItem item;
    item.id = 12;
    int bought = 0;
    struct Case {
        const char* what;
        bool online;
        bool purchasing;
        Strings windows;
        const char* warning;
    };
    // The first two rows open the same alert, so the warning text is what tells a missing
    // connection from a store that is not ready.
    const std::vector<Case> cases{
        {"offline", false, true, {GameWindowManager::INTERNET_ALERT_WINDOW}, "Internet not available"},
        {"no purchasing", true, false, {GameWindowManager::INTERNET_ALERT_WINDOW}, "PurchasingService not initialized"},
        {"ready", true, true, {"BuyTurnsWindow"}, nullptr},
    };
    for (const Case& c : cases) {
        // The requests are cleared for each row but the log is not. Each warning comes from one
        // row alone, so it is still expected exactly once.
        requests.clear();
        online.online = c.online;
        storeState->initialized = c.purchasing;
        windows->OpenBuyTurnsWindow(item, true, nullptr, [&](const Drops&) { ++bought; });
        EXPECT_EQ(requests, c.windows) << c.what;
        // The ready row expects no warning and has null here, which must not reach the log search.
        if (c.warning) {
            EXPECT_EQ(log.Count(Engine::LogType::Warning, c.warning), 1) << c.what;
        }
    }
    EXPECT_EQ(windows->Opened().back().texts.at("bankItem"), "12");
    // The last row was the one that could sell, so the latest answer belongs to the window for
    // buying turns and not to an alert.
    answers.back()(GameWindowManager::CHOICE_OK);
    EXPECT_EQ(bought, 1);

    // The bank's own answer when it cannot open runs once, whatever the alert's buttons do.
    struct BankCase {
        const char* what;
        bool online;
        bool purchasing;
        const char* window;
    };
    for (const BankCase& c : std::vector<BankCase>{{"offline", false, true, GameWindowManager::INTERNET_ALERT_WINDOW},
                                                   {"no purchasing", true, false, "IAPAlertWindow"}}) {
        requests.clear();
        // Answers left from the first half are dropped, so back() below can be nothing but the
        // answer of the alert just opened.
        answers.clear();
        online.online = c.online;
        storeState->initialized = c.purchasing;
        int notOpened = 0, closed = 0;
        // Two callbacks are passed: the first for a bank that could not open, the second for a
        // bank that was closed. The checks below keep them apart.
        windows->OpenBankWindow(true, nullptr, "bank", "meta", [&] { ++notOpened; }, false, [&] { ++closed; });
        ASSERT_EQ(requests, Strings{c.window}) << c.what;
        // Compared as std::string, because comparing the two pointers would not compare the text.
        if (std::string(c.window) == "IAPAlertWindow") {
            EXPECT_EQ(windows->Opened().back().texts.at("place"), "OpenBankWindow");
        }
        // Opening the alert alone reports nothing; the caller hears of the failure when the player
        // answers.
        EXPECT_EQ(notOpened, 0) << c.what;
        answers.back()(GameWindowManager::CHOICE_OK);
        // The second press tries another button of the same alert. The count stays at 1, and
        // closed stays at 0 because no bank window was ever open.
        answers.back()(GameWindowManager::CHOICE_CANCEL);
        EXPECT_EQ(notOpened, 1) << c.what;
        EXPECT_EQ(closed, 0) << c.what;
    }
}

// While a real tutorial plays the level cannot be left; once it ends the question opens.
TEST_F(GameWindowOpenersTest, TheLevelQuitQuestionWaitsForAPlayingTutorial)
{
    {
        // The inner block ends the tutorial world before the last part of the test, which needs a
        // game with no tutorial controller at work.
        TestSupport::TutorialWorld tutorial{{TestSupport::TutorialItem(1, StepType::NotMatch3, TriggerType::LevelWin)}};
        tutorial.controller.Activate();
        tutorial.controller.ShowStep(tutorial.controller.FindStep(1), false);
        // Without this check the empty request list below could also come from a tutorial that had
        // not started.
        ASSERT_TRUE(tutorial.controller.IsTutorialPlaying());
        windows->OpenLevelQuitWindow(false);
        EXPECT_TRUE(requests.empty());
        tutorial.controller.Deactivate();
        ASSERT_FALSE(tutorial.controller.IsTutorialPlaying());
        // The refused question was dropped and not queued: the same call has to be made again, and
        // the list then holds one request, not two.
        windows->OpenLevelQuitWindow(false);
        EXPECT_EQ(requests, Strings{GameWindowManager::LEVEL_QUIT_WINDOW});
    }
    requests.clear();
    windows->OpenLevelQuitWindow(true);
    EXPECT_EQ(requests, Strings{GameWindowManager::LEVEL_QUIT_WINDOW}) << "no tutorial at all";
    EXPECT_FALSE(windows->Opened().back().stays);
}

TEST_F(GameWindowOpenersTest, TheDailyBonusWindowFollowsItsPackageAndClosesAtOnceWhenNotReady)
{
    player->DailyBonus = std::make_unique<DailyBonusController>();
    player->DailyBonus->ReloadData(player->GetData());
    const auto calendar = LibrariesData::FromJson(R"({"daily": [{"id": 1, "typeId": 1, "priority": 1,
        "targeting": [], "days": [{"dayDrop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 20}]}}]}]}]})");
    DailyLibrary::Instance()->Load(*calendar);
    // Points the player at the calendar with id 1 that was just loaded; the window needs both the
    // package and this entry.
    player->GetData()->dailyBonus.libItemId = 1;
    // This package is known by the controller's own constant and leads to one template, while
    // another valid package leads to the other.
    auto scrollable = Norvellan::Core::AssetFactory::Create(
        Norvellan::Core::LocalAssetBundleLoader::Create(DailyBonusController::SCROLLABLE_FACTORY));
    auto other = Norvellan::Core::AssetFactory::Create(Norvellan::Core::LocalAssetBundleLoader::Create("ui/daily"));
    struct Case {
        const char* what;
        bool ready;
        std::shared_ptr<Norvellan::Core::IAssetFactory> factory;
        Strings windows;
    };
    const std::vector<Case> cases{{"scrollable", true, scrollable, {"DailyBonusWindow"}},
                                  {"other package", true, other, {"DailyRewardWindow"}},
                                  {"no package", false, nullptr, {}}};
    for (const Case& c : cases) {
        requests.clear();
        // The controller is ready exactly when it has a factory, so changing the factory drives
        // all three rows.
        player->DailyBonus->SetFactory(c.factory);
        int closed = 0;
        windows->OpenDailyBonusWindow(true, [&] { ++closed; });
        EXPECT_EQ(requests, c.windows) << c.what;
        // Not ready: onClose has run before the opener returns.
        EXPECT_EQ(closed, c.ready ? 0 : 1) << c.what;
    }
    // A calendar the library no longer has: no window, so none of its days is taken for nothing.
    requests.clear();
    player->DailyBonus->SetFactory(other);
    // The package is present here, so the missing calendar is the one reason left for the refusal.
    // The library has id 1 and the player now asks for 2.
    player->GetData()->dailyBonus.libItemId = 2;
    int closed = 0;
    windows->OpenDailyBonusWindow(true, [&] { ++closed; });
    EXPECT_TRUE(requests.empty());
    // The callback runs even though no window opened, so a chain waiting on the daily bonus goes
    // on.
    EXPECT_EQ(closed, 1);
    player->DailyBonus->SetFactory(nullptr);
}

TEST_F(GameWindowOpenersTest, TheNativeRateUsAsksTheStoresPromptUntilItsLimitAndOpensNoWindow)
{
    player->RateUs = std::make_unique<RateUsController>();
    player->RateUs->ReloadData(player->GetData());
    std::vector<std::string> rows;
    TestSupport::AnalyticsRecorder::Install([&rows](Norvellan::Core::EventData& event) { rows.push_back(event.Name()); });
    struct Case {
        const char* what;
        int showsLimit;
        int reviews;
        std::size_t nativeShows;
    };
    // The rows build on one another through the player's saved shows. The second row adds the
    // first show, and the third has the same limit of 1 and finds it reached. Their order must be
    // kept.
    for (const Case& c : {Case{"limit 0: reached", 0, 0, 0}, Case{"limit 1: asked", 1, 1, 1},
                          Case{"limit 1, asked once: reached", 1, 0, 1}}) {
        // The limit is joined into the JSON text; for 1 it reads {"rateUs":{"showsLimit":1}}.
        LoadControl(R"({"rateUs":{"showsLimit":)" + std::to_string(c.showsLimit) + "}}");
        // Clears the count of store requests, so reviews is the number for this row alone, while
        // nativeShows keeps growing over the rows.
        OperatingSystem::ResetOpenedForTests();
        rows.clear();
        // Set again in each row, because the opener clears the choice, as the last check of the
        // loop shows.
        player->RateUs->DebugSetWindowToOpen("native");
        int done = 0;
        windows->OpenRateUsWindowByType([&] { ++done; });
        // The callback runs once whether the store was asked or the limit stopped it, and it has
        // run by the time the opener returns.
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_TRUE(requests.empty()) << c.what;
        EXPECT_EQ(OperatingSystem::StoreReviewRequests(), c.reviews) << c.what;
        EXPECT_EQ(player->GetData()->rateUsData.nativeShows.size(), c.nativeShows) << c.what;
        // The window record goes to the default channel; the rate-us rows to another.
        EXPECT_EQ(rows, Strings{"OPEN_WINDOW_META"}) << c.what;
        EXPECT_EQ(player->RateUs->WindowToOpen(), "") << c.what;
    }
    // The recorder's callback refers to the local rows, so it is removed before they go out of
    // scope.
    GameAnalyticsController::Reset();
}

TEST_F(GameWindowOpenersTest, AYesOrNoStandInAnswersTrueFromOkAndFalseFromCancel)
{
    BoostLibItem boost;
    boost.id = 4;
    std::vector<bool> used, lives;
    // Each choice goes to both windows, so the first entry in each list comes from OK and the
    // second from Cancel.
    for (int choice : {GameWindowManager::CHOICE_OK, GameWindowManager::CHOICE_CANCEL}) {
        windows->OpenBoostUseWindow(boost, [&used](bool use) { used.push_back(use); }, true, nullptr);
        // The answer is taken right after opening, while back() still belongs to this window; the
        // next opener adds its own behind it.
        answers.back()(choice);
        windows->OpenSnowboardLivesWindow(true, nullptr, [&lives](bool buy) { lives.push_back(buy); });
        answers.back()(choice);
    }
    EXPECT_EQ(used, (std::vector<bool>{true, false}));
    EXPECT_EQ(lives, (std::vector<bool>{true, false}));
    // The first request of the test is the boost window, and it carries the id of the boost, 4, as
    // text.
    EXPECT_EQ(windows->Opened().front().texts.at("boost"), "4");
}

} // namespace

} // namespace GameWindowOpenersTests

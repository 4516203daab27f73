#include "../GameUiWorld.h"
#include "CommonCore/Analytics/AnalyticsService.h"
#include "CommonCore/Analytics/EventData.h"
#include "CommonCore/Purchasing/Events.h"
#include "CommonCore/Purchasing/IPurchaseStore.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Analytics/BankData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/App.h"
#include "Game/Debugging/StateSetters.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/Overlays/DropOverlay.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/Processes/QuillmereUiProcess.h"
#include "Game/UI/Processes/UnclaimedRewardsProcess.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/LogCapture.h"
#include "Support/ShippedLocale.h"
#include "Support/TestAdverts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuillmereUiProcessTests {

namespace {

using namespace Norvellan;
using Game::GameWindowManager;
using Game::QuillmereUiProcess;
using Strings = std::vector<std::string>;

// The flag is read at each query, so flipping it takes effect from the next question on. What a
// chain has already decided from an earlier answer stays as it was.
class ChainOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

// Keeps the confirmed product ids in call order instead of finishing anything. A test can thus
// check which product was finished and also that none was finished before the window was answered.
class ChainStore final : public Core::IPurchaseStore {
public:
    void ConfirmPendingPurchase(const std::string& storeId) override { confirmed.push_back(storeId); }
    bool IsInitialized() const override { return true; }
    Strings confirmed;
};

class ChainRoot final : public Game::App {
public:
    void StartLocation(int, Game::QuestLibItem*, std::function<void()>) override {}
    Core::PurchasingService* PurchasingService() const override { return purchasing; }
    // The return type is a reference, so there is no null to give back. Throwing makes a step that
    // strays into the state machine fail visibly instead of working on a made-up object.
    Game::AppStateMachine& StateMachine() override { throw std::logic_error("no state machine here"); }
    Engine::GameObject* CreateWelcomeScreen() override { return nullptr; }
    // Borrowed from the fixture, which owns the service. The root must therefore not be used after
    // the service is gone, and TearDown destroys the root first.
    Core::PurchasingService* purchasing = nullptr;
};

// A scene of that name that only becomes the current or the previous one.
class ChainScene final : public Game::BaseScene {
public:
    explicit ChainScene(std::string name) : BaseScene(std::move(name)) {}

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override { return nullptr; }
    void PerformActivate() override {}
    void PerformDeactivate() override {}
    void PerformDispose() override {}
};

// A location whose state the test sets.
class ChainLocation final : public Game::LocationScene {
public:
    ChainLocation() : LocationScene(1) {}
    std::string GetCurrentState() const override { return state; }
    // Starts idle, so a test that only activates this scene has a location on which windows may
    // open. A test for the busy case has to overwrite the state.
    std::string state = IDLE_STATE;

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override { return nullptr; }
    void PerformActivate() override {}
    void PerformDeactivate() override {}
    void PerformDispose() override {}
};

// The library: the lives-for-adverts limits and their advert place, reward letters of every kind
// (7 already given in the fixture's save), one daily bonus and bank items
// with and without drops, and a traffic offer shown once.
constexpr const char* CHAIN_LIBRARY = R"({
  "control": {"client": {"livesForAdsOnFail": {"trigger": 1, "limit": 3}, "dailyBonusWindowBundle": 703}},
  "bundle": [{"id": 703, "title": "ui_main", "file": {"binary": "ui/main-a0c3", "version": 1}}],
  "advTargeting": [{"id": 1, "type": 13, "maxViewCount": 5, "order": 1, "cooldown": 0, "targeting": [], "drop": []}],
  "reward": [
    {"id": 1, "type": "return", "text1": "Back", "targeting": [], "drop": []},
    {"id": 2, "type": "email", "text1": "Letter", "text2": "For you", "targeting": [],
     "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 20}]}}]},
    {"id": 3, "type": "idfa", "targeting": [], "drop": []},
    {"id": 4, "type": "group", "text1": "Group", "targeting": [],
     "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 5}]}}]},
    {"id": 5, "type": "idfa_accept", "targeting": [], "drop": []},
    {"id": 6, "type": "idfa_refused", "targeting": [], "drop": []},
    {"id": 7, "type": "email", "targeting": [], "drop": []}
  ],
  "daily": [{"id": 3, "typeId": 1, "priority": 1, "targeting": [],
             "days": [{"dayDrop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 50}]}}]}]}],
  "bank": [
    {"id": 40, "type": 10, "identificator": "coins_300", "price": 1.99, "priceTargeting": 2.5,
     "drop": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 300}]}}]},
    {"id": 41, "type": 18, "price": 4.99, "drop": []},
    {"id": 42, "type": 10, "price": 0.99, "drop": []}
  ],
  "traffic": [{"id": 1, "targeting": [], "link": "promo.quillmere.invalid/1", "maxViewCount": 1, "cooldownInHours": 0,
               "bundleId": 840, "drop": []}],
  "rateWindow": [{"id": 9, "windowType": "starsAndDrops", "order": 1,
                  "drops": [{"id": 1, "data": {"currency": [{"currencyID": 2, "count": 40}]}}]}]
})";

// The location's chain over a player whose controllers all read the test's
// save, a root with a purchasing service and a network the test switches;
// the windows are answered by the test.
class QuillmereUiProcessTest : public TestSupport::GameUiWorld {
protected:
    // The order matters here. The save exists before any controller is bound to it, and the daily
    // bonus controller is bound only after the library is loaded. A controller added to the
    // fixture belongs in the first group unless it looks something up in the library while
    // starting.
    void SetUp() override
    {
        GameUiWorld::SetUp();
        Game::SceneController::ResetForTests();
        auto store = std::make_unique<ChainStore>();
        // The pointer is taken before the move, because the purchasing service owns the store
        // afterwards. It stays usable only as long as that service lives.
        storeState = store.get();
        purchasing = std::make_unique<Core::PurchasingService>(std::move(store));
        purchasing->Initialize({});
        root = std::make_unique<ChainRoot>();
        root->purchasing = purchasing.get();
        player = std::make_unique<Game::Player>();
        player->SetData(std::make_unique<Game::PlayerData>());
        // A borrowed view of the save that the player owns. Tests write to it directly to stage a
        // state and read it to see what was credited, so it must not be used once the player is
        // reset.
        data = player->GetData();
        data->rewards = {7};
        // Five lives lie well above the trigger of 1 in the library, so neither lives window is
        // due unless a test lowers the count.
        data->lives.count = 5;
        Bind(player->Levels);
        Bind(player->Lives);
        Bind(player->Ads);
        Bind(player->Money);
        Bind(player->Drop);
        Bind(player->RateUs);
        Bind(player->Traffic);
        Bind(player->PackagePrize);
        Bind(player->BattlePassController);
        Bind(player->EventsController);
        LoadLibrary(CHAIN_LIBRARY);
        // After the library, which names its package.
        Bind(player->DailyBonus);
        TestSupport::TestAdverts::ServerTime(1'700'000'000);
        // The daily bonus window's package; its server time comes with "dailyBonus.available".
        player->DailyBonus->SetFactory(std::make_shared<TestSupport::EmptyAssetFactory>());
    }
    void TearDown() override
    {
        // The chain goes before the player and the root whose state its steps work on, and the
        // root goes before the purchasing service it points to. The libraries and the scene
        // controller are reached through static calls and outlive the fixture, so they are emptied
        // here to keep one test's data out of the next.
        chain.reset();
        player.reset();
        root.reset();
        purchasing.reset();
        Game::LibraryList::Instance().ClearData();
        Game::SceneController::ResetForTests();
        GameUiWorld::TearDown();
    }

    // Replaces the controller with a fresh one on the shared save. The data is handed over before
    // Init, so that whatever Init works out is based on this save. The type is deduced from the
    // player's field, which makes it impossible to bind a controller to the wrong slot.
    template <typename T>
    void Bind(std::unique_ptr<T>& controller)
    {
        controller = std::make_unique<T>();
        controller->ReloadData(data);
        controller->Init();
    }
    void Set(const std::string& name, const std::string& value)
    {
        // A fatal assertion in a helper leaves only the helper. A refused state name marks the
        // test as failed, but the test body carries on with the state unchanged.
        ASSERT_EQ(Game::StateSetters::Set(*player, name, value), "") << name;
    }
    // A new chain, run: whether it ended at once.
    bool RunChain()
    {
        // A new object for each run, because the chain already decides something while it is being
        // built: the offline test further down shows that the network is looked at in the
        // constructor. Reusing an old chain would keep that old decision.
        chain = std::make_shared<QuillmereUiProcess>();
        chainDone = false;
        chain->Execute([this] { chainDone = true; });
        return chainDone;
    }
    // Runs one step: whether its onDone ran at once.
    bool Step(void (QuillmereUiProcess::*step)(Core::Process::DoneCallback))
    {
        // An existing chain is kept, so several steps in one test run on the same object, and a
        // test can get hold of it between a step and its delay, for instance to kill it.
        if (!chain)
            chain = std::make_shared<QuillmereUiProcess>();
        // Reset before each step, so the count afterwards belongs to this step alone. A step that
        // waits leaves it at 0, and the later answer raises it to 1.
        stepDone = 0;
        ((*chain).*step)([this] { ++stepDone; });
        // Compares with exactly 1 rather than asking for at least 1. A step that called back twice
        // on the spot would give 2 and be reported as not ended, which fails the tests that expect
        // an immediate end.
        return stepDone == 1;
    }
    // Twenty frames are enough to outlast the pause that the reward and daily bonus steps make
    // before opening. Steps without such a pause are checked without this call.
    void AfterTheDelay() { Frames(20); }
    // The index counts windows in the order in which they were answered for over the whole test,
    // and clearing the requests does not restart it. Tests that clear the requests between cases
    // therefore use the last answer instead. An index with no window behind it throws, so a
    // missing window cannot pass unnoticed.
    void Answer(std::size_t index) { answers.at(index)(GameWindowManager::CHOICE_OK); }
    // Reads the save rather than a displayed copy. A save without an entry for currency 2 counts
    // as 0, which is how a new player starts.
    std::int32_t Coins() const
    {
        for (const auto& currency : data->moneyData.currencyCounts)
            if (currency.currencyId == 2)
                return currency.count;
        return 0;
    }
    // Replaces the whole library, not just the lists named in the text. A test that loads its own
    // text loses the rewards, bank items and limits of the fixture and must repeat those it still
    // needs.
    void LoadLibrary(const char* json)
    {
        Game::LibraryList::Instance().ClearData();
        // Held in a member so that the parsed document outlives this call. It is filled before the
        // loop, since each list takes its own part out of the same document.
        document = Game::LibrariesData::FromJson(json);
        for (const auto& library : Game::LibraryList::Instance().Items())
            library->Load(*document);
    }

    ChainOnline online;
    std::unique_ptr<Core::PurchasingService> purchasing;
    ChainStore* storeState = nullptr;
    std::unique_ptr<ChainRoot> root;
    std::unique_ptr<Game::Player> player;
    Game::PlayerData* data = nullptr;
    std::shared_ptr<Game::LibrariesData> document;
    std::shared_ptr<QuillmereUiProcess> chain;
    bool chainDone = false;
    int stepDone = 0;
    TestSupport::LogCapture log;
    TestSupport::TestAdverts adverts;
};

// Covers all four combinations of network and flag. The flag has to come out exactly as it went
// in, so a chain that opens nothing may neither set it nor clear it.
TEST_F(QuillmereUiProcessTest, WithNothingDueEveryStepEndsAtOnceAndNoWindowOpens)
{
    // Only the lives limits are kept, so no reward, daily bonus, bank item or offer can be due.
    // With five lives against a trigger of 1 the lives step has nothing to do either.
    LoadLibrary(R"({"control": {"client": {"livesForAdsOnFail": {"trigger": 1, "limit": 3}}}})");
    for (const bool connected : {true, false})
        for (const bool shownBefore : {false, true}) {
            online.online = connected;
            ui->ShowedSomeWindowInQuillmereScene = shownBefore;
            EXPECT_TRUE(RunChain()) << connected << shownBefore;
            AfterTheDelay();
            EXPECT_TRUE(requests.empty()) << connected << shownBefore;
            EXPECT_EQ(ui->ShowedSomeWindowInQuillmereScene, shownBefore) << connected;
        }
    EXPECT_EQ(log.Count(Engine::LogType::Error, ""), 0);
}

// Of the seven rewards only 2 and 4 are due: 7 is already in the save and the others are of types
// that open no letter. The step returns while still waiting, opens both after the delay, and calls
// back only when the second is answered.
TEST_F(QuillmereUiProcessTest, TwoQualifyingRewardsOpenAfterTheDelayAndTheStepWaitsForBoth)
{
    EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowReward));
    EXPECT_TRUE(requests.empty());
    AfterTheDelay();
    // Never "return", "idfa", "idfa_accept" or "idfa_refused"; never the given 7.
    ASSERT_EQ(requests, (Strings{"RewardLetterWindow", "RewardGroupWindow"}));
    EXPECT_TRUE(windows->Opened()[0].useQueue);
    EXPECT_TRUE(windows->Opened()[1].useQueue);
    EXPECT_TRUE(ui->ShowedSomeWindowInQuillmereScene);
    // Claimed only as each letter closes: a game closed over them loses none.
    EXPECT_EQ(data->rewards, (std::vector<std::int32_t>{7}));
    // Closing the first letter credits reward 2 alone, its 20 coins and its entry in the save. The
    // step is still open because the second letter has not been answered. That one adds 5, which
    // makes 25.
    Answer(0);
    EXPECT_EQ(stepDone, 0);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(data->rewards, (std::vector<std::int32_t>{7, 2}));
    Answer(1);
    EXPECT_EQ(stepDone, 1);
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(data->rewards, (std::vector<std::int32_t>{7, 2, 4}));
    // Given once.
    requests.clear();
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowReward));
    AfterTheDelay();
    EXPECT_TRUE(requests.empty());

    // Offline none opens.
    data->rewards = {7};
    // The save was just set back to reward 7 only, so 2 and 4 are due again. The step now ends at
    // once purely because of the network.
    online.online = false;
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowReward));
}

// The audience rules of reward 2 are a word where a list is expected. That entry alone is skipped,
// with one logged error, and reward 4 still opens. Its empty drop list does not keep its window
// from showing.
TEST_F(QuillmereUiProcessTest, ARewardWhoseAudienceRulesDoNotReadIsPassedOverAndTheOthersOpen)
{
    LoadLibrary(R"({"reward": [
      {"id": 2, "type": "email", "text1": "Letter", "targeting": "all", "drop": []},
      {"id": 4, "type": "group", "text1": "Group", "targeting": [], "drop": []}]})");
    EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowReward));
    AfterTheDelay();
    ASSERT_EQ(requests, (Strings{"RewardGroupWindow"}));
    Answer(0);
    EXPECT_EQ(stepDone, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "audience rules do not read"), 1);
}

TEST_F(QuillmereUiProcessTest, AKilledChainOpensNoRewardWindowAfterTheDelay)
{
    EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowReward));
    // Killed between the step and the end of its delay. The opening is already scheduled at this
    // point, so the delayed part must notice the kill. Nothing may open and no reward may be
    // marked as given.
    chain->KillIfIncomplete();
    AfterTheDelay();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(data->rewards, (std::vector<std::int32_t>{7}));
}

TEST_F(QuillmereUiProcessTest, RewardsAndTheDailyBonusWaitWhileAWindowOfTheirNameIsPending)
{
    // The reward window of the daily bonus needs the advert service.
    Set("ads.available", "true");
    Set("dailyBonus.available", "true");
    ChainLocation location;
    Game::SceneController::ActivateScene(&location);
    using StepMethod = void (QuillmereUiProcess::*)(Core::Process::DoneCallback);
    const std::vector<std::pair<const char*, StepMethod>> cases{
        {"RewardWindow", &QuillmereUiProcess::TryShowReward},
        {"DailyBonusWindow", &QuillmereUiProcess::TryShowDailyBonus}};
    for (const auto& [name, step] : cases) {
        TestSupport::TestWindow* pending = MakeWindow(name);
        // Leaves the window asked for but not loaded until FinishLoad is called. This is the
        // pending phase during which the step must not open a second window over it.
        pending->deferLoad = true;
        static_cast<Game::WindowManager&>(*windows).Open(pending, true);
        // Dropped so that the check below sees only what the step itself requests, not the pending
        // window opened by the test.
        requests.clear();
        EXPECT_TRUE(Step(step)) << name;
        AfterTheDelay();
        EXPECT_TRUE(requests.empty()) << name;
        // Once it has loaded the step opens its window.
        pending->FinishLoad();
        Settle();
        // The pending window has to be loaded and closed before the second try. The reward or
        // bonus was not used up by the first try, so the same step now waits and opens its window.
        static_cast<Game::WindowManager&>(*windows).Close(pending);
        Settle();
        EXPECT_FALSE(Step(step)) << name;
        AfterTheDelay();
        EXPECT_FALSE(requests.empty()) << name;
    }
}

// The step checks in two places. Availability and the forbidding flag are looked at first and end
// it at once, while the location is looked at only after the delay. That is why the cases without
// a usable location return false here and finish later with a warning.
TEST_F(QuillmereUiProcessTest, TheDailyBonusOpensOnAnIdleLocationAfterTheDelayAndOtherwiseItsStepEnds)
{
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowDailyBonus));
    Set("ads.available", "true");
    Set("dailyBonus.available", "true");
    // No location, then a busy one: the step ends without a window.
    ChainLocation location;
    location.state = "Cutscene";
    for (const bool withLocation : {false, true}) {
        if (withLocation)
            Game::SceneController::ActivateScene(&location);
        // False although no window will come: the step is waiting out its delay. Only after it
        // does the step find no location, or one in a cutscene, and call back. Each of the two
        // rounds logs one warning, hence the 2 below.
        EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowDailyBonus));
        AfterTheDelay();
        EXPECT_EQ(stepDone, 1) << withLocation;
        EXPECT_TRUE(requests.empty()) << withLocation;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "TryShowDailyBonus"), 2);

    location.state = Game::LocationScene::IDLE_STATE;
    ui->SpecialOfferShowIsForbidden = true;
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowDailyBonus));
    ui->SpecialOfferShowIsForbidden = false;
    // The player's bonus item is already chosen while the step is still waiting, before any window
    // is requested. The answer then credits the 50 coins of the day and stores the pickup time,
    // which ends any further run.
    EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowDailyBonus));
    // The library's item of highest priority becomes the player's.
    EXPECT_EQ(data->dailyBonus.libItemId, 3);
    EXPECT_TRUE(requests.empty());
    AfterTheDelay();
    ASSERT_EQ(requests, Strings{"DailyRewardWindow"});
    EXPECT_TRUE(ui->ShowedSomeWindowInQuillmereScene);
    Answer(0);
    EXPECT_EQ(stepDone, 1);
    EXPECT_EQ(Coins(), 50);
    EXPECT_NE(data->dailyBonus.lastPickupTime, 0);
    // Once a start of the game.
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowDailyBonus));
}

// All conditions must hold together: a failed level, the level scene as the one just left, and a
// count of lives no higher than the trigger of 1. So 1 and 0 open the window and 2 does not, and a
// failure followed by a return from another scene does not count.
TEST_F(QuillmereUiProcessTest, LivesForAdvertsOnlyRightAfterAFailedLevelAtOrBelowTheTrigger)
{
    Set("ads.available", "true");
    ChainScene level("Match3");
    ChainScene showroom("ShowroomEvent");
    struct Case {
        bool failed;
        ChainScene* previous;
        int lives;
        bool opens;
    };
    const std::vector<Case> cases{{true, &level, 1, true},      {true, &level, 0, true},   {true, &level, 2, false},
                                  {false, &level, 1, false},    {true, &showroom, 1, false}, {true, nullptr, 1, false}};
    for (const Case& c : cases) {
        // Forgets the scenes of the previous case. Without it the case with no previous scene
        // would still see the one left behind by the row before.
        Game::SceneController::ResetForTests();
        if (c.previous) {
            // Activating and then deactivating turns the scene into the previous one, as it is
            // after a player leaves a level. With neither call there is no previous scene at all.
            Game::SceneController::ActivateScene(c.previous);
            Game::SceneController::DeactivateScene(c.previous);
        }
        data->levels.failStreak = c.failed ? 1 : 0;
        data->lives.count = c.lives;
        // Starts each case below the limit of 3 showings, so the check for 1 afterwards means
        // exactly one showing in this case.
        data->adsData.failLivesShowCount = 0;
        // Begins a new visit. The window opens at most once per visit, so without this the second
        // opening case would be refused because of the first.
        player->Ads->OnLocationVisit();
        requests.clear();
        // Joins the three inputs into a label for failure messages. A failed level left from
        // Match3 with one life reads 1Match31.
        const std::string name = std::to_string(c.failed) + (c.previous ? c.previous->SceneName() : "none")
                                 + std::to_string(c.lives);
        // The requests are compared straight after the step, without letting frames pass, because
        // this window opens within the call.
        EXPECT_EQ(!Step(&QuillmereUiProcess::TryShowLivesForAdsWindow), c.opens) << name;
        EXPECT_EQ(requests, c.opens ? Strings{"LivesBuyForAdsWindow"} : Strings{}) << name;
        EXPECT_EQ(data->adsData.failLivesShowCount, c.opens ? 1 : 0) << name;
    }
    // Once a visit of the location.
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowLivesForAdsWindow));
    Set("ads.available", "false");
    player->Ads->OnLocationVisit();
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowLivesForAdsWindow));
}

TEST_F(QuillmereUiProcessTest, TheNoLivesWindowOpensOnlyInTheLevelUiState)
{
    // The network is off for the whole test, so the window is shown not to depend on it, unlike
    // the rewards.
    online.online = false;
    data->lives.count = 0;
    ui->SwitchToLocation();
    Settle();
    requests.clear();
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowNoLivesWindow));
    ui->SwitchToLevel(false);
    Settle();
    // Cleared after the switch has settled, so that anything the change of UI state may request is
    // not mistaken for the step's window.
    requests.clear();
    EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowNoLivesWindow));
    EXPECT_EQ(requests, Strings{GameWindowManager::LIVES_BUY_WINDOW});
    // A single life is enough to end the step, even though the UI is still in its level state.
    data->lives.count = 1;
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowNoLivesWindow));
}

TEST_F(QuillmereUiProcessTest, AChainBuiltOfflineHasNoPackagePrizeAndOneWithoutALocationGoesOn)
{
    LoadLibrary(R"({"control": {"client": {}}})");
    Set("packagePrize.ready", "true");
    ChainLocation location;
    Game::SceneController::ActivateScene(&location);
    online.online = false;
    // The network is off only while the chain is built and on again before it runs. The parcel is
    // ready and the location idle, so the missing window shows that the choice was made at
    // construction and is not revisited.
    chain = std::make_shared<QuillmereUiProcess>();
    online.online = true;
    chain->Execute([this] { chainDone = true; });
    EXPECT_TRUE(chainDone);
    EXPECT_TRUE(requests.empty());

    // Built anew with the network on, the chain now includes the parcel and stops at its window.
    // Answering it lets the chain run through to its end.
    EXPECT_FALSE(RunChain());
    ASSERT_EQ(requests, Strings{"PackagePrizeWindow"});
    Answer(0);
    EXPECT_TRUE(chainDone);

    Game::SceneController::ResetForTests();
    // A fresh controller is needed because the old one has already shown its first window and
    // would end the step for that reason. With the location gone as well, the step must log one
    // warning and call back, so that the chain is not stuck.
    player->PackagePrize = std::make_unique<Game::PackagePrizeController>();
    player->PackagePrize->ReloadData(data);
    Set("packagePrize.ready", "true");
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowPackagePrizeWindow));
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "no location"), 1);
}

// The parcel's package may finish loading while a level is played or the
// location is being left: nothing of the location shows then, and the
// parcel's first window waits for the idle location.
TEST_F(QuillmereUiProcessTest, AParcelLoadedAwayFromTheIdleLocationOpensItsWindowOnlyThere)
{
    LoadLibrary(R"({"control": {"client": {}}})");
    Set("packagePrize.ready", "true");
    Game::PackagePrizeController& prize = *player->PackagePrize;
    ChainLocation location;
    ChainScene level("Match3");
    // No parallel show process exists yet, which is the starting point for the checks below: it
    // must still be null while the player is away from the idle location.
    ASSERT_EQ(ui->ShowQuillmereUIParallelProcess(), nullptr);
    const struct {
        const char* where;
        Game::BaseScene* current;
        const char* locationState;
    } away[] = {{"a level", &level, ChainLocation::IDLE_STATE}, {"the location being left", &location, "lockedIdle"}};
    for (const auto& c : away) {
        SCOPED_TRACE(c.where);
        location.state = c.locationState;
        Game::SceneController::ActivateScene(c.current);
        // Called as the loaded package would call it. Away from the idle location it must leave
        // everything untouched: no location UI, no window chain, no request, and the first showing
        // still to come.
        prize.TryMoveAndShowWindow();
        Frames(5);
        EXPECT_EQ(ui->ShowQuillmereUIParallelProcess(), nullptr) << "no location UI";
        EXPECT_FALSE(windows->HasWindowsChain);
        EXPECT_TRUE(requests.empty());
        EXPECT_TRUE(prize.IsFirstShowWindow());
        Game::SceneController::DeactivateScene(c.current);
    }

    location.state = ChainLocation::IDLE_STATE;
    Game::SceneController::ActivateScene(&location);
    // The same call on the idle location opens the window and uses up the first showing. Once the
    // window is answered the chain flag is cleared and the location's UI show process has been
    // started.
    prize.TryMoveAndShowWindow();
    Frames(5);
    ASSERT_EQ(requests, Strings{"PackagePrizeWindow"});
    EXPECT_FALSE(prize.IsFirstShowWindow());
    Answer(0);
    Frames(5);
    EXPECT_FALSE(windows->HasWindowsChain);
    EXPECT_NE(ui->ShowQuillmereUIParallelProcess(), nullptr);
}

// The analytics records that reach the default channel.
class PendingPurchaseAnalytics final : public Core::AnalyticsService {
public:
    explicit PendingPurchaseAnalytics(std::vector<std::string>& received) : _received(received) {}
    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return Game::ToInt(Game::EBroadcastChannel::Default); }
    void Initialize() override {}
    // Turns each event into one line of text, so that order and content can be compared together.
    // The name comes first, then the fields of the two known event kinds, as in BANK_BUY_LEVEL
    // main_location 40. Other events leave only their name.
    void LogEvent(Core::EventData& eventData) override
    {
        std::string line = eventData.Name();
        if (const auto* bought = dynamic_cast<const Game::BankBuyLevelData*>(&eventData))
            line += " " + bought->place + " " + std::to_string(bought->bank_id);
        if (const auto* purchase = dynamic_cast<const Game::BankPurchaseData*>(&eventData))
            line += " " + purchase->place + " " + std::to_string(purchase->bank_id) + " " + purchase->product_id;
        _received.push_back(line);
    }

private:
    // Refers to the fixture's list, so the service must be released while the fixture still
    // exists.
    std::vector<std::string>& _received;
};

class PendingPurchaseTest : public QuillmereUiProcessTest {
protected:
    void SetUp() override
    {
        QuillmereUiProcessTest::SetUp();
        std::vector<std::unique_ptr<Core::AnalyticsService>> services;
        services.push_back(std::make_unique<PendingPurchaseAnalytics>(analytics));
        // Hands the recording service to the controller, which holds it from here on. This comes
        // after the base set-up, so events logged during that set-up are not in the list.
        Game::GameAnalyticsController::InitializeServices(std::move(services));
    }
    void TearDown() override
    {
        // Released first, because the service writes into a member of this fixture and the base
        // tear-down could still cause events.
        Game::GameAnalyticsController::Reset();
        QuillmereUiProcessTest::TearDown();
    }
    std::vector<std::string> analytics;

    // The saved payment and the store's report of its pending product.
    void Pending(int bankId, const std::string& savedStoreId, const std::string& pendingStoreId)
    {
        // The same payment is stored in the save and in the purchasing service before the store's
        // report is raised, as the step compares the report with it. The two store ids are
        // separate parameters so that a test can make them disagree.
        Core::PendingPayment payment;
        payment.bankId = bankId;
        payment.storeId = savedStoreId;
        data->billing.pendingPayment = payment;
        purchasing->SetPendingPayment(payment);
        Core::PurchaseEventArgs args;
        args.ProductInfo.StoreId = pendingStoreId;
        args.ProductInfo.PurchaseToken = "token";
        Core::Events::OnPending_Purchase.Raise(args);
    }
};

// Up to the answer nothing is final: the store has no confirmation yet. The answer then gives the
// 300 coins, adds the purchase to the billing list, confirms the product and clears the payment in
// both places where it is kept.
TEST_F(PendingPurchaseTest, TheRestoreWindowGivesThePurchaseThenRecordsAndFinishesIt)
{
    Pending(40, "coins_300", "coins_300");
    EXPECT_FALSE(Step(&QuillmereUiProcess::TryGivePendingPurchase));
    ASSERT_EQ(requests, Strings{GameWindowManager::ADMIN_DROP_WINDOW});
    EXPECT_TRUE(storeState->confirmed.empty());
    // The restore window does not count as a window shown in the scene, so this flag stays down
    // although a window is open.
    EXPECT_FALSE(ui->ShowedSomeWindowInQuillmereScene);
    Answer(0);
    EXPECT_EQ(stepDone, 1);
    EXPECT_EQ(Coins(), 300);
    ASSERT_EQ(data->billing.items.size(), 1u);
    EXPECT_EQ(data->billing.items[0].bankId, 40);
    EXPECT_DOUBLE_EQ(data->billing.items[0].price, 1.99);
    EXPECT_DOUBLE_EQ(data->billing.items[0].priceTargeting, 2.5);
    EXPECT_NE(data->billing.items[0].timestamp, 0);
    EXPECT_EQ(storeState->confirmed, Strings{"coins_300"});
    EXPECT_FALSE(data->billing.pendingPayment.has_value());
    EXPECT_FALSE(purchasing->GetPendingPayment().has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "TryGivePendingPurchase"), 0);
    // The purchase record comes before the record of the buying level. The comparison is of the
    // whole list, so an additional event or a changed order fails here.
    EXPECT_EQ(analytics,
              (Strings{"MAIN_LOCATION_IN_APP main_location 40 coins_300", "BANK_BUY_LEVEL main_location 40"}));

    // Offline, or with nothing pending, nothing opens.
    requests.clear();
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryGivePendingPurchase));
    // Stages the same payment again, so that the network is the only reason left for the step to
    // end without a window.
    Pending(40, "coins_300", "coins_300");
    online.online = false;
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryGivePendingPurchase));
    EXPECT_TRUE(requests.empty());
}

// The saved payment names coins_300 while the store reports gems_10. The step gives and confirms
// nothing, keeps the saved payment for its own product, and names the foreign one in a single
// warning.
TEST_F(PendingPurchaseTest, AStoreProductOfAnotherPaymentIsLeftAndLogged)
{
    Pending(40, "coins_300", "gems_10");
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryGivePendingPurchase));
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(storeState->confirmed.empty());
    EXPECT_TRUE(data->billing.pendingPayment.has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "gems_10"), 1);
}

// Neither item has anything to give, so the product is confirmed before the window is answered, in
// contrast to an item with drops. Item 41 differs from 42 in its type, and only 42 is reported as
// an error.
TEST_F(PendingPurchaseTest, AnItemWithoutDropsIsFinishedAtOnceAndOnlyABattlePassOneLogsNoError)
{
    for (const int bankId : {41, 42}) {
        storeState->confirmed.clear();
        requests.clear();
        Pending(bankId, "item_" + std::to_string(bankId), "item_" + std::to_string(bankId));
        EXPECT_FALSE(Step(&QuillmereUiProcess::TryGivePendingPurchase));
        EXPECT_EQ(storeState->confirmed, Strings{"item_" + std::to_string(bankId)});
        EXPECT_EQ(requests, Strings{GameWindowManager::ADMIN_DROP_WINDOW});
        // The answers pile up over both rounds, so the last one belongs to the window of the
        // current round.
        answers.back()(GameWindowManager::CHOICE_OK);
        EXPECT_EQ(stepDone, 1);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error, "TryGivePendingPurchase: smth wrong with bankItem drop id: 41"), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "TryGivePendingPurchase: smth wrong with bankItem drop id: 42"), 1);
}

// The amounts 10, 20 and 30 differ so that each sum tells which drops were credited. Offline only
// the jackpot's is given, making 10. Online the other two follow, making 30 and then 60.
TEST_F(QuillmereUiProcessTest, UnclaimedRewardsAreCreditedShownAndClearedTheJackpotsEvenOffline)
{
    Set("jackpot.unclaimedCoins", "10");
    Set("threeBoxes.unclaimedCoins", "20");
    Set("mysteryCase.unclaimedCoins", "30");
    online.online = false;
    bool done = false;
    // The process is a local object, so its window has to be answered while it is still in scope.
    Game::UnclaimedRewardsProcess offline;
    offline.Execute([&done] { done = true; });
    ASSERT_EQ(requests, Strings{GameWindowManager::ADMIN_DROP_WINDOW});
    EXPECT_EQ(windows->Opened().back().title, "Your event reward") << "no language loaded";
    // Credited before the window, cleared without waiting for it.
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(player->EventsController->JackpotEvent()->UnclaimedDrop(), nullptr);
    EXPECT_EQ(data->jackpotEventItem.currentGradeIndex, 1);
    Answer(0);
    EXPECT_TRUE(done);
    // The offline run leaves both other events' drops in the save, which is why the next process
    // can still give them.
    EXPECT_EQ(data->threeBoxesEventItem.unclaimedDrop.size(), 1u);
    EXPECT_EQ(data->mysteryCaseEventItem.unclaimedDrop.size(), 1u);

    online.online = true;
    done = false;
    // Each event's window in the player's language.
    auto german = TestSupport::LoadShippedLocale("de");
    Game::UnclaimedRewardsProcess connected;
    connected.Execute([&done] { done = true; });
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(windows->Opened().back().title, "Der Inhalt deiner Kisten");
    // The second window of the test is answered, and only then does the process credit and show
    // the third. Its last 30 coins are therefore missing from the sum of 30 checked before this
    // line.
    Answer(1);
    // The second window only after the first has called back.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(windows->Opened().back().text, "Das Event ist vorbei: Das war im Koffer");
    EXPECT_FALSE(done);
    Answer(2);
    EXPECT_TRUE(done);
    // The loaded language is reached through a shared instance. It is cleared so that later tests
    // meet untranslated titles again, as the check for no loaded language above does.
    Game::LocaleLibrary::Instance()->Clear();
    EXPECT_TRUE(data->threeBoxesEventItem.unclaimedDrop.empty());
    EXPECT_TRUE(data->mysteryCaseEventItem.unclaimedDrop.empty());
    // The drop windows are the chain's: queued.
    for (const auto& request : windows->Opened())
        EXPECT_TRUE(request.useQueue);
}

TEST_F(QuillmereUiProcessTest, AnEmptyJackpotDropIsNeitherGivenNorCleared)
{
    // Every kind of content there, and none of it counts.
    Game::DropData& drop = data->jackpotEventItem.unclaimedDrop;
    // The id is set although there is nothing to give. A test for emptiness that looked at the id,
    // or only at whether a kind of content is present, would treat this drop as a real one.
    drop.id = 1;
    drop.data.currency.emplace();
    drop.data.boost.emplace();
    drop.data.unlBoost.emplace();
    drop.data.decorSkin.emplace();
    drop.data.npcSkin.emplace();
    ASSERT_TRUE(drop.IsEmpty());
    bool done = false;
    Game::UnclaimedRewardsProcess process;
    process.Execute([&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(requests.empty());
    // The drop is still there and the grade has not moved on. In the test above a jackpot drop
    // that was given raised the grade from 0 to 1.
    EXPECT_EQ(data->jackpotEventItem.unclaimedDrop.id, 1);
    EXPECT_EQ(data->jackpotEventItem.currentGradeIndex, 0);
}

// The info window belongs to the first launch only, and its closing leads into the first
// cutscenes. Once the time has run out the step plays the end cutscenes without a window, so the
// request count stays at 1 to the end.
TEST_F(QuillmereUiProcessTest, TheSeasonEventShowsItsInfoThenTheBeforeCutscenesAndTheEndCutscenesOnce)
{
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowSeasonEventInfoWindow));
    Set("season.running", "true");
    const Game::SeasonEventController& season = *player->SeasonEvent();
    ui->SpecialOfferShowIsForbidden = true;
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowSeasonEventInfoWindow));
    ui->SpecialOfferShowIsForbidden = false;

    EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowSeasonEventInfoWindow));
    ASSERT_EQ(requests, Strings{"SeasonEventInfoWindow"});
    EXPECT_TRUE(ui->ShowedSomeWindowInQuillmereScene);
    Answer(0);
    // The first launch is already marked as past when the window closes, while the cutscenes need
    // further frames. The step calls back only after they have played.
    EXPECT_TRUE(season.IsNotFirstLaunch());
    EXPECT_TRUE(season.PlayedCutscenes().empty());
    Frames(2);
    EXPECT_EQ(stepDone, 1);
    EXPECT_EQ(season.PlayedCutscenes(), Strings{"before"});
    // Launched before: nothing.
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowSeasonEventInfoWindow));

    Set("season.timeExpired", "true");
    EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowSeasonEventInfoWindow));
    Frames(2);
    EXPECT_EQ(stepDone, 1);
    EXPECT_EQ(season.PlayedCutscenes(), (Strings{"before", "end"}));
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowSeasonEventInfoWindow));
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(QuillmereUiProcessTest, EachEventWindowOpensWhenItsEventRunsAndOnlyAsOftenAsItsMarkerSays)
{
    using StepMethod = void (QuillmereUiProcess::*)(Core::Process::DoneCallback);
    // One row per window. The flags say which refusals to try before the window is allowed to
    // open, and the last one gives the expected result of a second run: true means the step then
    // has nothing more to show.
    struct Case {
        Strings set;
        StepMethod step;
        const char* window;
        bool needsOnline;
        bool forbiddable;
        bool once;
    };
    const std::vector<Case> cases{
        {{"luckyCoupon.running"}, &QuillmereUiProcess::TryShowLuckyCouponStartWindow, "LuckyCouponStartWindow", true,
         false, true},
        {{"mysteryCase.running", "mysteryCase.freeAttempt"}, &QuillmereUiProcess::TryShowMysteryCaseStartEventWindow,
         "MysteryCaseStartEventWindow", false, true, true},
        {{"winstreakGarden.running"}, &QuillmereUiProcess::TryShowWinstreakGardenWindow, "WinstreakGardenWindow", false,
         true, true},
        {{"paints.running"}, &QuillmereUiProcess::TryShowPaintWindow, "PaintsWindow", true, false, true},
        {{"stainedGlass.running"}, &QuillmereUiProcess::TryShowStainedGlassWindow, "StainedGlassEventInfoWindow", false,
         false, true},
        {{"stainedGlass.timeExpired"}, &QuillmereUiProcess::TryShowStainedGlassFinishWindow,
         "StainedGlassEventCompleteWindow", false, false, true},
        {{"stainedGlass.finished"}, &QuillmereUiProcess::TryShowStainedGlassFinishWindow, "StainedGlassEvenWinWindow",
         false, false, true},
        {{"rewardedVideo.running"}, &QuillmereUiProcess::TryShowRewardedVideoWindow, "RewardedVideoWindow", false, false,
         true},
        {{"jackpot.running"}, &QuillmereUiProcess::TryShowJackpotEventWindow, "JackpotEventWindow", false, false, true},
        {{"traffic.ready"}, &QuillmereUiProcess::TryShowTrafficWindow, "TrafficWindow", false, false, true},
        {{"season.running", "season.shopOnStart"}, &QuillmereUiProcess::TryShowEventShopWindow, "EventShopWindow", false,
         false, true},
    };
    for (const Case& c : cases) {
        requests.clear();
        // States set by earlier rows are not undone, so this also checks that they do not trigger
        // a later row's step. The finish step appears twice: its first window has been shown by
        // then, and only the finished state brings the second one.
        EXPECT_TRUE(Step(c.step)) << c.window << " with nothing set";
        for (const std::string& name : c.set)
            Set(name, "true");
        if (c.needsOnline) {
            online.online = false;
            // The event's state is already set, so the lost network is the only thing that can
            // stop the window here. The forbidden case below works the same way.
            EXPECT_TRUE(Step(c.step)) << c.window << " offline";
            online.online = true;
        }
        if (c.forbiddable) {
            ui->SpecialOfferShowIsForbidden = true;
            EXPECT_TRUE(Step(c.step)) << c.window << " forbidden";
            ui->SpecialOfferShowIsForbidden = false;
        }
        EXPECT_TRUE(requests.empty()) << c.window;
        EXPECT_FALSE(Step(c.step)) << c.window;
        ASSERT_EQ(requests, Strings{c.window});
        EXPECT_TRUE(windows->Opened().back().useQueue) << c.window;
        answers.back()(GameWindowManager::CHOICE_OK);
        EXPECT_EQ(stepDone, 1) << c.window;
        // Run directly after the window was closed, with the event still running. The step must go
        // by what it remembers of the first showing, not by the event's state.
        EXPECT_EQ(Step(c.step), c.once) << c.window << " again";
    }
}

// Without a template in the package no window shows and none will close: the
// step ends at once, so the chain goes on.
TEST_F(QuillmereUiProcessTest, AStepWhoseWindowIsMissingFromThePackageEndsAtOnce)
{
    // Takes away the test's answers to window requests, so that the manager has to look for the
    // windows itself and finds none. Each row must then log one error naming its window and end
    // the step immediately, or the chain would wait for a closing that never comes.
    windows->SetResponder(nullptr);
    using StepMethod = void (QuillmereUiProcess::*)(Core::Process::DoneCallback);
    struct Case {
        Strings set;
        StepMethod step;
        std::string window;
    };
    const std::vector<Case> cases{
        {{"luckyCoupon.running"}, &QuillmereUiProcess::TryShowLuckyCouponStartWindow, "LuckyCouponStartWindow"},
        {{"mysteryCase.running", "mysteryCase.freeAttempt"},
         &QuillmereUiProcess::TryShowMysteryCaseStartEventWindow,
         "MysteryCaseStartEventWindow"},
        {{"winstreakGarden.running"}, &QuillmereUiProcess::TryShowWinstreakGardenWindow, "WinstreakGardenWindow"},
        {{"paints.running"}, &QuillmereUiProcess::TryShowPaintWindow, "PaintsWindow"},
        {{"rewardedVideo.running"}, &QuillmereUiProcess::TryShowRewardedVideoWindow, "RewardedVideoWindow"},
        {{"jackpot.running"}, &QuillmereUiProcess::TryShowJackpotEventWindow, "JackpotEventWindow"},
    };
    for (const Case& c : cases) {
        for (const std::string& name : c.set)
            Set(name, "true");
        EXPECT_TRUE(Step(c.step)) << c.window;
        EXPECT_EQ(log.Count(Engine::LogType::Error, "GameWindowManager: no " + c.window + " to show"), 1) << c.window;
    }
    EXPECT_TRUE(requests.empty());
}

TEST_F(QuillmereUiProcessTest, TheRateUsRewardAndThePendingBattlePassDropsAreCreditedOnceAndShownInTheDropOverlay)
{
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowRateUsReward));
    Set("rateUs.rewardCoins", "15");
    // The step stays open until the overlay is dismissed by a click on its hider. The frames in
    // between are needed for the overlay to appear and to leave.
    EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowRateUsReward));
    Settle();
    ASSERT_NE(Overlays().CachedDropOverlay(), nullptr);
    Overlays().CachedDropOverlay()->Hider().OnPointerClick();
    Settle();
    EXPECT_EQ(stepDone, 1);
    EXPECT_EQ(Coins(), 15);
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowRateUsReward));

    // A rating's reward is credited as its claim goes: a game closed over the
    // overlay saves neither the claim without the coins nor both.
    data->rateUsData.rewardToAddId = 9;
    EXPECT_FALSE(Step(&QuillmereUiProcess::TryShowRateUsReward));
    Settle();
    EXPECT_EQ(Coins(), 55);
    EXPECT_EQ(data->rateUsData.rewardToAddId, 0);
    Overlays().CachedDropOverlay()->Hider().OnPointerClick();
    Settle();
    EXPECT_EQ(stepDone, 1);
    EXPECT_EQ(Coins(), 55);
    EXPECT_TRUE(Step(&QuillmereUiProcess::TryShowRateUsReward));

    int dropsDone = 0;
    // With nothing pending the callback runs at once and the counter goes to 1. With 7 coins
    // pending it stays at 1 until the overlay is clicked away, and the coins go from 55 to 62.
    Overlays().TryShowPendingBattlePassDrops([&dropsDone] { ++dropsDone; });
    EXPECT_EQ(dropsDone, 1);
    Set("battlePass.pendingCoins", "7");
    Overlays().TryShowPendingBattlePassDrops([&dropsDone] { ++dropsDone; });
    Settle();
    EXPECT_EQ(dropsDone, 1);
    Overlays().CachedDropOverlay()->Hider().OnPointerClick();
    Settle();
    EXPECT_EQ(dropsDone, 2);
    EXPECT_EQ(Coins(), 62);
    EXPECT_TRUE(player->BattlePassController->GetPendingBattlePassDrops().empty());
}

// The decor reward overlay stands in for its own presentation: shown with
// goods no transaction was opened for, it credits them once, as it shows.
TEST_F(QuillmereUiProcessTest, ARewardWithADecorSkinAndNoTransactionIsCreditedOnceAsItShows)
{
    Game::RestorePurchaseParams prms;
    // A decor skin selects the decor reward overlay. The 15 coins next to it make the crediting
    // countable.
    prms.drops.emplace().AddDecorSkin(9);
    prms.drops->money.push_back(std::make_shared<Game::MoneyDropItem>(2, 15));
    // The giver settles what paid for the goods as they are credited.
    int credited = 0;
    prms.onCredited = [&credited] { ++credited; };
    int done = 0;
    Overlays().ShowRestorePurchaseOverlay(prms, [&done] { ++done; });
    Settle();
    Game::DecorRewardOverlay* decor = Overlays().CachedDecorRewardOverlay();
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), decor);
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(done, 0);
    decor->Hider().OnPointerClick();
    Settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(credited, 1);
    // Loaded with the giver's transaction, it credits nothing more.
    prms.transactionId = 3;
    Overlays().ShowRestorePurchaseOverlay(prms, [&done] { ++done; });
    Settle();
    decor->Hider().OnPointerClick();
    Settle();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Coins(), 15);
    EXPECT_EQ(credited, 1);
}

// Calls the window manager directly. A type with a window must request it and call back only after
// the answer, while a type without one calls back at once, so the chain never waits for it.
TEST_F(QuillmereUiProcessTest, TheRateUsStepOpensTheWindowItsControllerNamesOnce)
{
    struct Case {
        const char* type;
        const char* window;
        // Not the same as having a window: the row giftBefore opens one and still leaves the
        // scene's flag down.
        bool setsShownFlag;
    };
    const std::vector<Case> cases{{"stars", "RateUsWindow_1", true},
                                  {"starsAndDrops", "RateUsWindow_3", true},
                                  {"thumbsUp", "RateUsWindow_2", true},
                                  {"starless", "RateUsWindow_4", true},
                                  {"giftBefore", "RateUsWindow_5", false},
                                  {"native", nullptr, false},
                                  {"unknown", nullptr, false}};
    for (const Case& c : cases) {
        requests.clear();
        ui->ShowedSomeWindowInQuillmereScene = false;
        Set("rateUs.window", c.type);
        int done = 0;
        windows->OpenRateUsWindowByType([&done] { ++done; });
        EXPECT_EQ(requests, c.window ? Strings{c.window} : Strings{}) << c.type;
        EXPECT_EQ(done, c.window ? 0 : 1) << c.type;
        EXPECT_EQ(ui->ShowedSomeWindowInQuillmereScene, c.setsShownFlag) << c.type;
        if (!c.window)
            continue;
        answers.back()(GameWindowManager::CHOICE_OK);
        EXPECT_EQ(done, 1) << c.type;
        EXPECT_NE(data->rateUsData.lastShowStamp, 0) << c.type;
        // Asked for once: the next chain opens none.
        windows->OpenRateUsWindowByType([&done] { ++done; });
        EXPECT_EQ(done, 2) << c.type;
        EXPECT_EQ(requests.size(), 1u) << c.type;
    }
}

TEST_F(QuillmereUiProcessTest, StateNamesRefuseUnknownNamesAndValuesOfAnotherKind)
{
    using Game::StateSetters;
    // Check takes no player, so it can only judge the name and the text of the value. Setting a
    // value is a separate call, which returns an empty text on success and the reason on refusal.
    EXPECT_NE(StateSetters::Check("no.such", "1").find("no state is named \"no.such\""), std::string::npos);
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, const char*>>{{"lives.count", "-1"}, {"lives.count", "two"},
                                                          {"dailyBonus.available", "yes"}, {"rewards.claimed", "1,,2"},
                                                          {"rewards.claimed", "1,"}, {"rateUs.window", ""}})
        EXPECT_NE(StateSetters::Check(name, value), "") << name << " " << value;
    // The word none stands for an empty list, since an empty element such as the one in 1,,2 is
    // refused.
    EXPECT_EQ(StateSetters::Check("rewards.claimed", "none"), "");
    Set("rewards.claimed", "2,4");
    EXPECT_EQ(data->rewards, (std::vector<std::int32_t>{2, 4}));
    // The HUD's copy follows, and lives taken from a full stock restore in time.
    data->lives.maxCount = 5;
    int shown = 0;
    const auto heard = player->Lives->OnFakeChanged().Subscribe([&shown] { ++shown; });
    Set("lives.count", "3");
    EXPECT_EQ(player->Lives->Count(), 3);
    EXPECT_EQ(player->Lives->FakeData().count, 3);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(player->Lives->IsTimerActive());
    int keysShown = 0;
    const auto keysHeard = player->Money->OnFakeChanged().Subscribe([&keysShown] { ++keysShown; });
    Set("money.keys", "40");
    EXPECT_EQ(player->Money->GetCurrencyCount(Game::CurrencyLibrary::SOFT_ID), 40);
    EXPECT_EQ(keysShown, 1);
    // A refused value must leave the count as it was, here at 3, and not set it to some default.
    EXPECT_NE(StateSetters::Set(*player, "lives.count", "x"), "");
    EXPECT_EQ(player->Lives->Count(), 3);
    const std::string help = StateSetters::Help();
    for (const StateSetters::Entry& entry : StateSetters::Entries())
        EXPECT_NE(help.find(entry.name), std::string::npos) << entry.name;
}

// The name is written to disk and shown, as the nickname window's own answer is.
TEST_F(QuillmereUiProcessTest, TheNicknameStateIsSavedAndHeard)
{
    // Zeroed beforehand so that a stamp other than 0 afterwards can only come from the save made
    // by setting the name.
    data->stamp = 0;
    int heard = 0;
    const auto subscription = player->OnNicknameChanged().Subscribe([&heard] { ++heard; });
    Set("avatar.nickname", "Tess");
    EXPECT_EQ(data->avatarData.nickname, "Tess");
    EXPECT_NE(data->stamp, 0);
    EXPECT_EQ(heard, 1);
}

TEST_F(QuillmereUiProcessTest, TheLivesCountIsRefusedAboveTheMaximumAndTheSaveKeepsItsCount)
{
    data->lives.maxCount = 5;
    Set("lives.count", "2");
    // One above the maximum of 5, and the largest 32-bit signed value, where any arithmetic on the
    // count would overflow. Both must be refused with an error naming the state, and the save and
    // the displayed copy must both stay at 2.
    for (const char* value : {"6", "2147483647"}) {
        const std::string error = Game::StateSetters::Set(*player, "lives.count", value);
        EXPECT_NE(error.find("lives.count"), std::string::npos) << value << ": " << error;
        EXPECT_EQ(data->lives.count, 2) << value;
        EXPECT_EQ(player->Lives->FakeData().count, 2) << value;
    }
    // The maximum itself is a full stock.
    Set("lives.count", "5");
    EXPECT_TRUE(player->Lives->IsFull());
    EXPECT_EQ(player->Lives->CountToFull(), 0);
}

// An order with no level would leave the location's Play nothing to start;
// past the last level is the player's place once every level is won.
TEST_F(QuillmereUiProcessTest, TheLevelOrderIsRefusedWhereTheLibraryHasNoLevel)
{
    // The two literals are joined into one text by the compiler, and the comma between the first
    // two levels stands at the end of the first literal. The orders are 1, 2 and 4, so 3 is a gap
    // inside the range.
    LoadLibrary(R"({"level":[{"id":1,"order":1,"file":"a.json","hardness":1},)"
                R"({"id":2,"order":2,"file":"b.json","hardness":1},{"id":4,"order":4,"file":"d.json","hardness":1}]})");
    Set("level.order", "2");
    // Below the first level and in the gap. Checking only against the last order would let 3
    // through, so the level itself has to be looked up.
    for (const char* order : {"0", "3"}) {
        const std::string error = Game::StateSetters::Set(*player, "level.order", order);
        EXPECT_NE(error.find("no level of order " + std::string(order)), std::string::npos) << order << ": " << error;
        EXPECT_EQ(data->levels.currentLevelOrder, 2u) << order;
    }
    Set("level.order", "4");
    EXPECT_EQ(player->Levels->CurrentLevelOrder(), 4);
    // Past the last level: every level won.
    Set("level.order", "5");
    EXPECT_EQ(player->Levels->CurrentLevelOrder(), 5);
}

} // namespace

} // namespace QuillmereUiProcessTests

/*
 * Checks how GameAnalyticsController routes events to services by channel, and which rows
 * purchases, adverts and changes of goods turn into. The controller is static and shared between
 * tests, so the fixture resets it on both sides of each test. Routing tests add service objects
 * and look at what reached them, mostly through the records in the player's hooks; the purchase
 * and advert tests install a recorder whose callback sees the event objects themselves. Services
 * have to be in place before an event is logged, because earlier events are dropped and not
 * queued.
 */
#include "CommonCore/Analytics/AnalyticsController.h"
#include "CommonCore/Analytics/EventData.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Purchasing/PurchasedProductInfo.h"
#include "Game/Analytics/AdsData.h"
#include "Game/Analytics/AnalyticsServices.h"
#include "Game/Analytics/BankData.h"
#include "Game/Analytics/ConsentMetaData.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/LevelResultData.h"
#include "Game/Analytics/LoadingProgressData.h"
#include "Game/Analytics/PromotionMetaData.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/StandInEventControllers.h"
#include "Game/Player/Player.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/LogCapture.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace GameAnalyticsControllerTests {

namespace {

using namespace Norvellan;
using Game::EBroadcastChannel;
using Game::GameAnalyticsController;
using Event = Game::PlayerHooks::AnalyticsEvent;

// Gives each test a started player and a controller without services. The player's hooks keep one
// record for each service an event reached, and Reached reads the routing back from them.
class GameAnalyticsControllerTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        GameAnalyticsController::Reset();
        Start();
        // Anything recorded while the player started would otherwise be mixed with the test's own
        // events.
        player->Hooks().analyticsEvents.clear();
    }
    void TearDown() override
    {
        // The reset runs while the player world still exists, the reverse of the order in SetUp,
        // and keeps services or a recorder of this test from reaching the next one.
        GameAnalyticsController::Reset();
        PlayerWorld::TearDown();
    }
    // The start-up's order: two services first, three added later.
    static void AddTheFiveServices()
    {
        // The list must be handed to InitializeServices before AddService is called, since
        // AddService does nothing while there is no controller. The order of the five is also the
        // order in which the expected service lists are written.
        std::vector<std::unique_ptr<Core::AnalyticsService>> first;
        first.push_back(std::make_unique<Game::FacebookAnalyticsService>());
        first.push_back(std::make_unique<Game::VantryAnalyticsService>());
        GameAnalyticsController::InitializeServices(std::move(first));
        GameAnalyticsController::AddService(std::make_unique<Game::AppsFlyerAnalyticsService>());
        GameAnalyticsController::AddService(std::make_unique<Game::FirebaseAnalyticsService>());
        GameAnalyticsController::AddService(std::make_unique<Game::NorvellanAnalyticsService>());
    }
    // An event sent to several services has several records, so the result can hold many names, or
    // none if nothing got the event. Names come in order of delivery and aren't sorted, so
    // comparing the result also checks the order.
    std::vector<std::string> Reached(const std::string& name) const
    {
        std::vector<std::string> services;
        for (const Event& event : player->Hooks().analyticsEvents)
            if (event.name == name)
                services.push_back(event.service);
        return services;
    }
};

class NamedEvent final : public Core::EventData {
public:
    NamedEvent(std::string name, std::int32_t channel) : EventData(std::move(name), channel) {}
};

// A channel number is read as a set of bits, and a known channel is a target when all of its bits
// are in that number. 22 is 2 + 4 + 16, so it contains 2, 4 and itself; 50 is 2 + 16 + 32, so it
// contains only 2 and itself. A service gets the event when its own channel is among the targets,
// and target 1 reaches each service.
TEST_F(GameAnalyticsControllerTest, EachChannelReachesTheServicesOfItsBitsInTheOrderTheyWereAdded)
{
    AddTheFiveServices();
    struct Case {
        std::int32_t channel;
        std::vector<std::int32_t> targets;
        std::vector<std::string> services;
    };
    // 50 and 100 are targets of their own, but none of the five services listens on them, so just
    // the services on 2 and 4 get those events. 23 is 22 plus bit 1, which brings in all five;
    // AppsFlyer matches through 1 and through 4 and must still get the event once.
    const std::vector<Case> cases = {
        {1, {1}, {"Facebook", "Vantry", "AppsFlyer", "Firebase", "Norvellan"}},
        {2, {2}, {"Facebook"}},
        {4, {4}, {"AppsFlyer"}},
        {8, {8}, {"Vantry"}},
        {22, {2, 4, 22}, {"Facebook", "AppsFlyer", "Norvellan"}},
        {50, {2, 50}, {"Facebook"}},
        {100, {4, 100}, {"AppsFlyer"}},
        {296, {8, 296}, {"Vantry", "Firebase"}},
        // 16 alone is no channel: nothing matches it.
        {16, {}, {}},
        {23, {1, 2, 4, 22}, {"Facebook", "Vantry", "AppsFlyer", "Firebase", "Norvellan"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(GameAnalyticsController::TargetChannels(c.channel), c.targets);
        // Records of earlier cases stay in the hooks, so each case needs a name of its own for
        // Reached to filter by.
        const std::string name = "EVENT_" + std::to_string(c.channel);
        NamedEvent event(name, c.channel);
        GameAnalyticsController::LogEvent(event);
        EXPECT_EQ(Reached(name), c.services);
    }
}

// The record list is bounded, and old entries may be dropped in blocks, so its final size isn't
// fixed: anything from half the limit up to the limit is accepted. What is left has to be the
// newest stretch of events.
TEST_F(GameAnalyticsControllerTest, ALongSessionKeepsTheNewestEventsOnly)
{
    AddTheFiveServices();
    constexpr std::size_t LIMIT = Game::PlayerHooks::RECORD_LIMIT;
    // Channel 2 reaches one service: one record an event.
    for (std::size_t i = 0; i < 3 * LIMIT; ++i) {
        NamedEvent event("EVENT_" + std::to_string(i), 2);
        GameAnalyticsController::LogEvent(event);
    }
    const std::vector<Event>& kept = player->Hooks().analyticsEvents;
    EXPECT_LE(kept.size(), LIMIT);
    EXPECT_GE(kept.size(), LIMIT / 2);
    // front() and back() are undefined on an empty vector, and the size checks above don't stop
    // the test when they fail.
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().name, "EVENT_" + std::to_string(3 * LIMIT - 1));
    // The oldest kept number follows from the size if the stretch has no gaps. With a limit of 100
    // and 70 records kept, the names would run from EVENT_230 to EVENT_299.
    EXPECT_EQ(kept.front().name, "EVENT_" + std::to_string(3 * LIMIT - kept.size())) << "in order, none skipped";
}

// Without a controller an event is lost, and AddService neither stores the service nor creates a
// controller. Once the five are there, a second service of a class already present is ignored,
// which keeps one event from reaching the same service twice.
TEST_F(GameAnalyticsControllerTest, EventsBeforeTheServicesAndServicesOfAClassAlreadyThereAreDropped)
{
    Game::LoadingProgressData early;
    early.ProcessName = "InitAnalyticsServices";
    GameAnalyticsController::LogEvent(early);
    GameAnalyticsController::AddService(std::make_unique<Game::AppsFlyerAnalyticsService>());
    EXPECT_EQ(GameAnalyticsController::Controller(), nullptr);

    AddTheFiveServices();
    GameAnalyticsController::AddService(std::make_unique<Game::FacebookAnalyticsService>());
    EXPECT_EQ(GameAnalyticsController::Controller()->Services().size(), 5u);
    // Adding the services must not bring the early event out afterwards.
    EXPECT_TRUE(player->Hooks().analyticsEvents.empty());

    // The start-up's progress rows go out on the Yandex channel: AppsFlyer only.
    Game::LoadingProgressData progress;
    GameAnalyticsController::LogEvent(progress);
    Game::SessionsData session(Game::SessionsData::START);
    GameAnalyticsController::LogEvent(session);
    EXPECT_EQ(Reached(Game::LoadingProgressData::EVENT_NAME), std::vector<std::string>{"AppsFlyer"});
    // The session event reaches all five, which shows that the single receiver of the progress row
    // comes from its channel and not from missing services.
    EXPECT_EQ(Reached(Game::SessionsData::EVENT_NAME).size(), 5u);
}

// A service still waiting for its SDK misses what is logged meanwhile.
class WaitingService final : public Core::AnalyticsService {
public:
    bool IsInitialized() const override { return ready; }
    // This channel matches both events of the test below, sent on 1 and on 2, so a missed event
    // can only be due to IsInitialized.
    std::int32_t BroadcastChannel() const override { return Game::ToInt(EBroadcastChannel::Facebook); }
    // Leaves ready untouched, so the service stays uninitialised after the call, like an SDK that
    // answers later.
    void Initialize() override { ++initializations; }
    void LogEvent(Core::EventData& eventData) override { received.push_back(eventData.Name()); }
    bool ready = false;
    int initializations = 0;
    std::vector<std::string> received;
};

TEST_F(GameAnalyticsControllerTest, AServiceNotYetInitialisedMissesTheEventsLoggedMeanwhile)
{
    auto owned = std::make_unique<WaitingService>();
    // The raw pointer is taken before ownership moves to the controller, and is usable only while
    // the controller keeps the service.
    WaitingService* service = owned.get();
    std::vector<std::unique_ptr<Core::AnalyticsService>> services;
    services.push_back(std::move(owned));
    GameAnalyticsController::InitializeServices(std::move(services));
    EXPECT_EQ(service->initializations, 1);
    NamedEvent missed("MISSED", 1);
    GameAnalyticsController::LogEvent(missed);
    service->ready = true;
    NamedEvent seen("SEEN", 2);
    GameAnalyticsController::LogEvent(seen);
    // MISSED doesn't turn up once the service is ready: events aren't held back for a service that
    // couldn't take them.
    EXPECT_EQ(service->received, std::vector<std::string>{"SEEN"});
}

// The tag decides both the event name and the place column, and the place isn't always the tag
// itself. bpw_meta loses its prefix and gives place meta under BATTLE_PASS_SHORT_IN_APP, while
// plain meta gives the same place under BATTLE_PASS_IN_APP. An unknown or empty tag gives no row.
TEST_F(GameAnalyticsControllerTest, APurchaseIsNamedByThePlaceItWasBoughtAt)
{
    std::vector<std::string> received;
    // Events arrive as their base class, so the cast picks out purchases and lets any other event
    // pass unnoticed.
    TestSupport::AnalyticsRecorder::Install([&received](Core::EventData& event) {
        if (const auto* purchase = dynamic_cast<const Game::BankPurchaseData*>(&event))
            received.push_back(event.Name() + " " + purchase->place + " " + std::to_string(purchase->bank_id));
    });
    Game::BankLibItem item;
    item.id = 40;
    struct Case {
        std::string tag;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"main_location", {"MAIN_LOCATION_IN_APP main_location 40"}},
        {"fail_level", {"FAIL_LEVEL_IN_APP fail_level 40"}},
        {"decor_panel", {"DECOR_PANEL_META decor_panel 40"}},
        {"meta", {"BATTLE_PASS_IN_APP meta 40"}},
        {"bp_window", {"BATTLE_PASS_IN_APP bp_window 40"}},
        {"bpw_meta", {"BATTLE_PASS_SHORT_IN_APP meta 40"}},
        {"bpw_session_start", {"BATTLE_PASS_SHORT_IN_APP session_start 40"}},
        {"bank_main_location", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        received.clear();
        // A new capture for each case counts that case's errors alone: a known tag must give a row
        // and no error, an unknown one exactly one error and no row.
        TestSupport::LogCapture log;
        GameAnalyticsController::LogBankEvent(c.tag, Core::PurchasedProductInfo{}, &item, "");
        EXPECT_EQ(received, c.logged);
        EXPECT_EQ(log.Count(Engine::LogType::Error, "LogBankEvent unknown place tag!"), c.logged.empty() ? 1 : 0);
    }
}

// The type column groups the places, so fail_level and quest_window give level while lives_window
// and skin_window give meta. The subtype passed in survives for main_location, where "first" is
// logged, but "manual" and "x" are dropped for the level and lives places.
TEST_F(GameAnalyticsControllerTest, APaymentRowTakesItsKindPriceAndStoreColumnsFromThePlace)
{
    // A usual level at the current order; the payments' net share is 0.7.
    const std::string order = std::to_string(player->Levels->CurrentLevelOrder());
    // The level gets the player's current order so that a lookup by that order finds it; the end
    // of the test shows that a level place has an empty type when it doesn't.
    const std::shared_ptr<Game::LibrariesData> document
        = Game::LibrariesData::FromJson(R"({"control":{"client":{"netMarketRevenue":0.7}},"level":[{"id":501,"order":)"
                                        + order + R"(,"file":"l501","hardness":1}]})");
    Game::ControlLibrary::Instance()->Load(*document);
    Game::LevelLibrary::Instance()->Load(*document);
    std::vector<Game::BankPurchaseData> rows;
    TestSupport::AnalyticsRecorder::Install([&rows](Core::EventData& event) {
        if (const auto* purchase = dynamic_cast<const Game::BankPurchaseData*>(&event))
            rows.push_back(*purchase);
    });
    Game::BankLibItem item;
    item.id = 40;
    item.type = 22;
    // This price counts only when usdPrice is 0. It lies exactly halfway between two cents and has
    // to come out as 1.12, not 1.13; with usdPrice 5.0 the gross is 5.0 and this value is ignored.
    item.price = 1.125;
    item.identificator = "coins_300";
    Core::PurchasedProductInfo info;
    info.TransactionId = "T-1";
    info.PurchaseToken = "token";
    info.IsoCurrencyCode = "EUR";
    info.LocalizedPrice = "4.49";
    info.PurchaseId = "P-1";
    info.Receipt = "receipt";
    struct Case {
        std::string tag;
        std::string subtype;
        double usdPrice;
        std::string name, place, type, loggedSubtype;
        double gross;
    };
    const std::vector<Case> cases = {
        {"main_location", "first", 0.0, "MAIN_LOCATION_IN_APP", "main_location", "meta", "first", 1.12},
        {"fail_level", "manual", 5.0, "FAIL_LEVEL_IN_APP", "fail_level", "level", "", 5.0},
        {"start_level", "", 0.0, "START_LEVEL_IN_APP", "start_level", "level", "", 1.12},
        {"quest_window", "x", 0.0, "QUEST_WINDOW_IN_APP", "quest_window", "level", "", 1.12},
        {"lives_window", "x", 0.0, "LIVES_WINDOW_IN_APP", "lives_window", "meta", "", 1.12},
        {"skin_window", "", 0.0, "SKIN_WINDOW_IN_APP", "skin_window", "meta", "", 1.12},
        {"meta", "", 0.0, "BATTLE_PASS_IN_APP", "meta", "battlepass", "", 1.12},
        {"bp_window", "", 0.0, "BATTLE_PASS_IN_APP", "bp_window", "bp_buy_step", "", 1.12},
        {"bpw_meta", "", 0.0, "BATTLE_PASS_SHORT_IN_APP", "meta", "bpw", "", 1.12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        rows.clear();
        item.usdPrice = c.usdPrice;
        GameAnalyticsController::LogBankEvent(c.tag, info, &item, c.subtype);
        ASSERT_EQ(rows.size(), 1u);
        const Game::BankPurchaseData& row = rows[0];
        EXPECT_EQ(row.Name(), c.name);
        EXPECT_EQ(row.place, c.place);
        EXPECT_EQ(row.type, c.type);
        EXPECT_EQ(row.subtype, c.loggedSubtype);
        EXPECT_EQ(row.transaction_id, "T-1");
        EXPECT_EQ(row.bank_id, 40u);
        EXPECT_EQ(row.bank_id_type, 22);
        EXPECT_DOUBLE_EQ(row.gross, c.gross);
        // The share from the control library is applied to the gross: 5.0 gives 3.5 and 1.12 gives
        // 0.784. The tolerance allows for floating-point rounding.
        EXPECT_NEAR(row.net, c.gross * 0.7, 1e-6);
        EXPECT_EQ(row.product_id, "coins_300");
        EXPECT_EQ(row.purchase_token, "token");
        // The price arrives as the text "4.49" and is parsed once into a number that both local
        // columns carry.
        EXPECT_FLOAT_EQ(row.localizedPrice, 4.49f);
        EXPECT_FLOAT_EQ(row.local_gross_value, 4.49f);
        EXPECT_EQ(row.local_gross_currency, "EUR");
        EXPECT_EQ(row.purchase_id, "P-1");
        EXPECT_EQ(row.receipt, "receipt");
        // The success line has to be the last thing in the log, so a message written after it
        // would fail the test.
        EXPECT_TRUE(Core::Syslog::AppLog().ends_with("Purchase T-1 success\n"));
    }
    // While the winstreak garden shows, a level place's row and a level result name it.
    Game::WinstreakGardenEventController* garden = player->EventsController->WinstreakGardenEvent();
    ASSERT_NE(garden, nullptr);
    garden->running = true;
    rows.clear();
    GameAnalyticsController::LogBankEvent("start_level", info, &item, "");
    ASSERT_EQ(rows.size(), 1u);
    // The same call gave an empty subtype in the table above, so this name can only come from the
    // running event.
    EXPECT_EQ(rows[0].subtype, "winstreak_garden");
    EXPECT_EQ(Game::FailedLevelData({}, 0).subtype, "winstreak_garden");
    garden->running = false;
    // No level at the current order: a level place's type is empty. An
    // unknown place still writes the success line.
    const std::shared_ptr<Game::LibrariesData> noLevel = Game::LibrariesData::FromJson(R"({"level":[]})");
    Game::LevelLibrary::Instance()->Load(*noLevel);
    rows.clear();
    GameAnalyticsController::LogBankEvent("inside_level", info, &item, "");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, "");
    // The earlier success lines all name T-1, so a new id is needed to tell that this call wrote
    // its own.
    info.TransactionId = "T-2";
    GameAnalyticsController::LogBankEvent("bank_main_location", info, &item, "");
    // The rows weren't cleared after the previous call, so a size of 1 means that the unknown
    // place added none.
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_TRUE(Core::Syslog::AppLog().ends_with("Purchase T-2 success\n"));
}

// Each advert gives an ADS row on channel 1. A second row on 296 follows only if there is a reward
// and the status is started, which gives AD_PROMPT, or available, which gives
// AD_REWARD_IMPRESSION. A watched advert stays at one row even with a reward.
TEST_F(GameAnalyticsControllerTest, AnAdvertWithARewardCarriesItAndAStartOrAnOfferGoesOutTwice)
{
    // Name@channel place status mediation, then the reward columns: spinner,
    // rocket bomb, bee, hammer, maul, glove, life, hard.
    using Row = std::string;
    std::vector<Row> rows;
    // On the Firebase channel the recorder hears the default records and the Firebase ones.
    TestSupport::AnalyticsRecorder::Install(
        [&rows](Core::EventData& event) {
            // Rows are flattened to text so that one comparison covers all columns and a failure
            // prints the whole row. The value order below has to match the texts in given and
            // none.
            if (const auto* ad = dynamic_cast<const Game::AdsData*>(&event)) {
                Row row = event.Name() + "@" + std::to_string(event.BroadcastChannel()) + " " + ad->place + " "
                          + ad->status + " " + ad->mediation;
                for (const std::int32_t value : {ad->boost_by_ads_spinner, ad->boost_by_ads_rocket_bomb,
                                                 ad->boost_by_ads_bee, ad->boost_by_ads_hammer, ad->boost_by_ads_maul,
                                                 ad->boost_by_ads_glove, ad->life_by_ads, ad->hard_by_ads})
                    row += " " + std::to_string(value);
                rows.push_back(row);
            }
        },
        Game::ToInt(EBroadcastChannel::Firebase));
    // The mediator is static and would leak into later tests, so its value is kept here and put
    // back at the end. The checks in between are EXPECTs, which don't return early and skip that.
    const Game::EAdMediator mediator = Game::GameAdsController::CurrentMediator;
    Game::GameAdsController::CurrentMediator = Game::EAdMediator::YandexMobile;
    Game::Drops reward = Game::Drops::CreateMoneyDrop(0, 15, 0, 0);
    reward.AddBoostDrop(std::make_shared<Game::BoostDropItem>(4, 2));
    reward.AddBoostDrop(std::make_shared<Game::BoostDropItem>(3, 1));
    reward.lives->value = 1;
    // Traced from the reward above: one piece of boost 3 goes to rocket bomb, two of boost 4 to
    // hammer, then one life and 15 of hard money at the end.
    const std::string given = " 0 1 0 2 0 0 1 15";
    const std::string none = " 0 0 0 0 0 0 0 0";
    struct Case {
        const char* what;
        const Game::Drops* reward;
        Game::EAdStatus status;
        bool battlePass;
        std::vector<Row> rows;
    };
    const std::vector<Case> cases = {
        {"watched with a reward",
         &reward,
         Game::EAdStatus::Watched,
         false,
         {"ADS@1 bank watched YandexMobile" + given}},
        {"started with a reward",
         &reward,
         Game::EAdStatus::Started,
         false,
         {"ADS@1 bank started YandexMobile" + given, "AD_PROMPT@296 bank started YandexMobile" + given}},
        {"available with a reward",
         &reward,
         Game::EAdStatus::Available,
         false,
         {"ADS@1 bank available YandexMobile" + given, "AD_REWARD_IMPRESSION@296 bank available YandexMobile" + given}},
        {"started without a reward",
         nullptr,
         Game::EAdStatus::Started,
         false,
         {"ADS@1 bank started YandexMobile" + none}},
        {"a pass's advert started with a reward",
         &reward,
         Game::EAdStatus::Started,
         true,
         {"ADS@1 bpw_step_ads started YandexMobile" + given,
          "AD_PROMPT@296 bpw_step_ads started YandexMobile" + given}},
        {"a pass's advert watched without a reward",
         nullptr,
         Game::EAdStatus::Watched,
         true,
         {"ADS@1 bpw_step_ads watched YandexMobile" + none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rows.clear();
        // The pass variant takes its place as text and logs it in lower case, so BPW_step_ads
        // comes out as bpw_step_ads; the other variant takes an enum value. The rule for the
        // second row is the same for both.
        if (c.battlePass)
            GameAnalyticsController::LogAdsBattlePassEvent(c.reward, "BPW_step_ads", Game::EAdType::Rewarded, c.status);
        else
            GameAnalyticsController::LogAdsEvent(c.reward, Game::EAdsPlace::Bank, Game::EAdType::Rewarded, c.status);
        EXPECT_EQ(rows, c.rows);
    }
    // A status text names no mediation.
    rows.clear();
    GameAnalyticsController::LogAdsEvent(Game::EAdsPlace::Bank, Game::EAdType::Rewarded, "not_ads");
    // The empty mediation leaves two spaces in a row: the one after the status and the one that
    // none begins with.
    EXPECT_EQ(rows, std::vector<Row>{"ADS@1 bank not_ads " + none});
    Game::GameAdsController::CurrentMediator = mediator;
}

// Two constructors fill the same columns, one from loose values with parallel lists of ids and
// counts, the other from a Drops bundle. Both are checked in full, zeros included, so an amount
// that slips into a neighbouring column is noticed.
TEST_F(GameAnalyticsControllerTest, AChangeOfGoodsIsWrittenIntoTheColumnOfEachCurrencyBoostAndSkin)
{
    // spinner, rocket bomb, bee, hammer, maul, glove, then their times for the first three, then turns.
    const auto boosts = [](const Game::DropChangedMetaData& row) {
        return std::vector<std::int32_t>{row.boost_spinner_update,      row.boost_rocket_bomb_update,
                                         row.boost_bee_update,          row.boost_hammer_update,
                                         row.boost_maul_update,         row.boost_glove_update,
                                         row.boost_spinner_time_update, row.boost_rocket_bomb_time_update,
                                         row.boost_bee_time_update,     row.turn_update};
    };
    // From values: counts of the same boost add up, an unknown id is left out.
    const Game::DropChangedMetaData values("boost_buy_place", EBroadcastChannel::Default, -10, -20, {4, 9, 4, 7, 1},
                                           {1, 5, 2, 3, 2}, {5}, {6}, 1, 2, 3, 4, "boost_buy");
    EXPECT_EQ(values.Name(), "DROP_CHANGED_META");
    EXPECT_EQ(values.place, "boost_buy_place");
    EXPECT_EQ(values.type, "boost_buy");
    EXPECT_EQ(values.soft_update, -10);
    EXPECT_EQ(values.hard_update, -20);
    // The four numbers after the skin lists are life, hardcore tickets, event currency and
    // showroom points, passed as 1, 2, 3 and 4 so that a swapped pair can't go unseen.
    EXPECT_EQ(values.event_currency_update, 3);
    // Ids and counts pair up by position. Id 4 comes twice, with 1 and 2, so hammer gets 3; id 1
    // gives spinner 2 and id 7 gives 3 turns. Id 9 has no column, so its 5 disappears.
    EXPECT_EQ(boosts(values), (std::vector<std::int32_t>{2, 0, 0, 3, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(values.decor_skin_update, std::vector<std::int32_t>{5});
    EXPECT_EQ(values.character_skin_update, std::vector<std::int32_t>{6});
    EXPECT_EQ(values.life_update, 1);
    EXPECT_EQ(values.hardcore_ticket_update, 2);
    EXPECT_EQ(values.showroom_points_update, 4);

    // From a bundle: money by currency, boosts and their unlimited time,
    // lives and their infinite time; a pass's tickets are no hardcore tickets.
    Game::Drops drops;
    // Entries of one currency add up: 100 and 50 of currency 1 make the soft change of 150.
    // Currency 2 goes to the hard column and 3 to the event currency.
    drops.money = {std::make_shared<Game::MoneyDropItem>(1, 100), std::make_shared<Game::MoneyDropItem>(1, 50),
                   std::make_shared<Game::MoneyDropItem>(2, 7), std::make_shared<Game::MoneyDropItem>(3, 4)};
    drops.boosts = {std::make_shared<Game::BoostDropItem>(2, 1), std::make_shared<Game::BoostDropItem>(6, 2),
                    std::make_shared<Game::BoostDropItem>(7, 5), std::make_shared<Game::BoostDropItem>(8, 9)};
    drops.unlimitedBoosts = {std::make_shared<Game::BoostUnlimitedDropItem>(3, 30),
                             std::make_shared<Game::BoostUnlimitedDropItem>(4, 60)};
    drops.lives->value = 2;
    drops.infiniteLives->value = 45;
    drops.tickets->value = 8;
    drops.decorSkins = {11, 12};
    drops.npcSkins = {std::make_shared<Game::NpcSkinDropItem>(3, 21)};
    const Game::DropChangedMetaData bundle("daily_bonus", EBroadcastChannel::Default, drops, 40, "reward", 6);
    EXPECT_EQ(bundle.place, "daily_bonus");
    EXPECT_EQ(bundle.soft_update, 150);
    EXPECT_EQ(bundle.hard_update, 7);
    EXPECT_EQ(bundle.event_currency_update, 4);
    // Boosts 2, 6 and 7 give bee 1, glove 2 and 5 turns, while id 8 has no column. Of the
    // unlimited boosts, id 3 fills the rocket bomb time with 30; id 4 is the hammer, which has no
    // time column, so its 60 is left out.
    EXPECT_EQ(boosts(bundle), (std::vector<std::int32_t>{0, 0, 1, 0, 0, 2, 0, 30, 0, 5}));
    EXPECT_EQ(bundle.life_update, 2);
    EXPECT_EQ(bundle.life_time_update, 45);
    EXPECT_EQ(bundle.hardcore_ticket_update, 0);
    EXPECT_EQ(bundle.decor_skin_update, (std::vector<std::int32_t>{11, 12}));
    // Of the skin drop's two numbers, 3 and 21, only the second is written.
    EXPECT_EQ(bundle.character_skin_update, std::vector<std::int32_t>{21});
    EXPECT_EQ(bundle.bank_id, 40);
    EXPECT_EQ(bundle.showroom_points_update, 6);

    // Activation: past the fourteenth level.
    for (const auto& [order, activation] : {std::pair{14u, 0}, std::pair{15u, 1}}) {
        SCOPED_TRACE(order);
        // The record takes no level order as an argument and reads it from the player, so it must
        // be set before the record is constructed. Orders 14 and 15 are the two sides of the
        // border.
        player->Levels->Slice()->currentLevelOrder = order;
        const Game::DropChangedMetaData row("lives_spent", EBroadcastChannel::Default, 0, 0, {}, {}, {}, {}, -1, 0, 0,
                                            0, "spend");
        EXPECT_EQ(row.activation, activation);
    }
}

TEST_F(GameAnalyticsControllerTest, TheSmallMetaRecordsFillTheTypeAndCounterColumnsOfTheirKind)
{
    const Game::IDFAWindowOurMetaData ours("open", 3);
    const Game::PackagePrizeMetaData prize("tap_icon");
    struct Case {
        std::string name, type, status;
        std::int32_t counter;
    };
    // Copying the fields into one plain struct lets two unrelated record classes share a loop.
    // Name and type come from the class itself, status from the constructor argument. The prize is
    // given no counter, so 0 fills that slot on both sides.
    const std::vector<std::pair<Case, Case>> cases = {
        {{ours.Name(), ours.type, ours.status, ours.counter}, {"IDFA_OUR_WINDOW_META", "idfa_window_our", "open", 3}},
        {{prize.Name(), prize.type, prize.status, 0}, {"PACKAGE_PRIZE_META", "cat_box", "tap_icon", 0}},
    };
    for (const auto& [row, expected] : cases) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(row.name, expected.name);
        EXPECT_EQ(row.type, expected.type);
        EXPECT_EQ(row.status, expected.status);
        EXPECT_EQ(row.counter, expected.counter);
    }
}

} // namespace

} // namespace GameAnalyticsControllerTests

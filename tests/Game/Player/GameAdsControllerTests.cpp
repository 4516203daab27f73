/*
 * Checks when the ads controller allows an advert at a place, and what a showing does to the save,
 * its caller and the analytics records. A test prepares offers, server time and saved counts, and
 * Start then builds the controller over that save. Results come through the tester's network or
 * are sent straight to the service, and callbacks collect them in order. Counts and stamps live in
 * the player's save, so they carry over when a test starts the controller again. The libraries,
 * the reset event and the analytics controller are shared by the process, so TearDown clears them.
 */
#include "Game/Ads/AdsController.h"
#include "Game/Ads/TestAdNetwork.h"
#include "Game/Analytics/AdsData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/AdvTargetingLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/DebugToolsOn.h"
#include "Support/JugglerFixture.h"
#include "Support/TestAdverts.h"
#include "Tween/TweenDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameAdsControllerTests {

namespace {

using namespace Norvellan::Game;
using TestSupport::TestAdverts;

// A UTC midnight: day 19675 since 1970 (2023-11-14).
constexpr std::int32_t MIDNIGHT = 19675 * 86400;

// The player only holds the save and is not started. The controller under test is a separate
// object, which lets a test begin again over the same data with another time, network or library
// content.
class GameAdsControllerTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        tweens = std::make_unique<Engine::TweenDriver>(*app);
        // Called for its effect alone: the library list exists before the player is built.
        LibraryList::Instance();
        player = std::make_unique<Player>();
        player->SetData(std::make_unique<PlayerData>());
        data = player->GetData();
    }
    void TearDown() override
    {
        // The event is static and a test's handler captures its locals by reference, so a handler
        // left in place would outlive what it points to.
        GameAdsController::OnShowCountsReset().Clear();
        GameAnalyticsController::Reset();
        // The controller works on data that the player owns and therefore goes first. The tween
        // driver is tied to the app and goes before the base TearDown.
        ads.reset();
        player.reset();
        LibraryList::Instance().ClearData();
        tweens.reset();
        JugglerFixture::TearDown();
    }

    // The controller started over the save, with the tester's network.
    GameAdsController& Start(bool network = true)
    {
        TestAdNetwork::SetEnabled(network);
        // On a second Start the new controller is built before the assignment destroys the old
        // one. ReloadData must come before Init, which already reads the saved day and adds
        // records to the save.
        ads = std::make_unique<GameAdsController>();
        ads->ReloadData(data);
        ads->Init();
        return *ads;
    }
    // Splices the given JSON object into control.client and loads the result.
    void Control(const std::string& client)
    {
        document = LibrariesData::FromJson(R"({"control":{"client":)" + client + "}}");
        // The targeting library is skipped and keeps what it holds. The two pointers differ in
        // type, so they are compared as plain addresses.
        for (const auto& library : LibraryList::Instance().Items())
            if (library.get() != static_cast<void*>(AdvTargetingLibrary::Instance()))
                library->Load(*document);
    }
    std::int32_t Count(EAdsPlace place) const { return ads->GetShowsCount(place); }
    // Reads the save directly. 0 means a record that has had no show yet, while -1 means the place
    // has no record at all.
    std::int32_t Stamp(EAdsPlace place) const
    {
        for (const auto& info : data->adsData.ads)
            if (info.place == place)
                return info.showAdLastTimeStamp;
        return -1;
    }
    // Runs the app in frames of 0.1 s, so 0.8 gives 8 frames. Adding 0.5 rounds to the nearest
    // frame, since a float product just under 8 would otherwise be cut to 7.
    void Seconds(float seconds) { app->StepFrames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    std::unique_ptr<Engine::TweenDriver> tweens;
    TestAdverts adverts;
    std::unique_ptr<Player> player;
    PlayerData* data = nullptr;
    std::unique_ptr<GameAdsController> ads;
    std::shared_ptr<LibrariesData> document;
    std::vector<ShowAdResult> heard;
    GameAdsController::Completion hear = [this](const ShowAdResult& result) { heard.push_back(result); };
};

TEST_F(GameAdsControllerTest, EveryPlaceHasItsAdvertTypeAndARecordFromTheStart)
{
    // The places are written as numbers so that a value such as -1 can be asked for too. Those
    // without an advert type answer None.
    const struct {
        std::int32_t place;
        EAdType type;
    } cases[] = {
        {1, GameAdsController::REWARDED_ELSE_INTERSTITIAL}, {30, GameAdsController::REWARDED_ELSE_INTERSTITIAL},
        {5, EAdType::Banner},         {43, EAdType::Banner},
        {17, EAdType::Interstitial},  {46, EAdType::Interstitial},
        {33, EAdType::None},          {0, EAdType::None},
        {7, EAdType::None},           {14, EAdType::None},
        {47, EAdType::None},          {-1, EAdType::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameAdsController::GetAdTypeByPlace(static_cast<EAdsPlace>(c.place)), c.type) << c.place;
    EXPECT_EQ(static_cast<int>(GameAdsController::REWARDED_ELSE_INTERSTITIAL), 5);

    Start();
    // The save was empty, so Init added a record for each place. Later code can then count and
    // stamp a place that has had no show.
    EXPECT_EQ(data->adsData.ads.size(), AllAdsPlaces().size());
    EXPECT_EQ(data->adsData.ads.front().place, EAdsPlace::None);
    EXPECT_EQ(data->adsData.ads.back().place, EAdsPlace::Curtains_interstitial_win_alt);
    // Every place offered, loaded and at a known time: each gets its own type, bpw_step_ads none.
    adverts.Offer({{EAdsPlace::Bank}, {EAdsPlace::LevelRestart}, {EAdsPlace::Curtains_interstitial}, {EAdsPlace::bpw_step_ads}});
    TestAdverts::ServerTime(MIDNIGHT + 1000);
    // The answer carries one concrete type, which is what a caller passes on to ShowAd.
    EXPECT_EQ(ads->CanShowAds(EAdsPlace::Bank, true).AdType, EAdType::Rewarded);
    EXPECT_EQ(ads->CanShowAds(EAdsPlace::LevelRestart, false).AdType, EAdType::Banner);
    EXPECT_EQ(ads->CanShowAds(EAdsPlace::Curtains_interstitial, false).AdType, EAdType::Interstitial);
    EXPECT_FALSE(ads->CanShowAds(EAdsPlace::bpw_step_ads, false).IsAvailable());
    // A place without a library item is never available and has reached its maximum.
    EXPECT_FALSE(ads->CanShowAds(EAdsPlace::Lives, false).IsAvailable());
    EXPECT_TRUE(ads->IsMaxShowsReached(EAdsPlace::Lives));
}

TEST_F(GameAdsControllerTest, ShowsAreLimitedPerDayAndSpacedByTheCooldown)
{
    // An offer gives the place, its shows per day and its cooldown in seconds: here two shows, 60
    // s apart.
    adverts.Offer({{EAdsPlace::Bank, 2, 60}});
    TestAdverts::ServerTime(MIDNIGHT + 1000);
    Start();
    ASSERT_TRUE(ads->IsAdsInitialized());
    ASSERT_TRUE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable());

    ads->ShowAd(EAdsPlace::Bank, EAdType::Rewarded, nullptr, hear);
    ASSERT_EQ(TestAdverts::Network().Showing(), std::optional<std::string>("Bank_Rewarded"));
    // The place's stamp and the save's common one are written as the advert starts, before its
    // result is known. The count waits for the Watched result.
    EXPECT_EQ(Stamp(EAdsPlace::Bank), MIDNIGHT + 1000);
    EXPECT_EQ(data->adsData.showAdLastTimeStamp, MIDNIGHT + 1000);
    EXPECT_EQ(Count(EAdsPlace::Bank), 0) << "a show counts once watched";
    ASSERT_TRUE(TestAdverts::Network().Finish(EAdStatus::Watched));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Status, EAdStatus::Started);
    EXPECT_EQ(heard[1].Status, EAdStatus::Watched);
    EXPECT_EQ(Count(EAdsPlace::Bank), 1);

    // The cooldown is over only when more than 60 s have passed: 1060 - 1000 = 60 is refused and
    // 61 is allowed.
    TestAdverts::ServerTime(MIDNIGHT + 1060);
    EXPECT_FALSE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable()) << "60 s after: still cooling down";
    TestAdverts::ServerTime(MIDNIGHT + 1061);
    EXPECT_TRUE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable());

    ads->ShowAd(EAdsPlace::Bank, EAdType::Rewarded, nullptr, hear);
    TestAdverts::Network().Finish(EAdStatus::Watched);
    EXPECT_EQ(Count(EAdsPlace::Bank), 2);
    // 80,000 s after midnight is the same UTC day, shorter than 86,400 s, and long past the
    // cooldown. Only the daily limit can refuse here.
    TestAdverts::ServerTime(MIDNIGHT + 80000);
    EXPECT_FALSE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable()) << "the day's two are shown";
    EXPECT_TRUE(ads->IsMaxShowsReached(EAdsPlace::Bank));
}

TEST_F(GameAdsControllerTest, ASkippedAdvertStartsTheCooldownUncountedAndTheBattlePassGivesItsShowBack)
{
    adverts.Offer({{EAdsPlace::Bank, 5, 60}, {EAdsPlace::BP_ads, 5, 0}});
    TestAdverts::ServerTime(MIDNIGHT + 500);
    Start();
    ads->ShowAd(EAdsPlace::Bank, EAdType::Rewarded, nullptr, hear);
    TestAdverts::Network().Finish(EAdStatus::Skipped);
    EXPECT_EQ(Count(EAdsPlace::Bank), 0);
    EXPECT_EQ(Stamp(EAdsPlace::Bank), MIDNIGHT + 500);
    // One show of five would still be free, none being counted, so the refusal comes from the
    // cooldown that the skipped advert started.
    EXPECT_FALSE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable());

    // The battle pass counts a showing at its start and takes it back unless watched.
    const BattlePass pass(BattlePassType::Base);
    // Shows an advert for the pass and returns the count as it stood between start and end.
    // Passing the pass to ShowAd is what makes the showing count from its start.
    auto showPass = [&](EAdStatus end) {
        ads->ShowAd(EAdsPlace::BP_ads, EAdType::Rewarded, nullptr, hear, pass);
        const std::int32_t during = Count(EAdsPlace::BP_ads);
        TestAdverts::Network().Finish(end);
        return during;
    };
    EXPECT_EQ(showPass(EAdStatus::Skipped), 1);
    EXPECT_EQ(Count(EAdsPlace::BP_ads), 0);
    EXPECT_EQ(showPass(EAdStatus::Failed), 1);
    EXPECT_EQ(Count(EAdsPlace::BP_ads), 0);
    EXPECT_EQ(showPass(EAdStatus::Watched), 1);
    EXPECT_EQ(Count(EAdsPlace::BP_ads), 1);
    // The count is 1 here: the first take-back brings it to 0 and the other two must leave it
    // there.
    for (int i = 0; i < 3; ++i)
        ads->UnReserveShowCount(EAdsPlace::BP_ads);
    EXPECT_EQ(Count(EAdsPlace::BP_ads), 0) << "never below 0";
}

TEST_F(GameAdsControllerTest, AnEndTheNetworkReportsTwiceReachesTheCallerAndTheCountOnce)
{
    adverts.Offer({{EAdsPlace::Bank, 5, 0}, {EAdsPlace::BP_ads, 5, 0}});
    TestAdverts::ServerTime(MIDNIGHT + 500);
    Start();
    // Results go straight to the service, which allows a second end to be reported for the same
    // showing.
    AdsController& service = ads->Service();
    const struct {
        EAdStatus first;
        EAdStatus again;
        bool pass;
        std::int32_t count;
    } cases[] = {
        {EAdStatus::Watched, EAdStatus::Watched, false, 1},
        {EAdStatus::Skipped, EAdStatus::Watched, false, 0},
        // The pass had one show counted before: one take-back leaves it.
        {EAdStatus::Failed, EAdStatus::Failed, true, 1},
    };
    const BattlePass pass(BattlePassType::Base);
    // In the pass case the count is set to 1, the start raises it to 2 and the first Failed brings
    // it back to 1. A second take-back would give 0. In the other cases a second end would count
    // another show, or count one that was skipped.
    for (const auto& c : cases) {
        heard.clear();
        const EAdsPlace place = c.pass ? EAdsPlace::BP_ads : EAdsPlace::Bank;
        ads->ResetShowCount(place);
        if (c.pass)
            ads->AddShowCount(place, 1);
        ASSERT_TRUE(c.pass ? ads->ShowAd(place, EAdType::Rewarded, nullptr, hear, pass)
                           : ads->ShowAd(place, EAdType::Rewarded, nullptr, hear));
        const std::string key = AdsController::ShowingKey(EAdsPlaceName(place), EAdType::Rewarded);
        service.OnAdResult(key, {EAdType::Rewarded, c.first});
        service.OnAdResult(key, {EAdType::Rewarded, c.again});
        // Hiding comes after the result and closes the showing before the next case begins.
        service.OnAdHidden(key);
        // Two results mean Started and the first end; the repeated end did not reach the caller.
        ASSERT_EQ(heard.size(), 2u) << AdStatusName(c.first);
        EXPECT_EQ(heard[1].Status, c.first);
        EXPECT_EQ(Count(place), c.count) << AdStatusName(c.first);
    }

    // Revenue reaches its callback once per showing.
    int paid = 0;
    // Goes to the service by place name, without the controller, because the paid callback is an
    // argument of the service's own ShowAd.
    ASSERT_TRUE(service.ShowAd(
        "Jackpot", EAdType::Rewarded, nullptr, [&](const PaidAdResult&) { ++paid; }, nullptr));
    // The key is the place name, an underscore and the advert type.
    service.OnAdPaid("Jackpot_Rewarded", {});
    service.OnAdPaid("Jackpot_Rewarded", {});
    EXPECT_EQ(paid, 1);
}

// A service disposed mid-advert (the debug console replaces it) takes its
// network along, which reports nothing more: each showing ends for its caller
// once, as failed, and closes, so nothing waits on it and no reward is paid.
TEST_F(GameAdsControllerTest, AShowingTheDisposedServiceLeavesEndsOnceAsFailedAndCloses)
{
    adverts.Offer({{EAdsPlace::Bank, 5, 0}, {EAdsPlace::BP_ads, 5, 0}});
    TestAdverts::ServerTime(MIDNIGHT + 500);
    const BattlePass pass(BattlePassType::Base);
    const struct {
        const char* what;
        bool pass;
        // Reported before the service goes, the advert not hidden yet.
        std::optional<EAdStatus> endedBefore;
        std::vector<EAdStatus> heard;
        std::int32_t count;
    } cases[] = {
        {"on screen", false, std::nullopt, {EAdStatus::Started, EAdStatus::Failed}, 0},
        {"a pass's, on screen", true, std::nullopt, {EAdStatus::Started, EAdStatus::Failed}, 0},
        {"watched, not hidden yet", false, EAdStatus::Watched, {EAdStatus::Started, EAdStatus::Watched}, 1},
    };
    // The previous case disposed its service, so each one starts a new controller over the same
    // save.
    for (const auto& c : cases) {
        Start();
        heard.clear();
        int hidden = 0;
        const EAdsPlace place = c.pass ? EAdsPlace::BP_ads : EAdsPlace::Bank;
        // The save outlives the controller, so the count of the previous case has to go first.
        ads->ResetShowCount(place);
        ASSERT_TRUE(c.pass ? ads->ShowAd(place, EAdType::Rewarded, nullptr, hear, pass)
                           : ads->ShowAd(place, EAdType::Rewarded, nullptr, hear, [&hidden] { ++hidden; }))
            << c.what;
        // In the last case the advert has already ended as Watched but is not hidden. Dispose then
        // owes the caller only the close, and must not add a Failed or take back the counted show.
        if (c.endedBefore)
            ads->Service().OnAdResult(AdsController::ShowingKey(EAdsPlaceName(place), EAdType::Rewarded),
                                      {EAdType::Rewarded, *c.endedBefore});
        ads->Service().Dispose();
        // The second call has to change nothing: a repeated end would add a status to heard, and a
        // repeated close would raise hidden to 2.
        ads->Service().Dispose();
        std::vector<EAdStatus> statuses;
        for (const ShowAdResult& result : heard)
            statuses.push_back(result.Status);
        EXPECT_EQ(statuses, c.heard) << c.what;
        // The pass showing is started without a close callback, so 0 is its expected value and
        // says nothing about whether it closed.
        EXPECT_EQ(hidden, c.pass ? 0 : 1) << c.what;
        EXPECT_EQ(Count(place), c.count) << c.what;
    }
}

TEST_F(GameAdsControllerTest, AnAdvertsRecordNamesItsStatusInLowerCase)
{
    std::vector<std::string> logged;
    // Other events may pass through the recorder as well; the cast keeps only the advert records.
    TestSupport::AnalyticsRecorder::Install([&logged](Norvellan::Core::EventData& event) {
        if (const auto* advert = dynamic_cast<const AdsData*>(&event))
            logged.push_back(advert->place + " " + advert->status);
    });
    adverts.Offer({{EAdsPlace::Bank, 5, 0}, {EAdsPlace::BP_ads, 5, 0}});
    TestAdverts::ServerTime(MIDNIGHT + 500);
    Start();
    // With true as its second argument the availability check writes a record itself, here "bank
    // available".
    ads->CanShowAds(EAdsPlace::Bank, true);
    EXPECT_EQ(logged, std::vector<std::string>{"bank available"});
    const BattlePass pass(BattlePassType::Base);
    // A showing writes two records, its start and its end. The pass's place goes by
    // battlepass_step_ads in the records, not by the name of its enumerator.
    const struct {
        bool pass;
        EAdStatus end;
        std::vector<std::string> records;
    } cases[] = {
        {false, EAdStatus::Watched, {"bank started", "bank watched"}},
        {false, EAdStatus::Skipped, {"bank started", "bank skipped"}},
        {true, EAdStatus::Failed, {"battlepass_step_ads started", "battlepass_step_ads failed"}},
        {true, EAdStatus::Watched, {"battlepass_step_ads started", "battlepass_step_ads watched"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records.back());
        logged.clear();
        ASSERT_TRUE(c.pass ? ads->ShowAd(EAdsPlace::BP_ads, EAdType::Rewarded, nullptr, hear, pass)
                           : ads->ShowAd(EAdsPlace::Bank, EAdType::Rewarded, nullptr, hear));
        TestAdverts::Network().Finish(c.end);
        EXPECT_EQ(logged, c.records);
    }
}

// The reward handed to the showing reaches the advert's records at every
// result: a start goes out once more as the prompt, an end does not.
TEST_F(GameAdsControllerTest, AShowingsRewardFillsItsAdvertRecordsAndItsStartPrompts)
{
    // Name@channel place status, then the spinner, hammer, life and hard columns.
    std::vector<std::string> logged;
    TestSupport::AnalyticsRecorder::Install(
        [&logged](Norvellan::Core::EventData& event) {
            // The place and status are joined with the four reward columns, so one string
            // comparison checks the event name, the channel and the amounts together.
            if (const auto* ad = dynamic_cast<const AdsData*>(&event))
                logged.push_back(event.Name() + "@" + std::to_string(event.BroadcastChannel()) + " " + ad->place + " "
                                 + ad->status + " " + std::to_string(ad->boost_by_ads_spinner) + " "
                                 + std::to_string(ad->boost_by_ads_hammer) + " " + std::to_string(ad->life_by_ads) + " "
                                 + std::to_string(ad->hard_by_ads));
        },
        ToInt(EBroadcastChannel::Firebase));
    adverts.Offer({{EAdsPlace::Bank, 5, 0}, {EAdsPlace::BP_ads, 5, 0}});
    TestAdverts::ServerTime(MIDNIGHT + 500);
    Start();
    const BattlePass pass(BattlePassType::Base);
    // This reward makes the "3 2 1 15" in the expected records: three of boost 1 in the spinner
    // column, two of boost 4 in the hammer column, one life and 15 hard currency.
    auto reward = std::make_unique<Drops>(Drops::CreateMoneyDrop(0, 15, 0, 0));
    reward->AddBoostDrop(std::make_shared<BoostDropItem>(1, 3));
    reward->AddBoostDrop(std::make_shared<BoostDropItem>(4, 2));
    reward->lives->value = 1;
    const struct {
        bool pass;
        EAdStatus end;
        std::vector<std::string> records;
    } cases[] = {
        {false,
         EAdStatus::Watched,
         {"ADS@1 bank started 3 2 1 15", "AD_PROMPT@296 bank started 3 2 1 15", "ADS@1 bank watched 3 2 1 15"}},
        {false,
         EAdStatus::Failed,
         {"ADS@1 bank started 3 2 1 15", "AD_PROMPT@296 bank started 3 2 1 15", "ADS@1 bank failed 3 2 1 15"}},
        {true,
         EAdStatus::Skipped,
         {"ADS@1 battlepass_step_ads started 3 2 1 15", "AD_PROMPT@296 battlepass_step_ads started 3 2 1 15",
          "ADS@1 battlepass_step_ads skipped 3 2 1 15"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records.back());
        logged.clear();
        ASSERT_TRUE(c.pass ? ads->ShowAd(EAdsPlace::BP_ads, EAdType::Rewarded, reward.get(), hear, pass)
                           : ads->ShowAd(EAdsPlace::Bank, EAdType::Rewarded, reward.get(), hear));
        TestAdverts::Network().Finish(c.end);
        EXPECT_EQ(logged, c.records);
    }

    // The showing keeps its own copy: the caller's reward may go before the end.
    logged.clear();
    ASSERT_TRUE(ads->ShowAd(EAdsPlace::Bank, EAdType::Rewarded, reward.get(), hear));
    reward.reset();
    TestAdverts::Network().Finish(EAdStatus::Skipped);
    // Again a start, its prompt and an end. The last still carries the amounts, although the
    // caller's reward was destroyed before the advert finished.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged.back(), "ADS@1 bank skipped 3 2 1 15");
}

TEST_F(GameAdsControllerTest, AShowingTheServiceRefusesStartsNoCooldownAndCountsNothing)
{
    adverts.Offer({{EAdsPlace::Bank, 5, 60}});
    TestAdverts::ServerTime(MIDNIGHT + 500);
    Start();
    // The network is there but has no advert ready, so the service refuses the showing before it
    // starts.
    TestAdverts::Network().SetLoaded(false);
    ads->ShowAd(EAdsPlace::Bank, EAdType::Rewarded, nullptr, hear);
    // 0 is the value the record got at Start, so the refused showing wrote no stamp and the 60 s
    // cooldown did not begin.
    EXPECT_EQ(Stamp(EAdsPlace::Bank), 0);
    EXPECT_TRUE(heard.empty());

    // Without a network nothing happens and the caller hears nothing.
    Start(false);
    // The controller was started again over the same save, this time with the network switched
    // off, so the service has nothing to show with.
    EXPECT_FALSE(ads->Service().ApiExist());
    ads->ShowAd(EAdsPlace::Bank, EAdType::Rewarded, nullptr, hear);
    EXPECT_EQ(Stamp(EAdsPlace::Bank), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable());
}

// The tester's network has one screen: an advert asked for while another is
// on it takes the screen, and the one it displaces still ends and closes.
TEST_F(GameAdsControllerTest, AnAdvertAskedWhileAnotherIsOnScreenEndsTheOneItDisplaces)
{
    Start();
    AdsController& service = ads->Service();
    std::vector<std::string> events;
    // Makes a result callback that labels each status with the advert's name, so the events of
    // both adverts land in one list and their order can be compared. The name is captured by value
    // because the callback outlives this call.
    auto ended = [&events](std::string name) {
        return
            [&events, name](const ShowAdResult& result) { events.push_back(name + " " + AdStatusName(result.Status)); };
    };
    auto closed = [&events](std::string name) { return [&events, name] { events.push_back(name + " closed"); }; };

    ASSERT_TRUE(service.ShowAd("Bank", EAdType::Rewarded, ended("bank"), nullptr, closed("bank")));
    // Asked for while Bank is still on the screen, without a Finish in between.
    ASSERT_TRUE(service.ShowAd("Balloon", EAdType::Interstitial, ended("balloon"), nullptr, closed("balloon")));
    ASSERT_TRUE(TestAdverts::Network().Finish(EAdStatus::Watched));

    // The displaced advert is failed and closed before the new one reports its start, so a caller
    // does not see two adverts on screen at once. The Watched result then goes to Balloon alone.
    EXPECT_EQ(events, (std::vector<std::string>{"bank Started", "bank Failed", "bank closed", "balloon Started",
                                                "balloon Watched", "balloon closed"}));
    // Both places show again once the screen is free.
    EXPECT_TRUE(service.ShowAd("Bank", EAdType::Rewarded, nullptr, nullptr, nullptr));
    ASSERT_TRUE(TestAdverts::Network().Finish(EAdStatus::Skipped));
    EXPECT_TRUE(service.ShowAd("Balloon", EAdType::Interstitial, nullptr, nullptr, nullptr));
}

TEST_F(GameAdsControllerTest, AnAdvertsEndThatDisposesTheServiceEndsEachShowingOnce)
{
    const struct {
        const char* what;
        // Bank's end is the one whose callback disposes the service.
        bool displaced;
        std::vector<std::string> events;
    } cases[] = {
        {"the tester ends it", false, {"bank Started", "bank Watched", "bank closed"}},
        {"another advert displaces it",
         true,
         {"bank Started", "bank Failed", "balloon Failed", "balloon closed", "bank closed"}},
    };
    for (const auto& c : cases) {
        Start();
        AdsController& service = ads->Service();
        std::vector<std::string> events;
        auto closed = [&events](std::string name) { return [&events, name] { events.push_back(name + " closed"); }; };
        auto bank = [&events, &service](const ShowAdResult& result) {
            events.push_back(std::string("bank ") + AdStatusName(result.Status));
            // The callback also hears Started, and disposing there would end the showing before
            // the end that the case is about.
            if (result.Status != EAdStatus::Started)
                service.Dispose();
        };
        auto balloon = [&events](const ShowAdResult& result) {
            events.push_back(std::string("balloon ") + AdStatusName(result.Status));
        };
        ASSERT_TRUE(service.ShowAd("Bank", EAdType::Rewarded, bank, nullptr, closed("bank"))) << c.what;
        // The call returns true even though Balloon has already failed and closed by the time it
        // returns.
        if (c.displaced)
            EXPECT_TRUE(service.ShowAd("Balloon", EAdType::Interstitial, balloon, nullptr, closed("balloon")))
                << c.what;
        else
            EXPECT_TRUE(TestAdverts::Network().Finish(EAdStatus::Watched)) << c.what;
        EXPECT_EQ(events, c.events) << c.what;
        // Disposing the service takes its network along, so no current network is left.
        EXPECT_EQ(TestAdNetwork::Current(), nullptr) << c.what;
    }
}

TEST_F(GameAdsControllerTest, CountsResetAtTheNextUtcMidnightOfServerTime)
{
    adverts.Offer({{EAdsPlace::Bank, 5, 0}});
    TestAdverts::ServerTime(MIDNIGHT + 86399);
    // The saved day is the same UTC day as the server time, so Start keeps the counts and the only
    // reset can come from the midnight.
    data->adsData.lastDayTimestamp = MIDNIGHT + 10;
    Start();
    ads->AddShowCount(EAdsPlace::Bank, 3);
    data->adsData.failLivesShowCount = 2;
    int resets = 0;
    GameAdsController::OnShowCountsReset().Add([&] { ++resets; });
    // No availability is asked for in between: the passing frames alone have to bring the reset.
    // 0.8 s stays short of the midnight one second away, and 0.4 s more makes 1.2 s.
    Seconds(0.8f);
    EXPECT_EQ(Count(EAdsPlace::Bank), 3) << "one second to midnight";
    Seconds(0.4f);
    EXPECT_EQ(Count(EAdsPlace::Bank), 0);
    EXPECT_EQ(data->adsData.failLivesShowCount, 0);
    EXPECT_EQ(resets, 1);

    // Shows of the new day still count after a start later that day.
    ads->AddShowCount(EAdsPlace::Bank, 3);
    // One hour into the new day. The reset at midnight must have moved the saved day forward, or
    // this start would clear the three new shows.
    TestAdverts::ServerTime(MIDNIGHT + 86400 + 3600);
    Start();
    EXPECT_EQ(Count(EAdsPlace::Bank), 3);
}

// The last day of the 32-bit clock has its midnight past the last stamp: the
// reset still comes, and the new day is stamped at the last stamp.
TEST_F(GameAdsControllerTest, CountsResetOnTheLastDayOfTheClockStampTheLastStamp)
{
    constexpr std::int32_t LAST = std::numeric_limits<std::int32_t>::max();
    adverts.Offer({{EAdsPlace::Bank, 5, 0}});
    TestAdverts::ServerTime(LAST - 10);
    data->adsData.lastDayTimestamp = LAST - 20;
    Start();
    ads->AddShowCount(EAdsPlace::Bank, 3);
    EXPECT_EQ(Count(EAdsPlace::Bank), 3) << "the same day";
    // The next midnight would be 2,147,558,400, which is 74,753 s past the largest stamp and
    // 74,763 s after the set time. 80 frames of 1000 s make 80,000 s and pass it.
    app->StepFrames(80, 1000.0f);
    EXPECT_EQ(Count(EAdsPlace::Bank), 0) << "past the day's midnight";
    // The time itself no longer fits the saved field, so the stamp stops at the largest value and
    // does not wrap to a negative day.
    EXPECT_EQ(data->adsData.lastDayTimestamp, LAST);
}

// A damaged save may hold a place's last show or count at an int's ends: the
// cool-down reads as long over and the count stays within an int and above 0.
TEST_F(GameAdsControllerTest, APlacesSavedStampAndCountAtTheIntLimitsNeitherWrapNorOverflow)
{
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    adverts.Offer({{EAdsPlace::Bank, MAX, 60}});
    TestAdverts::ServerTime(MIDNIGHT + 1000);
    // A stamp of the same day keeps Start from resetting the records, so the values under test
    // stay as set.
    data->adsData.lastDayTimestamp = MIDNIGHT + 10;
    // A last show at MIN puts the elapsed time at 1,699,921,000 + 2,147,483,648 = 3,847,404,648 s,
    // more than an int holds. Wrapped, it would be negative and read as still cooling down.
    data->adsData.ads.push_back({EAdsPlace::Bank, 0, MIN});
    Start();
    EXPECT_TRUE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable()) << "shown long ago";

    // MIN - 1 ends at 0, and MAX + 1 stays at MAX. MAX + MIN is -1, which is raised to 0.
    const struct {
        std::int32_t saved;
        std::int32_t delta;
        std::int32_t count;
    } cases[] = {{MIN, -1, 0}, {MAX, 1, MAX}, {MAX, MIN, 0}};
    for (const auto& c : cases) {
        for (auto& info : data->adsData.ads)
            if (info.place == EAdsPlace::Bank)
                info.showCount = c.saved;
        ads->AddShowCount(EAdsPlace::Bank, c.delta);
        EXPECT_EQ(Count(EAdsPlace::Bank), c.count) << c.saved << " + " << c.delta;
    }
}

TEST_F(GameAdsControllerTest, AStartOnALaterUtcDateResetsTheCountsAndTheSameDateDoesNot)
{
    // The date decides, not the time passed: two seconds across midnight reset the counts, while
    // 86,398 s within one day keep them.
    const struct {
        const char* what;
        std::int32_t last;
        std::int32_t now;
        bool resets;
    } cases[] = {
        {"23:59:59, then 00:00:01 the next day", MIDNIGHT - 1, MIDNIGHT + 1, true},
        {"00:00:01, then 23:59:59 the same day", MIDNIGHT + 1, MIDNIGHT + 86399, false},
        // 2023-12-31 23:00 and 2024-01-01 01:00 UTC.
        {"across a year", 1704063600, 1704070800, true},
        {"a month later", MIDNIGHT, MIDNIGHT + 31 * 86400, true},
    };
    for (const auto& c : cases) {
        // Clears what the previous case left, its records included, so that Bank has just the one
        // record pushed below when Start runs.
        data->adsData = {};
        data->adsData.lastDayTimestamp = c.last;
        data->adsData.ads.push_back({EAdsPlace::Bank, 4, 0});
        data->adsData.failLivesShowCount = 2;
        TestAdverts::ServerTime(c.now);
        Start();
        EXPECT_EQ(Count(EAdsPlace::Bank), c.resets ? 0 : 4) << c.what;
        EXPECT_EQ(data->adsData.failLivesShowCount, c.resets ? 0 : 2) << c.what;
        // The saved day moves to the current time in every case, whether or not the counts were
        // reset.
        EXPECT_EQ(data->adsData.lastDayTimestamp, c.now) << c.what;
    }
    // Before the server time is known the day is not checked; the first ask checks it.
    data->adsData = {};
    data->adsData.lastDayTimestamp = MIDNIGHT - 1;
    data->adsData.ads.push_back({EAdsPlace::Bank, 4, 0});
    // Makes the server time unknown again, since the cases above have set it.
    Norvellan::Game::Server::PingController::ResetForTests();
    Start();
    EXPECT_EQ(Count(EAdsPlace::Bank), 4);
    // The stamp stays as it was, so the change of day is not lost and can still be noticed once
    // the time is known.
    EXPECT_EQ(data->adsData.lastDayTimestamp, MIDNIGHT - 1);
    adverts.Offer({{EAdsPlace::Bank, 5, 0}});
    TestAdverts::ServerTime(MIDNIGHT + 5);
    // The answer is not used. The call is made for the day check it runs first, which finds the
    // date changed from the day before and clears the 4.
    ads->CanShowAds(EAdsPlace::Bank, false);
    EXPECT_EQ(Count(EAdsPlace::Bank), 0);
}

TEST_F(GameAdsControllerTest, TheSecondNetworkWhenItsTargetingPassesAndTheMainOneOtherwise)
{
    // An empty list sets no condition, so its targeting passes. The entry loaded next asks for a
    // level from 500 to 900, which the new player here does not meet, so the main network is
    // taken.
    Control(R"({"secondaryAdsNetwork":[]})");
    Start();
    // The mediator is a static member chosen at each start, so it is read after Start and without
    // the controller.
    EXPECT_EQ(GameAdsController::CurrentMediator, EAdMediator::YandexMobile);
    Control(R"({"secondaryAdsNetwork":[{"data":{"level":{"min":500,"max":900}}}]})");
    Start();
    EXPECT_EQ(GameAdsController::CurrentMediator, EAdMediator::AdMob);
}

TEST_F(GameAdsControllerTest, TheTestersSwitchIgnoresLoadingAndCooldownButNotTheLimitAndOnlyWithTheTools)
{
    // One show a day and a long cooldown, so that what the switch ignores can be told from what it
    // respects.
    adverts.Offer({{EAdsPlace::Bank, 1, 600}});
    TestAdverts::ServerTime(MIDNIGHT + 500);
    Start();
    // With nothing loaded, an advert can only be available through the switch.
    TestAdverts::Network().SetLoaded(false);
    ads->SetSwitcherState(GameAdsController::AdsSwitcherStateType::AlwaysSuccess);
    // Without the tester's tools the switch reads None.
    EXPECT_EQ(ads->SwitcherState(), GameAdsController::AdsSwitcherStateType::None);
    EXPECT_FALSE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable());

    // Turns the tester's tools on for the rest of the test. The switch was set earlier and is not
    // set again: its stored state simply takes effect now.
    const TestSupport::DebugToolsOn debug;
    EXPECT_TRUE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable());
    ads->ShowAd(EAdsPlace::Bank, EAdType::Rewarded, nullptr, hear);
    // The only result is Watched, without a Started before it, because no advert is really shown.
    // The showing is still counted and stamped like a real one.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Status, EAdStatus::Watched);
    EXPECT_EQ(Count(EAdsPlace::Bank), 1);
    EXPECT_EQ(Stamp(EAdsPlace::Bank), MIDNIGHT + 500);
    // The switch ignores the cooldown, so this refusal can only come from the limit of one show a
    // day.
    EXPECT_FALSE(ads->CanShowAds(EAdsPlace::Bank, false).IsAvailable()) << "the day's one is used";

    ads->SetSwitcherState(GameAdsController::AdsSwitcherStateType::NoAds);
    // The network is loaded again first, so the answer below can only come from the NoAds state.
    TestAdverts::Network().SetLoaded(true);
    EXPECT_FALSE(ads->IsAdLoaded(EAdType::Rewarded));
}

} // namespace

} // namespace GameAdsControllerTests

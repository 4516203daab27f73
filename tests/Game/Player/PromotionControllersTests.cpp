/*
 * Drives the player's promotion controllers (balloon, package prize, rate-us window, traffic
 * offer) through a started player and checks what they leave behind. A shared fixture builds the
 * world, feeds the controllers JSON library sections, and offers two clocks: server time for the
 * balloon, the prize and the traffic day count, device time for the rate-us and traffic show
 * stamps. A test loads its settings, sets a clock, then ticks or calls a controller. The outcome
 * is read from the player's saved data, the recorded analytics, the log or the stored save. The
 * last test stands apart and checks which links count as plain https ones.
 */
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Analytics/AdsData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/PromotionMetaData.h"
#include "Game/Library/Catalogues/AdvTargetingLibrary.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/RateUsWindowLibrary.h"
#include "Game/Library/Catalogues/TrafficLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Items/RateUsWindowLibItem.h"
#include "Game/Library/Items/TrafficLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/BalloonController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/PingController.h"
#include "Game/UI/Components/BalloonItem.h"
#include "Game/UI/ImmobilePackagePrizePanel.h"
#include "Game/UI/Presenters/BalloonItemPresenter.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/GameWindowManager.h"
#include "Scene/GameObject.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/DebugToolsOn.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/PlayerWorld.h"
#include "Support/TestAdverts.h"
#include "Tween/TweenDriver.h"
#include "Ui/Button.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace PromotionControllersTests {

namespace {

using namespace Norvellan;
using Game::BalloonController;
using Game::PackagePrizeController;
using Game::RateUsController;
using Game::TrafficController;

// Stamps in the player's data are seconds held in 32 bits for the most part: 19675 * 86400 =
// 1,699,920,000 still fits below 2,147,483,647. As the base is a whole number of days, adding 4 *
// HOUR to it reads as 04:00 UTC.
constexpr std::int32_t DAY = 86400;
constexpr std::int32_t HOUR = 3600;
// 2023-11-14 00:00:00 UTC.
constexpr std::int32_t MIDNIGHT = 19675 * DAY;

// The answer is read from a field on each call, so a test can go offline between two ticks without
// building a new player.
class PromotionOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

// The analytics events of its channel and of the default one.
class PromotionRecorder final : public Core::AnalyticsService {
public:
    // The vectors are held by reference, so whoever creates the recorder must keep them alive for
    // as long as the analytics may log. The fixture does so by resetting the analytics in
    // TearDown, before its members are destroyed.
    PromotionRecorder(Game::EBroadcastChannel channel, std::vector<std::string>& names,
                      std::vector<Game::RateUsWindowData>& rows, std::vector<std::string>& prizeStatus)
        : _channel(channel), _names(names), _rows(rows), _prizeStatus(prizeStatus)
    {
    }
    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return Game::ToInt(_channel); }
    void Initialize() override {}
    // Keeps the name of each event, then picks out the two kinds whose contents are checked. A
    // rate-us row is copied whole, because the event is just lent for the call; of a prize event
    // the status is enough.
    void LogEvent(Core::EventData& event) override
    {
        _names.push_back(event.Name());
        if (auto* row = dynamic_cast<Game::RateUsWindowData*>(&event))
            _rows.push_back(*row);
        if (auto* prize = dynamic_cast<Game::PackagePrizeMetaData*>(&event))
            _prizeStatus.push_back(prize->status);
    }

private:
    Game::EBroadcastChannel _channel;
    std::vector<std::string>& _names;
    std::vector<Game::RateUsWindowData>& _rows;
    std::vector<std::string>& _prizeStatus;
};

// Owns the recorder's vectors, the active scene and the library document, while the player and its
// data belong to the base world. The derived fixtures call this SetUp first and then take their
// own controller from the player.
class PromotionTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        // Borrowed from the player once it has started. Tests write saved state through this
        // pointer and read back what the controllers stored, without going through a save file.
        data = player->GetData();
        // An advert service is connected from the start because the balloon's tick does nothing
        // without one.
        TestSupport::TestAdverts::Connect(*player->Ads);
        std::vector<std::unique_ptr<Core::AnalyticsService>> services;
        // Default events reach every service; this one also gets the Norvellan channel's.
        services.push_back(
            std::make_unique<PromotionRecorder>(Game::EBroadcastChannel::Norvellan, events, rows, prizeStatus));
        Game::GameAnalyticsController::InitializeServices(std::move(services));
        // Opened links and the active scene live in static state, so they are cleared before a
        // test as well as after it; otherwise a link opened earlier would be counted here.
        Game::OperatingSystem::ResetOpenedForTests();
        Game::SceneController::ResetForTests();
    }
    void TearDown() override
    {
        Game::GameAnalyticsController::Reset();
        Game::OperatingSystem::ResetOpenedForTests();
        // The scene controller was given a raw pointer to the location, so it lets go of the scene
        // before the next line destroys it.
        Game::SceneController::ResetForTests();
        location.reset();
        PlayerWorld::TearDown();
        // The scenes' storage would keep the cleared libraries for the next test.
        Game::SceneController::ResetForTests();
    }

    // The control library's client block and the sections given, over the shipped library.
    void Load(const std::string& client, const std::string& sections = "")
    {
        // The sections text is pasted right after the control object, so it must be empty or start
        // with a comma. Load("{}") parses {"control":{"client":{}}}, and an argument of
        // ,"traffic":[...] adds a sibling of control.
        document = Game::LibrariesData::FromJson(R"({"control":{"client":)" + client + "}" + sections + "}");
        // The document stays in a member so that a test can fill further libraries from it. The
        // advert targeting library is not among those loaded here, and the tests that need it load
        // it themselves afterwards.
        Game::ControlLibrary::Instance()->Load(*document);
        Game::RateUsWindowLibrary::Instance()->Load(*document);
        Game::TrafficLibrary::Instance()->Load(*document);
    }
    // Sets the server clock in seconds, independently of the device clock below. Until it is
    // called in a test, the server time is unknown and reads as 0, which several tests rely on.
    static void ServerTime(std::int32_t seconds) { TestSupport::TestAdverts::ServerTime(seconds); }
    // The device clock (game time) at seconds.
    void GameTime(std::int32_t seconds) { clock.nowMs = static_cast<std::int64_t>(seconds) * 1000; }
    // One acting tick of a controller that acts on its first call, then every 60th.
    static void Tick(Core::IUpdateHandler& handler)
    {
        // Any sixty calls in a row hold exactly one acting call, whatever the phase: the first
        // Tick acts on call 1, the second on call 61. A test can therefore count one action for
        // each Tick.
        for (int frame = 0; frame < 60; ++frame)
            handler.Update();
    }
    // The id matters to the controllers: the parcel is offered on location 1 and not on location
    // 2. The fixture keeps ownership and replaces the earlier scene, if there was one.
    void OnLocation(int id)
    {
        location = std::make_unique<Game::LocationScene>(id);
        Game::SceneController::ActivateScene(location.get());
    }

    PromotionOnline online;
    Game::PlayerData* data = nullptr;
    TestSupport::TestAdverts adverts;
    std::shared_ptr<Game::LibrariesData> document;
    std::unique_ptr<Game::LocationScene> location;
    std::vector<std::string> events;
    std::vector<Game::RateUsWindowData> rows;
    // Statuses of the prize events in the order they were logged, such as "start" and then
    // "complete". Comparing the whole vector also catches a status logged twice.
    std::vector<std::string> prizeStatus;
};

TEST_F(PromotionTest, TheTestersTimeOffsetMovesTheRateUsAndTrafficStampsLikeEveryGameClock)
{
    // GameTime widens the seconds to 64 bits before scaling them to milliseconds, since
    // 1,699,920,000 * 1000 is far beyond 32 bits.
    GameTime(MIDNIGHT);
    const TestSupport::DebugToolsOn debug;
    // With the offset set, both controllers must stamp MIDNIGHT + 86400 although the device clock
    // stands at MIDNIGHT.
    data->timeHack = DAY;
    player->RateUs->OnCancelClick();
    player->Traffic->OnTrafficWindowOpened();
    EXPECT_EQ(data->rateUsData.lastShowStamp, MIDNIGHT + DAY);
    EXPECT_EQ(data->trafficData.lastShowStamp, MIDNIGHT + DAY);
    // An ask a day ago on the offset clock is a day old.
    Load(R"({"rateUs":{"revoteSupported":false,"interval":3600,"sessionInterval":0,"showsLimit":3}})");
    // The offset clock reads MIDNIGHT + 86400, so 86400 seconds have passed against an interval of
    // 3600. Measured on the bare device clock the distance would be 0 and the ask would be held
    // back.
    data->rateUsData.lastShowStamp = MIDNIGHT;
    EXPECT_TRUE(player->RateUs->IsIntervalToShowPassed());
}

// ---- the balloon

class BalloonTest : public PromotionTest {
protected:
    void SetUp() override
    {
        PromotionTest::SetUp();
        balloon = player->BalloonController.get();
        ASSERT_NE(balloon, nullptr);
        // Counts the announcements themselves, whether or not a balloon item is there to fly. The
        // timing tests attach no item and read this counter.
        balloon->OnShowBalloon().Add([this] { ++announced; });
        OnLocation(1);
    }
    // The delay and the cool-down are seconds, the reset time is an hour of the day. The number of
    // adverts comes on top of the day's first flight, so 2 allows three flights before the reset.
    void Controls(int numberShowAds, int delayShow, int resetTime, int cooldown)
    {
        Load(R"({"balloon":{"targeting":[],"numberShowAds":)" + std::to_string(numberShowAds) + R"(,"delayShow":)"
             + std::to_string(delayShow) + R"(,"resetTime":)" + std::to_string(resetTime) + R"(,"cooldown":)"
             + std::to_string(cooldown) + "}}");
    }

    // A balloon at rest on a 1280 x 720 location, listening to the controller.
    Game::BalloonItem* BalloonOnLocation(Engine::GameObject*& area)
    {
        // The area is handed back through the reference because it is the parent of the balloon:
        // destroying it removes both. Tests first call SetItem(nullptr), so that the controller
        // holds no pointer to a destroyed item.
        area = Engine::GameObject::CreateWith<Engine::RectTransform>("Location");
        static_cast<Engine::RectTransform&>(area->GetTransform()).SetSizeDelta({1280.0f, 720.0f});
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("BalloonItem", &area->GetTransform());
        static_cast<Engine::RectTransform&>(object->GetTransform()).SetSizeDelta({128.0f, 192.0f});
        // The button is in place before the item is initialised and loaded; the tests later tap
        // the balloon through the item's TapButton.
        object->AddComponent<Engine::Button>();
        auto* item = object->AddComponent<Game::BalloonItem>();
        item->Init(balloon);
        item->Load();
        balloon->SetItem(item);
        return item;
    }
    // Runs 50 frames of 0.02 seconds for each second asked, with a fraction of a frame cut off.
    // Checks at the end of a flight therefore add a little extra time.
    void Frames(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 50.0f); ++i)
            app->StepFrame(0.02f);
    }

    BalloonController* balloon = nullptr;
    // Announcements since the fixture was set up. It is not cleared between steps, so the
    // expectations in a test are running totals.
    int announced = 0;
};

// The stamp is the first reset hour that is not before now. At 10:00 today's 04:00 has gone by, so
// a day of 86400 seconds is added; at 04:00 sharp the stamp equals now, and one second later it
// moves to tomorrow.
TEST_F(BalloonTest, TheDailyResetFallsOnTheResetHourOfTodayOrTomorrow)
{
    Controls(2, 0, 4, 60);
    const struct {
        const char* what;
        std::int32_t now;
        std::int32_t reset;
    } cases[] = {
        {"10:00: tomorrow 04:00", MIDNIGHT + 10 * HOUR, MIDNIGHT + DAY + 4 * HOUR},
        {"03:00: today 04:00", MIDNIGHT + 3 * HOUR, MIDNIGHT + 4 * HOUR},
        {"04:00 itself: now", MIDNIGHT + 4 * HOUR, MIDNIGHT + 4 * HOUR},
        {"04:00:01: tomorrow", MIDNIGHT + 4 * HOUR + 1, MIDNIGHT + DAY + 4 * HOUR},
    };
    for (const auto& c : cases) {
        ServerTime(c.now);
        balloon->UpdateResetTimeStamp();
        EXPECT_EQ(data->ballData.resetTimeStamp, c.reset) << c.what;
    }
}

TEST_F(BalloonTest, TheFirstBalloonComesTheDelayAfterTheFirstEligibleTickOncePerSession)
{
    Controls(2, 300, 4, 60);
    // The controller is handed an asset factory and marked ready, so the ticks below do not depend
    // on a real balloon package being loaded.
    balloon->DebugSetReady(std::make_shared<TestSupport::EmptyAssetFactory>());
    const std::int32_t start = MIDNIGHT + 10 * HOUR;
    ServerTime(start);
    // The first tick that may act announces nothing. It writes down when the first balloon is due:
    // now plus the delay of 300 seconds.
    Tick(*balloon);
    EXPECT_EQ(data->ballData.firstShowStamp, start + 300);
    EXPECT_EQ(announced, 0);
    ServerTime(start + 299);
    Tick(*balloon);
    EXPECT_EQ(announced, 0) << "a second early";
    ServerTime(start + 300);
    // The due second itself is enough: at start + 299 nothing happens, at start + 300 the balloon
    // is announced. The cool-down between later flights, by contrast, needs one second more.
    Tick(*balloon);
    EXPECT_EQ(announced, 1);
    // No item listens in this test, so no flight can end and start a cool-down; a further tick at
    // the same time must stay silent. The due stamp is not moved either.
    Tick(*balloon);
    EXPECT_EQ(announced, 1) << "once in the session, and no flight has ended";
    EXPECT_EQ(data->ballData.firstShowStamp, start + 300);
}

TEST_F(BalloonTest, NumberShowAdsTwoEndsThreeFlightsADayThenWaitsForTheReset)
{
    Controls(2, 0, 4, 60);
    balloon->DebugSetReady(std::make_shared<TestSupport::EmptyAssetFactory>());
    // Marks the first balloon as already shown, which leaves the cool-down as the one path to an
    // announcement.
    data->ballData.wasFirstShow = true;
    std::int32_t now = MIDNIGHT + 10 * HOUR;
    ServerTime(now);
    Tick(*balloon);
    EXPECT_EQ(announced, 0) << "no flight has ended: no cool-down to wait for";
    for (int flight = 1; flight <= 3; ++flight) {
        // Stands in for the end of a flight: it raises the day's count by one and sets the
        // cool-down stamp to now plus 60.
        balloon->UpdateCooldownStamp();
        EXPECT_EQ(data->ballData.countShow, flight);
        // After a flight ending at 10:00:00 the stamp is 10:01:00. A tick at 10:01:00 is silent,
        // the one at 10:01:01 announces.
        now += 60;
        ServerTime(now);
        Tick(*balloon);
        EXPECT_EQ(announced, flight - 1) << "the cool-down test is strict, flight " << flight;
        ServerTime(++now);
        Tick(*balloon);
        // A count of 1 or 2 does not exceed the allowed 2, so another balloon follows. After the
        // third flight the count is 3 and the total stays at 2 although the cool-down is over.
        EXPECT_EQ(announced, flight < 3 ? flight : 2) << "flight " << flight;
    }
    // The reset at 04:00 the next day opens the count again.
    ServerTime(MIDNIGHT + DAY + 4 * HOUR);
    // The first tick of the test set the reset stamp to this very second, and reaching it is
    // enough. The same tick empties the count and announces again, since the last cool-down ended
    // the day before.
    Tick(*balloon);
    EXPECT_EQ(data->ballData.countShow, 0);
    EXPECT_EQ(announced, 3);
}

// Each row takes away one of the four conditions and keeps the other three, so a tick that gets
// through points at the single condition it ignored.
TEST_F(BalloonTest, NothingTicksOfflineOffTheLocationOrWithoutAdvertsOrServerTime)
{
    Controls(2, 300, 4, 60);
    balloon->DebugSetReady(std::make_shared<TestSupport::EmptyAssetFactory>());
    const struct {
        const char* what;
        bool online;
        bool onLocation;
        bool adverts;
        bool serverTime;
    } cases[] = {
        {"offline", false, true, true, true},
        {"off the location", true, false, true, true},
        {"no advert service", true, true, false, true},
        {"no server time", true, true, true, false},
    };
    for (const auto& c : cases) {
        // Makes the server time unknown again. Otherwise the time set by the earlier rows would
        // still be known in the last one, which is about having none.
        Game::Server::PingController::ResetForTests();
        online.online = c.online;
        if (c.onLocation)
            OnLocation(1);
        else
            Game::SceneController::ResetForTests();
        TestSupport::TestAdverts::Connect(*player->Ads, c.adverts);
        if (c.serverTime)
            ServerTime(MIDNIGHT);
        Tick(*balloon);
        // A tick that got through would write MIDNIGHT + 4 * HOUR here and MIDNIGHT + 300 in the
        // first-show stamp. The data is not cleared between rows, so zeros also show that no
        // earlier row wrote anything.
        EXPECT_EQ(data->ballData.resetTimeStamp, 0) << c.what;
        EXPECT_EQ(data->ballData.firstShowStamp, 0) << c.what;
    }
}

// Library seconds and saved stamps at an int's ends hold there instead of wrapping.
TEST_F(BalloonTest, StampsFromLibrarySecondsOrASaveAtAnIntsEndsHoldToAnInt)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    balloon->DebugSetReady(std::make_shared<TestSupport::EmptyAssetFactory>());
    ServerTime(MIDNIGHT + 10 * HOUR);
    // Delay, reset hour and cool-down all sit at the top of the range, so adding any of them to
    // the present time goes past an int. Each sum must stop at MAX instead of turning negative,
    // which would read as long overdue.
    Controls(2, MAX, MAX, MAX);
    Tick(*balloon);
    EXPECT_EQ(data->ballData.firstShowStamp, MAX) << "the first balloon's delay";
    EXPECT_EQ(data->ballData.resetTimeStamp, MAX) << "the reset hour";
    // A count already at MAX has to stay there: one more flight must not turn it into a negative
    // number that would permit balloons again.
    data->ballData.countShow = MAX;
    balloon->UpdateCooldownStamp();
    EXPECT_EQ(data->ballData.cooldownStamp, MAX);
    EXPECT_EQ(data->ballData.countShow, MAX);

    Controls(2, 0, MIN, 60);
    // The hour lies so far back that the reset time is held at MIN first. As that is before now,
    // the usual day is added, which gives MIN + 86400.
    balloon->UpdateResetTimeStamp();
    EXPECT_EQ(data->ballData.resetTimeStamp, MIN + DAY) << "a reset hour far in the past";
    // On the clock's last day, after the reset hour: tomorrow's reset is past the last stamp.
    Controls(2, 0, 0, 60);
    // The reset hour is 0, and today's midnight is behind the last second an int can hold. The
    // next one would be up to a day beyond it, so the stamp stays at MAX.
    ServerTime(MAX);
    balloon->UpdateResetTimeStamp();
    EXPECT_EQ(data->ballData.resetTimeStamp, MAX) << "the day after the last stamp";
    // The remaining time is the stamp minus now: MIN - MAX is about -4.29 billion, which is held
    // at MIN. The sign survives, so the cool-down still counts as done.
    data->ballData.cooldownStamp = MIN;
    EXPECT_TRUE(balloon->IsCooldownDone());
    EXPECT_EQ(balloon->CurrentCooldownTime(), MIN);
}

TEST_F(BalloonTest, TheBalloonCarriesTheBalloonAdvertsDropOrLogsThatThereIsNone)
{
    Controls(2, 0, 4, 60);
    Engine::GameObject* object = Engine::GameObject::Create("BalloonItem");
    auto* item = object->AddComponent<Game::BalloonItem>();
    balloon->SetItem(item);
    // The advert place exists but carries no drop, which logs an error and leaves the item's
    // reward empty. Offering no place at all, below, logs the same message a second time.
    adverts.Offer({{Game::EAdsPlace::Balloon}});
    balloon->CreateItem(true);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Drop EAdsPlace == Balloon is null"), 1) << "an item without a drop";
    adverts.Offer({});
    balloon->CreateItem(true);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Drop EAdsPlace == Balloon is null"), 2) << "no item";
    EXPECT_TRUE(item->Reward().IsEmpty());
    Load(R"({"balloon":{"targeting":[],"numberShowAds":2,"delayShow":0,"resetTime":4,"cooldown":60}})",
         R"(,"advTargeting":[{"id":1,"type":31,"maxViewCount":9,"cooldown":0,"order":1,"targeting":[],)"
         R"("drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}}]}])");
    // Load does not fill this library, so it is filled here from the same document. After that
    // CreateItem finds the drop of 5 units of currency 2 and puts it on the item.
    Game::AdvTargetingLibrary::Instance()->Load(*document);
    balloon->CreateItem(true);
    EXPECT_EQ(item->Reward().GetMoneyDropByCurrencyId(2)->value, 5);
    // A balloon still flying when the game goes counts as shown, saved at once.
    ServerTime(MIDNIGHT);
    // The flag is set directly, with no animation running, because Dispose just needs to find a
    // balloon in the air.
    item->SetFlying(true);
    balloon->Dispose();
    EXPECT_EQ(data->ballData.countShow, 1);
    EXPECT_EQ(data->ballData.cooldownStamp, MIDNIGHT + 60);
    // The save is checked for existence first, since the next line looks inside it. Searching the
    // raw text proves that the count has reached storage and not just the data in memory.
    ASSERT_TRUE(StoredSave().has_value());
    EXPECT_NE(StoredSave()->find(R"("countShow":1)"), std::string::npos);
    Engine::Object::Destroy(object);
}

// An announced balloon rises across the location while it may show; its
// end starts the cool-down, and a tap pays the watched advert's reward.
TEST_F(BalloonTest, AnAnnouncedBalloonCrossesTheLocationAndATapPaysTheWatchedAdvert)
{
    Controls(2, 0, 4, 60);
    ServerTime(MIDNIGHT);
    // Moves the balloon as the app's frames advance, so it has to exist before the first flight
    // starts and outlive the last Frames call.
    Engine::TweenDriver tweens(*app);
    Engine::GameObject* area = nullptr;
    Game::BalloonItem* item = BalloonOnLocation(area);
    Engine::GameObject* object = &item->GetGameObject();
    auto* rect = static_cast<Engine::RectTransform*>(&object->GetTransform());

    // An announcement that arrives while the balloon may not be shown is dropped. It is not kept
    // for later: a new one is raised below once showing is allowed.
    balloon->SetCanShowItem(false);
    balloon->OnShowBalloon().Raise();
    EXPECT_FALSE(item->IsFlying()) << "the location's interface is hidden";
    // Show makes a flying balloon visible again. A resting one stays inactive, or it would hang
    // over the location without a flight.
    item->Show();
    EXPECT_FALSE(object->ActiveSelf()) << "no balloon at rest";

    balloon->SetCanShowItem(true);
    balloon->OnShowBalloon().Raise();
    ASSERT_TRUE(item->IsFlying());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(data->ballData.wasFirstShow);
    // Positions are measured from the middle of the 720 unit high location, so its lower edge is
    // at -360 and a balloon below that starts out of view.
    EXPECT_LT(rect->AnchoredPosition().y, -360.0f) << "from below the location";
    Frames(Game::BalloonItem::FLIGHT_DURATION / 2.0f);
    EXPECT_TRUE(item->IsFlying());
    // Half of the flight time should bring the balloon to the middle, at 0. The tolerance of 60
    // units leaves room for frame steps and the exact path.
    EXPECT_NEAR(rect->AnchoredPosition().y, 0.0f, 60.0f) << "halfway up";
    // A second announcement during a flight neither restarts it nor counts as another one.
    balloon->OnShowBalloon().Raise();
    EXPECT_EQ(data->ballData.countShow, 0) << "one flight at a time";
    // The additional 0.2 seconds are ten frames, enough to cover the fractions that Frames cuts
    // off, so the flight has surely ended.
    Frames(Game::BalloonItem::FLIGHT_DURATION / 2.0f + 0.2f);
    EXPECT_FALSE(item->IsFlying());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(data->ballData.countShow, 1);
    // Running frames does not move the server time set by the test, so the stamp is MIDNIGHT plus
    // the cool-down of 60, whatever the length of the flight.
    EXPECT_EQ(data->ballData.cooldownStamp, MIDNIGHT + 60);

    // The next flight, tapped: the advert's reward once watched, and the flight ends.
    Load(R"({"balloon":{"targeting":[],"numberShowAds":2,"delayShow":0,"resetTime":4,"cooldown":60}})",
         R"(,"advTargeting":[{"id":1,"type":31,"maxViewCount":9,"cooldown":0,"order":1,"targeting":[],)"
         R"("drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}}]}])");
    Game::AdvTargetingLibrary::Instance()->Load(*document);
    // The adverts are connected again once the targeting library is filled, so the balloon's place
    // is known when CreateItem and the tap ask for it.
    TestSupport::TestAdverts::Connect(*player->Ads);
    balloon->CreateItem(true);
    const std::int32_t hard = player->Money->GetHardCount();
    balloon->OnShowBalloon().Raise();
    ASSERT_TRUE(item->IsFlying());
    // One second into the flight, so the tap meets a balloon that is on its way and not one that
    // has just started.
    Frames(1.0f);
    // The advert's records carry the balloon's reward from its start.
    std::vector<std::string> advertRecords;
    TestSupport::AnalyticsRecorder::Install([&advertRecords](Core::EventData& event) {
        if (const auto* ad = dynamic_cast<const Game::AdsData*>(&event))
            advertRecords.push_back(event.Name() + " " + ad->status + " " + std::to_string(ad->hard_by_ads));
    });
    Engine::PointerEventData tap;
    ASSERT_NE(item->TapButton(), nullptr);
    item->TapButton()->OnPointerClick(tap);
    // The tap opens the advert and does nothing else yet: money, flight and count change when the
    // showing is finished with a status.
    ASSERT_EQ(TestSupport::TestAdverts::Network().Showing(), std::optional<std::string>("Balloon_Rewarded"));
    EXPECT_TRUE(item->IsFlying()) << "until the advert ends";
    // Ending the advert as watched pays the reward and ends the flight within this call, with no
    // further frame needed. A flight cut short by a tap still counts as shown, so the count
    // becomes 2.
    ASSERT_TRUE(TestSupport::TestAdverts::Network().Finish(Game::EAdStatus::Watched));
    EXPECT_EQ(player->Money->GetHardCount(), hard + 5);
    EXPECT_FALSE(item->IsFlying());
    EXPECT_EQ(data->ballData.countShow, 2);
    // The availability record is logged before a reward is attached and carries 0; the start and
    // the watched end both carry the 5 units the balloon holds.
    EXPECT_EQ(advertRecords, (std::vector<std::string>{"ADS available 0", "ADS started 5", "ADS watched 5"}));
    // The controller lets go of the item before the area, and the balloon with it, is destroyed.
    balloon->SetItem(nullptr);
    Engine::Object::Destroy(area);
}

TEST_F(BalloonTest, ASkippedOrFailedBalloonAdvertPaysNothingAndAFailedOneSaysSo)
{
    Load(R"({"balloon":{"targeting":[],"numberShowAds":2,"delayShow":0,"resetTime":4,"cooldown":60}})",
         R"(,"advTargeting":[{"id":1,"type":31,"maxViewCount":9,"cooldown":0,"order":1,"targeting":[],)"
         R"("drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}}]}])");
    Game::AdvTargetingLibrary::Instance()->Load(*document);
    TestSupport::TestAdverts::Connect(*player->Ads);
    Engine::TweenDriver tweens(*app);
    Game::GameWindowManager windows;
    Engine::GameObject* area = nullptr;
    Game::BalloonItem* item = BalloonOnLocation(area);
    balloon->CreateItem(true);
    balloon->SetCanShowItem(true);
    const std::int32_t hard = player->Money->GetHardCount();
    // Counts the requests to open the window that reports a missing advert. The list keeps growing
    // over the test, so each check compares the number before and after its own step.
    const auto noAdsWindows = [&windows] {
        return std::ranges::count_if(windows.Opened(),
                                     [](const auto& request) { return request.window == "NoAdsWindow"; });
    };
    // The second value is how many such windows the status should add: skipping is the player's
    // own choice and opens none, a failure opens one.
    struct Case {
        Game::EAdStatus status;
        std::ptrdiff_t noAdsWindows;
    };
    std::int32_t now = MIDNIGHT;
    for (const Case& c : {Case{Game::EAdStatus::Skipped, 0}, Case{Game::EAdStatus::Failed, 1}}) {
        SCOPED_TRACE(Game::AdStatusName(c.status));
        // A second later: the place's cool-down of 0 is over.
        ServerTime(++now);
        // In the second pass the balloon is still in the air, because no frames run and neither
        // outcome ends a flight. The announcement then changes nothing and the same flight is
        // tapped again.
        balloon->OnShowBalloon().Raise();
        ASSERT_TRUE(item->IsFlying());
        const auto before = noAdsWindows();
        Engine::PointerEventData tap;
        item->TapButton()->OnPointerClick(tap);
        ASSERT_EQ(TestSupport::TestAdverts::Network().Showing(), std::optional<std::string>("Balloon_Rewarded"));
        ASSERT_TRUE(TestSupport::TestAdverts::Network().Finish(c.status));
        EXPECT_EQ(player->Money->GetHardCount(), hard);
        // Without a reward the flight is not used up, so the player can tap the same balloon once
        // more.
        EXPECT_TRUE(item->IsFlying()) << "the balloon flies on";
        EXPECT_EQ(noAdsWindows() - before, c.noAdsWindows);
    }
    // A failure once the location no longer shows has no one to tell: the
    // location's interface hidden (a level entered since the tap), or the
    // service ending its showing as the player goes (a restart, the quit).
    const std::function<void()> gone[] = {
        [&] {
            // The interface is hidden between the tap and the failure, so the window must stay
            // closed. Showing is allowed again afterwards, because the next entry needs a balloon
            // that can be tapped.
            balloon->SetCanShowItem(false);
            ASSERT_TRUE(TestSupport::TestAdverts::Network().Finish(Game::EAdStatus::Failed));
            balloon->SetCanShowItem(true);
        },
        [&] {
            // This entry comes last because it disposes the advert service, which the entry before
            // it still needs for its own showing.
            player->HoldTillNextFinalization();
            player->Ads->Service().Dispose();
        },
    };
    for (const auto& go : gone) {
        // One second more takes the clock past the place's cool-down of 0; at an equal time the
        // advert would not be ready again.
        ServerTime(++now);
        Engine::PointerEventData tap;
        item->TapButton()->OnPointerClick(tap);
        ASSERT_TRUE(TestSupport::TestAdverts::Network().Showing());
        const auto before = noAdsWindows();
        go();
        EXPECT_EQ(noAdsWindows(), before);
        EXPECT_EQ(player->Money->GetHardCount(), hard);
    }
    balloon->SetItem(nullptr);
    Engine::Object::Destroy(area);
}

// The location's interface hidden mid-flight (a level, an overlay) holds the
// balloon where it is: its flight is not spent unseen, and goes on when shown.
TEST_F(BalloonTest, AHiddenBalloonWaitsWhereItStoppedAndFliesOnWhenShownAgain)
{
    // The cool-down of 60 seconds serves as a marker: its stamp may appear at the end of the
    // resumed flight and not while the balloon is hidden.
    Controls(2, 0, 4, 60);
    ServerTime(MIDNIGHT);
    Engine::TweenDriver tweens(*app);
    Engine::GameObject* area = nullptr;
    Game::BalloonItem* item = BalloonOnLocation(area);
    const auto& rect = static_cast<const Engine::RectTransform&>(item->GetTransform());
    balloon->SetCanShowItem(true);
    balloon->OnShowBalloon().Raise();
    ASSERT_TRUE(item->IsFlying());
    Frames(Game::BalloonItem::FLIGHT_DURATION / 2.0f);
    const float stoppedAt = rect.AnchoredPosition().y;

    item->Hide();
    // A full flight's worth of frames goes by while hidden. If the animation kept running unseen,
    // the balloon would have arrived and been counted by now.
    Frames(Game::BalloonItem::FLIGHT_DURATION);
    EXPECT_TRUE(item->IsFlying()) << "a hidden balloon's flight waits";
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, stoppedAt);
    EXPECT_EQ(data->ballData.countShow, 0) << "nothing counted as shown";

    item->Show();
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    // Half of the flight is left, and this stops half a second short of its end. The one second
    // that follows then crosses the end with half a second to spare.
    Frames(Game::BalloonItem::FLIGHT_DURATION / 2.0f - 0.5f);
    EXPECT_TRUE(item->IsFlying()) << "the rest of its flight";
    EXPECT_GT(rect.AnchoredPosition().y, stoppedAt);
    Frames(1.0f);
    EXPECT_FALSE(item->IsFlying());
    EXPECT_EQ(data->ballData.countShow, 1);
    EXPECT_EQ(data->ballData.cooldownStamp, MIDNIGHT + 60);
    balloon->SetItem(nullptr);
    Engine::Object::Destroy(area);
}

// A balloon package whose template is a bare rectangle.
class BalloonPackage final : public TestSupport::EmptyAssetFactory {
public:
    // The new object is attached to the given parent and goes away with it, so the package keeps
    // no pointer to what it creates.
    Engine::GameObject* InstantiateObject(const std::string& name, Engine::Transform* parent, bool) override
    {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    }
};

// A data reload forgets the controller's balloon; the package loading again
// must give it back, or the reward and the cool-down of a flight lose it.
TEST_F(BalloonTest, AfterADataReloadTheBalloonStillCountsAFlightAtTheEnd)
{
    Controls(2, 0, 4, 60);
    ServerTime(MIDNIGHT);
    const auto package = std::make_shared<BalloonPackage>();
    // The package is kept in a variable and handed over a second time after the reload, as the
    // reload is followed by the assets loading again.
    balloon->DebugSetReady(package);
    Engine::GameObject* area = Engine::GameObject::CreateWith<Engine::RectTransform>("Location");
    Game::BalloonItemPresenter presenter(&area->GetTransform());
    // Creates the balloon and registers it with the controller. Both have to hold the same object
    // for a flight's end to be counted.
    presenter.Init();
    ASSERT_NE(presenter.Item(), nullptr);
    EXPECT_EQ(balloon->Item(), presenter.Item());

    // The controller object survives the reload, so pointers to it stay valid, but its link to the
    // balloon is dropped. The presenter still has the balloon at this point.
    player->ReloadSubcontrollers();
    ASSERT_EQ(player->BalloonController.get(), balloon);
    EXPECT_EQ(balloon->Item(), nullptr);
    balloon->DebugSetReady(package);
    // Called with a balloon already there, this registers the existing one again instead of
    // building a second that would float beside it.
    presenter.CreateItem();
    EXPECT_EQ(balloon->Item(), presenter.Item()) << "the same balloon, not a second one";

    // Dispose counts a flight through the controller's own link to the item. Had the link not been
    // restored, both the count and the cool-down stamp would stay 0.
    presenter.Item()->SetFlying(true);
    balloon->Dispose();
    EXPECT_EQ(data->ballData.countShow, 1);
    EXPECT_EQ(data->ballData.cooldownStamp, MIDNIGHT + 60);
    presenter.Dispose();
    Engine::Object::Destroy(area);
}

// ---- the package prize

class PackagePrizeTest : public PromotionTest {
protected:
    void SetUp() override
    {
        PromotionTest::SetUp();
        prize = player->PackagePrize.get();
        ASSERT_NE(prize, nullptr);
        // An hour's timer and 500 units of currency 1 as the gift, with no targeting conditions.
        // The countdown checks below are worked out from the 3600.
        Load(R"({"packagePrize":{"timer":3600,"targeting":[],"drop":[{"id":1,"data":{"currency":[{"currencyID":1,"count":500}]}}]}})");
    }

    // The countdown panel with its title and timer texts, bound to the controller.
    static Game::ImmobilePackagePrizePanel* Panel(Engine::GameObject*& panelObject)
    {
        // The caller gets both the panel and the object that owns it, and has to destroy the
        // object at the end. The text children exist before Init, so the panel can be bound to
        // them there.
        panelObject = Engine::GameObject::CreateWith<Engine::RectTransform>("ImmobilePackagePrizePanel");
        Engine::GameObject::CreateWith<Engine::RectTransform>("title", &panelObject->GetTransform())
            ->AddComponent<Engine::Text>();
        Engine::GameObject::CreateWith<Engine::RectTransform>("timer", &panelObject->GetTransform())
            ->AddComponent<Engine::Text>();
        auto* panel = panelObject->AddComponent<Game::ImmobilePackagePrizePanel>();
        panel->Init(nullptr, nullptr, 0.0f);
        return panel;
    }

    PackagePrizeController* prize = nullptr;
};

TEST_F(PackagePrizeTest, TheCountdownRunsFromTheFirstShowAndIsDoneOnlyPastTheTimer)
{
    ServerTime(1000);
    prize->TrySetShowTime();
    EXPECT_EQ(data->packagePrizeData.firstShowStamp, 1000);
    // Time left is the first stamp plus the timer minus now. With 1000 + 3600, second 4600 leaves
    // 0 and is not yet done; 4601 leaves -1 and is.
    const struct {
        std::int32_t now;
        std::int32_t left;
        bool done;
    } cases[] = {{1000, 3600, false}, {4600, 0, false}, {4601, -1, true}};
    for (const auto& c : cases) {
        ServerTime(c.now);
        EXPECT_EQ(prize->GetTimeToPickUpPrize(), c.left) << c.now;
        EXPECT_EQ(prize->IsCooldownDone(), c.done) << c.now;
    }
    // A second show keeps the first stamp and logs nothing.
    prize->TrySetShowTime();
    EXPECT_EQ(data->packagePrizeData.firstShowStamp, 1000);
    EXPECT_EQ(prizeStatus, std::vector<std::string>{"start"});
}

TEST_F(PackagePrizeTest, AParcelShownBeforeAServerTimeIsKnownStartsItsCountdownWithTheFirstOne)
{
    prize->DebugSetReady(std::make_shared<TestSupport::EmptyAssetFactory>());
    ASSERT_EQ(Game::Server::PingController::Instance().ApproximateServerTimeSec(), 0);
    // With no server time the show is not recorded at all: stamping a 0 and logging a start would
    // begin the countdown at a meaningless moment.
    prize->TrySetShowTime();
    EXPECT_EQ(data->packagePrizeData.firstShowStamp, 0);
    EXPECT_TRUE(prizeStatus.empty());
    EXPECT_FALSE(prize->IsCooldownDone()) << "not due before it counts down";
    EXPECT_EQ(prize->GetTimeToPickUpPrize(), 3600);
    Engine::GameObject* decorObject = Engine::GameObject::Create("Decor_10");
    // Attaching the decor starts the controller's tick. It is the tick that tries the stamp again
    // once a time is known, without a second show.
    prize->SetTimerPanel(*decorObject->AddComponent<Game::SceneDecor>());
    ServerTime(5000);
    Tick(*prize);
    EXPECT_EQ(data->packagePrizeData.firstShowStamp, 5000) << "the tick stamps the show";
    EXPECT_EQ(prizeStatus, std::vector<std::string>{"start"});
    EXPECT_FALSE(prize->IsCooldownDone());
    // One second past the hour that began at 5000, as 5000 + 3600 = 8600 itself would still count
    // as running.
    ServerTime(8601);
    EXPECT_TRUE(prize->IsCooldownDone());
    Engine::Object::Destroy(decorObject);
}

TEST_F(PackagePrizeTest, ADamagedStampAtTheLimitsCountsDownWithinAnInt)
{
    constexpr std::int32_t NOW = 1000;
    constexpr std::int32_t TIMER = 3600;
    ServerTime(NOW);
    // The saved stamp is 64 bits wide while the time left is 32. The upper extreme is held at the
    // top of an int. The lower one is held at the bottom first, then gets 3600 added and 1000
    // taken off, which ends 2600 above the minimum.
    const struct {
        std::int64_t stamp;
        std::int32_t left;
        bool done;
    } cases[] = {
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int32_t>::max(), false},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int32_t>::min() + TIMER - NOW, true},
    };
    for (const auto& c : cases) {
        data->packagePrizeData.firstShowStamp = c.stamp;
        EXPECT_EQ(prize->GetTimeToPickUpPrize(), c.left) << c.stamp;
        EXPECT_EQ(prize->IsCooldownDone(), c.done) << c.stamp;
        // The limits apply to the calculation and not to the stored stamp, so reading the
        // countdown does not rewrite the save.
        EXPECT_EQ(data->packagePrizeData.firstShowStamp, c.stamp) << "the save keeps its value";
    }
}

TEST_F(PackagePrizeTest, TheParcelIsOfferedOnlyOnLocationOneUntilTaken)
{
    // The shared fixture starts with no active scene, and the prize has to answer no in that state
    // rather than rely on a location being there.
    EXPECT_FALSE(prize->IsAvailable()) << "no scene";
    OnLocation(2);
    EXPECT_FALSE(prize->IsAvailable()) << "location 2";
    OnLocation(1);
    EXPECT_TRUE(prize->IsAvailable());
    data->packagePrizeData.takenPrize = true;
    EXPECT_FALSE(prize->IsAvailable()) << "taken";
}

TEST_F(PackagePrizeTest, TheTimersEndIsLoggedOnceAndStopsTheTick)
{
    prize->DebugSetReady(std::make_shared<TestSupport::EmptyAssetFactory>());
    std::vector<std::int32_t> left;
    prize->OnUpdate().Add([&left](std::int32_t seconds) { left.push_back(seconds); });
    ServerTime(1000);
    prize->TrySetShowTime();
    Engine::GameObject* decorObject = Engine::GameObject::Create("Decor_10");
    // The tick runs only while it has a timer to serve: attaching the decor turns it on and
    // TimerDone turns it off.
    prize->SetTimerPanel(*decorObject->AddComponent<Game::SceneDecor>());
    EXPECT_TRUE(prize->IsTicking());
    ServerTime(1010);
    Tick(*prize);
    // One acting tick reports once to the listener: 1000 + 3600 - 1010 = 3590 seconds left.
    EXPECT_EQ(left, std::vector<std::int32_t>{3590});
    // Called twice on purpose, because the second call must not log another "complete".
    prize->TimerDone();
    prize->TimerDone();
    EXPECT_FALSE(prize->IsTicking());
    EXPECT_TRUE(prize->IsLogged());
    EXPECT_EQ(prizeStatus, (std::vector<std::string>{"start", "complete"}));
    Engine::Object::Destroy(decorObject);
}

// The countdown panel over the parcel shows the tick's time left, then the
// call to take it, and tells the controller the time is done, once.
TEST_F(PackagePrizeTest, TheCountdownPanelShowsTheTimeLeftThenTheTakeItCall)
{
    // The hour part appears only when it is not zero, and minutes lose their leading zero while
    // seconds keep it: 65 becomes 1:05. A negative rest is shown as 0:00, since the time left goes
    // below zero once the timer has run out.
    const struct {
        std::int32_t seconds;
        const char* shown;
    } formats[] = {{3600, "1:00:00"}, {3599, "59:59"}, {65, "1:05"}, {9, "0:09"}, {0, "0:00"}, {-5, "0:00"}};
    for (const auto& c : formats)
        EXPECT_EQ(Game::TimeUtil::CountdownText(c.seconds), c.shown) << c.seconds;

    prize->DebugSetReady(std::make_shared<TestSupport::EmptyAssetFactory>());
    ServerTime(1000);
    prize->TrySetShowTime();
    Engine::GameObject* decorObject = Engine::GameObject::Create("Decor_10");
    prize->SetTimerPanel(*decorObject->AddComponent<Game::SceneDecor>());
    Engine::GameObject* panelObject = nullptr;
    Game::ImmobilePackagePrizePanel* panel = Panel(panelObject);
    // The panel has a text as soon as it is initialised and does not wait for the first tick;
    // otherwise it would be blank until then.
    EXPECT_EQ(panel->TimerText(), "1:00:00");
    ServerTime(1010);
    Tick(*prize);
    EXPECT_EQ(panel->TimerText(), "59:50");
    EXPECT_TRUE(prize->IsTicking());
    // At 4601 the time left is -1. The tick passes that to the panel, which clears the timer text
    // and reports the end to the controller, and this in turn stops the tick and logs "complete".
    ServerTime(4601);
    Tick(*prize);
    EXPECT_EQ(panel->TimerText(), "");
    EXPECT_FALSE(prize->IsTicking()) << "the panel ended the tick";
    EXPECT_EQ(prizeStatus, (std::vector<std::string>{"start", "complete"}));
    Engine::Object::Destroy(panelObject);
    Engine::Object::Destroy(decorObject);
}

// A stamp from an earlier run waits for a server time before it counts down:
// until then the panel and the tick show the whole timer, and the stamp stays.
TEST_F(PackagePrizeTest, ASavedStampCountsDownOnlyOnceAServerTimeIsKnown)
{
    constexpr std::int32_t STAMP = 1'700'000'000;
    data->packagePrizeData.firstShowStamp = STAMP;
    prize->DebugSetReady(std::make_shared<TestSupport::EmptyAssetFactory>());
    ASSERT_EQ(Game::Server::PingController::Instance().ApproximateServerTimeSec(), 0);
    std::vector<std::int32_t> left;
    prize->OnUpdate().Add([&left](std::int32_t seconds) { left.push_back(seconds); });
    Engine::GameObject* decorObject = Engine::GameObject::Create("Decor_10");
    prize->SetTimerPanel(*decorObject->AddComponent<Game::SceneDecor>());
    Engine::GameObject* panelObject = nullptr;
    Game::ImmobilePackagePrizePanel* panel = Panel(panelObject);

    // A now of 0 means that no server time is set in that step. Counting from a time of 0 would
    // show 1,700,003,600 seconds left, so the full 3600 is reported until a real time arrives.
    const struct {
        std::int32_t now;
        std::int32_t left;
        const char* shown;
    } steps[] = {{0, 3600, "1:00:00"}, {STAMP + 10, 3590, "59:50"}};
    for (const auto& step : steps) {
        if (step.now != 0)
            ServerTime(step.now);
        Tick(*prize);
        EXPECT_EQ(prize->GetTimeToPickUpPrize(), step.left) << step.now;
        // The list must hold something before back() is read, and an empty one here means that the
        // tick sent no update.
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left.back(), step.left) << step.now;
        EXPECT_EQ(panel->TimerText(), step.shown) << step.now;
        EXPECT_FALSE(prize->IsCooldownDone()) << step.now;
        EXPECT_EQ(data->packagePrizeData.firstShowStamp, STAMP) << step.now;
    }
    EXPECT_TRUE(prize->IsTicking());
    EXPECT_TRUE(prizeStatus.empty()) << "the earlier run logged the start";
    Engine::Object::Destroy(panelObject);
    Engine::Object::Destroy(decorObject);
}

TEST_F(PackagePrizeTest, TakingTheRewardMarksItTakenAndSavedAtOnceAndASecondTakeGivesNothing)
{
    const std::int32_t soft = player->Money->GetSoftCount();
    int answers = 0;
    // A refusal would add 100 instead of 1, so the single number 1 proves both that the callback
    // ran once and that the prize was granted.
    prize->TakeDrop([&answers](bool taken) { answers += taken ? 1 : 100; });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(data->packagePrizeData.takenPrize);
    ASSERT_TRUE(StoredSave().has_value());
    EXPECT_NE(StoredSave()->find(R"("takenPrize":true)"), std::string::npos);
    EXPECT_EQ(player->Money->GetSoftCount(), soft + 500);
    // The second take neither pays nor calls back, so a caller must not wait for an answer once
    // the prize is taken.
    prize->TakeDrop([&answers](bool) { ++answers; });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(player->Money->GetSoftCount(), soft + 500);
}

// ---- rate us

class RateUsTest : public PromotionTest {
protected:
    void SetUp() override
    {
        PromotionTest::SetUp();
        rateUs = player->RateUs.get();
        ASSERT_NE(rateUs, nullptr);
        GameTime(MIDNIGHT);
    }
    // The interval is in seconds and the session interval in session numbers. The extra sections
    // go on to Load and carry the window list for the tests that need one, with their leading
    // comma.
    void Controls(bool revote, int interval, int sessionInterval, int showsLimit, const std::string& sections = "")
    {
        Load(std::string(R"({"rateUs":{"revoteSupported":)") + (revote ? "true" : "false") + R"(,"interval":)"
                 + std::to_string(interval) + R"(,"sessionInterval":)" + std::to_string(sessionInterval)
                 + R"(,"showsLimit":)" + std::to_string(showsLimit) + "}}",
             sections);
    }
    // The trigger value is written as JSON text, which allows values such as "abc". The drop has
    // id 4 but its decor is 77, so a check can tell which of the two ends up in analytics.
    static std::string Item(int id, const char* type, int order, const char* trigger)
    {
        return R"({"id":)" + std::to_string(id) + R"(,"windowType":")" + type + R"(","order":)" + std::to_string(order)
               + R"(,"showTrigger":[{"triggerType":"winLevel","value":")" + trigger
               + R"("}],"drops":[{"id":4,"data":{"decorSkin":[{"decor":77}]}}],"goodRatingAction":"store","badRatingAction":"supportWindow"})";
    }

    RateUsController* rateUs = nullptr;
};

// The limit is reached when the number of shows is at least the limit, so 0 holds with no shows at
// all. The limit has to be compared as a signed number: -1 turned into a std::size_t would be huge
// and would not be reached.
TEST_F(RateUsTest, TheNativeLimitIsReachedFromTheStartWhenItIsNotPositive)
{
    const struct {
        int limit;
        std::size_t shows;
        bool reached;
    } cases[] = {{0, 0, true}, {-1, 0, true}, {3, 2, false}, {3, 3, true}, {1, 0, false}};
    for (const auto& c : cases) {
        Controls(false, 0, 0, c.limit);
        // Only the number of stamps matters here, so the list is filled with equal ones.
        data->rateUsData.nativeShows.assign(c.shows, MIDNIGHT);
        EXPECT_EQ(rateUs->IsNativeShowsLimitReached(), c.reached) << c.limit << " " << c.shows;
    }
}

TEST_F(RateUsTest, RevoteSupportedHoldsBackARatedVersionAndTheIntervalsAreStrict)
{
    const struct {
        const char* what;
        bool revote;
        const char* version;
        std::int32_t rating;
        std::int32_t sinceLast;
        std::int32_t sessions;
        bool online;
        bool can;
    } cases[] = {
        {"never asked", true, "", 0, DAY, 0, true, true},
        {"offline", true, "", 0, DAY, 0, false, false},
        {"this version rated, revote", true, "current", 3, DAY, 10, true, false},
        {"another version rated, revote", true, "0.0.0.0", 3, DAY, 10, true, true},
        {"this version rated below 5, no revote", false, "current", 3, DAY, 10, true, true},
        {"rated 5, no revote", false, "current", 5, DAY, 10, true, false},
        {"interval not passed (equal)", false, "", 3, 100, 10, true, false},
        {"sessions not passed (equal)", false, "", 3, DAY, 5, true, false},
    };
    for (const auto& c : cases) {
        // The interval is 100 seconds and the session interval 5. A last ask exactly 100 seconds
        // or exactly 5 sessions ago is still too recent.
        Controls(c.revote, 100, 5, 3);
        online.online = c.online;
        data->sessionId = 10;
        // The word "current" in a row stands for the version the game reports now, so the table
        // does not depend on a particular version number.
        data->rateUsData.completedBuildVersion = std::string(c.version) == "current" ? Game::OperatingSystem::GameVersion()
                                                                                      : c.version;
        data->rateUsData.rating = c.rating;
        // A stamp of 0 means never asked. That row also has 0 sessions since the last ask and
        // still passes, so the session interval does not hold back a player who has not been
        // asked.
        data->rateUsData.lastShowStamp = std::string(c.what) == "never asked" ? 0 : MIDNIGHT - c.sinceLast;
        data->rateUsData.lastShowSessionId = 10 - c.sessions;
        EXPECT_EQ(rateUs->CanShowRateWindow(), c.can) << c.what;
    }
}

// A damaged save may hold the session of the last ask at an int's ends: the
// sessions since it are counted wide instead of wrapping.
TEST_F(RateUsTest, TheSessionsSinceASavedAskAtTheIntLimitsDoNotWrap)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    // From the lowest int to 10 there are 2,147,483,658 sessions, well over the needed 5, while a
    // 32-bit difference would turn negative and refuse. In the last row the saved session lies
    // after the present one, the difference is truly negative, and the ask is held back.
    const struct {
        std::int32_t session;
        std::int32_t lastAsked;
        bool can;
    } cases[] = {{10, MIN, true}, {MAX, -10, true}, {MIN, MAX, false}};
    Controls(false, 100, 5, 3);
    for (const auto& c : cases) {
        data->sessionId = c.session;
        data->rateUsData.rating = 3;
        data->rateUsData.lastShowStamp = MIDNIGHT - DAY;
        data->rateUsData.lastShowSessionId = c.lastAsked;
        EXPECT_EQ(rateUs->CanShowRateWindow(), c.can) << c.session << " after " << c.lastAsked;
    }
}

TEST_F(RateUsTest, ACancelStampsOnlyTheAskAndARatingRecordsItAll)
{
    Controls(false, 0, 0, 3);
    // The current session differs from the saved one, so a cancel that wrongly recorded the
    // session would change the 3 into a 7.
    data->sessionId = 7;
    data->rateUsData.rating = 2;
    data->rateUsData.lastShowSessionId = 3;
    // A cancel moves the time of the last ask, which restarts the interval, and logs a "close"
    // row. Rating, session and completion stay as they were, so the ask can come back.
    rateUs->OnCancelClick();
    EXPECT_EQ(data->rateUsData.lastShowStamp, MIDNIGHT);
    EXPECT_EQ(data->rateUsData.rating, 2);
    EXPECT_EQ(data->rateUsData.lastShowSessionId, 3);
    EXPECT_EQ(data->rateUsData.completeStamp, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].action, "close");
    // Five seconds later, so the stamps written by the rating can be told apart from the one left
    // by the cancel.
    GameTime(MIDNIGHT + 5);
    // This writes both stamps, the rating, the session and the game version, and adds an entry to
    // the native shows that count towards the limit.
    rateUs->OnRateClick(4, true);
    EXPECT_EQ(data->rateUsData.lastShowStamp, MIDNIGHT + 5);
    EXPECT_EQ(data->rateUsData.completeStamp, MIDNIGHT + 5);
    EXPECT_EQ(data->rateUsData.rating, 4);
    EXPECT_EQ(data->rateUsData.lastShowSessionId, 7);
    EXPECT_EQ(data->rateUsData.completedBuildVersion, Game::OperatingSystem::GameVersion());
    EXPECT_EQ(data->rateUsData.nativeShows, std::vector<std::int32_t>{MIDNIGHT + 5});
}

TEST_F(RateUsTest, TheLowestOrderWinsTheFirstOnATieAndATextTriggerMatchesLevelZero)
{
    const struct {
        const char* what;
        std::string items;
        std::uint32_t level;
        int chosen;
    } cases[] = {
        {"lowest order", "[" + Item(1, "stars", 2, "2") + "," + Item(2, "thumbsUp", 1, "2") + "]", 2, 2},
        {"equal orders: the first", "[" + Item(1, "stars", 1, "2") + "," + Item(2, "thumbsUp", 1, "2") + "]", 2, 1},
        {"another level", "[" + Item(1, "stars", 1, "3") + "]", 2, 0},
        {"a text trigger is level 0", "[" + Item(1, "stars", 1, "abc") + "]", 0, 1},
        {"a text trigger is not level 2", "[" + Item(1, "stars", 1, "abc") + "]", 2, 0},
    };
    for (const auto& c : cases) {
        Controls(false, 0, 0, 3, R"(,"rateWindow":)" + c.items);
        // Drops the window chosen in the previous row; the rows with no match expect an empty
        // choice and would otherwise see an old one.
        rateUs->OnRateUsWindowOpened();
        // A fresh record of asks, so neither the interval nor an earlier rating can prevent the
        // choice under test.
        data->rateUsData = {};
        data->levels.currentLevelOrder = c.level;
        // Picks among the windows whose trigger fits the event and the current level. A value that
        // is not a number is read as 0, so "abc" fits level 0 and not level 2.
        rateUs->OpenRateUsWindow("winLevel");
        const Game::RateUsWindowLibItem* item = rateUs->SuitableItem();
        EXPECT_EQ(item ? item->id : 0, c.chosen) << c.what;
        EXPECT_EQ(rateUs->WindowToOpen(), item ? item->windowType : std::string()) << c.what;
    }
    // The choice fills the rows' context; the opener's end keeps only the last item.
    rows.clear();
    Controls(false, 0, 0, 3, R"(,"rateWindow":[)" + Item(5, "starsAndDrops", 1, "2") + "]");
    data->levels.currentLevelOrder = 2;
    rateUs->OpenRateUsWindow("winLevel");
    // Once the window is open the pending choice is cleared, so it is not opened twice. The last
    // item is kept apart, and the rows logged while the player uses the window take their context
    // from it.
    rateUs->OnRateUsWindowOpened();
    EXPECT_EQ(rateUs->SuitableItem(), nullptr);
    ASSERT_NE(rateUs->LastSuitableItem(), nullptr);
    rateUs->LogEvent("good", 5, "");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name(), "RATE_US_WINDOW_META");
    EXPECT_EQ(rows[0].table, "rating_window");
    EXPECT_EQ(rows[0].BroadcastChannel(), 22);
    EXPECT_EQ(rows[0].action, "good");
    EXPECT_EQ(rows[0].window_id, 5);
    EXPECT_EQ(rows[0].window_type, "starsAndDrops");
    // The row reports the decor from the drop, 77, and not the drop's own id of 4.
    EXPECT_EQ(rows[0].window_drop_id, 77);
    EXPECT_EQ(rows[0].trigger_type, "winLevel");
    EXPECT_EQ(rows[0].trigger_value, "2");
    EXPECT_EQ(rows[0].rating, 5);
}

TEST_F(RateUsTest, AnAppliedRewardIsSavedAtOnceAndHandedOutOnce)
{
    Controls(false, 0, 0, 3, R"(,"rateWindow":[)" + Item(5, "starsAndDrops", 1, "2") + "]");
    EXPECT_FALSE(rateUs->NeedShowReward());
    // Stores the id of the window whose reward is owed and saves at once, so the reward is still
    // owed after a restart.
    rateUs->ApplyReward(5);
    EXPECT_TRUE(rateUs->NeedShowReward());
    ASSERT_TRUE(StoredSave().has_value());
    EXPECT_NE(StoredSave()->find(R"("rewardToAddId":5)"), std::string::npos);
    // No game UI to show it: the reward is still credited and cleared, and the callback runs.
    int done = 0;
    rateUs->GiveReward([&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(rateUs->NeedShowReward());
    // An item the library no longer has clears the reward too.
    rateUs->ApplyReward(99);
    rateUs->GiveReward([&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(data->rateUsData.rewardToAddId, 0);
}

// ---- traffic

class TrafficTest : public PromotionTest {
protected:
    void SetUp() override
    {
        PromotionTest::SetUp();
        traffic = player->Traffic.get();
        ASSERT_NE(traffic, nullptr);
        GameTime(MIDNIGHT);
    }
    void Offer(int maxViewCount, int cooldownInHours, const char* link = "promo.quillmere.invalid/1")
    {
        Load("{}", R"(,"traffic":[{"id":1,"targeting":[],"link":")" + std::string(link) + R"(","maxViewCount":)"
                       + std::to_string(maxViewCount) + R"(,"cooldownInHours":)" + std::to_string(cooldownInHours)
                       + R"(,"bundleId":840,"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":10}]}}]}])");
        traffic->DebugSetReady(std::make_shared<TestSupport::EmptyAssetFactory>());
        data->trafficData = {};
    }
    // A start over the same save.
    void Restart()
    {
        // The controller is cleared, given the same data again and then initialised. The check
        // whether a new day has begun is made in this sequence, and the saved count and day stamp
        // are its input.
        traffic->Clear();
        traffic->ReloadData(data);
        traffic->Init();
    }

    TrafficController* traffic = nullptr;
};

TEST_F(TrafficTest, TheShowLimitAndTheStrictCooldownDecideEachChainRun)
{
    // The numbers in runsAfter are seconds since the previous run. With a cool-down of 1 hour the
    // first run shows, the one 3600 seconds later does not, and one second more, 3601 after the
    // show, is enough.
    const struct {
        const char* what;
        int maxViewCount;
        int cooldownInHours;
        std::vector<std::int32_t> runsAfter;
        std::vector<bool> shown;
    } cases[] = {
        {"limit 0 never shows", 0, 0, {1, 1, 1}, {false, false, false}},
        {"cool-down 0: each run until the limit", 2, 0, {1, 1, 1}, {true, true, false}},
        {"cool-down 1 h is strict", 5, 1, {1, 3600, 1}, {true, false, true}},
    };
    for (const auto& c : cases) {
        Offer(c.maxViewCount, c.cooldownInHours);
        std::int32_t now = MIDNIGHT;
        for (std::size_t run = 0; run < c.runsAfter.size(); ++run) {
            now += c.runsAfter[run];
            GameTime(now);
            // Asking whether the offer is ready does not count as a show; the count and the stamp
            // change when the window opens.
            const bool ready = traffic->ReadyToShow();
            EXPECT_EQ(ready, c.shown[run]) << c.what << ", run " << run;
            // A show counts as the window loads.
            if (ready)
                traffic->OnTrafficWindowOpened();
        }
    }
    Offer(0, 0);
    // The view limit governs the offer that comes up by itself and not the entry in the settings,
    // which stays available with a limit of 0.
    EXPECT_TRUE(traffic->SettingsWindowTrafficAvailable()) << "the settings group still offers it";
}

TEST_F(TrafficTest, PlayGrantsTheGiftOnceAndOpensOnlyAPlainHttpsLink)
{
    Offer(3, 0);
    const std::int32_t hard = player->Money->GetHardCount();
    int closed = 0;
    traffic->OnReceiveDrop([&closed] { ++closed; });
    // The gift flag stops a second payment but not the link, so a repeated play opens the address
    // again: one grant of 10, two opened links.
    traffic->OnReceiveDrop([&closed] { ++closed; });
    EXPECT_EQ(player->Money->GetHardCount(), hard + 10) << "the second play grants nothing";
    EXPECT_TRUE(data->trafficData.isGiftReceived);
    EXPECT_EQ(Game::OperatingSystem::OpenedUrls(),
              (std::vector<std::string>{"https://promo.quillmere.invalid/1", "https://promo.quillmere.invalid/1"}));
    EXPECT_EQ(closed, 0) << "no decor gift: no overlay to call back";
    // The shipped form of the link, scheme and all, is refused.
    Offer(3, 0, "https://promo.quillmere.invalid/1");
    traffic->OnReceiveDrop({});
    EXPECT_EQ(Game::OperatingSystem::OpenedUrls().size(), 2u);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "is not a plain host and path"), 1);
}

TEST_F(TrafficTest, AGiftNoOverlayShowsReachesTheDisplayedCountsAndLeavesNoTransactionOpen)
{
    Offer(3, 0);
    const std::int32_t hard = player->Money->GetHardCount();
    // The number of transactions beforehand is the baseline; after the grant it has to be the same
    // again, as no overlay is there to close one later.
    const std::size_t open = player->Drop->Transactions().size();
    traffic->OnReceiveDrop({});
    EXPECT_EQ(player->Money->GetHardCount(), hard + 10);
    // The displayed count is kept apart from the real one. With no overlay to bring it up to date,
    // the grant itself must do so, or the player would see the old amount.
    EXPECT_EQ(player->Money->GetFakeHardCount(), hard + 10);
    EXPECT_EQ(player->Drop->Transactions().size(), open);
}

TEST_F(TrafficTest, AStartWithoutAServerTimeKeepsTheSavedDayAndItsCount)
{
    Offer(3, 0);
    // Today's shows, counted on the server clock.
    data->trafficData.lastDayTimestamp = MIDNIGHT + 12 * HOUR;
    data->trafficData.countShow = 2;
    // Takes the known server time away, as in a start without a connection. Reading it as 0 would
    // make the saved day look like another one and wipe the two shows.
    Game::Server::PingController::ResetForTests();
    Restart();
    EXPECT_EQ(data->trafficData.lastDayTimestamp, MIDNIGHT + 12 * HOUR);
    EXPECT_EQ(data->trafficData.countShow, 2);
    // A later start of the same day knows the time and keeps the count.
    ServerTime(MIDNIGHT + 13 * HOUR);
    // Same day, later hour: the stamp moves on to 13:00 while the count stays at 2, as the day
    // decides about the reset and not the distance in time.
    Restart();
    EXPECT_EQ(data->trafficData.lastDayTimestamp, MIDNIGHT + 13 * HOUR);
    EXPECT_EQ(data->trafficData.countShow, 2);
    // The next day's start empties it.
    ServerTime(MIDNIGHT + DAY + 13 * HOUR);
    Restart();
    EXPECT_EQ(data->trafficData.countShow, 0);
}

// The count's reset at midnight in a running game stamps the new day: a
// start later that day keeps the shows counted since instead of emptying
// them a second time.
TEST_F(TrafficTest, TheMidnightResetOfARunningGameStampsTheNewDay)
{
    Offer(3, 0);
    data->trafficData.lastDayTimestamp = MIDNIGHT + 12 * HOUR;
    data->trafficData.countShow = 2;
    // Ten seconds before midnight. The 30 frames below add up to 15 seconds and so carry the
    // running game past the reset.
    ServerTime(MIDNIGHT + DAY - 10);
    Restart();
    for (int frame = 0; frame < 30; ++frame)
        app->StepFrame(0.5f);
    EXPECT_EQ(data->trafficData.countShow, 0) << "past midnight";
    // The stamp is the start of the new day itself. Had it stayed on the day before, the restart
    // at 10:00 would take that for a new day and empty the count again.
    EXPECT_EQ(data->trafficData.lastDayTimestamp, MIDNIGHT + DAY);
    // One show after the reset, which the restart ten hours later on the same day has to keep.
    traffic->OnTrafficWindowOpened();
    ServerTime(MIDNIGHT + DAY + 10 * HOUR);
    Restart();
    EXPECT_EQ(data->trafficData.countShow, 1) << "the new day's show";
}

TEST(PlainHttpsUrlTest, OnlyAPlainHostPathAndQueryPass)
{
    // Besides the scheme, the host must be bare: a user part, a port, an empty label or a leading
    // hyphen is refused. A doubled scheme fails too, since what follows the first one is no plain
    // host. A query is allowed once, with no spaces, angle brackets or fragment.
    const struct {
        const char* url;
        bool plain;
    } cases[] = {
        {"https://promo.quillmere.invalid/1", true},
        {"https://store.example", true},
        {"https://a-b.example/path/to_page~1%20x", true},
        {"https://https://promo.quillmere.invalid/1", false},
        {"http://promo.quillmere.invalid/1", false},
        {"https://user@promo.quillmere.invalid/", false},
        {"https://promo.quillmere.invalid:8080/", false},
        {"https://promo.quillmere.invalid/?q=1", true},
        {"https://store.example/details?id=com.example.game&hl=en", true},
        {"https://store.example?id=1", true},
        {"https://store.example/?q=a b", false},
        {"https://store.example/?q=<x>", false},
        {"https://store.example/?q=1#top", false},
        {"https://store.example/?q=1?r=2", false},
        {"https://promo.quillmere.invalid/#top", false},
        {"https://promo..invalid/", false},
        {"https://-promo.invalid/", false},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    // The address is part of the failure message, so a wrong row can be found without counting
    // through the table.
    for (const auto& c : cases)
        EXPECT_EQ(Game::OperatingSystem::IsPlainHttpsUrl(c.url), c.plain) << c.url;
}

} // namespace

} // namespace PromotionControllersTests

#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Support/ContentHostFixture.h"
#include "Support/GameSessionWorld.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"
#include "Support/TestAdverts.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include <memory>
#include <optional>
#include <string>

namespace DailyBonusControllerTests {

namespace {

using namespace Norvellan;
using Game::DailyBonusController;

constexpr std::uint64_t DAY_MS = 86'400'000;
// 2023-11-14 00:00:00 UTC in milliseconds.
constexpr std::uint64_t MIDNIGHT_MS = 19675ULL * DAY_MS;

std::shared_ptr<Core::IAssetFactory> Package(const std::string& name)
{
    return Core::AssetFactory::Create(Core::LocalAssetBundleLoader::Create(name));
}

class DailyBonusTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        Core::TimeUtil::SetTimeSource(&clock);
        Game::LibraryList::Instance();
        player = std::make_unique<Game::Player>();
        player->SetData(std::make_unique<Game::PlayerData>());
        data = player->GetData();
        player->Ads = std::make_unique<Game::GameAdsController>();
        player->Ads->ReloadData(data);
        TestSupport::TestAdverts::Connect(*player->Ads);
        bonus = std::make_unique<DailyBonusController>();
        bonus->ReloadData(data);
        bonus->SetFactory(Package("ui/main"));
    }
    void TearDown() override
    {
        bonus.reset();
        player.reset();
        Game::LibraryList::Instance().ClearData();
        Core::TimeUtil::SetTimeSource(nullptr);
        JugglerFixture::TearDown();
    }

    bool Available()
    {
        std::optional<bool> answer;
        bonus->IsAvailable([&answer](bool available) { answer = available; });
        EXPECT_TRUE(answer.has_value()) << "answered at once";
        return answer.value_or(false);
    }

    TestSupport::ManualClock clock;
    TestSupport::TestAdverts adverts;
    std::unique_ptr<Game::Player> player;
    Game::PlayerData* data = nullptr;
    std::unique_ptr<DailyBonusController> bonus;
};

TEST_F(DailyBonusTest, TheBonusIsAvailableOncePerUtcDateOfServerTime)
{
    const struct {
        const char* what;
        std::int64_t lastPickup;
        std::uint64_t server;
        bool available;
    } cases[] = {
        {"23:59:59, then 00:00:01 the next day", static_cast<std::int64_t>(MIDNIGHT_MS - 1000), MIDNIGHT_MS + 1000, true},
        {"00:00:01 and 23:59:59 of one day", static_cast<std::int64_t>(MIDNIGHT_MS + 1000), MIDNIGHT_MS + DAY_MS - 1000,
         false},
        {"never taken", 0, MIDNIGHT_MS + 5, true},
        {"days skipped", static_cast<std::int64_t>(MIDNIGHT_MS - 5 * DAY_MS), MIDNIGHT_MS + 5, true},
    };
    for (const auto& c : cases) {
        data->dailyBonus.lastPickupTime = c.lastPickup;
        bonus->SetKnownServerTime(c.server);
        EXPECT_EQ(Available(), c.available) << c.what;
    }
    // No server time yet: not available.
    bonus = std::make_unique<DailyBonusController>();
    bonus->ReloadData(data);
    bonus->SetFactory(Package("ui/main"));
    data->dailyBonus.lastPickupTime = 0;
    EXPECT_FALSE(Available());
    // No package: not available.
    bonus->SetKnownServerTime(MIDNIGHT_MS);
    bonus->SetFactory(nullptr);
    EXPECT_FALSE(Available());
}

TEST_F(DailyBonusTest, TheRewardWindowNeedsTheAdvertServiceAndTheScrollableCalendarDoesNot)
{
    bonus->SetKnownServerTime(MIDNIGHT_MS);
    EXPECT_STREQ(bonus->WindowName(), "DailyRewardWindow");
    EXPECT_TRUE(Available());
    TestSupport::TestAdverts::Connect(*player->Ads, false);
    EXPECT_FALSE(Available());
    bonus->SetFactory(Package(DailyBonusController::SCROLLABLE_FACTORY));
    EXPECT_STREQ(bonus->WindowName(), "DailyBonusWindow");
    EXPECT_TRUE(Available());
}

TEST_F(DailyBonusTest, TheDayTestFollowsTheDeviceClockSinceThePingSoMidnightOpensTheBonus)
{
    data->dailyBonus.lastPickupTime = static_cast<std::int64_t>(MIDNIGHT_MS - 3 * 60'000);
    // The ping said 23:59:00; the device clock runs two minutes on.
    bonus->SetKnownServerTime(MIDNIGHT_MS - 60'000);
    EXPECT_FALSE(Available());
    clock.nowMs += 120'000;
    EXPECT_EQ(bonus->ServerTimeMs(), MIDNIGHT_MS + 60'000);
    EXPECT_TRUE(Available());
    bonus->PickupBonus();
    EXPECT_EQ(data->dailyBonus.lastPickupTime, static_cast<std::int64_t>(MIDNIGHT_MS + 60'000));
    EXPECT_FALSE(Available());
    // A device clock moved back does not move server time back.
    clock.nowMs -= 3'600'000;
    EXPECT_EQ(bonus->ServerTimeMs(), MIDNIGHT_MS - 60'000);
}

// The pickup stands on the new day; a device clock moved back (or a new ping)
// puts the server time on the day before it again, and moving the clock on
// once more brings it back to that day: neither opens the bonus a second time.
TEST_F(DailyBonusTest, AClockMovedBackAndForthAfterAPickupGivesNoSecondBonus)
{
    data->dailyBonus.lastPickupTime = static_cast<std::int64_t>(MIDNIGHT_MS - DAY_MS);
    bonus->SetKnownServerTime(MIDNIGHT_MS - 60'000);
    clock.nowMs += 120'000;
    ASSERT_TRUE(Available());
    bonus->PickupBonus();
    for (const std::int64_t step : {-3'600'000, 3'600'000, -3'600'000}) {
        clock.nowMs += step;
        EXPECT_FALSE(Available()) << "server time " << bonus->ServerTimeMs();
    }
    bonus->SetKnownServerTime(MIDNIGHT_MS - 30'000);
    EXPECT_FALSE(Available()) << "a ping from before the pickup's day";
    // The next day opens it as usual.
    bonus->SetKnownServerTime(MIDNIGHT_MS + DAY_MS);
    EXPECT_TRUE(Available());
}

TEST_F(DailyBonusTest, PickupsAdvanceTheDayAndTheFifteenthStartsANewCalendar)
{
    data->dailyBonus = {13, 0, 3, 1};
    int changes = 0;
    bonus->AddOnInternalDataChanged([&changes](auto&&...) { ++changes; });
    // Without a check in this run the pickup takes the server time now, never 0.
    bonus->SetKnownServerTime(MIDNIGHT_MS + 42);
    bonus->PickupBonus();
    EXPECT_EQ(data->dailyBonus.currentDayIndex, 14);
    EXPECT_EQ(data->dailyBonus.lastPickupTime, static_cast<std::int64_t>(MIDNIGHT_MS + 42));
    EXPECT_EQ(changes, 1);
    bonus->PickupBonus();
    EXPECT_EQ(data->dailyBonus.currentDayIndex, 0);
    EXPECT_EQ(data->dailyBonus.libItemId, 0);
    EXPECT_EQ(data->dailyBonus.type, 0);

    bonus->DebugSetNextDay();
    EXPECT_TRUE(Available()) << "the debug next day opens the same day again";

    // A damaged index outside the days, at the int limit or below day 0, has
    // no day's gift: the calendar ends too, instead of days of nothing.
    for (const std::int32_t damaged :
         {std::numeric_limits<std::int32_t>::max(), -5, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(damaged);
        data->dailyBonus = {damaged, 0, 3, 1};
        bonus->PickupBonus();
        EXPECT_EQ(data->dailyBonus.currentDayIndex, 0);
        EXPECT_EQ(data->dailyBonus.libItemId, 0);
        EXPECT_EQ(data->dailyBonus.type, 0);
    }
}

TEST_F(DailyBonusTest, AMissingPackageIsLoggedWithItsId)
{
    TestSupport::LogCapture log;
    const auto document = Game::LibrariesData::FromJson(R"({"control":{"client":{"dailyBonusWindowBundle":777}}})");
    for (const auto& library : Game::LibraryList::Instance().Items())
        library->Load(*document);
    bonus->Init();
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Cant find bundle for DailyBonus with bundleId: 777"), 1);
}

// The daily bonus's own ping against the loopback server.
class DailyBonusServerTest : public TestSupport::GameSessionWorld {
protected:
    void SetUp() override
    {
        GameSessionWorld::SetUp();
        Start();
        settings.watchdogTimeout = 0.5f;
        BeginSession();
        bonus = std::make_unique<DailyBonusController>();
        bonus->ReloadData(player->GetData());
    }
    void TearDown() override
    {
        bonus.reset();
        GameSessionWorld::TearDown();
    }

    std::size_t Pings() const
    {
        std::size_t pings = 0;
        for (const std::string& method : Methods())
            pings += method == "ping" ? 1 : 0;
        return pings;
    }

    std::unique_ptr<DailyBonusController> bonus;
};

TEST_F(DailyBonusServerTest, APingStoresTheServerTimeAndAFailedOneKeepsTheOldOne)
{
    const std::int64_t device = Core::TimeUtil::GetTimestampInMilliseconds();
    bonus->SetServerTime();
    ASSERT_TRUE(PumpUntil([this] { return bonus->ServerTimeMs() != 0; }));
    EXPECT_EQ(bonus->ServerTimeMs(), 1'700'000'000'123ULL + static_cast<std::uint64_t>(
                                                                   Core::TimeUtil::GetTimestampInMilliseconds() - device));
    // The device clock runs on a minute: the kept time reads a minute on, a
    // new answer of the server (whose clock stands) would not.
    clock.nowMs += 60'000;
    const std::uint64_t known = bonus->ServerTimeMs();
    ASSERT_EQ(known, 1'700'000'060'123ULL);

    using EFault = QmTest::TestServer::EFault;
    const struct {
        const char* what;
        EFault fault;
    } faults[] = {{"bad JSON", EFault::BadJson}, {"timed out", EFault::Delay}};
    for (const auto& f : faults) {
        server->SetFault("ping", f.fault);
        const std::size_t before = Pings();
        const std::size_t received = server->Requests().size();
        const int errors = log.Count(Engine::LogType::Error, "received error");
        bonus->SetServerTime();
        ASSERT_TRUE(server->WaitForRequests(received + 1)) << f.what;
        EXPECT_EQ(Pings(), before + 1) << f.what;
        if (f.fault == EFault::Delay) {
            // The watchdog ends the held request after half a second of game time.
            for (int frame = 0; frame < 10; ++frame)
                app->StepFrame(0.1f);
        } else {
            ASSERT_TRUE(PumpUntil([&] { return log.Count(Engine::LogType::Error, "received error") > errors; }))
                << f.what;
        }
        EXPECT_EQ(bonus->ServerTimeMs(), known) << f.what;
        server->ReleaseDelayed();
    }
}

// The shipped library and packages, with the loopback server as the static host.
class DailyBonusPackageTest : public TestSupport::ShippedContentHostOn<TestSupport::PlayerWorld> {
protected:
    static constexpr const char* HOSTED = "bundles/dailybonus/ui";

    void TearDown() override
    {
        bonus.reset();
        ShippedContentHostOn::TearDown();
    }
    // A new controller on the current library, its package loaded; false when it never loads.
    bool InitBonus()
    {
        bonus = std::make_unique<DailyBonusController>();
        bonus->ReloadData(player->GetData());
        bonus->Init();
        return PumpFramesUntil([this] { return bonus->IsReadyToShow(); });
    }
    int Fetches() const
    {
        const auto requests = server->StaticRequests();
        return static_cast<int>(std::count(requests.begin(), requests.end(), std::string("quillmere/") + HOSTED));
    }

    std::unique_ptr<DailyBonusController> bonus;
};

TEST_F(DailyBonusPackageTest, TheShippedPackageServesAsShippedAndAnotherIdComesFromTheStaticHost)
{
    SetLibrary();
    ASSERT_EQ(document["control"]["client"]["dailyBonusWindowBundle"], 703);
    ASSERT_TRUE(InitBonus()) << "the shipped package 703";
    EXPECT_STREQ(bonus->WindowName(), "DailyRewardWindow");
    EXPECT_EQ(Fetches(), 0);

    const std::string bytes = PutPackage(HOSTED, "dailybonus");
    document["bundle"].push_back({{"id", 8803}, {"title", "dailybonus-8803"},
                                  {"file", {{"version", 1}, {"binary", HOSTED}, {"size", bytes.size()}}}});
    document["control"]["client"]["dailyBonusWindowBundle"] = 8803;
    SetLibrary();
    Core::BundleLibrary::Instance()->GetItem(8803)->crc = TestSupport::CrcOf(bytes);
    ASSERT_TRUE(InitBonus()) << "the hosted package 8803";
    EXPECT_EQ(Fetches(), 1);
    EXPECT_STREQ(bonus->WindowName(), "DailyRewardWindow");
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Cant find bundle for DailyBonus"), 0);
}

TEST_F(DailyBonusPackageTest, ALoadRunningWhenAnOfflineReloadDropsThePackageLeavesItToALaterLoad)
{
    SetLibrary();
    bonus = std::make_unique<DailyBonusController>();
    bonus->ReloadData(player->GetData());
    bonus->Init();
    ASSERT_FALSE(bonus->IsReadyToShow()) << "the load has to outlast the reload";
    // The player data reloads offline while the package still loads.
    Core::InternetChecker::SetDebugInternetIsOn(false);
    bonus->Clear();
    bonus->ReloadData(player->GetData());
    bonus->Init();
    Core::InternetChecker::SetDebugInternetIsOn(true);

    // Another load of the same package: once it hears, the first load has ended too.
    Game::PromotionPackage other;
    ASSERT_NE(other.Find(703), nullptr);
    bool otherReady = false;
    other.Load([&otherReady](bool success) { otherReady = success; });
    ASSERT_TRUE(PumpFramesUntil([&otherReady] { return otherReady; }));
    EXPECT_FALSE(bonus->IsReadyToShow());
    EXPECT_EQ(bonus->Factory(), nullptr);

    // Back online, the package loads again: the dropped load did not mark it loaded.
    bonus->OnOnlineStatusChange(true);
    EXPECT_TRUE(PumpFramesUntil([this] { return bonus->IsReadyToShow(); }));
}

// A restart keeping the player loads the library again before the player's
// next set-up: the connection coming back in between finds the package in
// the library loaded then, not the record that load freed.
TEST_F(DailyBonusPackageTest, TheConnectionBackBeforeTheSetUpOverAReloadedLibraryLoadsItsPackage)
{
    SetLibrary();
    Core::InternetChecker::SetDebugInternetIsOn(false);
    bonus = std::make_unique<DailyBonusController>();
    bonus->ReloadData(player->GetData());
    bonus->Init();
    Core::InternetChecker::SetDebugInternetIsOn(true);

    SetLibrary();
    online.OnStatusChanged().Raise(true);
    EXPECT_TRUE(PumpFramesUntil([this] { return bonus->IsReadyToShow(); }));
}

} // namespace

} // namespace DailyBonusControllerTests

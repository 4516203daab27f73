#include "CommonCore/Analytics/AnalyticsService.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Server/PingController.h"
#include "Support/GameSessionWorld.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace LiveControllerTests {

namespace {

using namespace Norvellan;
using Game::LiveController;

constexpr std::int32_t PERIOD = 1800;

// The lives events as "place life type".
class LivesEventRecorder final : public Core::AnalyticsService {
public:
    explicit LivesEventRecorder(std::vector<std::string>& events) : _events(events) {}
    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return 1; }
    void Initialize() override {}
    void LogEvent(Core::EventData& eventData) override
    {
        if (const auto* data = dynamic_cast<const Game::DropChangedMetaData*>(&eventData))
            _events.push_back(data->place + " " + std::to_string(data->life_update) + " " + data->type);
    }

private:
    std::vector<std::string>& _events;
};

// What the lives tests share over a world with a player: the record, the
// clock of lives, the recorded events.
template <typename World>
class LivesFixture : public World {
protected:
    void StartLives()
    {
        this->Start();
        std::vector<std::unique_ptr<Core::AnalyticsService>> services;
        services.push_back(std::make_unique<LivesEventRecorder>(events));
        Game::GameAnalyticsController::InitializeServices(std::move(services));
    }
    void TearDown() override
    {
        Game::GameAnalyticsController::Reset();
        World::TearDown();
    }
    LiveController& Lives() { return *this->player->Lives; }
    Game::LivesData& Data() { return *Lives().Slice(); }
    static std::int32_t Now() { return LiveController::Now(); }
    // count of 5, the stamp secondsAgo back, then a start as after a load.
    void Missing(std::int32_t count, std::int32_t secondsAgo)
    {
        Data().count = count;
        Data().lastAutoIncrementStamp = Now() - secondsAgo;
        Lives().Init();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            this->app->StepFrame(0.016f);
    }
    void AdvanceDevice(std::int32_t seconds) { this->clock.nowMs += static_cast<std::int64_t>(seconds) * 1000; }

    std::vector<std::string> events;
};

using LiveControllerTest = LivesFixture<TestSupport::PlayerWorld>;

TEST_F(LiveControllerTest, ANewRecordHoldsFiveAndTakesTheLibrarysMaximum)
{
    StartLives();
    EXPECT_EQ(Game::ControlLibrary::Instance()->Client()->lives->max, 5);
    EXPECT_EQ(Data().count, 5);
    EXPECT_EQ(Data().maxCount, 5);
    EXPECT_TRUE(Lives().IsFull());
    EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), 0);
    // A record whose maximum was set keeps it.
    Data().maxCount = 7;
    Lives().ReloadData(player->GetData());
    EXPECT_EQ(Lives().GetCurrentLiveMaxValue(), 7);
    Data().maxCount = 0;
    Lives().ReloadData(player->GetData());
    EXPECT_EQ(Lives().GetCurrentLiveMaxValue(), 5);
}

// A maximum below 0 is no maximum a stock can be held within: the load takes
// the library's, so the lives still come back instead of the count following
// the damaged maximum below 0 for good.
TEST_F(LiveControllerTest, ASavedMaximumBelowZeroReadsAsTheLibrarysMaximum)
{
    StartLives();
    for (std::int32_t maxCount : {-1, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(maxCount);
        Data().maxCount = maxCount;
        Data().count = 2;
        Data().lastAutoIncrementStamp = Now() - PERIOD - 1;
        Lives().ReloadData(player->GetData());
        Lives().Init();
        EXPECT_EQ(Lives().GetCurrentLiveMaxValue(), 5);
        EXPECT_EQ(Data().count, 3);
        EXPECT_EQ(Lives().FakeData().count, 3);
    }
}

// Every change holds the count at 0 or more: a saved count below 0 is damage,
// read as none left, so the next period gives a life to play with instead of
// one more step up from below 0.
TEST_F(LiveControllerTest, ASavedCountBelowZeroReadsAsNoLivesLeft)
{
    StartLives();
    for (std::int32_t count : {-1, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(count);
        Data().count = count;
        Data().lastAutoIncrementStamp = Now() - PERIOD - 1;
        Lives().ReloadData(player->GetData());
        Lives().Init();
        EXPECT_EQ(Data().count, 1);
        EXPECT_EQ(Lives().FakeData().count, 1);
        EXPECT_TRUE(player->CanStartLevel());
    }
}

// 4000 s after the stamp, with 1800 s a life: two whole periods have run and
// 400 s of the third. The two lives come back, the stamp moves by the two
// periods only, and the next life is 1400 s away, whether the game kept
// running (the tick) or started again (Init): nothing of the elapsed time is
// lost and nothing is credited twice.
TEST_F(LiveControllerTest, TwoWholePeriodsGiveTwoLivesAndTheRemainderStaysInTheStamp)
{
    StartLives();
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restarted" : "running");
        Data().count = 1;
        Data().lastAutoIncrementStamp = Now() - 10;
        Lives().Init();
        Lives().SyncDatas();
        ASSERT_TRUE(Lives().IsTimerActive());
        Frames(1);
        const std::int32_t stamp = Now() - 4000;
        Data().lastAutoIncrementStamp = stamp;
        if (restart) {
            player->ForcedSave();
            Restart();
        } else {
            Frames(60);
        }
        EXPECT_EQ(Data().count, 3);
        EXPECT_EQ(Lives().FakeData().count, 3) << "the HUD shows the lives the player has";
        EXPECT_EQ(Data().lastAutoIncrementStamp, stamp + 2 * PERIOD);
        EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), 1400);
        // A tick later (and a query or two) no third life comes.
        Frames(61);
        EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), 1400);
        EXPECT_EQ(Data().count, 3);
        AdvanceDevice(1399);
        Frames(61);
        EXPECT_EQ(Data().count, 3);
        AdvanceDevice(1);
        Frames(61);
        EXPECT_EQ(Data().count, 4);
        EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), PERIOD);
    }
}

TEST_F(LiveControllerTest, RestoringIsCappedByTheMissingLivesAndStopsTheTimerWhenFull)
{
    StartLives();
    const std::int32_t stamp = Now() - 4000;
    Data().count = 4;
    Data().lastAutoIncrementStamp = stamp;
    Lives().ActivateTimer();
    Frames(1);
    EXPECT_EQ(Data().count, 5);
    EXPECT_FALSE(Lives().IsTimerActive());
    EXPECT_EQ(Lives().FakeData().count, 5);
    EXPECT_EQ(Lives().GetTimeToAutoIncrement(true), 0);
}

TEST_F(LiveControllerTest, TheFirstLifeTakenFromAFullStockStartsThePeriodAndASecondDoesNot)
{
    StartLives();
    Data().lastAutoIncrementStamp = Now() - 100'000;
    Lives().ReserveLife();
    const std::int32_t started = Now();
    EXPECT_EQ(Data().lastAutoIncrementStamp, started);
    EXPECT_EQ(Data().count, 4);
    EXPECT_EQ(Lives().FakeData().count, 4);
    EXPECT_TRUE(Lives().HasReservedLife());
    EXPECT_TRUE(Lives().IsTimerActive());
    AdvanceDevice(300);
    Lives().UnreserveLife(false);
    Lives().ReserveLife();
    EXPECT_EQ(Data().count, 3);
    EXPECT_EQ(Data().lastAutoIncrementStamp, started);
    EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), PERIOD - 300);
    // A win gives the reserved life back.
    Lives().UnreserveLife(true);
    EXPECT_EQ(Data().count, 4);
    EXPECT_FALSE(Lives().HasReservedLife());
    EXPECT_EQ(events, (std::vector<std::string>{"lives_spent -1 spend"}));
}

// Lives taken while the device's clock ran a day ahead, then the clock set
// right: the period restarts from now instead of waiting out the day.
TEST_F(LiveControllerTest, AClockMovedBackRestartsThePeriodFromNow)
{
    StartLives();
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restarted" : "running");
        Lives().FillLives();
        AdvanceDevice(86'400);
        Lives().ReserveLife();
        Lives().UnreserveLife(false);
        Lives().ReserveLife();
        ASSERT_EQ(Data().count, 3);
        AdvanceDevice(-86'400 - 100);
        if (restart) {
            player->ForcedSave();
            Restart();
        }
        Frames(61);
        EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), PERIOD);
        AdvanceDevice(PERIOD);
        Frames(61);
        EXPECT_EQ(Data().count, 4);
        EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), PERIOD);
    }
}

TEST_F(LiveControllerTest, InfiniteLivesOnlyMarkTheReservationAddUpAndStillFill)
{
    StartLives();
    Data().count = 2;
    Lives().AddInfiniteLives(3600);
    EXPECT_EQ(Data().count, 5) << "infinite lives fill the stock";
    Lives().AddInfiniteLives(3600);
    EXPECT_EQ(Lives().InfiniteLivesTimeLeft(), 7200);
    EXPECT_TRUE(Lives().IsInfinite());
    Lives().ReserveLife();
    EXPECT_EQ(Data().count, 5);
    EXPECT_EQ(Lives().FakeData().count, 5);
    EXPECT_TRUE(Data().hasReservedLife);
    Lives().ChangeLiveDatas(-2, false);
    EXPECT_EQ(Data().count, 5) << "a change is refused while infinite";
    Lives().ChangeLiveDatas(-2, true);
    EXPECT_EQ(Data().count, 3);
    Lives().FillLives();
    EXPECT_EQ(Data().count, 5);
    Lives().AddInfiniteLives(0);
    EXPECT_EQ(Lives().InfiniteLivesTimeLeft(), 7200);
    // While infinite the timer runs even with a full stock; it stops in the
    // tick that finds them over.
    EXPECT_TRUE(Lives().IsTimerActive());
    AdvanceDevice(7200);
    Frames(1);
    EXPECT_FALSE(Lives().IsInfinite());
    EXPECT_FALSE(Lives().IsTimerActive());
}

TEST_F(LiveControllerTest, InfiniteMinutesAreWholeMinutesLeft)
{
    StartLives();
    const struct {
        std::int32_t secondsLeft, minutes;
    } cases[] = {{0, 0}, {59, 0}, {60, 1}, {119, 1}, {120, 2}, {3599, 59}};
    for (const auto& c : cases) {
        Data().infiniteLivesEndStamp = Now() + c.secondsLeft;
        EXPECT_EQ(Lives().GetInfinityLiveDurationInMinutes(), c.minutes) << c.secondsLeft << " s left";
    }
}

// Stamps from a save as far from now as an int goes: the times left are read
// without wrapping, and a tick restores from a stamp long past.
TEST_F(LiveControllerTest, SavedStampsAtTheEndsOfAnIntReadWithoutWrapping)
{
    StartLives();
    const std::int32_t now = Now();
    const struct {
        std::int32_t endStamp, secondsLeft;
    } ends[] = {{INT32_MIN, 0}, {INT32_MAX, INT32_MAX - now}};
    for (const auto& c : ends) {
        Data().infiniteLivesEndStamp = c.endStamp;
        EXPECT_EQ(Lives().InfiniteLivesTimeLeft(), c.secondsLeft) << "ends at " << c.endStamp;
        EXPECT_EQ(Lives().GetInfinityLiveDurationInMinutes(), c.secondsLeft / 60) << "ends at " << c.endStamp;
    }
    Data().infiniteLivesEndStamp = 0;

    const struct {
        std::int32_t stamp, left, leftOrNegative;
    } stamps[] = {
        {INT32_MIN, 0, INT32_MIN},
        {INT32_MAX - 10, INT32_MAX - now + (PERIOD - 10), INT32_MAX - now + (PERIOD - 10)},
    };
    for (const auto& c : stamps) {
        SCOPED_TRACE("stamp " + std::to_string(c.stamp));
        Data().count = 2;
        Data().lastAutoIncrementStamp = c.stamp;
        EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), c.left);
        EXPECT_EQ(Lives().GetTimeToAutoIncrement(true), c.leftOrNegative);
    }
    Data().lastAutoIncrementStamp = INT32_MIN;
    Lives().ActivateTimer();
    Frames(1);
    EXPECT_EQ(Data().count, 5);
    EXPECT_LE(Data().lastAutoIncrementStamp, now);
    EXPECT_GT(Data().lastAutoIncrementStamp, now - PERIOD);
}

TEST_F(LiveControllerTest, OnlyATickRestoringExactlyOneLifeLogsTheOnlineRestore)
{
    StartLives();
    const struct {
        std::int32_t count, secondsAgo, restored;
        std::vector<std::string> events;
    } cases[] = {
        {3, PERIOD, 1, {"lives_restore_online 1 reward"}},
        {3, PERIOD * 2, 2, {}},
        {4, PERIOD * 2, 1, {"lives_restore_online 1 reward"}},
        {3, PERIOD - 1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " lives, " + std::to_string(c.secondsAgo) + " s ago");
        Data().count = c.count;
        Data().lastAutoIncrementStamp = Now();
        Lives().ActivateTimer();
        Frames(1);
        events.clear();
        Data().lastAutoIncrementStamp = Now() - c.secondsAgo;
        Frames(60);
        EXPECT_EQ(Data().count, c.count + c.restored);
        EXPECT_EQ(events, c.events);
        Lives().DeactivateTimer();
    }
}

TEST_F(LiveControllerTest, TheTickActsOnItsFirstFrameThenOnEverySixtieth)
{
    StartLives();
    int ticks = 0;
    Engine::EventSubscription tick = Lives().OnTick().Subscribe([&ticks] { ++ticks; });
    Data().count = 3;
    Data().lastAutoIncrementStamp = Now();
    Lives().ActivateTimer();
    Frames(1);
    EXPECT_EQ(ticks, 1);
    Frames(59);
    EXPECT_EQ(ticks, 1);
    Frames(1);
    EXPECT_EQ(ticks, 2);
    Frames(120);
    EXPECT_EQ(ticks, 4);
}

TEST_F(LiveControllerTest, AResumeRestoresTheLivesDueDuringThePauseAndForcesOneTimerUpdate)
{
    StartLives();
    Data().count = 1;
    Data().lastAutoIncrementStamp = Now();
    Lives().ActivateTimer();
    Frames(1);
    int forced = 0;
    Engine::EventSubscription force = Lives().OnForceTimerUpdate().Subscribe([&forced] { ++forced; });
    Lives().OnApplicationPause(true);
    AdvanceDevice(PERIOD * 3 + 5);
    Frames(61);
    EXPECT_EQ(Data().count, 1) << "no restore while paused";
    Lives().OnApplicationPause(false);
    EXPECT_EQ(Data().count, 4);
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), PERIOD - 5);
    Frames(61);
    EXPECT_EQ(Data().count, 4);
}

TEST_F(LiveControllerTest, ALowerMaximumCutsTheCountAndTheDisplayFollowsTheClamp)
{
    StartLives();
    int fakeChanges = 0;
    Engine::EventSubscription changed = Lives().OnFakeChanged().Subscribe([&fakeChanges] { ++fakeChanges; });
    Lives().ChangeLivesMaxCount(8);
    EXPECT_EQ(fakeChanges, 1);
    EXPECT_EQ(Lives().CountToFull(), 3);
    Lives().ChangeLiveDatas(10, false);
    EXPECT_EQ(Data().count, 8);
    EXPECT_EQ(Lives().FakeData().count, 8);
    Lives().ChangeLivesMaxCount(3);
    EXPECT_EQ(Data().count, 3);
    EXPECT_EQ(Lives().FakeData().count, 3) << "the shown copy is cut with the count";
    Lives().SetDefaultMaxLivesCount();
    EXPECT_EQ(Data().maxCount, 5);
    // A life spent shows as spent: the copy does not stay above the count.
    Lives().ChangeLiveDatas(-1, false);
    EXPECT_EQ(Data().count, 2);
    EXPECT_EQ(Lives().FakeData().count, 2);
    Lives().ChangeLiveDatas(-9, false);
    EXPECT_EQ(Data().count, 0);
    EXPECT_EQ(Lives().FakeData().count, 0);
    EXPECT_FALSE(Lives().HasEnough(1));
    EXPECT_TRUE(Lives().HasEnough(0));
}

// A reward of lives as large as an int holds fills the stock; the smallest
// empties it.
TEST_F(LiveControllerTest, ChangesAtTheEndsOfAnIntStopAtTheStocksBounds)
{
    StartLives();
    const struct {
        std::int32_t delta, count;
    } cases[] = {{INT32_MAX, 5}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        Data().count = 2;
        Lives().SyncDatas();
        Lives().ChangeLiveDatas(c.delta, true);
        EXPECT_EQ(Data().count, c.count) << c.delta;
        EXPECT_EQ(Lives().FakeData().count, c.count) << c.delta;
    }
}

// Saved counts as far from the maximum as an int goes: the missing lives are
// read without wrapping, and a refill leaves the stock within its bounds.
TEST_F(LiveControllerTest, SavedCountsFarBelowTheMaximumReadWithoutWrapping)
{
    StartLives();
    const struct {
        std::int32_t count, maxCount, toFull;
    } cases[] = {{2, 5, 3}, {INT32_MIN, 5, INT32_MAX}, {-1, INT32_MAX, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.maxCount));
        Data().count = c.count;
        Data().maxCount = c.maxCount;
        Lives().SyncDatas();
        EXPECT_EQ(Lives().CountToFull(), c.toFull);
        Lives().FillLives();
        EXPECT_GE(Data().count, 0);
        EXPECT_LE(Data().count, c.maxCount);
    }
}

// A refill from a saved count further below 0 than an int delta reaches
// still ends with the stock full, shown and real.
TEST_F(LiveControllerTest, ARefillFromACountFarBelowZeroFillsTheStock)
{
    StartLives();
    const struct {
        std::int32_t count, maxCount;
    } cases[] = {{2, 5}, {INT32_MIN, 5}, {-1, INT32_MAX}, {INT32_MIN, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.maxCount));
        Data().count = c.count;
        Data().maxCount = c.maxCount;
        Lives().SyncDatas();
        Lives().FillLives();
        EXPECT_EQ(Data().count, c.maxCount);
        EXPECT_EQ(Lives().FakeData().count, c.maxCount);
        EXPECT_TRUE(Lives().IsFull());
    }
}

// Online, lives run on the server's clock (here the loopback server's), not
// on the device's; offline again, on the device's.
class LiveControllerOnlineTest : public LivesFixture<TestSupport::GameSessionWorld> {
protected:
    static Game::ControlClient& Control() { return Game::ControlLibrary::Instance()->Data()->client; }
    // The loopback server's "system.time", in seconds.
    static constexpr std::int32_t SERVER_SECONDS = 1'700'000'000;
};

TEST_F(LiveControllerOnlineTest, LivesFollowTheServersClockWhileOnline)
{
    // The device's clock is a day ahead of the server's.
    clock.nowMs += 86'400'000;
    StartLives();
    // Steps of the device's clock move the estimate whole; no ping runs.
    Control().maxTimeDelta = 100'000.0f;
    Control().pingSyncTime = 1'000'000;
    BeginSession();
    Game::Server::PingController::Instance().Initialize();
    RunStartup();
    // No later reply sets the server's time back.
    EndSession();
    ASSERT_EQ(Now(), SERVER_SECONDS) << "the lives' clock is the server's";

    Missing(1, 10);
    Frames(1);
    Data().lastAutoIncrementStamp = Now() - 4000;
    Frames(60);
    EXPECT_EQ(Data().count, 3);
    EXPECT_EQ(Lives().GetTimeToAutoIncrement(false), 1400);
    // The device's clock moves, and the estimate with it.
    AdvanceDevice(1400);
    Frames(61);
    EXPECT_EQ(Data().count, 4);

    // Offline: the device's clock, a day ahead, restores the last life.
    reachable->store(false);
    online->ProbeNow();
    EXPECT_EQ(Now(), static_cast<std::int32_t>(clock.nowMs / 1000));
    Frames(61);
    EXPECT_EQ(Data().count, 5);
}

} // namespace

} // namespace LiveControllerTests

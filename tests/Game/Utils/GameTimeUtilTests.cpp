/*
 * Checks the game's clock, its duration texts and the picking of an id by priority. The clock
 * tests set a device time 1000 s behind the server's and let the session learn the difference
 * through a ping, whose answer reaches a recording callback once the world is pumped. What was
 * learned is static state shared between tests, so the fixture clears it before and after. The
 * duration tests load locale labels from a library document first, and the ordering tests need no
 * world at all.
 */
#include "Game/Player/Data/PlayerData.h"
#include "Game/Server/PingController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Utils/PriorityOrderingAlgorithm.h"
#include "Support/DebugToolsOn.h"
#include "Support/GameSessionWorld.h"
#include "Support/LibraryDocumentFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace GameTimeUtilTests {

namespace {

using namespace Norvellan;
using Game::TimeUtil;

class GameServerTimeTest : public TestSupport::GameSessionWorld {
protected:
    void SetUp() override
    {
        GameSessionWorld::SetUp();
        TimeUtil::ResetCachedServerTime();
        // The device is 1000 s behind the server's 1700000000.123.
        clock.nowMs = 1'699'999'000'000;
        Start();
    }
    void TearDown() override
    {
        TimeUtil::ResetCachedServerTime();
        GameSessionWorld::TearDown();
    }

    // Counting the requests tells an answer taken from the cache from one that went to the server.
    std::size_t Pings() const
    {
        std::size_t pings = 0;
        for (const std::string& method : Methods())
            pings += method == "ping" ? 1 : 0;
        return pings;
    }

    std::vector<std::int32_t> answers;
    // Collects answers given inside the call as well as later ones, so a test can assert at once
    // or pump first.
    std::function<void(std::int32_t)> record = [this](std::int32_t time) { answers.push_back(time); };
};

TEST_F(GameServerTimeTest, TheDebugOffsetShiftsTheGamesNowOnlyWithTheTestersTools)
{
    const std::int32_t device = Core::TimeUtil::GetTimestamp();
    EXPECT_EQ(TimeUtil::GetTimestamp(), device);
    player->GetData()->timeHack = 86400;
    // A save carrying an offset changes no clock of a player's run.
    EXPECT_EQ(TimeUtil::GetTimestamp(), device);
    // The server's time comes in milliseconds and is read back in whole seconds; the offset of
    // 86400 s then makes 1700000000 into 1700086400.
    Game::Server::PingController::Instance().OnSystemGet({"", 0, 1'700'000'000'000, 0.0f, ""});
    EXPECT_EQ(Game::Server::PingController::Instance().ApproximateServerTimeSec(), 1'700'000'000);
    const TestSupport::DebugToolsOn debug;
    EXPECT_EQ(TimeUtil::GetTimestamp(), device + 86400);
    EXPECT_EQ(Game::Server::PingController::Instance().ApproximateServerTimeSec(), 1'700'086'400);
    // With no player there is no offset to read, so the plain device time returns although the
    // tools are still on.
    player.reset();
    EXPECT_EQ(TimeUtil::GetTimestamp(), device);
}

TEST_F(GameServerTimeTest, AnOffsetPastWhatAnIntHoldsKeepsTheClockAtItsEdge)
{
    BeginSession();
    const TestSupport::DebugToolsOn debug;
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    const std::int32_t device = Core::TimeUtil::GetTimestamp();
    // The server's 1700000000 plus 2147483647 is 3847483647, past the range, so it stays at MAX.
    // Adding MIN gives -447483648, which fits and is therefore kept exact: the sum has to be made
    // in a wider type before it is limited.
    const struct {
        std::int32_t timeHack;
        std::int32_t now;
        std::int32_t server;
    } cases[] = {
        {MAX, MAX, MAX},
        {MIN, device + MIN, 1'700'000'000 + MIN},
    };
    for (const auto& c : cases) {
        TimeUtil::ResetCachedServerTime();
        player->GetData()->timeHack = c.timeHack;
        EXPECT_EQ(TimeUtil::GetTimestamp(), c.now) << c.timeHack;
        // An answer left from the case before would end the wait below before this case has its
        // own.
        answers.clear();
        TimeUtil::GetCachedServerTime(record);
        ASSERT_TRUE(PumpUntil([this] { return !answers.empty(); }));
        EXPECT_EQ(answers, (std::vector<std::int32_t>{c.server})) << c.timeHack;
        EXPECT_EQ(TimeUtil::CachedServerTime(), std::optional<std::int32_t>(c.server)) << c.timeHack;
    }
}

TEST_F(GameServerTimeTest, OnePingPerPauseCycleTeachesTheServerTime)
{
    BeginSession();
    const TestSupport::DebugToolsOn debug;
    player->GetData()->timeHack = 50;
    TimeUtil::GetCachedServerTime(record);
    ASSERT_TRUE(PumpUntil([this] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<std::int32_t>{1'700'000'050}));
    EXPECT_EQ(Pings(), 1u);

    // Known now: the device clock moves it, and nothing is sent.
    clock.nowMs += 5000;
    // Answered within the call, so no pump is needed: 1700000000 + 5 s of device time + the offset
    // of 50.
    TimeUtil::GetCachedServerTime(record);
    EXPECT_EQ(answers.back(), 1'700'000'055);
    EXPECT_EQ(TimeUtil::CachedServerTime(), std::optional<std::int32_t>(1'700'000'055));
    EXPECT_EQ(Pings(), 1u);

    // A pause forgets it: the next call pings again.
    TimeUtil::ResetCachedServerTime();
    EXPECT_EQ(TimeUtil::CachedServerTime(), std::nullopt);
    TimeUtil::GetCachedServerTime(record);
    ASSERT_TRUE(PumpUntil([this] { return answers.size() == 3; }));
    // Back to 050 rather than 055, since the scripted server's clock stands still while the
    // device's moved on 5 s.
    EXPECT_EQ(answers.back(), 1'700'000'050);
    ASSERT_TRUE(server->WaitForRequests(2));
    EXPECT_EQ(Pings(), 2u);
}

TEST_F(GameServerTimeTest, APingAnsweredWithoutATimeTeachesNothing)
{
    BeginSession();
    // A successful envelope whose system block names no time.
    server->SetRawOnce("ping", R"({"response":{},"system":{"host":"h"}})");
    TimeUtil::GetCachedServerTime(record);
    ASSERT_TRUE(PumpUntil([this] { return !answers.empty(); }));
    // The callback still runs, with -1 for an unknown time; that -1 is not cached, which lets the
    // next call ping again.
    EXPECT_EQ(answers, (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(TimeUtil::CachedServerTime(), std::nullopt);

    // The next call asks again and learns the server's clock.
    TimeUtil::GetCachedServerTime(record);
    ASSERT_TRUE(PumpUntil([this] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), 1'700'000'000);
    EXPECT_EQ(Pings(), 2u);
}

TEST_F(GameServerTimeTest, OfflineTheServerTimeIsUnknownAtOnce)
{
    BeginSession();
    reachable->store(false);
    // The probe makes the online check notice the lost connection before the time is asked for.
    online->ProbeNow();
    TimeUtil::GetCachedServerTime(record);
    EXPECT_EQ(answers, (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(TimeUtil::CachedServerTime(), std::nullopt);
    EXPECT_EQ(Pings(), 0u);
}

class DurationTextTest : public TestSupport::LibraryDocumentFixture {};

TEST_F(DurationTextTest, DurationsShowTheirLargestPartsWithTheLocalesLabels)
{
    // Without the locale's texts the short form is empty.
    EXPECT_EQ(TimeUtil::GetShortTimeInHoursAndMin(3725, false, 2), "");
    Load(R"({"locale": {"shared": {"time": {"seconds": "s", "minutes": "m", "hours": "h", "days": "d"}}}})");
    // From a day up, days and hours alone are shown, so 93784 s loses its 3 minutes and 4 seconds.
    // Below a day the text runs from the largest nonzero part down to seconds, keeping zeros
    // between: 3600 gives "1h 0m 0s". 86399 and 86400 sit on either side of that change.
    const struct {
        std::int32_t seconds;
        const char* text;
    } cases[] = {
        {86400 + 2 * 3600 + 3 * 60 + 4, "1d 2h"},
        {3600 + 2 * 60 + 5, "1h 2m 5s"},
        {2 * 60 + 5, "2m 5s"},
        {42, "42s"},
        {0, "0s"},
        {3600, "1h 0m 0s"},
        {86399, "23h 59m 59s"},
        {86400, "1d 0h"},
        {60, "1m 0s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtil::SecondsToTimeString(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(TimeUtil::GetShortTimeInHoursAndMin(3725, false, 2),
              Core::TimeUtil::GetShortTimeInHoursAndMin({"s", "m", "h", "d"}, 3725, false, 2));
    // The equality above would also hold for two empty texts.
    EXPECT_NE(TimeUtil::GetShortTimeInHoursAndMin(3725, false, 2).find('h'), std::string::npos);
}

TEST(PriorityOrderingAlgorithmTests, AnEarlierIdNotYetCompletedTakesTheTurn)
{
    std::vector<std::int32_t> completed;
    // Each pair is an id and its priority, lowest first. The list of completed ids is not copied,
    // so it must outlive the ordering.
    const Game::PriorityOrderingAlgorithm order({{10, 3}, {20, 1}, {30, 2}}, completed);
    // Positions hold 20, 30, 10.
    EXPECT_EQ(order.GetByOrder(0), 20);
    EXPECT_EQ(order.GetByOrder(1), 20);
    EXPECT_EQ(order.GetByOrder(2), 20);
    EXPECT_EQ(order.GetByOrder(3), std::nullopt);
    EXPECT_EQ(order.GetByOrder(-1), std::nullopt);
    // The completed ids are read as they stand when asked.
    completed.push_back(20);
    // Position 0 gives 20 even though it is completed, as nothing earlier is open. Position 2
    // gives 30, the first open id on the way to it.
    const struct {
        int order;
        std::optional<std::int32_t> id;
    } afterFirst[] = {{0, 20}, {1, 30}, {2, 30}, {3, std::nullopt}};
    for (const auto& c : afterFirst)
        EXPECT_EQ(order.GetByOrder(c.order, 30), c.id) << c.order;
    completed.push_back(30);
    EXPECT_EQ(order.GetByOrder(2), 10);
}

TEST(PriorityOrderingAlgorithmTests, ExtremePrioritiesSortInTheirOrder)
{
    const std::vector<std::int32_t> none;
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    // A subtraction of these overflows and would put MAX first.
    const Game::PriorityOrderingAlgorithm order({{1, MAX}, {2, MIN}, {3, 0}, {4, -1}}, none);
    // With every earlier id completed, each position gives its own id and so reveals the sorted
    // order 2, 4, 3, 1. With none completed, the first id would answer for all positions.
    const std::vector<std::int32_t> completed{2, 4, 3};
    const Game::PriorityOrderingAlgorithm done({{1, MAX}, {2, MIN}, {3, 0}, {4, -1}}, completed);
    EXPECT_EQ(order.GetByOrder(0), 2);
    EXPECT_EQ(done.GetByOrder(1), 4);
    EXPECT_EQ(done.GetByOrder(2), 3);
    EXPECT_EQ(done.GetByOrder(3), 1);
}

} // namespace

} // namespace GameTimeUtilTests

#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Support/GameSessionWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace PingControllerTests {

namespace {

using namespace Norvellan;
using Game::Server::PingController;

class PingControllerTest : public TestSupport::GameSessionWorld {
protected:
    void SetUp() override
    {
        GameSessionWorld::SetUp();
        Start();
        Control().maxTimeDelta = 0.0f;
        Control().pingSyncTime = 0;
    }
    static Game::ControlClient& Control() { return Game::ControlLibrary::Instance()->Data()->client; }

    // One device second, then one frame.
    void DeviceSeconds(int seconds, float frame = 0.0f)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.nowMs += 1000;
            app->StepFrame(frame);
        }
    }

    static Core::Response::SystemData At(std::uint64_t time)
    {
        Core::Response::SystemData system;
        system.time = time;
        return system;
    }

    std::uint64_t DeviceSecondsNow() const { return static_cast<std::uint64_t>(clock.nowMs / 1000); }

    static constexpr std::uint64_t T = 1'700'000'500'000ULL;
};

TEST_F(PingControllerTest, BeforeAnyReplyTheEstimateIsZeroAndTheTimeStampIsTheDevices)
{
    PingController& ping = PingController::Instance();
    EXPECT_EQ(ping.ApproximateServerTimeMs(), 0u);
    EXPECT_EQ(ping.GetTimeStamp(true), DeviceSecondsNow());
    EXPECT_EQ(ping.GetTimeStamp(false), DeviceSecondsNow() * 1000);
    // A reply with time 0 (a failed request) changes nothing.
    ping.OnSystemGet(At(0));
    EXPECT_EQ(ping.ApproximateServerTimeMs(), 0u);
}

TEST_F(PingControllerTest, TheEstimateAdvancesWithTheDeviceClockInCappedSteps)
{
    PingController& ping = PingController::Instance();
    ping.OnSystemGet(At(T));
    DeviceSeconds(45);
    EXPECT_EQ(ping.ApproximateServerTimeMs(), T + 45'000);
    EXPECT_EQ(ping.ApproximateServerTimeSec(), static_cast<std::int32_t>((T + 45'000) / 1000));

    // A 10-minute suspend with a cap of 5 s adds 5 s, until the next reply.
    Control().maxTimeDelta = 5.0f;
    clock.nowMs += 600'000;
    app->StepFrame(0.0f);
    EXPECT_EQ(ping.ApproximateServerTimeMs(), T + 50'000);
    ping.OnSystemGet(At(T + 700'000));
    EXPECT_EQ(ping.ApproximateServerTimeMs(), T + 700'000);

    // A clock turned back advances by one cap.
    clock.nowMs -= 100'000;
    app->StepFrame(0.0f);
    EXPECT_EQ(ping.ApproximateServerTimeMs(), T + 705'000);

    // Offline the estimate stays, the time stamp is the device's.
    reachable->store(false);
    online->ProbeNow();
    EXPECT_EQ(ping.ApproximateServerTimeSec(), static_cast<std::int32_t>((T + 705'000) / 1000));
    EXPECT_EQ(ping.GetTimeStamp(true), DeviceSecondsNow());
}

// A cap past the unsigned range caps nothing: the suspend counts in full.
TEST_F(PingControllerTest, ACapPastTheUnsignedRangeLetsTheWholeStepThrough)
{
    for (const float cap : {1e20f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(cap);
        Control().maxTimeDelta = cap;
        PingController& ping = PingController::Instance();
        ping.OnSystemGet(At(T));
        clock.nowMs += 600'000;
        app->StepFrame(0.0f);
        EXPECT_EQ(ping.ApproximateServerTimeMs(), T + 600'000);
    }
}

TEST_F(PingControllerTest, ThePingLoopSendsWhenNoTimeIsKnownOrTheEstimateHasDriftedForTheInterval)
{
    BeginSession();
    PingController& ping = PingController::Instance();
    ping.Initialize();
    EXPECT_EQ(PingController::SyncTime(), 30);
    // The first cycle runs at once and knows no time.
    ASSERT_TRUE(PumpUntil([&] { return ping.LastReceivedServerTime() != 0; }));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"ping"}));
    EXPECT_EQ(ping.LastReceivedServerTime(), 1700000000123ULL);

    // 31 real seconds, but the estimate has moved 20 s: no ping.
    for (int i = 0; i < 31; ++i) {
        if (i < 20)
            clock.nowMs += 1000;
        app->StepFrame(1.0f);
    }
    EXPECT_EQ(server->Requests().size(), 1u);
    // Past 30 s of drift the next cycle (at 60 s) pings.
    DeviceSeconds(11, 1.0f);
    app->StepFrames(20, 1.0f);
    ASSERT_TRUE(server->WaitForRequests(2));
    ASSERT_TRUE(PumpUntil([&] { return ping.ApproximateServerTimeMs() == 1700000000123ULL; }));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"ping", "ping"}));
}

TEST_F(PingControllerTest, TheIntervalIsTheControlValueWhenPositiveAndDisposeStopsTheUpdate)
{
    Control().pingSyncTime = 12;
    PingController& ping = PingController::Instance();
    reachable->store(false);
    online->ProbeNow();
    ping.Initialize();
    EXPECT_EQ(PingController::SyncTime(), 12);
    ping.OnSystemGet(At(T));
    DeviceSeconds(3);
    EXPECT_EQ(ping.ApproximateServerTimeMs(), T + 3000);

    ping.Dispose();
    EXPECT_FALSE(PingController::IsInitialized());
    DeviceSeconds(3);
    EXPECT_EQ(ping.ApproximateServerTimeMs(), T + 3000);
    // A new controller starts from nothing.
    EXPECT_NE(&PingController::Instance(), &ping);
    EXPECT_EQ(PingController::Instance().ApproximateServerTimeMs(), 0u);
}

// Each restart that reloads the library disposes both controllers and
// builds them again; the rebuilt ping controller takes the server time of the
// rebuilt request controller's replies, also from the second restart on.
TEST_F(PingControllerTest, EveryRestartsRebuiltControllerFollowsTheNewRequestController)
{
    for (std::uint64_t restart = 0; restart < 3; ++restart) {
        SCOPED_TRACE(restart);
        BeginSession();
        if (!PingController::IsInitialized())
            PingController::Instance().Initialize();
        EXPECT_TRUE(PingController::IsInitialized());
        controller->OnSystemGet.Raise(At(T + restart * 1000));
        EXPECT_EQ(PingController::Instance().ApproximateServerTimeMs(), T + restart * 1000);

        PingController& disposed = PingController::Instance();
        controller->Dispose();
        EndSession();
        if (PingController::IsInitialized())
            PingController::Instance().Dispose();
        EXPECT_FALSE(PingController::IsInitialized());
        // Disposing the retired one again leaves its successor alone.
        PingController::Instance().Initialize();
        disposed.Dispose();
        EXPECT_TRUE(PingController::IsInitialized());
        PingController::Instance().Dispose();
    }
}

} // namespace

} // namespace PingControllerTests

/*
 * Checks whether a connection is reported, given a registered service and a debug switch. Creating
 * an OnlineCheckService makes it the current instance and destroying it clears that, so each test
 * controls the answer through the lifetime of a local object. The monitor is one such service: it
 * answers from its last probe, made either by ProbeNow or by its worker thread.
 */
#include "CommonCore/Utils/InternetChecker.h"

#include "CommonCore/Utils/ConnectivityMonitor.h"
#include "CommonCore/Utils/IConnectivityProbe.h"
#include "CommonCore/Utils/OnlineCheckService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace InternetCheckerTests {

namespace {

using Norvellan::Core::ConnectivityMonitor;
using Norvellan::Core::IConnectivityProbe;
using Norvellan::Core::InternetChecker;
using Norvellan::Core::OnlineCheckService;

// Has no registration code of its own; the base class makes it the current instance for as long as
// it lives.
class FakeOnlineCheck final : public OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return available; }
    bool available = true;
};

class FakeProbe final : public IConnectivityProbe {
public:
    explicit FakeProbe(std::shared_ptr<std::atomic<bool>> reachable) : _reachable(std::move(reachable)) {}
    bool IsReachable() override { return _reachable->load(); }

private:
    // Shared because the monitor owns the probe while the test still flips the answer, and atomic
    // so that a probe may read it from another thread.
    std::shared_ptr<std::atomic<bool>> _reachable;
};

class InternetCheckerTest : public ::testing::Test {
protected:
    // The debug switch is static and outlives a test, so it is turned back on for the next one.
    void TearDown() override { InternetChecker::SetDebugInternetIsOn(true); }
};

TEST_F(InternetCheckerTest, NeedsAServiceThatReportsTheInternet)
{
    EXPECT_EQ(OnlineCheckService::Instance(), nullptr);
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
    {
        FakeOnlineCheck service;
        EXPECT_EQ(OnlineCheckService::Instance(), &service);
        EXPECT_TRUE(InternetChecker::IsConnectionAvailable());
        service.available = false;
        EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
    }
    EXPECT_EQ(OnlineCheckService::Instance(), nullptr);
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
}

TEST_F(InternetCheckerTest, DebugToggleSimulatesBeingOffline)
{
    FakeOnlineCheck service;
    EXPECT_TRUE(InternetChecker::DebugInternetIsOn());
    InternetChecker::ToggleDebugInternetConnection();
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
    InternetChecker::ToggleDebugInternetConnection();
    EXPECT_TRUE(InternetChecker::IsConnectionAvailable());
}

TEST_F(InternetCheckerTest, ConnectivityMonitorKeepsTheLastProbeAnswer)
{
    auto reachable = std::make_shared<std::atomic<bool>>(false);
    // With an interval of 0 the answer changes here only on ProbeNow, which the checks between the
    // calls depend on.
    ConnectivityMonitor monitor(std::make_unique<FakeProbe>(reachable), std::chrono::milliseconds(0));
    EXPECT_EQ(OnlineCheckService::Instance(), &monitor);
    // Until the first probe the monitor counts as online, even though the probe would say no.
    EXPECT_TRUE(InternetChecker::IsConnectionAvailable()); // not probed yet
    monitor.ProbeNow();
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable());
    reachable->store(true);
    EXPECT_FALSE(InternetChecker::IsConnectionAvailable()); // nothing is cached beyond the last probe
    monitor.ProbeNow();
    EXPECT_TRUE(InternetChecker::IsConnectionAvailable());
}

// The worker probes at once and is stopped promptly, however long its interval.
TEST_F(InternetCheckerTest, ConnectivityMonitorWorkerStopsOnDestruction)
{
    class SignallingProbe final : public IConnectivityProbe {
    public:
        explicit SignallingProbe(std::promise<void>& called) : _called(&called) {}
        bool IsReachable() override
        {
            // A promise can be set only once and throws on a second try, so later probes just
            // count.
            if (_calls++ == 0)
                _called->set_value();
            return false;
        }

    private:
        std::promise<void>* _called;
        int _calls = 0;
    };
    // Declared before the monitor, so it outlives the probe that keeps a pointer to it.
    std::promise<void> called;
    auto monitor = std::make_unique<ConnectivityMonitor>(std::make_unique<SignallingProbe>(called), std::chrono::hours(1));
    // Waiting for the first probe proves that the worker is running. The reset then has to wake it
    // from its hour of waiting, or the test would hang here.
    called.get_future().wait();
    monitor.reset();
    EXPECT_EQ(OnlineCheckService::Instance(), nullptr);
}

} // namespace

} // namespace InternetCheckerTests

#pragma once

#include "App/RoutineHandle.h"
#include "CommonCore/Juggler/IUpdateHandler.h"
#include "CommonCore/Server/Response.h"
#include "Core/Event.h"

#include <cstdint>

namespace Norvellan::Game::Server {

// The estimate of the server's clock that the game's timers run on: the time
// of every reply's system block, advanced with the device clock in capped
// steps between replies, and a ping whenever the estimate has drifted for the
// sync interval or no server time is known yet. Main thread only.
class PingController final : public Core::IUpdateHandler {
public:
    static constexpr float DEFAULT_TIME_DELTA_VALUE = 1.0f;
    static constexpr int DEFAULT_SYNC_TIME = 30;

    // Created on first use when none exists.
    static PingController& Instance();
    static bool IsInitialized();
    static int SyncTime();

    void Initialize();
    void OnSystemGet(const Core::Response::SystemData& system);
    void Update() override;
    // Stops the ping loop and the per-frame update; a second call without an
    // Initialize between does nothing.
    void Dispose();

    std::uint64_t ApproximateServerTimeMs();
    std::int32_t ApproximateServerTimeSec();
    std::uint64_t GetTimeStamp(bool inSeconds);
    std::uint64_t LastReceivedServerTime() const { return _lastReceivedServerTime; }
    // The server time (ms) of the last successful ping answer, 0 before one.
    static std::uint64_t LastRequestStamp();
    // A ping answered with the server time; a time of 0 changes nothing. No
    // ping of the sync routine reports here, so the stamp stays 0 in a run.
    static void OnPing_Done(std::uint64_t serverTime);

    // Tests only: forgets the instance and the run's flags.
    static void ResetForTests();

private:
    PingController() = default;
    void SyncCycle();

    std::uint64_t _lastReceivedServerTime = 0;
    std::uint64_t _lastServerTimeSyncTimestamp = 0;
    std::uint64_t _clientDelta = 0;
    std::uint64_t _approximateServerTime = 0;
    bool _addedOnUpdateHandler = false;
    Engine::EventSubscription _systemSubscription;
};

} // namespace Norvellan::Game::Server

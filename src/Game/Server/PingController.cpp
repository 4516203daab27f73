/*
 * Estimates the server's clock from the times that server replies carry. Initialize subscribes
 * OnSystemGet to the request controller and starts a coroutine that runs SyncCycle once per sync
 * interval. OnSystemGet stores a reply's time and registers the per-frame Update, which adds
 * capped device-clock steps until the next reply; the estimate is the sum of both. The run's flags
 * and the instance live in one static record, so after Dispose the next Instance call builds a new
 * controller, which needs its own Initialize.
 */
#include "Game/Server/PingController.h"

#include "App/Routine.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Debugging/DebugTools.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Server/Requests/GamePingRequest.h"
#include "Game/Utils/GameTimeUtil.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Norvellan::Game::Server {

namespace {

struct PingStatics {
    std::unique_ptr<PingController> instance;
    // Disposed controllers stay alive for the run: a routine or a reply may
    // still hold them.
    std::vector<std::unique_ptr<PingController>> retired;
    bool isInitialized = false;
    bool isDisposed = false;
    int syncTime = PingController::DEFAULT_SYNC_TIME;
    Engine::RoutineHandle syncRoutine;
    std::uint64_t lastRequestStamp = 0;
};

// Built on first use, so it does not depend on the order in which static objects are set up.
PingStatics& Statics()
{
    static PingStatics statics;
    return statics;
}

// Null without a control library; both callers then fall back to the default values.
const ControlClient* PingClient()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

std::uint64_t Now() { return static_cast<std::uint64_t>(static_cast<std::int64_t>(TimeUtil::GetTimestamp())); }

// The control value truncated to whole seconds; one past the unsigned range
// caps nothing rather than converting out of range.
std::uint64_t StepCap(float maxTimeDelta)
{
    // Written as a negated test so that NaN also ends here. The 0 means no usable cap, and Update
    // replaces it with the default.
    if (!(maxTimeDelta > 0.0f))
        return 0;
    if (maxTimeDelta >= 18446744073709551616.0f)
        return std::numeric_limits<std::uint64_t>::max();
    // 2.7 becomes 2, while 0.5 becomes 0 and so ends up as the default of 1 in Update.
    return static_cast<std::uint64_t>(maxTimeDelta);
}

} // namespace

PingController& PingController::Instance()
{
    PingStatics& statics = Statics();
    if (!statics.instance)
        statics.instance.reset(new PingController());
    return *statics.instance;
}

bool PingController::IsInitialized() { return Statics().isInitialized; }
int PingController::SyncTime() { return Statics().syncTime; }
std::uint64_t PingController::LastRequestStamp() { return Statics().lastRequestStamp; }

void PingController::OnPing_Done(std::uint64_t serverTime)
{
    if (serverTime != 0)
        Statics().lastRequestStamp = serverTime;
}

void PingController::ResetForTests()
{
    PingStatics& statics = Statics();
    // The routine and the update handler both hold the controller's bare address, so they go
    // before the instances are destroyed.
    if (statics.syncRoutine)
        Core::Juggler::StopCoroutine(statics.syncRoutine);
    if (statics.instance && statics.instance->_addedOnUpdateHandler)
        Core::Juggler::RemoveUpdateHandler(statics.instance.get());
    statics.instance.reset();
    statics.retired.clear();
    statics.isInitialized = false;
    statics.isDisposed = false;
    statics.syncTime = DEFAULT_SYNC_TIME;
    statics.syncRoutine = {};
    statics.lastRequestStamp = 0;
}

void PingController::Initialize()
{
    PingStatics& statics = Statics();
    if (statics.isInitialized)
        return;
    // A missing or non-positive control value keeps the interval as it stands: 30, or the one an
    // earlier run set.
    if (const ControlClient* client = PingClient(); client && client->pingSyncTime > 0)
        statics.syncTime = client->pingSyncTime;
    // The coroutine below loops only while this flag is set, so it must be raised before the
    // start.
    statics.isInitialized = true;
    // A restart rebuilds the controller: its Dispose must work again, or the
    // second restart would keep this one listening to a request controller
    // that is gone while the clock no reply corrects runs on.
    statics.isDisposed = false;
    // Server times are in milliseconds; the sync stamp and the client delta are in device-clock
    // seconds. A received time of 0 means none is known yet, which makes SyncCycle ping.
    _lastReceivedServerTime = 0;
    _lastServerTimeSyncTimestamp = 0;
    _clientDelta = 0;
    _approximateServerTime = 0;
    // The request controller must exist by now: a repeated Initialize returns early and would not
    // subscribe later.
    if (GameRequestController* requests = GameRequestController::Instance())
        _systemSubscription = requests->OnSystemGet.Subscribe(
            [this](const Core::Response::SystemData& system) { OnSystemGet(system); });
    // The controller is passed as a parameter, not captured: a coroutine copies its parameters
    // into its own frame, while captures die with the temporary lambda.
    statics.syncRoutine = Core::Juggler::StartCoroutine([](PingController* self) -> Engine::Routine {
        while (PingController::IsInitialized()) {
            self->SyncCycle();
            co_yield Engine::Wait::RealtimeSeconds(static_cast<float>(PingController::SyncTime()));
        }
    }(this));
}

void PingController::SyncCycle()
{
    if (!Core::InternetChecker::IsConnectionAvailable())
        return;
    const std::uint64_t approximate = ApproximateServerTimeMs();
    // With an interval of 30 and no time shift, a client delta of 29 gives 29000 and waits; 30
    // gives 30000 and pings.
    if (approximate == 0 || approximate - _lastReceivedServerTime >= static_cast<std::uint64_t>(SyncTime()) * 1000)
        PingRequest::Send();
}

void PingController::OnSystemGet(const Core::Response::SystemData& system)
{
    if (system.time == 0)
        return;
    // The delta counts from the newest reply, so stamp and delta restart together with the stored
    // time.
    _lastServerTimeSyncTimestamp = Now();
    _clientDelta = 0;
    _lastReceivedServerTime = system.time;
    // Registered with the first server time, as there is nothing to advance before it, and only
    // once however many replies follow.
    if (!_addedOnUpdateHandler) {
        _addedOnUpdateHandler = true;
        Core::Juggler::AddUpdateHandler(this);
    }
}

void PingController::Update()
{
    const std::uint64_t now = Now();
    // The clock is read in whole seconds, so most frames end here.
    if (now == _lastServerTimeSyncTimestamp)
        return;
    const ControlClient* client = PingClient();
    std::uint64_t cap = client ? StepCap(client->maxTimeDelta) : 0;
    if (cap == 0)
        cap = static_cast<std::uint64_t>(DEFAULT_TIME_DELTA_VALUE);
    // Unsigned on purpose: a clock moved backwards advances by the cap.
    _clientDelta += std::min(cap, now - _lastServerTimeSyncTimestamp);
    // The stamp moves to now even when the step was capped. With a cap of 1, a jump from 100 to
    // 160 adds 1 second, and the other 59 are not made up later.
    _lastServerTimeSyncTimestamp = now;
}

std::uint64_t PingController::ApproximateServerTimeMs()
{
    if (_lastReceivedServerTime == 0)
        return 0;
    std::int64_t shift = 0;
    if (const Player* player = Player::Instance())
        shift = static_cast<std::int64_t>(DebugTools::TimeHack(player->GetData())) * 1000;
    // The shift may be negative; unsigned addition wraps, so it then subtracts. For example, a
    // shift of -5 seconds takes 5000 off the sum.
    _approximateServerTime = _lastReceivedServerTime + _clientDelta * 1000 + static_cast<std::uint64_t>(shift);
    return _approximateServerTime;
}

std::int32_t PingController::ApproximateServerTimeSec()
{
    return static_cast<std::int32_t>(ApproximateServerTimeMs() / 1000);
}

std::uint64_t PingController::GetTimeStamp(bool inSeconds)
{
    // Offline, or before the first server time, the device clock answers instead, so the result
    // can jump when the source changes.
    if (_lastReceivedServerTime != 0 && Core::InternetChecker::IsConnectionAvailable()) {
        const std::uint64_t approximate = ApproximateServerTimeMs();
        return inSeconds ? approximate / 1000 : approximate;
    }
    // The millisecond form of the device clock has whole-second steps.
    return inSeconds ? Now() : Now() * 1000;
}

void PingController::Dispose()
{
    PingStatics& statics = Statics();
    // A retired controller is disposed already; the routine is its successor's.
    if (statics.isDisposed || statics.instance.get() != this)
        return;
    statics.isDisposed = true;
    if (statics.syncRoutine)
        Core::Juggler::StopCoroutine(statics.syncRoutine);
    statics.syncRoutine = {};
    statics.isInitialized = false;
    // The per-frame update stops with the controller, not only its flag.
    if (_addedOnUpdateHandler)
        Core::Juggler::RemoveUpdateHandler(this);
    _addedOnUpdateHandler = false;
    _systemSubscription.Reset();
    // Comes last because it empties the instance slot. The object itself lives on in the retired
    // list, so this stays valid.
    statics.retired.push_back(std::move(statics.instance));
}

} // namespace Norvellan::Game::Server

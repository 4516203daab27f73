/*
 * Owns the event controllers, passes the lifecycle calls on to them and runs those in _events on a
 * periodic tick. Init registers for frame updates; Update counts frames down and then calls
 * UpdateEvents, which switches events off, then on, settles conflicts and starts package loads for
 * the active ones. The active and inactive lists are derived from IsActive, so SortByActivity has
 * to run again after a switch before they are read.
 */
#include "Game/Player/Controllers/EventsController.h"

#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/ParallelProcess.h"
#include "Game/Library/Items/EventLibItem.h"
#include "Game/Server/PingController.h"
#include "Game/Utils/GameTimeUtil.h"

#include <algorithm>

namespace Norvellan::Game {

// _events holds raw pointers to controllers owned by the unique_ptr members. Members are
// initialised in declaration order, so _events has to be declared after the ones it takes from.
EventsController::EventsController()
    : _paints(std::make_unique<PaintsEventController>())
    , _stainedGlass(std::make_unique<StainedGlassEventController>())
    , _luckyCoupon(std::make_unique<LuckyCouponEventController>())
    , _doubleKeys(std::make_unique<DoubleKeysEventController>(GameEventsManager::EventType::DoubleKeys))
    , _jackpot(std::make_unique<JackpotEventController>())
    , _threeBoxes(std::make_unique<ThreeBoxesEventController>())
    , _mysteryCase(std::make_unique<MysteryCaseEventController>())
    , _winstreakGarden(std::make_unique<WinstreakGardenEventController>())
    , _rewardedVideo(std::make_unique<RewardedVideoController>())
    , _events{_doubleKeys.get()}
{
    for (BaseEventController* event : _events)
        event->SetRegistry(this);
}

// Juggler holds this object as a handler, so it must be unregistered before it is destroyed.
EventsController::~EventsController() { StopTicking(); }

std::int32_t EventsController::CurrentTime() const { return _currentTime.value_or(TimeUtil::GetTimestamp()); }

// Null for a type that has no controller in _events.
BaseEventController* EventsController::GetEventController(GameEventsManager::EventType type) const
{
    const auto found = std::find_if(_events.begin(), _events.end(),
                                    [type](const BaseEventController* event) { return event->GetEventType() == type; });
    return found == _events.end() ? nullptr : *found;
}

// A conflict counts in either direction: if event 7 lists 9 but 9 does not list 7, the two still
// exclude each other. The answer rests on _activeEvents, so the lists must be fresh. The event
// itself is passed over, which lets an already active one be asked about.
bool EventsController::IsIncompatibleWithActive(const BaseEventController& event) const
{
    const EventLibItem* item = event.LibItem();
    if (!item)
        return false;
    for (const BaseEventController* active : _activeEvents) {
        const EventLibItem* other = active->LibItem();
        if (active == &event || !other)
            continue;
        const auto lists = [](const EventLibItem& a, std::int32_t id) {
            return std::find(a.incompatibility.begin(), a.incompatibility.end(), id) != a.incompatibility.end();
        };
        if (lists(*item, other->id) || lists(*other, item->id))
            return true;
    }
    return false;
}

void EventsController::SortByActivity()
{
    _activeEvents.clear();
    _inactiveEvents.clear();
    for (BaseEventController* event : _events)
        (event->IsActive() ? _activeEvents : _inactiveEvents).push_back(event);
}

void EventsController::UpdateEvents(std::int32_t serverTime)
{
    // Events switch only on a server time: until one is known the device's
    // clock stands in for what is shown, but a clock set ahead would end a
    // live run and save its next run's begin in the device's future.
    if (serverTime != 0)
        _currentTime = serverTime;
    // While no server time is known the events are given -1, not the device time that CurrentTime
    // would return.
    const std::int32_t now = _currentTime.value_or(-1);
    // A library loaded since an event's Init took its items away: the event starts again over the new one.
    for (BaseEventController* event : _events)
        if (event->IsLibraryStale()) {
            // The record is fetched before Clear, which may let go of it, and bound again so that
            // Init starts over the same save.
            PlayerData* data = event->Record();
            event->Clear();
            event->ReloadData(data);
            event->Init();
        }
    // Switching off comes first, so an event whose run has just ended does not block an
    // incompatible one in the same tick.
    for (BaseEventController* event : _events)
        event->TryOff(now);
    SortByActivity();
    // The lists are rebuilt after each start, so the next candidate is checked against the event
    // just started. When two incompatible events are both due, the one earlier in _events gets its
    // run and the other is refused.
    for (BaseEventController* event : _events)
        if (!event->IsActive() && !IsIncompatibleWithActive(*event) && event->TryOn(now))
            SortByActivity();
    // Either controller may be absent. When both are active, the payer event stays and the other
    // is switched off.
    const BaseEventController* payer = GetEventController(GameEventsManager::EventType::x2payer);
    BaseEventController* nonPayer = GetEventController(GameEventsManager::EventType::x2nonPayer);
    if (payer && nonPayer && payer->IsActive() && nonPayer->IsActive())
        nonPayer->ForceDeactivation();
    SortByActivity();
    for (BaseEventController* event : _events)
        event->OnUpdateCall();
    // A pass still waiting from the last tick is dropped: its packages' answers still land in their entries.
    _loadProcess = std::make_unique<Core::ParallelProcess>(false, "EventsController.UpdateEvents");
    // The event pointer is captured by value because the loop variable is gone when the action
    // runs. LoadBundles reports completion through done.
    for (BaseEventController* event : _activeEvents)
        _loadProcess->AddAsyncAction([event](Core::Process::DoneCallback done) { event->LoadBundles(std::move(done)); });
    _loadProcess->Execute();
}

void EventsController::Update()
{
    // The decrement comes before the test: a count of 0 becomes -1 and acts at once, while a count
    // of 2 lets two frames pass and acts on the third.
    if (--_skipFrameCount >= 0)
        return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    UpdateEvents(Server::PingController::Instance().ApproximateServerTimeSec());
}

void EventsController::OnApplicationPause(bool pauseStatus)
{
    for (BaseEventController* event : _events)
        event->OnApplicationPause(pauseStatus);
}

void EventsController::StopTicking()
{
    // The flag makes repeated calls harmless; Clear, Dispose and the destructor each call this.
    if (!_isTicking)
        return;
    _isTicking = false;
    Core::Juggler::RemoveUpdateHandler(this);
    Core::Juggler::RemovePauseHandler(this);
}

// The single list of who receives lifecycle calls. _doubleKeys is not named because it is reached
// through _events; naming it as well would call it twice.
template <typename Call>
void EventsController::ForEach(Call&& call)
{
    call(static_cast<PlayerSubcontroller&>(*_paints));
    call(static_cast<PlayerSubcontroller&>(*_stainedGlass));
    call(static_cast<PlayerSubcontroller&>(*_luckyCoupon));
    call(static_cast<PlayerSubcontroller&>(*_jackpot));
    call(static_cast<PlayerSubcontroller&>(*_threeBoxes));
    call(static_cast<PlayerSubcontroller&>(*_mysteryCase));
    call(static_cast<PlayerSubcontroller&>(*_winstreakGarden));
    call(static_cast<PlayerSubcontroller&>(*_rewardedVideo));
    for (BaseEventController* event : _events)
        call(static_cast<PlayerSubcontroller&>(*event));
}

void EventsController::ReloadData(PlayerData* newData)
{
    BasicSubcontroller::ReloadData(newData);
    ForEach([newData](PlayerSubcontroller& controller) { controller.ReloadData(newData); });
}

void EventsController::Clear()
{
    // Ticking stops before anything is torn down. The load process goes before the controllers are
    // cleared, since its actions hold raw pointers to them.
    StopTicking();
    _loadProcess.reset();
    _activeEvents.clear();
    _inactiveEvents.clear();
    BasicSubcontroller::Clear();
    ForEach([](PlayerSubcontroller& controller) { controller.Clear(); });
}

void EventsController::Init()
{
    BasicSubcontroller::Init();
    ForEach([](PlayerSubcontroller& controller) { controller.Init(); });
    SortByActivity();
    // A loaded save can have incompatible events active together. With two of them, the one
    // earlier in _events is switched off, and after the new sort the later one no longer has a
    // conflict and stays. The loop walks _events because SortByActivity rewrites the active list.
    for (BaseEventController* event : _events)
        if (event->IsActive() && IsIncompatibleWithActive(*event)) {
            event->ForceDeactivation();
            SortByActivity();
        }
    // A second Init without a Clear between must not register the handlers twice.
    if (!_isTicking) {
        _isTicking = true;
        // Acts on the first frame after registering.
        _skipFrameCount = 0;
        Core::Juggler::AddUpdateHandler(this);
        Core::Juggler::AddPauseHandler(this);
    }
}

void EventsController::Dispose()
{
    // As in Clear, updates and the pending load end before the controllers they use are disposed.
    StopTicking();
    _loadProcess.reset();
    ForEach([](PlayerSubcontroller& controller) { controller.Dispose(); });
    BasicSubcontroller::Dispose();
}

} // namespace Norvellan::Game

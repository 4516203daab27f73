#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"

#include "Core/Random.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {
// The generators alive, by their numbers. A pending event holds a number and
// its id, which fit the function's own buffer: holding the generator's life
// weakly instead cost an allocation every event on a board at rest.
std::map<std::uint64_t, IdleEventGenerator*>& LiveGenerators()
{
    static std::map<std::uint64_t, IdleEventGenerator*> live;
    return live;
}

std::uint64_t g_lastSerial = 0;
} // namespace

IdleEventGenerator::IdleEventGenerator(IIdleEventHandler& handler, float minDelayBetweenEvents,
                                       float maxDelayBetweenEvents)
    : _handler(&handler), _minDelay(minDelayBetweenEvents), _maxDelay(maxDelayBetweenEvents), _serial(++g_lastSerial)
{
    if (minDelayBetweenEvents < MIN_ALLOWED_DELAY || maxDelayBetweenEvents < minDelayBetweenEvents)
        throw std::invalid_argument("invalid delay values!");
    LiveGenerators().emplace(_serial, this);
}

IdleEventGenerator::~IdleEventGenerator()
{
    LiveGenerators().erase(_serial);
}

void IdleEventGenerator::Activate()
{
    Activate(false);
}

void IdleEventGenerator::ActivateWithProgress()
{
    Activate(true);
}

void IdleEventGenerator::Activate(M3GfxAnimation&)
{
    Activate(false);
}

void IdleEventGenerator::Activate(bool withProgress)
{
    _isActive = true;
    if (_hooker && _hooker->HookIdleEventGeneratorActivation()) {
        ++_currentEventId;
        return;
    }
    ScheduleNextEvent(withProgress);
}

void IdleEventGenerator::ScheduleNextEvent(bool withProgress)
{
    // The view's own random source: idle timing never touches the round's.
    const float delay = Engine::Random::Range(withProgress ? MIN_ALLOWED_DELAY : _minDelay, _maxDelay);
    const int eventId = ++_currentEventId;
    M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance();
    if (!scheduler)
        throw std::logic_error("scheduler is not active!");
    scheduler->AddAction(delay, [serial = _serial, eventId] {
        const auto live = LiveGenerators().find(serial);
        if (live != LiveGenerators().end())
            live->second->GenerateEvent(eventId);
    });
}

void IdleEventGenerator::GenerateEvent(int eventId)
{
    if (!_isActive || eventId != _currentEventId || !_handler)
        return;
    ScheduleNextEvent(false);
    _handler->HandleIdleEvent();
}

void IdleEventGenerator::Deactivate()
{
    _isActive = false;
    if (_hooker)
        _hooker->HookIdleEventGeneratorDeactivation();
}

void IdleEventGenerator::Clear()
{
    _isActive = false;
    _currentEventId = 0;
    // The ids start again, so an event still pending would match the next
    // activation's: it holds the old number, which finds nothing now.
    // The entry is moved to the new number, not made again.
    auto entry = LiveGenerators().extract(_serial);
    _serial = ++g_lastSerial;
    entry.key() = _serial;
    LiveGenerators().insert(std::move(entry));
}

void IdleEventGenerator::Dispose()
{
    _handler = nullptr;
    _hooker = nullptr;
    Clear();
}

} // namespace Norvellan::Game

#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"

#include "Core/Random.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"

#include <stdexcept>

namespace Norvellan::Game {

IdleEventGenerator::IdleEventGenerator(IIdleEventHandler& handler, float minDelayBetweenEvents,
                                       float maxDelayBetweenEvents)
    : _handler(&handler), _minDelay(minDelayBetweenEvents), _maxDelay(maxDelayBetweenEvents)
{
    if (minDelayBetweenEvents < MIN_ALLOWED_DELAY || maxDelayBetweenEvents < minDelayBetweenEvents)
        throw std::invalid_argument("invalid delay values!");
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
    scheduler->AddAction(delay, [this, eventId, life = std::weak_ptr<const bool>(_lifeToken)] {
        if (!life.expired())
            GenerateEvent(eventId);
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
}

void IdleEventGenerator::Dispose()
{
    _handler = nullptr;
    _hooker = nullptr;
    Clear();
}

} // namespace Norvellan::Game

#pragma once

#include "Core/Event.h"
#include "Game/GameEvents/GameEventsManager.h"

#include <functional>

namespace Norvellan::Game {

// What the user interface follows of a live event: its ticks, whether it
// runs and its kind.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual Engine::EventHandle AddOnTick(std::function<void()> handler) = 0;
    virtual void RemoveOnTick(Engine::EventHandle handle) = 0;
    virtual bool IsActive() const = 0;
    virtual GameEventsManager::EventType GetEventType() const = 0;
};

} // namespace Norvellan::Game

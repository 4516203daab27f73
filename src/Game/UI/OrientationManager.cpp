/*
 * Compares the screen's orientation with the last one seen, in a routine that Awake starts and
 * OnDestroy ends by dropping its host, and raises the event on a difference.
 */
#include "Game/UI/OrientationManager.h"

#include "App/App.h"
#include "App/Routine.h"

namespace Norvellan::Game {

void OrientationManager::Awake()
{
    _orientation = Engine::Screen::Orientation();
    if (Engine::App* app = Engine::App::Instance()) {
        _routines = std::make_unique<Engine::RoutineHost>(app->Routines());
        _routines->StartRoutine(CheckOrientation());
    }
}

void OrientationManager::OnDestroy()
{
    _routines.reset();
}

Engine::Routine OrientationManager::CheckOrientation()
{
    for (;;) {
        co_yield Engine::Wait::Seconds(CHECK_SECONDS);
        const Engine::EScreenOrientation current = Engine::Screen::Orientation();
        if (_orientation != current) {
            // Stored first, so a listener reading Orientation() gets the new value.
            _orientation = current;
            _onOrientationChanged.Raise(current);
        }
    }
}

} // namespace Norvellan::Game

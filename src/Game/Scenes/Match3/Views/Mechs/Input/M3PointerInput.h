#pragma once

#include "App/Time.h"
#include "Core/Vector.h"
#include "Game/Scenes/Match3/LiveInstance.h"

#include <functional>

namespace Engine {
class EventSystem;
class Input;
} // namespace Engine

namespace Norvellan::Game {

// The pointer the input view reads, set up by whoever hosts the scene (the
// game's window, a test): the platform's input, the interface's event
// system (a press over one of its objects belongs to the interface, and
// without one no press reaches the board), the pixel size of the screen the
// board camera draws on, and the unscaled clock. The newest live one is
// Instance; without one the board takes no touches.
class M3PointerInput : public LiveInstance<M3PointerInput> {
public:
    const Engine::Input* input = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    Engine::Vector2 screenSize;
    // Seconds, unaffected by the time scale.
    std::function<double()> unscaledTime = [] { return Engine::Time::RealtimeSinceStartup(); };
};

} // namespace Norvellan::Game

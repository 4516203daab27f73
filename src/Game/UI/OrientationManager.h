#pragma once

#include "App/RoutineHost.h"
#include "Core/Event.h"
#include "Platform/Screen.h"
#include "Scene/Component.h"

#include <memory>

namespace Engine {
class Routine;
}

namespace Norvellan::Game {

// Polls the screen's orientation every 0.2 s of game time from its creation
// until it is destroyed, and reports each change once.
class OrientationManager : public Engine::Component {
public:
    static constexpr float CHECK_SECONDS = 0.2f;

    // The orientation last seen.
    static Engine::EScreenOrientation Orientation() { return _orientation; }
    static Engine::Event<Engine::EScreenOrientation>& OnOrientationChangedEvent() { return _onOrientationChanged; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine CheckOrientation();

    static inline Engine::EScreenOrientation _orientation = Engine::EScreenOrientation::Unknown;
    static inline Engine::Event<Engine::EScreenOrientation> _onOrientationChanged;
    std::unique_ptr<Engine::RoutineHost> _routines;
};

} // namespace Norvellan::Game

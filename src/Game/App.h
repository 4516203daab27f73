#pragma once

#include "Scene/Object.h"

#include <functional>

namespace Engine {
class GameObject;
class RectTransform;
class SceneCamera;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class PurchasingService;
}

namespace Norvellan::Game {

class AppStateMachine;
class QuestLibItem;

// The game's root as the rest of the game reaches it (Instance): the scene
// data made once at start, the state machine, the purchasing service and the
// scene moves other parts ask for. Apart from the engine's host loop
// (Engine::App). The root itself implements it; one at a time.
class App {
public:
    // What the states, scenes and controllers share of the root's scene.
    // Objects are not owned.
    struct InternalData {
        Engine::SceneCamera* gameCamera = nullptr;
        Engine::SceneCamera* uiCamera = nullptr;
        // The live welcome screen; reads as none once destroyed.
        Engine::Ref<Engine::GameObject> welcomeScreen;
        Engine::Transform* dialogueLayer = nullptr;
        Engine::RectTransform* bubblesLayer = nullptr;
        Core::PurchasingService* purchasingService = nullptr;
    };

    // Null while no root exists.
    static App* Instance();

    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The move to a location; quest (not owned, may be null) runs once the
    // location is shown, then onDone (may be empty).
    virtual void StartLocation(int locationId, QuestLibItem* quest, std::function<void()> onDone) = 0;
    virtual void StartShowroomEvent() = 0;
    // None until the start-up has made it.
    virtual Core::PurchasingService* PurchasingService() const = 0;
    virtual AppStateMachine& StateMachine() = 0;
    // A new welcome screen, also kept in the scene data.
    virtual Engine::GameObject* CreateWelcomeScreen() = 0;

protected:
    // Becomes Instance; a second live root throws std::logic_error.
    App();
};

} // namespace Norvellan::Game

#pragma once

#include "Core/Vector.h"

namespace Engine {
class Input;
class Scene;
} // namespace Engine

namespace Norvellan::Game {

class App;

// The "App" scene the game starts with: the game camera "GameCamera" and the
// UI camera "UICamera"; the root canvas "UICanvas" (root canvas controller,
// the screen's 16:9 aspect controller, scaled from the reference size) with
// its layers from the back: "UILowerLayer", the welcome screen
// "WelcomeScreen", "WindowsLayer", "DialogueLayer", "BubblesLayer",
// "UIUpperLayer", and the event system "EventSystem" on the input; the
// gesture input "GestureInput" on the same input; the match-3 area
// "M3Area", the zone ray "ZoneRay", the debug logger
// "DebugLogger"; and last the root "App" with the App component, its
// references set, so that it starts after everything it refers to exists.
class AppScenePrefab {
public:
    static constexpr const char* SCENE_NAME = "App";
    // The root canvas's sorting order: over the location's and the level's
    // own canvases.
    static constexpr int UI_CANVAS_SORTING_ORDER = 10;

    AppScenePrefab() = delete;

    // Makes "App" loadable by name; input must outlive every load.
    static void Register(Engine::Input& input, Engine::Vector2 referenceSize);
    // Builds the scene's objects into scene (the active one while loading).
    static App& Build(Engine::Scene& scene, Engine::Input& input, Engine::Vector2 referenceSize);
};

} // namespace Norvellan::Game

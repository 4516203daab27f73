#pragma once

#include "Core/Vector.h"

#include <memory>

namespace Engine {
class Canvas;
class CanvasScaler;
class EventSystem;
class GameObject;
class Input;
class RectTransform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
}
namespace Norvellan::Game {
class GameUIController;
}

namespace Norvellan::Quillmere {

class StandInLevelScreens;

// The game's interface on the screen: the canvas "UICanvas" with its lower
// layer (the HUD), the windows layer and the upper layer (overlays), in that
// order from the back; the event system "EventSystem" on the input; the
// window manager; and the game UI controller, initialised and active.
class GameUiRoot {
public:
    // Sprites from ui; input and ui outlive this.
    GameUiRoot(Engine::Input& input, Engine::Vector2 referenceSize, Core::IAssetFactory* ui);
    ~GameUiRoot();
    GameUiRoot(const GameUiRoot&) = delete;
    GameUiRoot& operator=(const GameUiRoot&) = delete;

    // Lays the canvas out for the screen, so clicks find its buttons headless too.
    void Update();

    Game::GameUIController& Ui() const { return *_ui; }
    StandInLevelScreens& Screens() const { return *_screens; }
    Engine::EventSystem* EventSystem() const { return _eventSystem; }
    Engine::CanvasScaler* Scaler() const { return _scaler; }

private:
    Engine::GameObject* _root = nullptr;
    Engine::Canvas* _canvas = nullptr;
    Engine::CanvasScaler* _scaler = nullptr;
    Engine::EventSystem* _eventSystem = nullptr;
    std::unique_ptr<StandInLevelScreens> _screens;
    std::unique_ptr<Game::GameUIController> _ui;
};

} // namespace Norvellan::Quillmere

#pragma once

#include "Core/Vector.h"

#include <initializer_list>
#include <vector>

namespace Engine {
class Canvas;
class CanvasScaler;
class GameObject;
class SceneCamera;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {
class ClipBorders;
class RootCanvasController;
class ScreenAspectRatioController;
} // namespace Norvellan::Game

namespace Norvellan::Quillmere {

// The window's screen adaptation: a root canvas over everything with the
// screen's aspect controller and its clip borders, so that the cameras draw
// into the 16:9 rectangle of any window and bars cover the rest; and the
// canvases' scale, matched to the screen's aspect, as the window changes size.
class ScreenFit {
public:
    // The clip borders come from the UI package (none when it has none).
    explicit ScreenFit(Core::IAssetFactory* ui);
    ~ScreenFit();
    ScreenFit(const ScreenFit&) = delete;
    ScreenFit& operator=(const ScreenFit&) = delete;

    // The cameras that draw into the 16:9 rectangle.
    void AddCameras(std::initializer_list<Engine::SceneCamera*> cameras);
    // Scales these canvases too when the screen changes.
    void AddScaler(Engine::CanvasScaler* scaler);
    // Lays the canvas out for the screen as it is now.
    void Update();

    Game::ScreenAspectRatioController& AspectController() const { return *_aspect; }
    Game::ClipBorders* Borders() const { return _borders; }

private:
    Engine::GameObject* _root = nullptr;
    Engine::Canvas* _canvas = nullptr;
    Game::RootCanvasController* _rootCanvas = nullptr;
    Game::ScreenAspectRatioController* _aspect = nullptr;
    Game::ClipBorders* _borders = nullptr;
    std::vector<Engine::CanvasScaler*> _scalers;
    Engine::Vector2 _laidOutFor;
};

} // namespace Norvellan::Quillmere

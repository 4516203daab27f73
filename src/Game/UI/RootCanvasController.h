#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

#include <array>

namespace Engine {
class Canvas;
class CanvasScaler;
class RectTransform;
} // namespace Engine

namespace Norvellan::Game {

// On the root UI canvas: keeps the canvas's four world corners (bottom-left,
// top-left, top-right, bottom-right) up to date as the screen changes.
class RootCanvasController : public Engine::Component {
public:
    // As the rect stands now.
    const std::array<Engine::Vector3, 4>& Corners();
    void SetCorners(const std::array<Engine::Vector3, 4>& corners) { _corners = corners; }
    Engine::CanvasScaler* CanvasScaler() const { return _canvasScaler; }
    Engine::RectTransform* Transform() const { return _transform; }
    Engine::Canvas* GetCanvas() const { return _canvas; }

protected:
    void Awake() override;

private:
    void Initialize();
    void OnDimensionsChanged();

    std::array<Engine::Vector3, 4> _corners{};
    Engine::Canvas* _canvas = nullptr;
    Engine::CanvasScaler* _canvasScaler = nullptr;
    Engine::RectTransform* _transform = nullptr;
    bool _initialized = false;
    Engine::EventSubscription _dimensions;
};

} // namespace Norvellan::Game

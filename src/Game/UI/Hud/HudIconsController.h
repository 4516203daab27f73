#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Engine {
class RectTransform;
}

namespace Norvellan::Game {

// A controller of icons that fly over the HUD, on the upper UI layer; one
// live at a time (Instance).
template <typename T>
class HudIconsController : public LiveInstance<T> {
public:
    explicit HudIconsController(Engine::RectTransform* uiUpperLayer) : _layer(uiUpperLayer) {}

    Engine::RectTransform* Layer() const { return _layer; }
    // Drops the layer and clears Instance.
    void Dispose()
    {
        _layer = nullptr;
        this->ClearInstance();
    }

private:
    Engine::RectTransform* _layer;
};

} // namespace Norvellan::Game

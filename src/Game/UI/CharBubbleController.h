#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Engine {
class RectTransform;
class SceneCamera;
} // namespace Engine

namespace Norvellan::Game {

// The characters' speech bubbles over the location. No character of this
// build speaks yet.
class CharBubbleController : public LiveInstance<CharBubbleController> {
public:
    CharBubbleController() = default;

    bool IsActive() const { return _active; }
    // Deactivates it and clears Instance.
    void Dispose()
    {
        _active = false;
        ClearInstance();
    }

private:
    bool _active = true;

public:
    // The layer bubbles will open on and the cameras that place them.
    void Load(Engine::RectTransform* bubblesLayer, Engine::SceneCamera* uiCamera, Engine::SceneCamera* mainCamera,
              Engine::SceneCamera* cutsceneCamera)
    {
        _bubblesLayer = bubblesLayer;
        _uiCamera = uiCamera;
        _mainCamera = mainCamera;
        _cutsceneCamera = cutsceneCamera;
    }
    Engine::RectTransform* BubblesLayer() const { return _bubblesLayer; }
    Engine::SceneCamera* MainCamera() const { return _mainCamera; }

private:
    Engine::RectTransform* _bubblesLayer = nullptr;
    Engine::SceneCamera* _uiCamera = nullptr;
    Engine::SceneCamera* _mainCamera = nullptr;
    Engine::SceneCamera* _cutsceneCamera = nullptr;
};

} // namespace Norvellan::Game

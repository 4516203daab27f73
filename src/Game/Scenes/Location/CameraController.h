#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Scene/Object.h"

#include <optional>

namespace Engine {
class SceneCamera;
}

namespace Norvellan::Game {

// The location's two cameras: the main one the player looks through and
// the one cutscenes animate. The location of this build has no drag or
// pinch yet: activation only restores the zoom the main camera had when
// loaded.
class CameraController : public LiveInstance<CameraController> {
public:
    static constexpr Engine::Vector3 SHOWROOM_POSITION{-9.57f, -0.58f, -2.07f};
    static constexpr float SHOWROOM_ORTHOGRAPHIC_SIZE = 5.6f;

    CameraController() = default;

    // The main camera's size now is the zoom Activate returns to.
    void Load(Engine::SceneCamera* mainCamera, Engine::SceneCamera* cutsceneCamera);
    Engine::SceneCamera* MainCamera() const { return _mainCamera.Get(); }
    Engine::SceneCamera* CutsceneCamera() const { return _cutsceneCamera.Get(); }

    // Each does nothing when already in that state.
    void Activate();
    void Deactivate();
    bool IsActive() const { return _active; }

    void SetCameraForShowroom();
    // Puts the cutscene camera back where it was before the showroom set-up.
    void ResetShowroomSettings();
    void DetachWindowManagerEventListeners() { _windowListenersAttached = false; }
    bool WindowListenersAttached() const { return _windowListenersAttached; }

    // Drops the cameras and clears Instance.
    void Dispose();

private:
    struct CameraPose {
        Engine::Vector3 position;
        float orthographicSize = 0.0f;
    };

    Engine::Ref<Engine::SceneCamera> _mainCamera;
    Engine::Ref<Engine::SceneCamera> _cutsceneCamera;
    float _initialZoom = 0.0f;
    bool _active = false;
    bool _windowListenersAttached = true;
    std::optional<CameraPose> _beforeShowroom;
};

} // namespace Norvellan::Game

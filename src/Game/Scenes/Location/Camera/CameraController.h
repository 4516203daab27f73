#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Game/Scenes/Location/Camera/CameraBounds.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Input/GestureInput.h"
#include "Scene/Object.h"
#include "Scene/SceneCamera.h"
#include "Tween/Sequence.h"
#include "Ui/PhysicsRaycaster2D.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class BaseWindow;

// Moves the location's main camera under the player's fingers: one finger
// drags, the drag goes on as a glide that slows down, two fingers pinch to
// zoom between the library's limits, and the view stays inside the
// location's camera bounds. It also carries the view onto the cutscene
// camera, scrolls cameras to a point, rests while a window is open and
// holds the showroom set-up. A per-frame handler while active.
class CameraController : public LiveInstance<CameraController>, public Core::IUpdateHandler {
public:
    static constexpr float END_MOVEMENT_THRESHOLD = 0.01f;
    static constexpr float ZOOM_THRESHOLD = 0.01f;
    static constexpr float CLAMP_THRESHOLD = 0.001f;
    static constexpr float INERTION_SPEED = 0.13f;
    static constexpr Engine::Vector3 START_POSITION{18.0f, 23.0f, 22.0f};
    static constexpr Engine::Vector3 SHOWROOM_POSITION{-9.57f, -0.58f, -2.07f};
    static constexpr float SHOWROOM_ORTHOGRAPHIC_SIZE = 5.6f;
    static constexpr float SCROLL_TIME = 0.5f;
    static constexpr float MIN_SCROLL_TO_CUTSCENE_TIME = 0.5f;
    static constexpr float MAX_SCROLL_TO_CUTSCENE_TIME = 3.0f;
    // The object of the App scene that carries the gesture input.
    static constexpr const char* GESTURE_INPUT_OBJECT = "GestureInput";

    CameraController() = default;
    ~CameraController() override;

    Engine::Event<float> OnCameraMoveBegin;
    Engine::Event<> OnCameraMoveEnd;
    Engine::Event<> OnCameraZoomBegin;
    Engine::Event<> OnCameraZoomEnd;

    void Load(Engine::SceneCamera* mainCamera, Engine::SceneCamera* cutsceneCamera);
    Engine::SceneCamera* MainCamera() const { return _mainCamera.Get(); }
    Engine::SceneCamera* CutsceneCamera() const { return _cutsceneCamera.Get(); }
    CameraBounds* cameraBounds();

    // The gesture input to read fingers from; by default the App scene's.
    void SetGestureInput(Engine::GestureInput* gestures);
    Engine::GestureInput* Gestures() const;

    void Activate();
    void Deactivate();
    bool IsActive() const { return _isActive; }

    void AttachWindowManagerEventListeners();
    void DetachWindowManagerEventListeners();
    bool WindowListenersAttached() const { return !_windowSubscriptions.empty(); }

    // Every caller passes speed 20 (world units per second).
    Engine::SequencePtr ScrollMainToCutsceneCamera(std::function<void()> onDone, float speed);
    static Engine::SequencePtr ScrollCamera(Engine::SceneCamera* camera, Engine::Vector3 toPosition,
                                            float toOrthographicSize, std::function<void()> onDone);
    Engine::SequencePtr ScrollCamera(Engine::Vector3 toPosition, std::function<void()> onDone);

    void SetCameraForShowroom();
    void ResetShowroomSettings();
    void StartMovingCameraToPoint(Engine::Vector3 targetPoint);
    void StopMovement();
    void LockPhysicsRaycaster();
    void UnLockPhysicsRaycaster();
    void SetCameraPosition(const Engine::Transform* trans);
    void SetCutsceneCamera(Engine::SceneCamera* cutsceneCamera) { _cutsceneCamera = cutsceneCamera; }
    void SetQuillmereCamera();

    void Update() override;
    void Dispose();

    void ClampCamera();
    void AddZoom(float delta);
    void OnFingerDown();

    bool IsMoving() const { return _isMoving; }
    bool IsZooming() const { return _isZooming; }
    Engine::Vector3 RemainingMoveDelta() const { return _remainingMoveDelta; }
    float CurrentZoom() const { return _currentZoom; }
    float PendingZoom() const { return _pendingZoom; }
    float MinZoom() const { return _minZoom; }
    float MaxZoom() const { return _maxZoom; }
    float InitialZoom() const { return _initialZoom; }
    // The screen the fingers are on, in pixels.
    Engine::Vector2 ScreenSize() const;

private:
    static Engine::SequencePtr ScrollSequence(Engine::SceneCamera* camera, Engine::Vector3 toPosition,
                                              std::optional<float> toOrthographicSize, const char* moveTag,
                                              std::function<void()> onDone);
    void MoveStep();
    void ZoomStep(float deltaTime);
    Engine::PhysicsRaycaster2D* PhysicsRaycaster();
    void OnWindowClosed(const BaseWindow* window);

    Engine::Ref<Engine::SceneCamera> _mainCamera;
    Engine::Ref<Engine::SceneCamera> _cutsceneCamera;
    Engine::Ref<Engine::PhysicsRaycaster2D> _physicsRaycaster;
    Engine::Ref<CameraBounds> _cameraBounds;
    // Found by name once: a lookup walks every root, twice a frame.
    mutable Engine::Ref<Engine::GestureInput> _gestures;
    bool _isActive = false;
    Engine::Vector3 _remainingMoveDelta;
    bool _isMoving = false;
    Engine::Vector3 _previousCameraPosition;
    bool _moveIgnoreGuiFingers = true;
    int _moveRequiredFingerCount = 1;
    float _moveSensitivity = 1.0f;
    float _initialZoom = 0.0f;
    float _maxZoom = 0.0f;
    float _minZoom = 0.0f;
    bool _isZooming = false;
    float _currentZoom = 0.0f;
    float _pendingZoom = 0.0f;
    float _zoomDampening = 100.0f;
    bool _zoomIgnoreGuiFingers = true;
    int _zoomRequiredFingerCount = 2;
    float _zoomWheelSensitivity = 0.2f;
    float _stopCount = 0.0f;
    bool _cameraTransformIsNull = false;
    bool _showroomMode = false;
    bool _loaded = false;
    Engine::EventSubscription _fingerDownSubscription;
    std::vector<Engine::EventSubscription> _windowSubscriptions;
};

} // namespace Norvellan::Game

/*
 * Moves and zooms the location's main camera from finger gestures and keeps its view inside the
 * scene's bounds. While active, a per-frame update first applies the drag or the glide after it,
 * then eases the zoom towards its target; both end in the same clamp. Opening a window switches
 * this off and closing one usually switches it on again. Scripted scrolls run as tween sequences
 * beside the gestures and are not clamped. Load has to supply the cameras first, and Dispose kills
 * their tweens before letting them go.
 */
#include "Game/Scenes/Location/Camera/CameraController.h"

#include "App/Time.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Scenes/Location/Camera/CameraBounds.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Windows/AvatarNicknameWindow.h"
#include "Game/Windows/WindowManager.h"
#include "Input/GestureInput.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/PhysicsRaycaster2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

constexpr const char* CameraControllerEditDecorState = "EditDecor";

// The bounds of the main camera's own scene first: a location left for
// another stays loaded beside it, its bounds with it.
CameraBounds* CameraControllerFindBounds(const Engine::SceneCamera* camera)
{
    if (const Engine::Scene* scene = camera ? camera->GetGameObject().GetScene() : nullptr)
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (auto* bounds = root->GetComponentInChildren<CameraBounds>(true))
                return bounds;
    // Reached when there is no camera or its scene holds no bounds; bounds from any loaded scene
    // then serve.
    return Engine::SceneManager::FindObjectOfType<CameraBounds>(true);
}

} // namespace

CameraController::~CameraController()
{
    // The juggler holds this object as an update handler and would go on calling it after its
    // destruction.
    if (_isActive)
        Core::Juggler::RemoveUpdateHandler(this);
}

void CameraController::Load(Engine::SceneCamera* mainCamera, Engine::SceneCamera* cutsceneCamera)
{
    _mainCamera = mainCamera;
    _cutsceneCamera = cutsceneCamera;
    _physicsRaycaster = nullptr;
    _moveIgnoreGuiFingers = true;
    _zoomIgnoreGuiFingers = true;
    _moveRequiredFingerCount = 1;
    _zoomRequiredFingerCount = 2;
    _moveSensitivity = 1.0f;
    _zoomWheelSensitivity = 0.2f;
    _zoomDampening = 100.0f;
    // Has to come before the flag is cleared: Deactivate does nothing on an inactive controller
    // and could not remove the handler later.
    if (_isActive)
        Core::Juggler::RemoveUpdateHandler(this);
    _fingerDownSubscription = {};
    _isActive = false;
    _isMoving = false;
    _isZooming = false;
    // Only the first load that has a main camera places it at the start; later loads leave the
    // camera where it stands.
    if (mainCamera && !_loaded) {
        _loaded = true;
        mainCamera->GetTransform().SetPosition(START_POSITION);
    }
    // Without the library or its camera entry the zoom limits and the initial zoom keep their
    // earlier values.
    if (const ControlLibrary* control = ControlLibrary::Instance(); control && control->Client()) {
        if (const auto& camera = control->Client()->camera) {
            _minZoom = camera->zoomMin;
            _maxZoom = camera->zoomMax;
            _initialZoom = camera->zoomInit;
        }
    }
    if (WindowManager::Instance())
        AttachWindowManagerEventListeners();
}

CameraBounds* CameraController::cameraBounds()
{
    if (!_cameraBounds.Get())
        _cameraBounds = CameraControllerFindBounds(MainCamera());
    return _cameraBounds.Get();
}

void CameraController::SetGestureInput(Engine::GestureInput* gestures) { _gestures = gestures; }

Engine::GestureInput* CameraController::Gestures() const
{
    // The search by object name runs only while no gesture input is remembered. A failed search is
    // repeated at the next call, so an input created later is still found.
    if (Engine::GestureInput* gestures = _gestures.Get())
        return gestures;
    Engine::GameObject* object = Engine::GameObject::Find(GESTURE_INPUT_OBJECT);
    Engine::GestureInput* found = object ? object->GetComponent<Engine::GestureInput>() : nullptr;
    _gestures = found;
    return found;
}

Engine::Vector2 CameraController::ScreenSize() const
{
    // The remembered raycaster comes first, then the one on the main camera, and the platform's
    // screen size if there is neither. Gestures and clamping both use this size, so they agree on
    // the same view.
    if (const Engine::PhysicsRaycaster2D* raycaster = _physicsRaycaster.Get())
        return raycaster->ScreenSize();
    const Engine::SceneCamera* camera = MainCamera();
    const auto* raycaster = camera ? camera->GetComponent<Engine::PhysicsRaycaster2D>() : nullptr;
    return raycaster ? raycaster->ScreenSize() : Engine::Screen::Size();
}

void CameraController::Activate()
{
    if (_isActive)
        return;
    if (Engine::GestureInput* gestures = Gestures())
        _fingerDownSubscription = gestures->OnFingerDown().Subscribe([this](const Engine::GestureFinger&) { OnFingerDown(); });
    // Looked up afresh rather than taken from the remembered reference, which may still point at
    // the bounds of a location left behind.
    _cameraBounds = CameraControllerFindBounds(MainCamera());
    // Edges built after the bounds' own object are found now.
    if (CameraBounds* bounds = _cameraBounds.Get())
        bounds->FindMissingEdges();
    ClampCamera();
    // Both zooms start equal, so there is no difference for ZoomStep to ease until a gesture
    // changes the pending one.
    _currentZoom = _initialZoom;
    _pendingZoom = _initialZoom;
    _isActive = true;
    Core::Juggler::AddUpdateHandler(this);
}

void CameraController::Deactivate()
{
    if (!_isActive)
        return;
    _fingerDownSubscription = {};
    _isActive = false;
    Core::Juggler::RemoveUpdateHandler(this);
}

void CameraController::AttachWindowManagerEventListeners()
{
    // Load can run more than once; dropping the old subscriptions first keeps each window event
    // from being handled twice.
    DetachWindowManagerEventListeners();
    WindowManager* windows = WindowManager::Instance();
    if (!windows)
        return;
    _windowSubscriptions.push_back(windows->OnOpenWindow.Subscribe([this](BaseWindow*) { Deactivate(); }));
    _windowSubscriptions.push_back(
        windows->OnWindowCloseEvent.Subscribe([this](BaseWindow* window) { OnWindowClosed(window); }));
}

void CameraController::DetachWindowManagerEventListeners() { _windowSubscriptions.clear(); }

void CameraController::OnWindowClosed(const BaseWindow* window)
{
    // A window closing over a level leaves the hidden location's camera alone.
    const Engine::SceneCamera* camera = MainCamera();
    if (_showroomMode || !camera || !camera->GetGameObject().ActiveInHierarchy())
        return;
    // Closing the nickname window returns to the avatar window or the
    // tournament's start that asked for it, not to the location.
    if (dynamic_cast<const AvatarNicknameWindow*>(window))
        return;
    // While decor is being edited the camera stays off after a window closes.
    if (LocationScene* location = SceneController::CurrentLocation();
        location && location->GetCurrentState() == CameraControllerEditDecorState)
        return;
    Activate();
}

void CameraController::OnFingerDown()
{
    // Set on touch, before any movement. A plain tap thus also reaches the end branch of MoveStep
    // once the finger is up, and each begin event gets its end event.
    _isMoving = true;
    OnCameraMoveBegin.Raise(_remainingMoveDelta.Magnitude());
}

void CameraController::Update()
{
    MoveStep();
    ZoomStep(Engine::Time::DeltaTime());
}

void CameraController::MoveStep()
{
    Engine::SceneCamera* camera = MainCamera();
    if (_cameraTransformIsNull || !camera)
        return;
    Engine::Transform& transform = camera->GetTransform();
    Engine::GestureInput* gestures = Gestures();
    const auto fingers = gestures ? gestures->GetFingers(_moveIgnoreGuiFingers, _moveRequiredFingerCount)
                                  : std::vector<const Engine::GestureFinger*>{};
    // One finger drags; with any other result the code below lets the camera glide on.
    if (fingers.size() == 1) {
        const Engine::Vector3 delta
            = Engine::GestureInput::GetWorldDelta(fingers, *camera, transform.Position().y, ScreenSize());
        const float squared = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
        // The limit is on the squared length, so it stands for a move of 0.00001 world units. One
        // still frame keeps the last delta, so a short pause before lifting the finger still
        // flings the camera; the second in a row clears it and the glide does not start.
        if (squared < 1e-10f) {
            _stopCount += 1.0f;
            if (_stopCount >= 2.0f)
                _remainingMoveDelta = {};
            return;
        }
        _stopCount = 0.0f;
        _previousCameraPosition = transform.LocalPosition();
        // The camera moves against the finger, which makes the scene appear to follow it.
        transform.SetPosition(transform.Position() - delta * _moveSensitivity);
        // Measured before the clamp, so the glide starts with the speed of the finger's move and
        // not with what the bounds left of it.
        _remainingMoveDelta = transform.LocalPosition() - _previousCameraPosition;
        ClampCamera();
        return;
    }
    if (!_isMoving)
        return;
    if (_remainingMoveDelta.Magnitude() < END_MOVEMENT_THRESHOLD) {
        _isMoving = false;
        _remainingMoveDelta = {};
        OnCameraMoveEnd.Raise();
        return;
    }
    _previousCameraPosition = transform.LocalPosition();
    transform.SetLocalPosition(_previousCameraPosition + _remainingMoveDelta);
    // Each frame takes the same share off the rest. With a share of 0.1, a delta of 1 becomes 0.9,
    // then 0.81, until it falls below the end threshold.
    _remainingMoveDelta = _remainingMoveDelta - _remainingMoveDelta * INERTION_SPEED;
    ClampCamera();
}

void CameraController::ZoomStep(float deltaTime)
{
    Engine::GestureInput* gestures = Gestures();
    if (gestures) {
        const auto fingers = gestures->GetFingers(_zoomIgnoreGuiFingers, _zoomRequiredFingerCount);
        _pendingZoom *= gestures->GetPinchRatio(fingers, _zoomWheelSensitivity);
    }
    // The upper limit is raised to the lower one when needed, because std::clamp is undefined for
    // crossed limits: a minimum of 4 with a maximum of 0 gives exactly 4.
    _pendingZoom = std::clamp(_pendingZoom, _minZoom, std::max(_minZoom, _maxZoom));
    const float difference = std::abs(_pendingZoom - _currentZoom);
    const auto apply = [this, deltaTime] {
        // The share of the remaining difference covered in this frame, tied to elapsed time so
        // that the easing looks alike at different frame rates. With a dampening of 100 and a
        // frame of 1/60 second it is 1 - exp(-1.67), about 0.81; a difference of 1 shrinks to
        // about 0.19, then 0.04.
        const float factor = std::clamp(1.0f - std::exp(-_zoomDampening * deltaTime), 0.0f, 1.0f);
        AddZoom((_pendingZoom - _currentZoom) * factor);
    };
    if (!_isZooming) {
        // Smaller changes are not lost: they stay in the pending zoom and add up until they pass
        // the threshold.
        if (difference > ZOOM_THRESHOLD) {
            _isZooming = true;
            OnCameraZoomBegin.Raise();
            apply();
        }
        return;
    }
    if (difference < ZOOM_THRESHOLD) {
        _isZooming = false;
        // Takes over the last bit below the threshold, so the next gesture starts with no
        // difference left. The camera's size itself is not written here.
        _currentZoom = _pendingZoom;
        OnCameraZoomEnd.Raise();
        return;
    }
    apply();
}

void CameraController::AddZoom(float delta)
{
    _currentZoom += delta;
    if (Engine::SceneCamera* camera = MainCamera())
        camera->SetOrthographicSize(_currentZoom);
    // Only a growing view can reach past the bounds; zooming in shows less than before and needs
    // no clamp.
    if (delta > 0.0f)
        ClampCamera();
}

// Works in viewport units, where the view runs from 0 to 1 on both axes, and finds the shift that
// brings a crossed edge back to the border. Missing camera or bounds only log a warning, but a
// missing edge throws once it is needed; Right and Top are needed only when Left and Bottom lie
// outside the view.
void CameraController::ClampCamera()
{
    Engine::SceneCamera* camera = MainCamera();
    if (!camera) {
        Core::Debug::LogWarning("MainCamera = null");
        return;
    }
    CameraBounds* bounds = _cameraBounds.Get();
    if (!bounds) {
        Core::Debug::LogWarning("_cameraBounds = null");
        return;
    }
    const Engine::Vector2 screen = ScreenSize();
    const auto viewport = [camera, screen](const Engine::Transform& edge) {
        return camera->WorldToViewportPoint(edge.Position(), screen);
    };
    if (!bounds->Left.Get())
        throw std::runtime_error("_cameraBounds.Left is null!");
    // A view wider or taller than the bounded area lines up with the left or
    // bottom bound, also when one frame's move carried that bound past the
    // view's edge: lining up with the other bound would show the empty side
    // beyond it (sky under the ground after a fast flick).
    float dx = 0.0f;
    // A left edge at 0.1 means a tenth of the view shows empty space, so the view shifts right by
    // 0.1.
    if (const float left = viewport(*bounds->Left).x; left >= 0.0f) {
        dx = left;
    } else {
        if (!bounds->Right.Get())
            throw std::runtime_error("_cameraBounds.Right is null!");
        const float right = viewport(*bounds->Right).x;
        // With left at -0.5 and right at 0.8 the area is 1.3 views wide and the shift is -0.2,
        // which puts the right edge at 1. With left at -0.2 and right at 0.7 the area is only 0.9
        // wide, and the shift of -0.2 puts the left edge at 0.
        dx = right - left < 1.0f ? left : right <= 1.0f ? right - 1.0f : 0.0f;
    }
    if (!bounds->Bottom.Get())
        throw std::runtime_error("_cameraBounds.Bottom is null!");
    float dy = 0.0f;
    if (const float bottom = viewport(*bounds->Bottom).y; bottom >= 0.0f) {
        dy = bottom;
    } else {
        if (!bounds->Top.Get())
            throw std::runtime_error("_cameraBounds.Top is null!");
        const float top = viewport(*bounds->Top).y;
        dy = top - bottom < 1.0f ? bottom : top <= 1.0f ? top - 1.0f : 0.0f;
    }
    if (std::abs(dx) > CLAMP_THRESHOLD || std::abs(dy) > CLAMP_THRESHOLD) {
        Engine::Transform& transform = camera->GetTransform();
        // The view's centre is 0.5, 0.5, so the shifted centre is the point the camera must look
        // at. Only x and y are taken from it; the camera keeps its depth.
        const Engine::Vector3 point = camera->ViewportToWorldPoint({0.5f + dx, 0.5f + dy}, screen);
        transform.SetLocalPosition({point.x, point.y, transform.LocalPosition().z});
    }
}

Engine::SequencePtr CameraController::ScrollMainToCutsceneCamera(std::function<void()> onDone, float speed)
{
    SceneDecorController* decors = SceneDecorController::Instance();
    // Set before any way out, so each early return below has to clear it again, as the completion
    // does.
    if (decors)
        decors->SetCameraInAction(true);
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    Engine::SceneCamera* main = MainCamera();
    Engine::SceneCamera* cutscene = CutsceneCamera();
    if (!main || !cutscene) {
        Core::Debug::LogError(!main ? "MainCamera is equal to null" : "_cutsceneCamera is equal to null");
        // Nothing to carry: the caller goes on and the decors take presses again.
        if (decors)
            decors->SetCameraInAction(false);
        if (onDone)
            onDone();
        return sequence;
    }
    const Engine::Vector3 target = cutscene->GetTransform().Position();
    const float distance = Engine::Vector3::Distance(main->GetTransform().Position(), target);
    const float sizeDifference = std::abs(main->OrthographicSize() - cutscene->OrthographicSize());
    // A hidden main camera, or one already within 0.1 in both place and size, jumps to the target.
    // onDone has then run before the caller receives the empty sequence.
    if (!main->GetGameObject().ActiveInHierarchy() || (distance < 0.1f && sizeDifference < 0.1f)) {
        main->SetOrthographicSize(cutscene->OrthographicSize());
        main->GetTransform().SetPosition(target);
        if (decors)
            decors->SetCameraInAction(false);
        if (onDone)
            onDone();
        return sequence;
    }
    // The time follows from distance and speed, a distance of 10 at speed 5 asking for 2 seconds,
    // and is then held between the two limits.
    const float duration
        = std::clamp(distance / speed, MIN_SCROLL_TO_CUTSCENE_TIME, MAX_SCROLL_TO_CUTSCENE_TIME);
    using Shortcuts = Core::DebugTweenShortcutExtensions;
    // Both tweens are inserted at time 0, so size and position change together and finish
    // together.
    sequence->Insert(0.0f, Shortcuts::DOOrthoSizeDbg(main, "CameraController::ScrollMainToCutsceneCamera",
                                                     cutscene->OrthographicSize(), duration));
    auto move = Shortcuts::DOMoveDbg(&main->GetTransform(), "CameraController::ScrollMainToCutsceneCamera(2)", target,
                                     duration);
    move->SetEase(Engine::EEase::OutSine);
    sequence->Insert(0.0f, move);
    sequence->OnComplete([onDone = std::move(onDone)] {
        // Looked up again, since the decor controller found at the start may be gone or replaced
        // by the time the scroll ends.
        if (SceneDecorController* current = SceneDecorController::Instance())
            current->SetCameraInAction(false);
        if (onDone)
            onDone();
    });
    return sequence;
}

Engine::SequencePtr CameraController::ScrollCamera(Engine::SceneCamera* camera, Engine::Vector3 toPosition,
                                                   float toOrthographicSize, std::function<void()> onDone)
{
    return ScrollSequence(camera, toPosition, toOrthographicSize, "CameraController::ScrollCamera(2)", std::move(onDone));
}

Engine::SequencePtr CameraController::ScrollCamera(Engine::Vector3 toPosition, std::function<void()> onDone)
{
    return ScrollSequence(MainCamera(), toPosition, std::nullopt, "CameraController::ScrollCamera", std::move(onDone));
}

// Shared by both ScrollCamera forms. Without a size the camera keeps its zoom; without a camera
// onDone runs at once and the returned sequence is empty.
Engine::SequencePtr CameraController::ScrollSequence(Engine::SceneCamera* camera, Engine::Vector3 toPosition,
                                                     std::optional<float> toOrthographicSize, const char* moveTag,
                                                     std::function<void()> onDone)
{
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    if (!camera) {
        if (onDone)
            onDone();
        return sequence;
    }
    using Shortcuts = Core::DebugTweenShortcutExtensions;
    if (toOrthographicSize)
        sequence->Insert(0.0f, Shortcuts::DOOrthoSizeDbg(camera, "CameraController::ScrollCamera", *toOrthographicSize,
                                                         SCROLL_TIME));
    auto move = Shortcuts::DOMoveDbg(&camera->GetTransform(), moveTag, toPosition, SCROLL_TIME);
    move->SetEase(Engine::EEase::OutSine);
    sequence->Insert(0.0f, move);
    sequence->OnComplete([onDone = std::move(onDone)] {
        if (onDone)
            onDone();
    });
    return sequence;
}

void CameraController::SetCameraForShowroom()
{
    // Keeps OnWindowClosed from activating the gestures until ResetShowroomSettings, even if there
    // is no cutscene camera to place.
    _showroomMode = true;
    if (Engine::SceneCamera* camera = CutsceneCamera()) {
        camera->GetTransform().SetPosition(SHOWROOM_POSITION);
        camera->SetOrthographicSize(SHOWROOM_ORTHOGRAPHIC_SIZE);
    }
}

void CameraController::ResetShowroomSettings()
{
    _showroomMode = false;
    SetQuillmereCamera();
}

void CameraController::SetQuillmereCamera()
{
    if (Engine::SceneCamera* camera = MainCamera()) {
        camera->GetTransform().SetPosition(START_POSITION);
        // Without the library's zoom the camera keeps its size: none would show nothing.
        if (_initialZoom > 0.0f)
            camera->SetOrthographicSize(_initialZoom);
    }
}

void CameraController::StartMovingCameraToPoint(Engine::Vector3)
{
    // Character bubbles only stop the glide; the camera does not pan there.
    _remainingMoveDelta = {};
}

void CameraController::StopMovement()
{
    _remainingMoveDelta = {};
    _isMoving = false;
    // Raised even when the camera was not moving, so listeners must accept an end without a begin.
    OnCameraMoveEnd.Raise();
}

Engine::PhysicsRaycaster2D* CameraController::PhysicsRaycaster()
{
    // Load and Dispose forget the raycaster, so it is fetched again from whichever main camera is
    // then set.
    if (!_physicsRaycaster.Get())
        if (Engine::SceneCamera* camera = MainCamera())
            _physicsRaycaster = camera->GetComponent<Engine::PhysicsRaycaster2D>();
    return _physicsRaycaster.Get();
}

void CameraController::LockPhysicsRaycaster()
{
    // A plain switch, not a count: one unlock undoes any number of locks.
    if (Engine::PhysicsRaycaster2D* raycaster = PhysicsRaycaster())
        raycaster->SetEnabled(false);
}

void CameraController::UnLockPhysicsRaycaster()
{
    if (Engine::PhysicsRaycaster2D* raycaster = PhysicsRaycaster())
        raycaster->SetEnabled(true);
}

void CameraController::SetCameraPosition(const Engine::Transform* trans)
{
    if (Engine::SceneCamera* camera = MainCamera(); camera && trans)
        camera->GetTransform().SetPosition(trans->Position());
}

void CameraController::Dispose()
{
    // The tweens are killed while the cameras can still be reached; a running scroll would
    // otherwise go on moving them after this controller has let them go.
    for (Engine::SceneCamera* camera : {MainCamera(), CutsceneCamera()})
        if (camera) {
            Engine::Tweens::Kill(camera);
            Engine::Tweens::Kill(&camera->GetTransform());
        }
    Deactivate();
    OnCameraMoveBegin.Clear();
    OnCameraMoveEnd.Clear();
    OnCameraZoomBegin.Clear();
    OnCameraZoomEnd.Clear();
    _cameraTransformIsNull = true;
    _mainCamera = nullptr;
    _cutsceneCamera = nullptr;
    _cameraBounds = nullptr;
    _physicsRaycaster = nullptr;
    DetachWindowManagerEventListeners();
    ClearInstance();
}

} // namespace Norvellan::Game

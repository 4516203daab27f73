/*
 * Holds the location's main and cutscene cameras by reference and changes their zoom and pose on
 * request. Load must run before Activate, since the size read there is the zoom that activation
 * puts back. The showroom set-up uses the cutscene camera and one remembered pose, which the reset
 * applies and forgets.
 */
#include "Game/Scenes/Location/CameraController.h"

#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

void CameraController::Load(Engine::SceneCamera* mainCamera, Engine::SceneCamera* cutsceneCamera)
{
    _mainCamera = mainCamera;
    _cutsceneCamera = cutsceneCamera;
    _initialZoom = mainCamera ? mainCamera->OrthographicSize() : 0.0f;
}

void CameraController::Activate()
{
    if (_active)
        return;
    _active = true;
    if (Engine::SceneCamera* camera = MainCamera(); camera && _initialZoom > 0.0f)
        camera->SetOrthographicSize(_initialZoom);
}

void CameraController::Deactivate() { _active = false; }

void CameraController::SetCameraForShowroom()
{
    Engine::SceneCamera* camera = CutsceneCamera();
    if (!camera)
        return;
    // Saved just once per showroom visit: a second call before the reset would otherwise store the
    // showroom pose as the one to return to.
    if (!_beforeShowroom)
        _beforeShowroom = CameraPose{camera->GetTransform().Position(), camera->OrthographicSize()};
    camera->GetTransform().SetPosition(SHOWROOM_POSITION);
    camera->SetOrthographicSize(SHOWROOM_ORTHOGRAPHIC_SIZE);
}

void CameraController::ResetShowroomSettings()
{
    Engine::SceneCamera* camera = CutsceneCamera();
    if (camera && _beforeShowroom) {
        camera->GetTransform().SetPosition(_beforeShowroom->position);
        camera->SetOrthographicSize(_beforeShowroom->orthographicSize);
    }
    _beforeShowroom.reset();
}

void CameraController::Dispose()
{
    _active = false;
    _mainCamera = nullptr;
    _cutsceneCamera = nullptr;
    _beforeShowroom.reset();
    ClearInstance();
}

} // namespace Norvellan::Game

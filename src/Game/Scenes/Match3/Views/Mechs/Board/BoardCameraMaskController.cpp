/*
 * Copies the board camera's projection, position and rotation onto the camera of its own object in
 * LateUpdate, and sets the mask's own values again on each run, so a change made elsewhere to one
 * of these lasts only until the next run. Nothing is copied until both cameras are known.
 */
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardCameraMaskController.h"

#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

void BoardCameraMaskController::Awake()
{
    _maskCamera = GetGameObject().GetComponent<Engine::SceneCamera>();
}

void BoardCameraMaskController::LateUpdate()
{
    if (!_maskCamera || !_boardCamera)
        return;
    // The board camera's settings and place, then the mask's own.
    _maskCamera->SetOrthographic(_boardCamera->Orthographic());
    _maskCamera->SetOrthographicSize(_boardCamera->OrthographicSize());
    _maskCamera->GetTransform().SetPosition(_boardCamera->GetTransform().Position());
    _maskCamera->GetTransform().SetRotation(_boardCamera->GetTransform().Rotation());
    _maskCamera->SetClearFlags(Engine::SceneCamera::EClearFlags::SolidColor);
    _maskCamera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
    _maskCamera->SetDepth(CAMERA_DEPTH);
    _maskCamera->SetCullingMask(MASK_LAYER);
    _maskCamera->SetTargetTexture(_maskTexture);
    _maskCamera->SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
}

void BoardCameraMaskController::OnDisable()
{
    // LateUpdate assigns the texture again on its next run, so no matching step is needed on
    // enabling.
    if (_maskCamera)
        _maskCamera->SetTargetTexture({});
}

} // namespace Norvellan::Game

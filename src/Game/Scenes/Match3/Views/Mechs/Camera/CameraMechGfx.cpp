/*
 * Creates the pools and pictures for the cameras and hands out instances of them. PerformInit must
 * come first, since both Populate and the getters dereference the pools. Populate then sizes the
 * effect pools by the number of cameras in the round, and GetPhoto combines a pooled animation
 * with the picture of the requested variation.
 */
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraMechGfx.h"

#include "Engines/Match3/Models/Mechs/Camera/CameraMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

void CameraMechGfx::PerformInit()
{
    _cameraPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Camera_Camera"), nullptr);
    _flashFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Camera_FlashFx"),
                                                                    FLASH_FX_LIFETIME, nullptr);
    _photoPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Camera_Photo"), nullptr);
    _cameraIdleFxPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Camera_IdleFx"), nullptr);
    // Loading starts at number 1, so variation 1 lies at index 0; GetPhotoSprite subtracts one to
    // match.
    _photoSprites = GetSprites("photo-", 1, PHOTO_VARIATIONS, false);
    _panelFallback = GetSprite("camera-body");
}

void CameraMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int n = TileElementViews::CountInRound<Match3::CameraMech>(
        levelRound, [](const Match3::CameraMech& mech) { return mech.Cameras().size(); });
    if (n < 0)
        return;
    // Two cameras ask for 8 flashes, 8 photos and 2 sparkles. Three would ask for 12 flashes and
    // photos, which the cap lowers to 10.
    _flashFxPool->Populate(std::min(4 * n, FX_POOL_CAP));
    _photoPool->Populate(std::min(4 * n, FX_POOL_CAP));
    _cameraIdleFxPool->Populate(std::min(n, FX_POOL_CAP));
}

M3GfxAnimation* CameraMechGfx::GetCamera(Engine::Transform* parentTransform)
{
    return _cameraPool->GetInstance(parentTransform);
}

M3GfxAnimation* CameraMechGfx::GetFlashFx(Engine::Transform* parentTransform)
{
    return _flashFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* CameraMechGfx::GetCameraIdleFx(Engine::Transform* parentTransform)
{
    return _cameraIdleFxPool->GetInstance(parentTransform);
}

// The picture is set on each request because a pooled photo may still carry the one from its
// previous use. It belongs to child 0; a prefab without that child or its renderer keeps its own
// look.
M3GfxAnimation* CameraMechGfx::GetPhoto(int variation, Engine::Transform* parentTransform)
{
    M3GfxAnimation* photo = _photoPool->GetInstance(parentTransform);
    Engine::GameObject& object = photo->Display()->GetGameObject();
    if (object.ChildCount() > 0)
        if (auto* renderer = object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>())
            renderer->SetSprite(GetPhotoSprite(variation));
    return photo;
}

// Null when no pictures were loaded. Otherwise the variation is limited to 1 to 2 before it
// becomes an index.
std::shared_ptr<const Engine::Sprite> CameraMechGfx::GetPhotoSprite(int variation) const
{
    if (_photoSprites.empty())
        return nullptr;
    variation = TileElementViews::ClampIndex(variation, 1, PHOTO_VARIATIONS, "camera photo variation");
    return _photoSprites[static_cast<std::size_t>(variation - 1)];
}

std::shared_ptr<const Engine::Sprite> CameraMechGfx::PanelSprite() const
{
    return TileElementViews::MainUiSprite("camera.png", _panelFallback);
}

} // namespace Norvellan::Game

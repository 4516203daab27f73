#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The cameras' art: the camera, its flash, the photo it throws out with its
// two pictures, and the sparkle of its idle.
class CameraMechGfx final : public OptionalMechGfx {
public:
    static constexpr float FLASH_FX_LIFETIME = 1.0f;
    static constexpr int FX_POOL_CAP = 10;
    static constexpr int PHOTO_VARIATIONS = 2;

    explicit CameraMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::CAMERA) {}

    M3GfxAnimation* GetCamera(Engine::Transform* parentTransform);
    M3GfxAnimation* GetFlashFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetCameraIdleFx(Engine::Transform* parentTransform);
    // A photo whose child 0 shows the variation's picture (1 or 2).
    M3GfxAnimation* GetPhoto(int variation, Engine::Transform* parentTransform);
    std::shared_ptr<const Engine::Sprite> GetPhotoSprite(int variation) const;
    // "camera.png" of the main interface package.
    std::shared_ptr<const Engine::Sprite> PanelSprite() const;

    const ByAnimatorM3GfxAnimationPool& CameraPool() const { return *_cameraPool; }
    const ByActivationM3GfxAnimationPool& FlashFxPool() const { return *_flashFxPool; }
    const ByAnimatorM3GfxAnimationPool& PhotoPool() const { return *_photoPool; }
    const ByAnimatorM3GfxAnimationPool& IdleFxPool() const { return *_cameraIdleFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _cameraPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _flashFxPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _photoPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _cameraIdleFxPool;
    std::vector<std::shared_ptr<const Engine::Sprite>> _photoSprites;
    std::shared_ptr<const Engine::Sprite> _panelFallback;
};

} // namespace Norvellan::Game

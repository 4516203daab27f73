#pragma once

#include "Scene/Component.h"

#include <cstdint>
#include <string>

namespace Engine {
class SceneCamera;
}

namespace Norvellan::Game {

// On the board's mask camera: every frame it takes the board camera's view
// and draws only the mask layer, cleared to transparent, into the mask
// texture, under every other camera. Disabled, it draws nowhere.
class BoardCameraMaskController final : public Engine::Component {
public:
    // The rendering layer 13.
    static constexpr std::uint32_t MASK_LAYER = 8192;
    static constexpr float CAMERA_DEPTH = -25.0f;

    void SetMaskTexture(std::string maskTexture) { _maskTexture = std::move(maskTexture); }
    const std::string& MaskTexture() const { return _maskTexture; }
    void SetBoardCamera(const Engine::SceneCamera* boardCamera) { _boardCamera = boardCamera; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::string _maskTexture;
    const Engine::SceneCamera* _boardCamera = nullptr;
    Engine::SceneCamera* _maskCamera = nullptr;
};

} // namespace Norvellan::Game

#pragma once

#include "Game/Scenes/Match3/IM3Updatable.h"

#include <memory>

namespace Engine {
class Assets;
class GameObject;
class Material;
class SpriteRenderer;
class Texture2D;
} // namespace Engine

namespace Norvellan::Game {

class WaterMechView;

// The page mask of the match-3 scene: what hides the board outside the page
// in play on boards of pages. The scene owns it; the progression view turns
// it on and lets it follow the camera while the camera moves.
class MaskView final : private IM3Updatable {
public:
    static constexpr const char* DISTORT_MATERIAL = "BackgroundMaskDistort";
    static constexpr const char* BACK_TEXTURE = "_BackTex";
    static constexpr const char* SCALE_FACTOR_X = "_ScaleFactorX";
    static constexpr const char* SCALE_FACTOR_Y = "_ScaleFactorY";
    static constexpr const char* X_OFFSET = "_xOffset";
    static constexpr const char* Y_OFFSET = "_yOffset";

    MaskView() = default;
    ~MaskView() override;
    MaskView(const MaskView&) = delete;
    MaskView& operator=(const MaskView&) = delete;

    // The scene's objects: the mask's own object, its material and the
    // level background; any may be null.
    void Bind(Engine::GameObject* maskObject, std::shared_ptr<Engine::Material> maskMaterial,
              Engine::SpriteRenderer* backgroundRenderer);
    // When the scene binds its assets. Throws the assets' not-found error
    // when the package lacks the distort material.
    void MainInit(Engine::Assets& assets);
    // Per round: takes the round's water view and refreshes every frame
    // while allowsRecalculatePosition.
    void Init();
    // The round ends.
    void Clear();

    void SetPageMaskEnabled(bool value);
    bool PageMaskEnabled() const { return _pageMaskEnabled; }
    // The background's texture and the neutral scale and offset, on the
    // mask's material and on the distort material when it is loaded.
    void UpdateMaskShaderFactor();

    const std::shared_ptr<Engine::Material>& MaskDistortMaterial() const { return _maskDistortMaterial; }
    // The material class keeps floats only: the "_BackTex" both materials
    // would take is kept here.
    const std::shared_ptr<const Engine::Texture2D>& BackTexture() const { return _backTexture; }
    int RefreshCount() const { return _refreshCount; }

    bool allowsRecalculatePosition = false;

private:
    void UpdateM3() override;
    static void SetNeutralFactors(Engine::Material& material);

    Engine::GameObject* _maskObject = nullptr;
    std::shared_ptr<Engine::Material> _maskMaterial;
    std::shared_ptr<Engine::Material> _maskDistortMaterial;
    Engine::SpriteRenderer* _backgroundRenderer = nullptr;
    std::shared_ptr<const Engine::Texture2D> _backTexture;
    WaterMechView* _waterMechView = nullptr;
    bool _pageMaskEnabled = false;
    bool _inJuggler = false;
    int _refreshCount = 0;
};

} // namespace Norvellan::Game

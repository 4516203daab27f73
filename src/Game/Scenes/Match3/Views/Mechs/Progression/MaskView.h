#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Game/Scenes/Match3/IM3Updatable.h"

#include <memory>

namespace Engine {
class Assets;
class GameObject;
class Material;
class SpriteRenderer;
class Texture2D;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class BoardPageClip;
class WaterMechView;

// The page mask of the match-3 scene: what hides the board outside the page
// in play on boards of pages. The scene owns it; the progression view turns
// it on and lets it follow the camera while the camera moves. On a screen
// wider than a page the hiding is a clip of the board's root to a page-sized
// window under the camera: the level background shows around it, as the
// mask's own picture would.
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
    // The board root the page clip goes on and the camera it follows; either
    // may be null (no clip).
    void BindPageClip(Engine::GameObject* board, const Engine::Transform* boardCamera);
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
    // The clip on the board's root, once the page mask has been on.
    const BoardPageClip* PageClip() const { return _pageClip; }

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
    Engine::GameObject* _board = nullptr;
    const Engine::Transform* _boardCamera = nullptr;
    BoardPageClip* _pageClip = nullptr;
    Match3Core::GridRect _page;
    Match3Core::GridRect _boardArea;
    bool _pageMaskEnabled = false;
    bool _inJuggler = false;
    int _refreshCount = 0;
};

} // namespace Norvellan::Game

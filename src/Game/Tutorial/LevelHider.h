#pragma once

#include "Core/Rect.h"
#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechGfx.h"
#include "Scene/Component.h"
#include "Tween/Sequence.h"
#include "Ui/ICanvasRaycastFilter.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class RawImage;
class SceneCamera;
class Sprite;
class Texture2D;
} // namespace Engine

namespace Norvellan::Game {

// One cut-out of a level hider: a mask texture drawn into a rectangle in
// canvas units from the canvas's bottom-left corner. A negative width or
// height extends the rectangle left or down and mirrors the mask.
class LevelHiderElementForm {
public:
    LevelHiderElementForm() = default;
    LevelHiderElementForm(std::shared_ptr<const Engine::Texture2D> texture, Engine::Rect rect)
        : texture(std::move(texture)), rect(rect)
    {
    }
    virtual ~LevelHiderElementForm() = default;

    std::shared_ptr<const Engine::Texture2D> texture;
    Engine::Rect rect;
};

using LevelHiderForms = std::vector<std::shared_ptr<LevelHiderElementForm>>;
// The mask textures by TutorialMechGfx::EMask.
using LevelHiderMasks = std::array<std::shared_ptr<const Engine::Texture2D>, TutorialMechGfx::COUNT>;

// A full-screen dim with see-through cut-outs. The masks are drawn into an
// offscreen square target shown through the object's raw image, and the
// same picture decides the taps: a dark point catches the tap, a cut-out
// lets it through to what lies underneath.
class LevelHider : public Engine::Component, public Engine::ICanvasRaycastFilter {
public:
    static constexpr int RAW_IMAGE_SIZE = 1024;
    static constexpr float SHOW_ALPHA = 0.6f;
    static constexpr float INVISIBLE_ALPHA = 0.01f;
    static constexpr float FADE_DURATION = 0.5f;
    // Red below this in the drawn masks is dark.
    static constexpr float HIDDEN_RED = 0.01f;

    ~LevelHider() override;

    // The screen point (pixels from the top left) is hidden: the tap is caught.
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint) const override { return IsScreenPointHidden(screenPoint); }
    virtual void Init();
    virtual void Show(const LevelHiderForms& forms, bool hiderIsOn, bool invisible);
    virtual void Hide();
    // The shown hider drawn again with these forms, as it stands: no fade.
    void Refit(const LevelHiderForms& forms);
    virtual LevelHiderForms GetFormsForLevelPoses(const std::vector<Match3Core::GridCell>& cells);

    bool IsActive() const { return _activeStatus; }
    bool IsScreenPointHidden(Engine::Vector2 screenPosition) const;
    std::shared_ptr<LevelHiderElementForm> GetFormForLevelNode(const std::vector<Match3Core::GridCell>& cells,
                                                               Match3Core::GridNode node);

    // The board camera and mask textures the cell forms use in place of the
    // match-3 scene's and its graphics kit's; null restores them.
    void SetBoardSource(const Engine::SceneCamera* boardCamera, const LevelHiderMasks* masks);

    // A mask drawn as white with its alpha stretched to full, made once a mask.
    static std::shared_ptr<const Engine::Texture2D> CoverageOf(const std::shared_ptr<const Engine::Texture2D>& mask);
    // A kit sprite's part of its atlas page as a mask, made once a sprite.
    static std::shared_ptr<const Engine::Texture2D> MaskOf(const std::shared_ptr<const Engine::Sprite>& sprite);

    Engine::RawImage* HiderImage() const { return _hiderImage; }
    const std::shared_ptr<Engine::Texture2D>& RenderTexture() const { return _renderTexture; }
    const LevelHiderForms& FormsForRender() const { return _formsForRender; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

protected:
    void OnDestroy() override;
    // Recomputes the canvas units per world unit of the board camera; false without one.
    bool UpdatePixelsRatio();
    Engine::Vector2 BoardToCanvas(Engine::Vector3 boardPosition) const;
    std::shared_ptr<const Engine::Texture2D> MaskTexture(TutorialMechGfx::EMask mask) const;

    float _pixelsPerUnit = 0.0f;
    float _pixelsRatio = 0.0f;

private:
    void RenderForms();
    void KillSequence();
    const Engine::SceneCamera* BoardCamera() const;

    Engine::RawImage* _hiderImage = nullptr;
    Engine::Vector2 _imageToCanvasRatio{1.0f, 1.0f};
    std::shared_ptr<Engine::Texture2D> _renderTexture;
    LevelHiderForms _formsForRender;
    Engine::SequencePtr _sequence;
    bool _activeStatus = false;
    const Engine::SceneCamera* _boardCamera = nullptr;
    const LevelHiderMasks* _masks = nullptr;
};

} // namespace Norvellan::Game

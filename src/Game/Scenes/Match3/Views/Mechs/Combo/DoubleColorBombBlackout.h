#pragma once

#include "Core/Color.h"
#include "Scene/Component.h"

#include <functional>
#include <memory>

namespace Engine {
class CanvasGroup;
class Image;
class SpriteRenderer;
class Transform;
class Tween;
} // namespace Engine

namespace Norvellan::Game {

// Darkens the screen behind the double colour bomb's blast: in, held, out.
// On an interface layer it is a stretched image; under a board layer (no
// interface to draw on) a dark sheet over the whole board camera's view.
class DoubleColorBombBlackout final : public Engine::Component {
public:
    static constexpr float FULL_ALPHA = 0.7f;
    static constexpr float SHOW_DURATION = 0.35f;
    static constexpr float HIDE_DURATION = 0.35f;
    static constexpr float HIDE_DELAY = 0.4f;
    // The board sheet's side in units: wider than any board camera shows.
    static constexpr float BOARD_SHEET_SIZE = 200.0f;
    static constexpr int BOARD_SHEET_ORDER = 8;
    static constexpr const char* BOARD_SHEET_SPRITE = "Combo_BlackoutFill";

    // Builds the image (or the sheet) transparent and switched off.
    void Prepare();
    void AnimateShow(std::function<void()> OnDone);
    void AnimateHide(std::function<void()> OnDone);

    Engine::Color CurrentColor() const;
    bool IsShowing() const;

    // The fading and the scheduled hide go with the sheet.
    void OnDestroy() override;

private:
    void SetCurrentColor(Engine::Color color);
    void SetShowing(bool showing);
    void TweenTo(Engine::Color target, float duration, const char* tag, std::function<void()> onComplete);

    Engine::Color _clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color _targetColor{0.0f, 0.0f, 0.0f, FULL_ALPHA};
    Engine::Image* _view = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::SpriteRenderer* _sheet = nullptr;
    std::shared_ptr<Engine::Tween> _tween;
};

} // namespace Norvellan::Game

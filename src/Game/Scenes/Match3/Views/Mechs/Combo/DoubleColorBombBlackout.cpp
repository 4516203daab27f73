/*
 * Fades a dark cover in, holds it and fades it out again, on whichever of an Image or a
 * SpriteRenderer Prepare has added to the object. Prepare must run first, because the colour and
 * visibility methods reach the cover through _view and _sheet. AnimateShow leads on to AnimateHide
 * by itself after HIDE_DELAY, so the caller's callback runs at the end of the fade out, not when
 * the screen is dark. Both fades run through TweenTo, which keeps the current one in _tween.
 */
#include "Game/Scenes/Match3/Views/Mechs/Combo/DoubleColorBombBlackout.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game {

// The type of the transform decides the form: a RectTransform gets an image stretched to its
// parent's corners, and another transform gets the board sheet.
void DoubleColorBombBlackout::Prepare()
{
    Engine::GameObject& object = GetGameObject();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object.GetTransform())) {
        _canvasGroup = object.AddComponent<Engine::CanvasGroup>();
        // The cover fills the layer, so it must neither take input nor block what lies under it.
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
        _view = object.AddComponent<Engine::Image>();
        _view->SetRaycastTarget(false);
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    } else {
        _sheet = object.AddComponent<Engine::SpriteRenderer>();
        if (const M3Gfx* gfx = BoosterFx::Gfx())
            _sheet->SetSprite(gfx->GetSprite(BOARD_SHEET_SPRITE));
        _sheet->SetSortingOrder(BOARD_SHEET_ORDER);
        // The sprite is a quarter unit wide.
        const float scale = BOARD_SHEET_SIZE * 4.0f;
        object.GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    SetCurrentColor(_clearColor);
    SetShowing(false);
}

void DoubleColorBombBlackout::AnimateShow(std::function<void()> OnDone)
{
    SetShowing(true);
    // The time shrinks with the alpha still missing: 0.35 seconds from clear, 0.175 from alpha
    // 0.35, and none at 0.7.
    const float duration = (1.0f - CurrentColor().a / FULL_ALPHA) * SHOW_DURATION;
    TweenTo(_targetColor, duration, "DoubleColorBombBlackout::AnimateShow", [this, OnDone = std::move(OnDone)] {
        // The component may be destroyed during the hold, so the call keeps a Ref and does
        // nothing, OnDone included, once that is empty.
        BoosterFx::Schedule(HIDE_DELAY, [self = Engine::Ref<DoubleColorBombBlackout>(this), OnDone] {
            if (DoubleColorBombBlackout* blackout = self.Get())
                blackout->AnimateHide(OnDone);
        });
    });
}

void DoubleColorBombBlackout::AnimateHide(std::function<void()> OnDone)
{
    const float duration = CurrentColor().a / FULL_ALPHA * HIDE_DURATION;
    TweenTo(_clearColor, duration, "DoubleColorBombBlackout::AnimateHide", [this, OnDone = std::move(OnDone)] {
        SetShowing(false);
        if (OnDone)
            OnDone();
    });
}

Engine::Color DoubleColorBombBlackout::CurrentColor() const
{
    if (_view)
        return _view->GetColor();
    return _sheet ? _sheet->GetColor() : _clearColor;
}

bool DoubleColorBombBlackout::IsShowing() const
{
    if (_view)
        return _view->Enabled();
    return _sheet && _sheet->Enabled();
}

void DoubleColorBombBlackout::SetCurrentColor(Engine::Color color)
{
    if (_view)
        _view->SetColor(color);
    if (_sheet)
        _sheet->SetColor(color);
}

void DoubleColorBombBlackout::SetShowing(bool showing)
{
    if (_view)
        _view->SetEnabled(showing);
    if (_sheet)
        _sheet->SetEnabled(showing);
}

void DoubleColorBombBlackout::TweenTo(Engine::Color target, float duration, const char* tag,
                                      std::function<void()> onComplete)
{
    M3TweenManager* manager = M3TweenManager::Instance();
    // With no active manager or no time to fill, the target colour is set and onComplete runs
    // before this method returns.
    if (!manager || !manager->IsActive() || duration <= 0.0f) {
        SetCurrentColor(target);
        onComplete();
        return;
    }
    auto tween = Engine::Tweens::To<Engine::Color>([this] { return CurrentColor(); },
                                                   [this](Engine::Color c) { SetCurrentColor(c); }, target, duration);
    tween->SetId(tag);
    tween->OnComplete(std::move(onComplete));
    // The earlier fade is stopped so that two tweens do not write the colour in turn.
    if (_tween)
        _tween->Kill();
    _tween = tween;
    manager->AddTween(tween);
}

void DoubleColorBombBlackout::OnDestroy()
{
    // The tween's getter and setter use this component, so it must not run on after it.
    if (_tween)
        _tween->Kill();
    _tween.reset();
}

} // namespace Norvellan::Game

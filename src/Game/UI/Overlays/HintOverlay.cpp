/*
 * Shows and hides the loading hint by tweening a group's alpha and a picture's scale together.
 * Setup hands over the parts, ShowHint picks the picture and starts the loading text, and HideHint
 * reverses both. Each of them, and OnDestroy, goes through StopTweens so that two animations never
 * pull on the same part.
 */
#include "Game/UI/Overlays/HintOverlay.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Core/Random.h"
#include "Game/UI/Overlays/LoaderText.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweener.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"

#include <utility>

namespace Norvellan::Game {

void HintOverlay::Setup(Engine::CanvasGroup* group, Engine::Transform* image, Engine::Transform* hintPlace)
{
    _canvasGroup = group;
    _imageTransform = image;
    _hintPlace = hintPlace;
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0.0f);
}

void HintOverlay::ShowHint(LoaderText* loaderText, std::function<void()> onDone)
{
    _loaderText = loaderText;
    if (_loaderText)
        _loaderText->StartLoading();
    // The callback still runs without the parts, so a caller waiting for the hint is not left
    // hanging.
    if (!_canvasGroup || !_imageTransform || !_hintPlace) {
        if (onDone)
            onDone();
        return;
    }
    const int hints = _hintPlace->ChildCount();
    // With three pictures and 1 chosen, children 0 and 2 are switched off and 1 is switched on.
    const int chosen = hints > 0 ? Engine::Random::Range(0, hints) : -1;
    for (int i = 0; i < hints; ++i)
        _hintPlace->GetChild(i)->GetGameObject().SetActive(i == chosen);
    // A hide that is still running would otherwise keep changing the alpha and scale reset below.
    StopTweens();
    _canvasGroup->SetAlpha(0.0f);
    _imageTransform->SetLocalScale({HIDDEN_SCALE, HIDDEN_SCALE, 1.0f});
    Core::DebugTweenShortcutExtensions::DOScaleDbg(_imageTransform, "HintOverlay::ShowHint", 1.0f, SHOW_SECONDS)
        ->SetUpdate(true);
    // The fade and the scale last equally long, so the fade's end alone reports that the hint is
    // in.
    Core::DebugTweenShortcutExtensions::DOFadeDbg(_canvasGroup, "HintOverlay::ShowHint", 1.0f, SHOW_SECONDS)
        ->SetUpdate(true)
        .OnComplete([onDone = std::move(onDone)] {
            if (onDone)
                onDone();
        });
}

void HintOverlay::HideHint()
{
    // Stopped before the parts are checked, as ShowHint starts it before its own check.
    if (_loaderText)
        _loaderText->StopLoading();
    if (!_canvasGroup || !_imageTransform || !_hintPlace) {
        Core::Debug::LogWarning("HintOverlay :: _canvasGroup is null or _imageTransform is null or _hintPlace is null");
        return;
    }
    // No start values are set after this, so a hide that interrupts a show goes on from the alpha
    // and scale reached so far.
    StopTweens();
    Core::DebugTweenShortcutExtensions::DOScaleDbg(_imageTransform, "HintOverlay::HideHint", HIDDEN_SCALE, HIDE_SECONDS)
        ->SetUpdate(true);
    Core::DebugTweenShortcutExtensions::DOFadeDbg(_canvasGroup, "HintOverlay::HideHint", 0.0f, HIDE_SECONDS)->SetUpdate(true);
}

void HintOverlay::StopTweens()
{
    if (_canvasGroup)
        Engine::Tweens::Kill(_canvasGroup);
    if (_imageTransform)
        Engine::Tweens::Kill(_imageTransform);
}

void HintOverlay::OnDestroy()
{
    // A restart takes the curtain down at once: a fade still running would
    // step on the parts going with it.
    StopTweens();
}

} // namespace Norvellan::Game

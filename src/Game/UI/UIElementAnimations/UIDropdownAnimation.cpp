/*
 * Animates a dropdown as one sequence of overlapping tweens. Prepare must come first: it stores
 * the duration and landing position and lifts the element out of place. AnimateShow builds the
 * sequence from these values, and AnimateHide replaces it with a short fade.
 */
#include "Game/UI/UIElementAnimations/UIDropdownAnimation.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"

namespace Norvellan::Game {

namespace {

using Tweens = Core::DebugTweenShortcutExtensions;

constexpr const char* DROPDOWN_SHOW = "UIDropdownAnimation::AnimateShow";

// Gives each tween its own id: 1 yields the plain name, 3 yields
// "UIDropdownAnimation::AnimateShow(3)".
std::string DropdownTag(int index)
{
    return index == 1 ? DROPDOWN_SHOW : std::string(DROPDOWN_SHOW) + "(" + std::to_string(index) + ")";
}

} // namespace

void UIDropdownAnimation::Prepare(float duration)
{
    _duration = duration;
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0.0f);
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.LocalPosition();
    // The current position is taken as the landing spot. With a drop height of 60, an element at y
    // 100 starts at 160 and falls back to 100.
    _targetPosition = {position.x, position.y};
    transform.SetLocalPosition({position.x, position.y + _dropHeight, 0.0f});
}

void UIDropdownAnimation::AnimateShow()
{
    Stop();
    const float d = _duration;
    Engine::Transform* transform = &GetTransform();
    _show = Engine::Tweens::NewSequence();
    _show->SetId(DROPDOWN_SHOW);
    const auto add = [this](float at, Engine::TweenPtr tween, int index) {
        tween->SetId(DropdownTag(index));
        _show->Insert(at, std::move(tween));
    };
    // For a duration of 0.4 s: drop and fade run from 0 to 0.2 s, the squash from 0.2 to 0.3 s and
    // the settle from 0.3 to 0.4 s, all after the delay.
    add(0.0f, Tweens::DOLocalMoveYDbg(transform, DropdownTag(1), _targetPosition.y, d * 0.5f), 1);
    if (_canvasGroup)
        add(0.0f, Tweens::DOFadeDbg(_canvasGroup, DropdownTag(2), 1.0f, d * 0.5f), 2);
    add(d * 0.5f, Tweens::DOScaleXDbg(transform, DropdownTag(3), 1.05f, d * 0.25f), 3);
    add(d * 0.5f, Tweens::DOScaleYDbg(transform, DropdownTag(4), 0.95f, d * 0.25f), 4);
    auto settle = Tweens::DOScaleDbg(transform, DropdownTag(5), 1.0f, d * 0.25f);
    settle->SetEase(Engine::EEase::OutBack);
    settle->OnComplete([this] { OnShown.Raise(); });
    add(d * 0.75f, settle, 5);
    _show->SetDelay(_delay);
}

void UIDropdownAnimation::AnimateHide()
{
    // The fade needs the canvas group; without one, hiding leaves even a running drop alone.
    if (!_canvasGroup)
        return;
    // A drop still running would fade the element back in and report it shown.
    Stop();
    _hide = Tweens::DOFadeDbg(_canvasGroup, "UIDropdownAnimation::AnimateHide", 0.0f, _duration * 0.25f);
    _hide->SetId("UIDropdownAnimation::AnimateHide");
}

void UIDropdownAnimation::OnDestroy()
{
    Stop();
}

void UIDropdownAnimation::Stop()
{
    StopTween(_show);
    StopTween(_hide);
}

} // namespace Norvellan::Game

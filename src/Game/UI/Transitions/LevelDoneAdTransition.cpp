/*
 * Shows the level-done ad screen and times its buttons with routines run on a host made in Awake.
 * Show brings in the gold and the box at once and starts one routine per button, the close
 * button's waiting for a configured delay. Hide starts a closing routine that stops those two,
 * plays the parts out and then completes the overlay's hide. The routine handles are the shared
 * state: they tell what is pending and are cleared when a routine is stopped.
 */
#include "Game/UI/Transitions/LevelDoneAdTransition.h"

#include "Animation/Animator.h"
#include "App/App.h"
#include "App/Routine.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"
#include "Tween/Tweens.h"
#include "Ui/Image.h"

#include <utility>

namespace Norvellan::Game {

namespace {

// Seconds before the close button appears. Without a library or client it is 0, so the button
// comes without a configured wait.
float LevelDoneAdCloseDelay()
{
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library ? library->Client() : nullptr;
    return client ? client->delayOfCloseLevelAd : 0.0f;
}

void LevelDoneAdSetAlpha(Engine::Image* image, float alpha)
{
    Engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

} // namespace

// Transitions may be null, but the images may not: they are used unchecked whenever the box is
// shown or faded.
void LevelDoneAdTransition::Bind(UiTransition* gold, UiTransition* adButton, UiTransition* box,
                                 UiTransition* closeButton, std::vector<Engine::Image*> boxRenderers)
{
    _goldTransition = gold;
    _adButtonTransition = adButton;
    _boxTransition = box;
    _closeButtonTransition = closeButton;
    _boxRenderers = std::move(boxRenderers);
}

void LevelDoneAdTransition::Awake()
{
    if (Engine::App* app = Engine::App::Instance())
        _routines = std::make_unique<Engine::RoutineHost>(app->Routines());
    OverlayTransition::Awake();
}

void LevelDoneAdTransition::OnDisable()
{
    // Routines run on this object: switching it off ends them, and a hide
    // they were finishing must still reach the overlay.
    const bool closing = _routines && _routines->IsRunning(_closeRoutine);
    if (_routines)
        _routines->StopAllRoutines();
    _closeButtonCoroutine = {};
    _adButtonCoroutine = {};
    _closeRoutine = {};
    if (closing)
        OnCompleteHide();
}

void LevelDoneAdTransition::OnDestroy()
{
    OverlayTransition::OnDestroy();
    _routines.reset();
    // The box's fade writes to its images, which go with this screen.
    for (Engine::Image* image : _boxRenderers)
        Engine::Tweens::Kill(image);
}

// Stays true through the settle wait as well, so it turns false only after the button's flag is
// set, not when the button appears.
bool LevelDoneAdTransition::CloseButtonPending() const
{
    return _routines && _routines->IsRunning(_closeButtonCoroutine);
}

bool LevelDoneAdTransition::AdButtonPending() const
{
    return _routines && _routines->IsRunning(_adButtonCoroutine);
}

void LevelDoneAdTransition::SetTransitionOn(UiTransition* transition, bool on)
{
    if (transition && transition->Animator())
        transition->Animator()->SetBool(TRANSITION_ON, on);
}

void LevelDoneAdTransition::Show()
{
    if (_goldTransition)
        _goldTransition->Show("on");
    for (Engine::Image* image : _boxRenderers) {
        // A fade left from an interrupted hide would go on pulling the alpha to 0, so it is killed
        // before the image is made opaque again.
        Engine::Tweens::Kill(image);
        LevelDoneAdSetAlpha(image, 1.0f);
    }
    if (_boxTransition)
        _boxTransition->Show("on");
    // Kept off until WaitForCloseButton turns it on. HideComponents also reads this state to tell
    // whether the button was ever brought in.
    if (_closeButtonTransition)
        _closeButtonTransition->GetGameObject().SetActive(false);
    if (!_routines)
        return;
    StopButtonRoutines();
    // A show over an unfinished hide: that hide must not end this show.
    _routines->StopRoutine(std::exchange(_closeRoutine, {}));
    _closeButtonCoroutine = _routines->StartRoutine(WaitForCloseButton());
    _adButtonCoroutine = _routines->StartRoutine(WaitForAdButton());
}

Engine::Routine LevelDoneAdTransition::WaitForCloseButton()
{
    // With a delay of 3, the button appears at 3 s and its flag is set BUTTON_SETTLE_SECONDS after
    // that.
    co_yield Engine::Wait::Seconds(LevelDoneAdCloseDelay());
    if (!_closeButtonTransition)
        co_return;
    _closeButtonTransition->GetGameObject().SetActive(true);
    // Cleared before the show clip and set only after the settle wait, so the animator does not
    // see the flag while the button is coming in.
    SetTransitionOn(_closeButtonTransition, false);
    _closeButtonTransition->Show("on");
    co_yield Engine::Wait::Seconds(BUTTON_SETTLE_SECONDS);
    SetTransitionOn(_closeButtonTransition, true);
}

// Like the close button's routine but with no delay in front, so this button normally comes first.
Engine::Routine LevelDoneAdTransition::WaitForAdButton()
{
    if (!_adButtonTransition)
        co_return;
    _adButtonTransition->GetGameObject().SetActive(true);
    SetTransitionOn(_adButtonTransition, false);
    _adButtonTransition->Show("on");
    co_yield Engine::Wait::Seconds(BUTTON_SETTLE_SECONDS);
    SetTransitionOn(_adButtonTransition, true);
}

void LevelDoneAdTransition::Hide()
{
    // An inactive object runs no routine: the hide ends here rather than
    // leaving the overlay on screen.
    if (!_routines || !GetGameObject().ActiveInHierarchy()) {
        StopButtonRoutines();
        OnCompleteHide();
        return;
    }
    // A second call during a running hide is ignored; the first keeps its timing and completes
    // once.
    if (!_routines->IsRunning(_closeRoutine))
        _closeRoutine = _routines->StartRoutine(CloseCoroutine());
}

void LevelDoneAdTransition::StopButtonRoutines()
{
    if (_routines) {
        // Exchanging leaves an empty handle behind, so the pending checks do not look at a stopped
        // routine.
        _routines->StopRoutine(std::exchange(_closeButtonCoroutine, {}));
        _routines->StopRoutine(std::exchange(_adButtonCoroutine, {}));
    }
}

Engine::Routine LevelDoneAdTransition::CloseCoroutine()
{
    // Comes first, or a close button still waiting for its delay could appear in the middle of the
    // hide.
    StopButtonRoutines();
    HideComponents();
    // The box fade lasts equally long, so the overlay completes about when the box has become
    // transparent.
    co_yield Engine::Wait::Seconds(HIDE_SECONDS);
    OnCompleteHide();
}

void LevelDoneAdTransition::HideComponents()
{
    if (_goldTransition)
        _goldTransition->Hide("off");
    if (_adButtonTransition) {
        SetTransitionOn(_adButtonTransition, false);
        _adButtonTransition->Hide("off");
    }
    // SetTarget ties each fade to its image, which is what lets Show and OnDestroy find and kill
    // it by that image.
    for (Engine::Image* image : _boxRenderers)
        Engine::Tweens::ToAlpha([image] { return image->GetColor(); },
                                [image](Engine::Color color) { image->SetColor(color); }, 0.0f, HIDE_SECONDS)
            ->SetTarget(image);
    // A hide before the delay has passed finds the button still inactive and plays no clip on it.
    if (_closeButtonTransition && _closeButtonTransition->GetGameObject().ActiveSelf()) {
        SetTransitionOn(_closeButtonTransition, false);
        _closeButtonTransition->Hide("off");
    }
}

} // namespace Norvellan::Game

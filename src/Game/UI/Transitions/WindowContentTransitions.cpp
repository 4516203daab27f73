/*
 * Window contents that hang extra effects on the states of UiTransition. Each class subscribes to
 * its own enter events in RegisterListeners, keeps the handles and gives them back in
 * RemoveListeners. The boost item runs a timed highlight loop on a routine host, the lives content
 * plays and stops particles, and the out-of-turns content passes show and hide on to a second
 * transition.
 */
#include "Game/UI/Transitions/WindowContentTransitions.h"

#include "Animation/ParticleSystem.h"
#include "App/App.h"
#include "App/Routine.h"
#include "App/RoutineHost.h"

#include <utility>

namespace Norvellan::Game {

namespace {

// Loops until its host drops it. With a delay of 2 the highlight shows at 2 s, is put back to its
// prepared frame at 7 s and shows again at 9 s.
Engine::Routine BoostItemTransitionHighlight(UiTransition* highlight, float delay)
{
    co_yield Engine::Wait::Seconds(delay);
    for (;;) {
        if (highlight)
            highlight->Show(BoostItemTransition::HIGHLIGHT_STATE);
        co_yield Engine::Wait::Seconds(BoostItemTransition::HIGHLIGHT_SECONDS);
        if (highlight)
            highlight->Prepare(BoostItemTransition::HIGHLIGHT_STATE);
        co_yield Engine::Wait::Seconds(delay);
    }
}

} // namespace

BoostItemTransition::~BoostItemTransition() = default;

void BoostItemTransition::Initialize(const std::string&)
{
    // The caller's state name is ignored; this item is always prepared in "on".
    UiTransition::Initialize("on");
}

void BoostItemTransition::RegisterListeners()
{
    // A handle of 0 means not subscribed, so a repeated call adds no second handler.
    if (!_showHandle)
        _showHandle = OnEnterShowState.Add([this] { OnEnter_ShowState(); });
}

void BoostItemTransition::RemoveListeners()
{
    if (_showHandle)
        OnEnterShowState.Remove(std::exchange(_showHandle, 0));
    _routines.reset();
}

void BoostItemTransition::OnDisable()
{
    _routines.reset();
}

void BoostItemTransition::OnEnter_ShowState()
{
    Engine::App* app = Engine::App::Instance();
    if (!app)
        return;
    // Made on demand, because OnDisable drops the host and a later show needs a new one.
    if (!_routines)
        _routines = std::make_unique<Engine::RoutineHost>(app->Routines());
    // Each entry into the show state starts one more routine, as every show of the item does.
    _routines->StartRoutine(BoostItemTransitionHighlight(_highlightTransition, _delay));
}

void LivesEnoughTransition::RegisterListeners()
{
    // The handlers read the particle system when the event fires, so it may be set after
    // registration.
    _showHandle = OnEnterShowState.Add([this] {
        if (_heartParticleSystem)
            _heartParticleSystem->Play();
    });
    _hideHandle = OnEnterHideState.Add([this] {
        if (_heartParticleSystem)
            _heartParticleSystem->Stop();
    });
}

void LivesEnoughTransition::RemoveListeners()
{
    OnEnterShowState.Remove(std::exchange(_showHandle, 0));
    OnEnterHideState.Remove(std::exchange(_hideHandle, 0));
}

void OutOfTurnsTransition::Initialize(const std::string&)
{
    UiTransition::Initialize("Show");
}

void OutOfTurnsTransition::RegisterListeners()
{
    _showHandle = OnEnterShowState.Add([this] {
        if (_charTransition)
            _charTransition->Show("on");
    });
    _hideHandle = OnEnterHideState.Add([this] {
        if (_charTransition)
            _charTransition->Hide("off");
    });
}

void OutOfTurnsTransition::RemoveListeners()
{
    OnEnterShowState.Remove(std::exchange(_showHandle, 0));
    OnEnterHideState.Remove(std::exchange(_hideHandle, 0));
}

} // namespace Norvellan::Game

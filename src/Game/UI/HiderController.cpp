/*
 * Keeps at most one cutscene curtain open on a UI layer and closes it after a delay. Creating a
 * curtain first hides the one before, then makes the new one from the UI package and schedules its
 * closing; Hide cancels that schedule and closes at once. The controller and the scheduled call
 * meet only in a shared state object that holds the current curtain.
 */
#include "Game/UI/HiderController.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "Game/Assets/GameAssetsController.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

namespace {

HiderController* hiderControllerInstance = nullptr;

} // namespace

HiderController::HiderController(Engine::Transform* layer, Core::IAssetFactory* ui) : _layer(layer), _ui(ui)
{
    hiderControllerInstance = this;
}

HiderController::~HiderController()
{
    // A controller built later takes over the pointer, so the older one must not clear it on its
    // way out.
    if (hiderControllerInstance == this)
        hiderControllerInstance = nullptr;
}

HiderController* HiderController::Instance() { return hiderControllerInstance; }

CutsceneHider* HiderController::CreateCutsceneHider(float delay)
{
    // This also kills the earlier timer. Both timers would close whatever the shared state holds,
    // so an old one left running would cut the new curtain short.
    Hide();
    Core::IAssetFactory* ui = _ui;
    if (!ui)
        if (GameAssetsController* assets = GameAssetsController::Instance())
            ui = assets->MainUi().get();
    Engine::GameObject* object = ui ? ui->InstantiateObject(CutsceneHider::PREFAB, _layer, false) : nullptr;
    // By now the previous curtain is already hidden, so a null result leaves no curtain at all.
    if (!object)
        return nullptr;
    auto* curtain = object->GetComponent<CutsceneHider>();
    if (!curtain)
        curtain = object->AddComponent<CutsceneHider>();
    _state->hider = curtain;
    // The call captures the shared state and not the controller, so it can still run after the
    // controller is destroyed.
    _autoCloseTween = Core::DOVirtualDbg::DelayedCall2("HiderController::CreateCutsceneHider", delay,
                                                       [state = _state] {
                                                           if (CutsceneHider* shown = state->hider.Get())
                                                               shown->Hide();
                                                           state->hider = {};
                                                       });
    return curtain;
}

void HiderController::Hide()
{
    if (_autoCloseTween)
        _autoCloseTween->Kill();
    _autoCloseTween.reset();
    if (CutsceneHider* shown = _state->hider.Get())
        shown->Hide();
    _state->hider = {};
}

void HiderController::Dispose()
{
    if (hiderControllerInstance == this)
        hiderControllerInstance = nullptr;
}

} // namespace Norvellan::Game

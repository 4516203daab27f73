/*
 * Passes show and hide requests to the decor selector and keeps the quest and level start panels
 * locked against interaction while it is up. Both directions reach the panels through
 * DecorSelectorPanels, so they work on the same pair.
 */
#include "Game/UI/Presenters/DecorSelectorPresenter.h"

#include "Game/UI/Components/DecorSelector.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

namespace {

// Calls the functor for the panels that exist at this moment; without a UI controller it calls
// nothing.
template <typename F>
void DecorSelectorPanels(F&& each)
{
    GameUIController* ui = GameUIController::Instance();
    if (!ui)
        return;
    for (HudPanel* panel : {ui->PanelManager().questPanel, ui->PanelManager().levelStartPanel})
        if (panel)
            each(*panel);
}

} // namespace

DecorSelectorPresenter::DecorSelectorPresenter(DecorSelector* decorSelector) : _decorSelector(decorSelector)
{
    if (_decorSelector)
        _decorSelector->Init();
}

void DecorSelectorPresenter::Show(Engine::Vector2 pressPos)
{
    if (_decorSelector)
        _decorSelector->ShowOn(pressPos);
    DecorSelectorPanels([](BasePanel& panel) { panel.AddInteractionLock("GameUIController::ShowDecorSelector"); });
}

void DecorSelectorPresenter::Hide()
{
    if (!_decorSelector)
        return;
    // The active state is read before the selector's own Hide can change it; a Hide with nothing
    // showing must not remove locks.
    if (_decorSelector->GetGameObject().ActiveSelf())
        DecorSelectorPanels(
            [](BasePanel& panel) { panel.RemoveInteractionLock("GameUIController::HideDecorSelector"); });
    _decorSelector->Hide();
}

void DecorSelectorPresenter::Dispose()
{
    if (_decorSelector)
        _decorSelector->Dispose();
    _decorSelector = nullptr;
}

} // namespace Norvellan::Game

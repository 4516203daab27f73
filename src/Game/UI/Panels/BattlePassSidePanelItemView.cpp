/*
 * Builds the pass button under a panel and keeps it in step with the player's regular pass. Create
 * makes the plate, the icon and the click subscription, then puts the view itself on the parent
 * object. Update rechecks the pass through ActivePass and switches the button, and OnClick asks
 * ActivePass again before it opens a window.
 */
#include "Game/UI/Panels/BattlePassSidePanelItemView.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Player.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/Windows/GameWindowManager.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game {

namespace {

constexpr Engine::Vector2 BattlePassSideItemSize{112.0f, 112.0f};

} // namespace

BattlePassSidePanelItemView* BattlePassSidePanelItemView::Create(Engine::Transform& parent, Core::IAssetFactory* ui)
{
    Engine::RectTransform* rect = LevelConditionItem::MakeRect(BUTTON, parent, {}, BattlePassSideItemSize);
    auto* plate = rect->GetGameObject().AddComponent<Engine::Image>();
    plate->SetSprite(ui ? ui->GetSprite("ui-panel", true) : nullptr);
    plate->SetType(Engine::Image::EType::Sliced);
    auto* button = rect->GetGameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(plate);
    auto* icon = LevelConditionItem::MakeRect("Icon", *rect, {}, {92.0f, 92.0f})->GetGameObject().AddComponent<Engine::Image>();
    icon->SetSprite(ui ? ui->GetSprite("ui-icon-pass", true) : nullptr);
    // The icon lies over the plate, which is the button's target graphic, so it lets taps through.
    icon->SetRaycastTarget(false);

    // The view sits on the panel, which stays active while the button comes and goes.
    auto* view = parent.GetGameObject().AddComponent<BattlePassSidePanelItemView>();
    // Must be set before the visibility call below, which does nothing without a button.
    view->_button = &rect->GetGameObject();
    view->_click = button->OnClick().Subscribe([view] { view->OnClick(); });
    view->ActivateAndUpdateVisibilityAtPanel();
    return view;
}

// Gives null when there is no player, no controller or no regular pass, or when the pass is not
// active, so callers need one check only.
BattlePass* BattlePassSidePanelItemView::ActivePass()
{
    const Player* player = Player::Instance();
    BattlePass* pass = player && player->BattlePassController ? player->BattlePassController->RegularBattlePass() : nullptr;
    return pass && pass->IsActive() ? pass : nullptr;
}

void BattlePassSidePanelItemView::ActivateAndUpdateVisibilityAtPanel()
{
    const bool shown = ActivePass() != nullptr;
    // Update comes here again and again, so the object is touched only when its state differs.
    if (_button && _button->ActiveSelf() != shown)
        _button->SetActive(shown);
}

void BattlePassSidePanelItemView::OnClick()
{
    // The pass may have ended since the last Update, while the button was still in sight.
    if (!ActivePass())
        return;
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows)
        return;
    // The pass's window buys through the store: offline, the internet alert instead.
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        windows->OpenInternetAlertWindow(nullptr, true);
        return;
    }
    windows->OpenBattlePassRegularWindow(PLACE_TAG, false, nullptr, OPENED_FROM);
}

} // namespace Norvellan::Game

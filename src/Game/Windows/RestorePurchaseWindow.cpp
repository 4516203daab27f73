/*
 * Shows goods to the player and hands them over on the first take press. Load() stores the drops,
 * the transaction id and two callbacks; PickUp() closes the window and moves them on to
 * ShowReward(). That uses the reward overlay when there is one, and otherwise may grant the goods
 * directly.
 */
#include "Game/Windows/RestorePurchaseWindow.h"

#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Player.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Windows/SystemWindowParts.h"

#include <utility>

namespace Norvellan::Game {

RestorePurchaseWindow::~RestorePurchaseWindow() = default;

void RestorePurchaseWindow::FindParts()
{
    // Both Load() and AttachListeners() come through here, so the lookups are guarded to run once.
    if (_partsFound)
        return;
    _partsFound = true;
    Bind();
    _takeButton = SystemWindowParts::Find<Engine::Button>(GetTransform(), TAKE_BUTTON);
    _coinsCount = SystemWindowParts::Find<Engine::Text>(GetTransform(), "coinsCount");
}

void RestorePurchaseWindow::Load(const std::string& title, const std::string& text, const std::vector<DropData>& drop,
                                 int transactionId, std::function<void()> callback, std::function<void()> onCredited)
{
    FindParts();
    // Opens the guard in PickUp() again, so a window loaded a second time can be taken from.
    _isClose = false;
    SetTexts(title, text, nullptr);
    _drops = Drops(drop);
    _transactionId = transactionId;
    _callback = std::move(callback);
    _onCredited = std::move(onCredited);
    // The coins line only when the goods hold coins.
    const std::int32_t coins = _drops.GetMoneyDropByCurrencyId(CurrencyLibrary::HARD_ID)->value;
    SystemWindowParts::SetText(_coinsCount, std::to_string(coins));
    if (_coinsCount)
        _coinsCount->GetGameObject().SetActive(coins > 0);
    if (Engine::GameObject* coin = SystemWindowParts::FindObject(GetTransform(), "coin"))
        coin->SetActive(coins > 0);
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SystemWindowParts::SetLabel(_takeButton, texts->restorePurchase.takeBtn);
    if (_takeButton)
        _takeButton->SetInteractable(true);
    AttachListeners();
}

void RestorePurchaseWindow::ReloadContent()
{
    AttachListeners();
    NoticeWindow::ReloadContent();
}

void RestorePurchaseWindow::AttachListeners()
{
    NoticeWindow::AttachListeners();
    FindParts();
    ListenClick(_takeButton, [this] { PickUp(); });
}

void RestorePurchaseWindow::PickUp()
{
    // Only the first press or close request acts: the goods are shown and
    // granted once.
    if (_isClose)
        return;
    _isClose = true;
    if (_takeButton)
        _takeButton->SetInteractable(false);
    Close();
    RestorePurchaseParams params;
    params.drops = _drops;
    params.transactionId = _transactionId;
    params.placeTag = REWARD_PLACE;
    // The exchange leaves both members empty, so this window cannot run either callback a second
    // time.
    params.onCredited = std::exchange(_onCredited, nullptr);
    ShowReward(params, std::exchange(_callback, nullptr), false);
}

void RestorePurchaseWindow::ShowReward(const RestorePurchaseParams& params, std::function<void()> callback,
                                       bool inChain)
{
    GameUIController* ui = GameUIController::Instance();
    if (ui && ui->HasOverlayManager()) {
        if (inChain)
            OverlayManager::ShowRestorePurchaseOverlayInChain(params, std::move(callback));
        else
            ui->OverlayManager().ShowRestorePurchaseOverlay(params, std::move(callback));
        // The overlay has taken the callback by now, so the fallback below must not run as well.
        return;
    }
    Player* player = Player::Instance();
    // Without an overlay, only goods with transaction id -1 are granted here, and onCredited runs
    // only after that grant. With any other id, say 7, nothing is applied and onCredited stays
    // silent, but the callback below still runs so the caller can go on.
    if (params.transactionId == -1 && params.drops && player && player->Drop && player->Drop->Record()) {
        player->Drop->ApplyInstantDrop(*params.drops);
        if (params.onCredited)
            params.onCredited();
    }
    if (callback)
        callback();
}

} // namespace Norvellan::Game

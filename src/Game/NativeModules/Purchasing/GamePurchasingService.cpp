/*
 * Wraps a store purchase in the game's own bookkeeping. Starting one subscribes to five end
 * events, records a pending payment on the player and shows the loading overlay. Whichever event
 * comes first leads to FinalizePurchase, which drops the subscriptions, asks for a sync and hides
 * the overlay.
 */
#include "Game/NativeModules/Purchasing/GamePurchasingService.h"

#include "Game/Library/Items/BankLibItem.h"
#include "Game/Platform/WebView.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Player/SyncManager.h"
#include "Game/Server/PingController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"

#include <algorithm>

namespace Norvellan::Game {

GameBillingProduct::Builder& GameBillingProduct::Builder::WithBankLibItem(const BankLibItem& bankLibItem)
{
    WithStoreId(bankLibItem.identificator);
    WithClientBankId(bankLibItem.id);
    return *this;
}

GamePurchasingService::GamePurchasingService(std::unique_ptr<Core::IPurchaseStore> store)
    : PurchasingService(std::move(store))
{
}

// One live subscription is enough: the five are set together and reset together.
bool GamePurchasingService::IsFollowingPurchase() const
{
    return std::any_of(_endOfPurchase.begin(), _endOfPurchase.end(),
                       [](const Engine::EventSubscription& subscription) { return subscription.IsSubscribed(); });
}

void GamePurchasingService::InitiateAppPurchase(const Core::BillingProduct& product)
{
    SubscribeEndOfPurchase();
    Player* player = Player::Instance();
    // Without a player no payment is recorded, but the handlers are still subscribed and the
    // overlay still shown.
    if (player) {
        Core::PendingPayment payment;
        payment.bankId = product.ClientBankId;
        payment.storeId = product.StoreId;
        // The builders never set a price: it stays 0 and no price is looked up.
        payment.price = product.Price;
        payment.state = Core::EPaymentState::Pending;
        payment.serverTimestamp = Server::PingController::LastRequestStamp();
        // Session 0 stands for a player whose data is not there yet.
        payment.session = player->GetData() ? player->GetData()->sessionId : 0;
        player->SetPendingPayment(payment);
    }
    if (GameUIController* ui = GameUIController::Instance(); ui && ui->HasOverlayManager())
        ui->OverlayManager().ShowSmthLoadingOverlay();
}

void GamePurchasingService::SubscribeEndOfPurchase()
{
    // Assigning over a subscription removes the earlier one, so each handler
    // follows the store once however many purchases start.
    using Core::Events;
    using Core::PurchaseEventArgs;
    _endOfPurchase = {
        Events::OnSuccess_Purchase.Subscribe([this](const PurchaseEventArgs& args) { OnSuccess_Purchase(args); }),
        Events::OnError_Purchase.Subscribe([this](const PurchaseEventArgs&) { FinalizePurchase(); }),
        Events::OnCancel_Purchase.Subscribe([this](const PurchaseEventArgs&) { FinalizePurchase(); }),
        Events::OnRestored_Purchases.Subscribe([this](const PurchaseEventArgs&) { FinalizePurchase(); }),
        Events::OnPending_Purchase.Subscribe([this](const PurchaseEventArgs&) { FinalizePurchase(); }),
    };
}

void GamePurchasingService::OnSuccess_Purchase(const Core::PurchaseEventArgs&)
{
    // The service's own handler has already told the window, which clears
    // the payment when it gives the reward; an unhandled success stays marked.
    if (Player* player = Player::Instance())
        player->SetPendingPaymentState(Core::EPaymentState::Success);
    // Runs after the state change, so the sync requested inside comes later than the Success mark.
    FinalizePurchase();
}

void GamePurchasingService::FinalizePurchase()
{
    // The answer ends the whole set, not just the event that fired: after a cancel, a late success
    // finds no handler here until the next purchase subscribes again.
    for (Engine::EventSubscription& subscription : _endOfPurchase)
        subscription.Reset();
    if (SyncManager* sync = SyncManager::Instance())
        sync->UpdateData(std::function<void()>{}, true);
    WebView::WebGl::RestoreCanvasSize();
    // The same check guards the showing of the overlay, so a purchase can start and end without
    // any UI.
    if (GameUIController* ui = GameUIController::Instance(); ui && ui->HasOverlayManager())
        ui->OverlayManager().HideSmthLoadingOverlay(nullptr);
}

} // namespace Norvellan::Game

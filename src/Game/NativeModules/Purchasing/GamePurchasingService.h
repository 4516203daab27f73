#pragma once

#include "CommonCore/Purchasing/BillingProduct.h"
#include "CommonCore/Purchasing/Events.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "Core/EventSubscription.h"

#include <array>
#include <memory>

namespace Norvellan::Game {

class BankLibItem;

// A product of the game's bank.
class GameBillingProduct {
public:
    class Builder : public Core::BillingProductBuilder {
    public:
        // The store id and the client bank id of the bank item.
        Builder& WithBankLibItem(const BankLibItem& bankLibItem);
    };
};
using GameBillingProductBuilder = GameBillingProduct::Builder;

// The game's purchasing service over the platform's store: a purchase writes
// the pending payment into the save at once and shows the bank loading
// overlay; the store's answer marks a success, forces a cloud sync and hides
// the overlay. This platform has no store, so it never initialises and no
// purchase starts. The store's re-initialisation settings exist only with an
// engine store (HasInApp).
class GamePurchasingService final : public Core::PurchasingService {
public:
    explicit GamePurchasingService(std::unique_ptr<Core::IPurchaseStore> store = Core::CreatePurchaseStore());

    bool HasInApp() const { return false; }
    // Whether the end-of-purchase handlers follow the store (between a
    // purchase's start and its end).
    bool IsFollowingPurchase() const;

protected:
    void InitiateAppPurchase(const Core::BillingProduct& product) override;

private:
    void SubscribeEndOfPurchase();
    void OnSuccess_Purchase(const Core::PurchaseEventArgs& args);
    void FinalizePurchase();

    std::array<Engine::EventSubscription, 5> _endOfPurchase;
};

} // namespace Norvellan::Game

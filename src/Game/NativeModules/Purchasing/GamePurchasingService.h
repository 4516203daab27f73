#pragma once

#include "CommonCore/Purchasing/BillingProduct.h"
#include "CommonCore/Purchasing/PurchasingService.h"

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

// The game's purchasing service over the platform's store. This platform has
// no store: the service never initialises, so no purchase starts and every
// store price reads as unknown. The store's re-initialisation settings
// exist only with an engine store (HasInApp).
class GamePurchasingService final : public Core::PurchasingService {
public:
    explicit GamePurchasingService(std::unique_ptr<Core::IPurchaseStore> store = Core::CreatePurchaseStore());

    bool HasInApp() const { return false; }
};

} // namespace Norvellan::Game

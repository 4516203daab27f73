#pragma once

#include "CommonCore/Purchasing/BillingProduct.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Core {

// A product as the store lists it once it has initialised.
struct StoreProduct {
    std::string StoreId;
    // The price as the store shows it in the player's currency.
    std::string LocalizedPriceString;
    double LocalizedPrice = 0.0;
};

// The device's store: the purchasing service's back-end. It reports every
// outcome through the Events hub; the operations a store cannot do default
// to doing nothing, so it never answers.
class IPurchaseStore {
public:
    virtual ~IPurchaseStore() = default;
    // Starts the store with the catalogue; reports OnSuccess_Init or OnError_Init.
    virtual void Initialize(const std::vector<BillingProduct>&) {}
    // The store has initialised and can sell.
    virtual bool IsInitialized() const = 0;
    // Opens the store's purchase; reports success, pending, error or cancel.
    virtual void Purchase(const BillingProduct&) {}
    // Reports OnRestored_Purchases.
    virtual void RestorePurchases() {}
    // The store's listing of the product; none when it has no such product.
    virtual const StoreProduct* FindProduct(const std::string&) const { return nullptr; }
    // Tells the store the purchase was delivered, so it stops reporting it.
    virtual void ConfirmPendingPurchase(const std::string& storeId) = 0;
};

// The store of this platform: none on desktop and headless builds, unless a
// maker is set (the debug build's scripted store).
std::unique_ptr<IPurchaseStore> CreatePurchaseStore();
void SetPurchaseStoreMaker(std::function<std::unique_ptr<IPurchaseStore>()> maker);

} // namespace Norvellan::Core

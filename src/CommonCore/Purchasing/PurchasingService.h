#pragma once

#include "CommonCore/Purchasing/BillingProduct.h"
#include "CommonCore/Purchasing/IPurchaseStore.h"
#include "CommonCore/Purchasing/PendingPayment.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {

// The purchase flow's own view of the purchase in progress and its store.
class PurchasingService {
public:
    static constexpr const char* NOT_INITIALIZED_WARNING = "PurchasingService. IAP not initialized";

    // The platform's store unless one is given.
    explicit PurchasingService(std::unique_ptr<IPurchaseStore> store = CreatePurchaseStore());
    virtual ~PurchasingService() = default;
    PurchasingService(const PurchasingService&) = delete;
    PurchasingService& operator=(const PurchasingService&) = delete;

    // Created on first use.
    static PurchasingService& Instance();
    // Tests: the service with the given store becomes the instance.
    static void ResetForTests(std::unique_ptr<IPurchaseStore> store);

    void SetPendingPayment(const PendingPayment& payment) { _pendingPayment = payment; }
    // Only when the payment in progress is for that bank item.
    void ClearPendingPayment(std::int32_t bankId);
    const std::optional<PendingPayment>& GetPendingPayment() const { return _pendingPayment; }
    void FinishPendingPurchase(const std::string& storeId);
    // The store has initialised; never on a platform without one.
    bool IsInitialized() const { return _store && _store->IsInitialized(); }

    // The catalogue the store is to sell; a second call only warns.
    void Initialize(std::vector<BillingProduct> products);
    const std::vector<BillingProduct>& Products() const { return _products; }
    // Stops with a warning while the store is not initialised.
    void InitiatePurchase(const BillingProduct& product);
    virtual void RestorePurchases() {}
    void Dispose() { _catalogueSet = false; }

protected:
    virtual void InitiateAppPurchase(const BillingProduct&) {}

private:
    std::unique_ptr<IPurchaseStore> _store;
    std::optional<PendingPayment> _pendingPayment;
    std::vector<BillingProduct> _products;
    bool _catalogueSet = false;
};

} // namespace Norvellan::Core

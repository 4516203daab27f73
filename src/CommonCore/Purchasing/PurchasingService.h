#pragma once

#include "CommonCore/Purchasing/BillingProduct.h"
#include "CommonCore/Purchasing/Events.h"
#include "CommonCore/Purchasing/IPurchaseStore.h"
#include "CommonCore/Purchasing/PendingPayment.h"
#include "CommonCore/Purchasing/PurchasedProductInfo.h"
#include "CommonCore/Purchasing/PurchasingResult.h"
#include "Core/Event.h"
#include "Core/EventSubscription.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {

// The purchase flow over the platform's store back-end: the purchase in
// progress, and every store outcome turned into one OnCompleted_PurchaseProcess.
// The last service made is Instance until it goes.
class PurchasingService {
public:
    static constexpr const char* NOT_INITIALIZED_WARNING = "PurchasingService. IAP not initialized";
    // The price texts of a store that is not ready or lacks the product.
    static constexpr const char* UNKNOWN_PRICE = "$0";
    static constexpr const char* UNAVAILABLE_PRICE = "unavailable";

    // The platform's store unless one is given.
    explicit PurchasingService(std::unique_ptr<IPurchaseStore> store = CreatePurchaseStore());
    virtual ~PurchasingService();
    PurchasingService(const PurchasingService&) = delete;
    PurchasingService& operator=(const PurchasingService&) = delete;

    // The current service; one over the platform's store is made when none lives.
    static PurchasingService& Instance();
    // Tests: a service with the given store becomes the instance.
    static void ResetForTests(std::unique_ptr<IPurchaseStore> store);

    // A new payment has no store details yet.
    void SetPendingPayment(const PendingPayment& payment)
    {
        _pendingPayment = payment;
        _pendingProductInfo.reset();
    }
    // Only when the payment in progress is for that bank item.
    void ClearPendingPayment(std::int32_t bankId);
    const std::optional<PendingPayment>& GetPendingPayment() const { return _pendingPayment; }
    // The store's details of the pending payment once the store has reported
    // it pending: its reward is given later from them.
    const std::optional<PurchasedProductInfo>& PendingProductInfo() const { return _pendingProductInfo; }
    void FinishPendingPurchase(const std::string& storeId);
    // The store has initialised; never on a platform without one.
    bool IsInitialized() const { return _store && _store->IsInitialized(); }

    // Follows the store's reports and starts the store with the catalogue;
    // a second call only warns.
    void Initialize(std::vector<BillingProduct> products);
    const std::vector<BillingProduct>& Products() const { return _products; }
    // Stops with a warning while the store is not initialised; else the
    // subclass prepares the purchase and the store opens it.
    void InitiatePurchase(const BillingProduct& product);
    virtual void RestorePurchases();
    // Stops following the store's reports.
    void Dispose();
    // The store's price text of a product: UNKNOWN_PRICE while the store is
    // not ready, UNAVAILABLE_PRICE when it lacks the product.
    std::string GetLocalizedPriceString(const std::string& storeId) const;

    // Raised once for each success, pending report, error, cancel and restore.
    Engine::Event<const PurchasingResult&> OnCompleted_PurchaseProcess;

protected:
    virtual void InitiateAppPurchase(const BillingProduct&) {}

private:
    void OnSuccess(const PurchaseEventArgs& args);
    void OnPending(const PurchaseEventArgs& args);
    void OnFailure(const PurchaseEventArgs& args, EFailureReason reason);
    void OnRestored(const PurchaseEventArgs& args);

    std::unique_ptr<IPurchaseStore> _store;
    std::optional<PendingPayment> _pendingPayment;
    std::optional<PurchasedProductInfo> _pendingProductInfo;
    std::vector<BillingProduct> _products;
    bool _catalogueSet = false;
    std::array<Engine::EventSubscription, 5> _storeSubscriptions;
};

} // namespace Norvellan::Core

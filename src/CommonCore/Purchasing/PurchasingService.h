#pragma once

#include "CommonCore/Purchasing/IPurchaseStore.h"
#include "CommonCore/Purchasing/PendingPayment.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Core {

// The purchase flow's own view of the purchase in progress and its store.
class PurchasingService {
public:
    // The platform's store unless one is given.
    explicit PurchasingService(std::unique_ptr<IPurchaseStore> store = CreatePurchaseStore());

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

private:
    std::unique_ptr<IPurchaseStore> _store;
    std::optional<PendingPayment> _pendingPayment;
};

} // namespace Norvellan::Core

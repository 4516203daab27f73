#include "CommonCore/Purchasing/PurchasingService.h"

#include "CommonCore/Debugging/Debug.h"

namespace Norvellan::Core {

namespace {

std::unique_ptr<PurchasingService>& Current()
{
    static std::unique_ptr<PurchasingService> service;
    return service;
}

// No store on this platform: nothing waits for a confirmation.
class NoPurchaseStore final : public IPurchaseStore {
public:
    void ConfirmPendingPurchase(const std::string& storeId) override
    {
        Debug::Log("No store to confirm the purchase " + storeId);
    }
    bool IsInitialized() const override { return false; }
};

} // namespace

std::unique_ptr<IPurchaseStore> CreatePurchaseStore() { return std::make_unique<NoPurchaseStore>(); }

PurchasingService::PurchasingService(std::unique_ptr<IPurchaseStore> store)
    : _store(std::move(store))
{
}

PurchasingService& PurchasingService::Instance()
{
    if (!Current())
        Current() = std::make_unique<PurchasingService>();
    return *Current();
}

void PurchasingService::ResetForTests(std::unique_ptr<IPurchaseStore> store)
{
    Current() = std::make_unique<PurchasingService>(std::move(store));
}

void PurchasingService::ClearPendingPayment(std::int32_t bankId)
{
    if (_pendingPayment && _pendingPayment->bankId == bankId)
        _pendingPayment.reset();
}

void PurchasingService::Initialize(std::vector<BillingProduct> products)
{
    if (_catalogueSet) {
        Debug::LogWarning(NOT_INITIALIZED_WARNING);
        return;
    }
    _catalogueSet = true;
    _products = std::move(products);
}

void PurchasingService::InitiatePurchase(const BillingProduct& product)
{
    if (!IsInitialized()) {
        Debug::LogWarning(NOT_INITIALIZED_WARNING);
        return;
    }
    InitiateAppPurchase(product);
}

void PurchasingService::FinishPendingPurchase(const std::string& storeId)
{
    if (_store)
        _store->ConfirmPendingPurchase(storeId);
}

} // namespace Norvellan::Core

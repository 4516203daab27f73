/*
 * Runs purchases against the device's store and passes the outcomes on to the selling side.
 * Initialize subscribes to the store's Events hub and starts the store; InitiatePurchase and
 * RestorePurchases ask it for work, and the private handlers turn its reports into a
 * PurchasingResult raised through OnCompleted_PurchaseProcess. ClearPendingPayment drops a pending
 * payment together with its product details. One service at a time is current: the last one
 * constructed, until it is destroyed.
 */
#include "CommonCore/Purchasing/PurchasingService.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"

#include <string>
#include <utility>

namespace Norvellan::Core {

namespace {

// A plain pointer that owns nothing; the constructor sets it and the destructor clears it.
PurchasingService*& CurrentPurchasingService()
{
    static PurchasingService* current = nullptr;
    return current;
}

// The service made when someone asks before the game has made its own.
std::unique_ptr<PurchasingService>& FallbackPurchasingService()
{
    static std::unique_ptr<PurchasingService> service;
    return service;
}

// No store on this platform: it never initialises, so nothing is sold and
// nothing waits for a confirmation.
class NoPurchaseStore final : public IPurchaseStore {
public:
    void ConfirmPendingPurchase(const std::string& storeId) override
    {
        Debug::Log("No store to confirm the purchase " + storeId);
    }
    bool IsInitialized() const override { return false; }
};

} // namespace

const char* FailureReasonName(EFailureReason reason)
{
    switch (reason) {
    case EFailureReason::None:
        return "None";
    case EFailureReason::Error:
        return "Error";
    case EFailureReason::Canceled:
        return "Canceled";
    }
    // Reached only by a number cast to the enum that matches none of its values.
    return "Unknown";
}

void LogPurchaseFailure(const PurchasingResult& result, std::int32_t bankId)
{
    if (result.FailureReason == EFailureReason::None)
        return;
    const std::string reason = FailureReasonName(result.FailureReason);
    Debug::Log("OnCompleted_PurchaseProcess failure: " + reason);
    // A cancel ends with the debug line; an Error for bank id 12 goes on to warn "Purchase with
    // bankId=12 failed, Error".
    if (result.FailureReason == EFailureReason::Canceled)
        return;
    const std::string warning = "Purchase with bankId=" + std::to_string(bankId) + " failed, " + reason;
    Syslog::LogWarning(warning);
}

static std::function<std::unique_ptr<IPurchaseStore>()>& PurchaseStoreMaker()
{
    static std::function<std::unique_ptr<IPurchaseStore>()> maker;
    return maker;
}

std::unique_ptr<IPurchaseStore> CreatePurchaseStore()
{
    // An empty maker tests false, so setting nullptr brings back NoPurchaseStore.
    if (const auto& maker = PurchaseStoreMaker())
        return maker();
    return std::make_unique<NoPurchaseStore>();
}

void SetPurchaseStoreMaker(std::function<std::unique_ptr<IPurchaseStore>()> maker)
{
    PurchaseStoreMaker() = std::move(maker);
}

PurchasingService::PurchasingService(std::unique_ptr<IPurchaseStore> store)
    : _store(std::move(store))
{
    CurrentPurchasingService() = this;
}

PurchasingService::~PurchasingService()
{
    // A newer service may have taken over: in ResetForTests the new one is constructed before the
    // old one is destroyed, and must stay current.
    if (CurrentPurchasingService() == this)
        CurrentPurchasingService() = nullptr;
}

PurchasingService& PurchasingService::Instance()
{
    // The constructor registers the new service, so the pointer is set by the time it is returned.
    if (!CurrentPurchasingService())
        FallbackPurchasingService() = std::make_unique<PurchasingService>();
    return *CurrentPurchasingService();
}

void PurchasingService::ResetForTests(std::unique_ptr<IPurchaseStore> store)
{
    FallbackPurchasingService() = std::make_unique<PurchasingService>(std::move(store));
}

void PurchasingService::ClearPendingPayment(std::int32_t bankId)
{
    // With bank id 7 pending, a call with 9 changes nothing; a call with 7 drops the payment and
    // its details together.
    if (_pendingPayment && _pendingPayment->bankId == bankId) {
        _pendingPayment.reset();
        _pendingProductInfo.reset();
    }
}

void PurchasingService::Initialize(std::vector<BillingProduct> products)
{
    // Later calls warn and keep the first catalogue until Dispose lowers the flag.
    if (_catalogueSet) {
        Debug::LogWarning(NOT_INITIALIZED_WARNING);
        return;
    }
    _catalogueSet = true;
    _products = std::move(products);
    _storeSubscriptions = {
        Events::OnSuccess_Purchase.Subscribe([this](const PurchaseEventArgs& args) { OnSuccess(args); }),
        Events::OnPending_Purchase.Subscribe([this](const PurchaseEventArgs& args) { OnPending(args); }),
        Events::OnError_Purchase.Subscribe(
            [this](const PurchaseEventArgs& args) { OnFailure(args, EFailureReason::Error); }),
        Events::OnCancel_Purchase.Subscribe(
            [this](const PurchaseEventArgs& args) { OnFailure(args, EFailureReason::Canceled); }),
        Events::OnRestored_Purchases.Subscribe([this](const PurchaseEventArgs& args) { OnRestored(args); }),
    };
    // Started after subscribing, so that a report raised inside the store's Initialize is heard.
    if (_store)
        _store->Initialize(_products);
}

void PurchasingService::InitiatePurchase(const BillingProduct& product)
{
    // IsInitialized must be false when there is no store, because _store is used below without a
    // test.
    if (!IsInitialized()) {
        Debug::LogWarning(NOT_INITIALIZED_WARNING);
        return;
    }
    // Done before the store is asked, which may report the outcome from inside Purchase.
    InitiateAppPurchase(product);
    _store->Purchase(product);
}

void PurchasingService::RestorePurchases()
{
    if (_store)
        _store->RestorePurchases();
}

void PurchasingService::Dispose()
{
    // The products, the store and any pending payment are kept; Initialize can then subscribe
    // again.
    for (Engine::EventSubscription& subscription : _storeSubscriptions)
        subscription.Reset();
    _catalogueSet = false;
}

std::string PurchasingService::GetLocalizedPriceString(const std::string& storeId) const
{
    // Two placeholders: UNKNOWN_PRICE before the store is ready, UNAVAILABLE_PRICE when it lists
    // no such product.
    if (!IsInitialized())
        return UNKNOWN_PRICE;
    const StoreProduct* product = _store->FindProduct(storeId);
    return product ? product->LocalizedPriceString : UNAVAILABLE_PRICE;
}

void PurchasingService::FinishPendingPurchase(const std::string& storeId)
{
    if (_store)
        _store->ConfirmPendingPurchase(storeId);
}

void PurchasingService::OnSuccess(const PurchaseEventArgs& args)
{
    OnCompleted_PurchaseProcess.Raise(PurchasingResult{args.ProductInfo, EFailureReason::None, false});
}

void PurchasingService::OnPending(const PurchaseEventArgs& args)
{
    // The reward of a pending purchase is given later from these details.
    if (_pendingPayment)
        _pendingProductInfo = args.ProductInfo;
    // Raised after the details are stored, so listeners can already use them. The reason and flag
    // are the same as for a success: None and false.
    OnCompleted_PurchaseProcess.Raise(PurchasingResult{args.ProductInfo, EFailureReason::None, false});
}

void PurchasingService::OnFailure(const PurchaseEventArgs& args, EFailureReason reason)
{
    OnCompleted_PurchaseProcess.Raise(PurchasingResult{args.ProductInfo, reason, false});
}

void PurchasingService::OnRestored(const PurchaseEventArgs& args)
{
    // The true flag is what sets a restore apart from a successful purchase; the reason is None
    // for both.
    OnCompleted_PurchaseProcess.Raise(PurchasingResult{args.ProductInfo, EFailureReason::None, true});
}

} // namespace Norvellan::Core

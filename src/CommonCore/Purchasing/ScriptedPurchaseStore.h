#pragma once

#include "CommonCore/Purchasing/Events.h"
#include "CommonCore/Purchasing/IPurchaseStore.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {

// A store back-end a test or the debug build's script drives: it initialises
// when told (or at once), keeps each purchase open until it is answered with
// an outcome, and records what it was asked. Answers go through the
// purchasing hub as a device's store reports them.
class ScriptedPurchaseStore final : public IPurchaseStore {
public:
    enum class Outcome { Success, Pending, Error, Cancel, Restore };

    void Initialize(const std::vector<BillingProduct>& products) override
    {
        catalogue = products;
        if (initializeAtOnce)
            FinishInitialize(true);
    }
    void FinishInitialize(bool success)
    {
        initialized = success;
        const PurchaseEventArgs args{{}, success ? "" : "store unavailable"};
        (success ? Events::OnSuccess_Init : Events::OnError_Init).Raise(args);
    }
    bool IsInitialized() const override { return initialized; }
    void Purchase(const BillingProduct& product) override
    {
        purchases.push_back(product.StoreId);
        open = product;
    }
    void RestorePurchases() override { ++restores; }
    const StoreProduct* FindProduct(const std::string& storeId) const override
    {
        const auto found = listed.find(storeId);
        return found == listed.end() ? nullptr : &found->second;
    }
    void ConfirmPendingPurchase(const std::string& storeId) override { confirmed.push_back(storeId); }

    // Reports the outcome of the open purchase (a restore needs none) with
    // that receipt; the purchase is no longer open.
    void Answer(Outcome outcome, const std::string& receipt = {})
    {
        PurchaseEventArgs args;
        if (open) {
            args.ProductInfo.StoreId = open->StoreId;
            args.ProductInfo.Id = open->StoreId;
            args.ProductInfo.TransactionId = "GPA.0000-" + std::to_string(purchases.size());
        }
        args.ProductInfo.Receipt = receipt;
        open.reset();
        switch (outcome) {
        case Outcome::Success: Events::OnSuccess_Purchase.Raise(args); break;
        case Outcome::Pending: Events::OnPending_Purchase.Raise(args); break;
        case Outcome::Error:
            args.Message = "PurchasingUnavailable";
            Events::OnError_Purchase.Raise(args);
            break;
        case Outcome::Cancel: Events::OnCancel_Purchase.Raise(args); break;
        case Outcome::Restore: Events::OnRestored_Purchases.Raise(args); break;
        }
    }

    bool initializeAtOnce = true;
    bool initialized = false;
    std::vector<BillingProduct> catalogue;
    std::vector<std::string> purchases;
    std::optional<BillingProduct> open;
    std::map<std::string, StoreProduct> listed;
    std::vector<std::string> confirmed;
    int restores = 0;
};

} // namespace Norvellan::Core

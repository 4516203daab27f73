#pragma once

#include <string>

namespace Norvellan::Core {

// What the store reports of a purchase.
struct PurchasedProductInfo {
    std::string Id;
    std::string StoreId;
    std::string TransactionId;
    std::string OrderId;
    std::string PurchaseToken;
    std::string IsoCurrencyCode;
    std::string LocalizedPrice;
    // The store's receipt; empty where there is no store.
    std::string Receipt;
    std::string PurchaseId;
};

} // namespace Norvellan::Core

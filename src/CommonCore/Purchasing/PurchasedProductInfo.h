#pragma once

#include <string>

namespace Norvellan::Core {

// What the store reports of a completed purchase.
struct PurchasedProductInfo {
    std::string storeId;
    // The store's receipt; empty where there is no store.
    std::string Receipt;
};

} // namespace Norvellan::Core

#pragma once

#include "CommonCore/Purchasing/PurchasedProductInfo.h"

#include <cstdint>

namespace Norvellan::Core {

enum class EFailureReason : std::int32_t { None = 0, Error = 1, Canceled = 2 };

// The end of a purchase, a restore or a pending report, as the selling
// windows learn it.
struct PurchasingResult {
    PurchasedProductInfo ProductInfo;
    EFailureReason FailureReason = EFailureReason::None;
    bool IsRestoredProcessCompleted = false;
};

} // namespace Norvellan::Core

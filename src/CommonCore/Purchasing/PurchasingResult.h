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

const char* FailureReasonName(EFailureReason reason);

// A selling screen's record of a purchase that did not complete: the debug
// line for any failure, and for anything but the player's own cancel the
// application log's warning naming the bank item (0 without one).
void LogPurchaseFailure(const PurchasingResult& result, std::int32_t bankId);

} // namespace Norvellan::Core

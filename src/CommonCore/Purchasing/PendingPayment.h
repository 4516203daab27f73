#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>

namespace Norvellan::Core {

enum class EPaymentState : std::int32_t { Unknown = 0, Pending = 1, Success = 2 };

// The purchase in progress, kept by the purchasing service and stored in the
// save so that a purchase cut off by a restart can be finished. The store's
// product details live beside it in the service and are not stored.
struct PendingPayment {
    std::int32_t bankId = 0;
    std::string storeId;
    std::int32_t price = 0;
    EPaymentState state = EPaymentState::Unknown;
    std::uint64_t serverTimestamp = 0;
    std::int32_t session = 0;
};
QM_ORDERED_RECORD(PendingPayment)

} // namespace Norvellan::Core

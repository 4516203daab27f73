#pragma once

#include "CommonCore/Purchasing/PendingPayment.h"
#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The player's purchases and the one in progress ("billing" of the save).
class BillingData {
public:
    struct BillingItem {
        std::int64_t timestamp = 0;
        std::string platform;
        std::int32_t bankId = 0;
        // US dollars.
        double price = 0.0;
        // In the currency audience targeting uses.
        double priceTargeting = 0.0;
        // The store's order id when known.
        std::string googleOrderId;
    };

    // Number of purchases in items.
    std::int32_t count = 0;
    // Sum of the prices, rounded to 2 decimals.
    double paid = 0.0;
    double max = 0.0;
    double paidV2 = 0.0;
    double maxV2 = 0.0;
    std::vector<BillingItem> items;
    // A save always holds the object: bank id 0 and state 0 when none was stored.
    std::optional<Core::PendingPayment> pendingPayment;

    // Appends a purchase and recomputes the totals; false, changing nothing,
    // when one with the same time stamp and bank id is listed.
    bool AddItem(const BillingItem& item);
    // Rounds max, maxV2 and every item's price to 2 decimals; run after each load.
    void RoundItems();

    void SetPendingPayment(const Core::PendingPayment& payment);
    void SetPendingPaymentState(Core::EPaymentState state);
    // Removes the stored payment when its bank id is the given one.
    void ClearPendingPayment(std::int32_t bankId);

    // To 2 decimals, halves to the even neighbour.
    static double Round2(double value);
};
QM_ORDERED_RECORD(BillingData::BillingItem)
QM_ORDERED_RECORD(BillingData)

} // namespace Norvellan::Game

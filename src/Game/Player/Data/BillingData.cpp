/*
 * Keeps the purchase list, its totals and the one payment in progress. AddItem turns away a repeat
 * and otherwise rebuilds the totals from the whole list, while RoundItems rounds stored figures
 * through the same Round2. The pending payment is set, changed in state and cleared apart from the
 * list, so clearing it records no purchase.
 */
#include "Game/Player/Data/BillingData.h"

#include "CommonCore/Debugging/Debug.h"
#include "Json/OrderedRecord.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

bool BillingData::AddItem(const BillingItem& item)
{
    const bool listed = std::any_of(items.begin(), items.end(), [&item](const BillingItem& other) {
        return other.timestamp == item.timestamp && other.bankId == item.bankId;
    });
    if (listed)
        return false;
    items.push_back(item);
    double sum = 0.0;
    double sumV2 = 0.0;
    // Seeded with the new price and compared with each listed one, so an earlier stored max has no
    // influence.
    max = item.price;
    maxV2 = item.priceTargeting;
    for (const BillingItem& each : items) {
        sum += each.price;
        sumV2 += each.priceTargeting;
        max = std::max(max, each.price);
        maxV2 = std::max(maxV2, each.priceTargeting);
    }
    paid = Round2(sum);
    paidV2 = Round2(sumV2);
    count = static_cast<std::int32_t>(items.size());
    return true;
}

void BillingData::RoundItems()
{
    max = Round2(max);
    maxV2 = Round2(maxV2);
    for (BillingItem& item : items)
        item.price = Round2(item.price);
}

void BillingData::SetPendingPayment(const Core::PendingPayment& payment)
{
    pendingPayment = payment;
}

void BillingData::SetPendingPaymentState(Core::EPaymentState state)
{
    if (!pendingPayment) {
        Core::Debug::LogWarning("Can't set pendingState, pending payment not exists");
        return;
    }
    pendingPayment->state = state;
}

void BillingData::ClearPendingPayment(std::int32_t bankId)
{
    if (pendingPayment && pendingPayment->bankId == bankId)
        pendingPayment.reset();
}

double BillingData::Round2(double value)
{
    // Beyond 2^52 hundredths a double has no fraction left to round.
    const double scaled = value * 100.0;
    // NaN and infinity come back unchanged too.
    if (!std::isfinite(scaled) || std::abs(scaled) >= 4503599627370496.0)
        return value;
    // nearbyint follows the current rounding mode, by default to even: 0.125 scales to 12.5 and
    // gives 0.12, while 0.375 scales to 37.5 and gives 0.38.
    return std::nearbyint(scaled) / 100.0;
}

QM_ORDERED_RECORD_FIELDS(BillingData::BillingItem, timestamp, platform, bankId, price, priceTargeting, googleOrderId)
QM_ORDERED_RECORD_FIELDS(BillingData, count, paid, max, paidV2, maxV2, items, pendingPayment)

} // namespace Norvellan::Game

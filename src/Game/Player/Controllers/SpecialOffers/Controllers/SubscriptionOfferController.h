#pragma once

#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// A one-time purchase paying a daily reward on each later calendar day of
// the device, its item's days in all, the purchase day counting as the first.
class SubscriptionOfferController : public BaseSpecialOfferController {
public:
    explicit SubscriptionOfferController(SpecialOfferItem* data = nullptr);

    const BankLibItem* PrepareNextMainBankItemForActivation() override;
    std::vector<DropData> AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem) override;

    void OnBought(std::int32_t bankItemId, std::int32_t timeStamp);
    // Fewer daily rewards taken than its days, none yet today, and the clock
    // not before the last one.
    bool CanGetDailyReward() const;
    // Counts the days due now (at most to its days) and stamps the reward time.
    void TryGetDailyReward();
    // Reward days due at that time; never negative.
    std::int32_t GetDaysDifference(std::int32_t timeStamp) const;
    // Puts the decor skin of the item's second drop entry on the location.
    void SaveState(const BankLibItem& bankItem);
    void SetDecorForPendingPurchase(std::int32_t decorSkin);

private:
    using BaseSpecialOfferController::SaveState;

    std::vector<const BankLibItem*> _bankItems;
};

} // namespace Norvellan::Game

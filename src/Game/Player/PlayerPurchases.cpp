// The player's purchases: billing records, the pending payment, and the
// offers' level show ranges and cooldown slots.
#include "Game/Player/Player.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Data/PlayerData.h"

#include <algorithm>

namespace Norvellan::Game {

// ---------------------------------------------------------------- purchases and offer show ranges

void Player::AddBilling(const BillingData::BillingItem& item)
{
    if (_localData && _localData->billing.AddItem(item))
        SaveData();
}

// Closes a purchase: the billing record goes in first, then the pending payment is cleared by bank
// id and the purchasing service is told by the product's identificator. Recording before clearing
// keeps a save made in between from holding neither trace of the payment.
void Player::NotifyCompleteBilling(const BankLibItem& bankLibItem, const Core::PurchasedProductInfo& productInfo)
{
    // No store receipt on this platform: the purchase is stamped now.
    (void)productInfo;
    BillingData::BillingItem item;
    // In milliseconds: PlayerTargeting takes the newest of these stamps and divides the time since
    // then by 3,600,000 to get hours.
    item.timestamp = Core::TimeUtil::GetTimestampInMilliseconds();
    item.platform = OperatingSystem::ExternalPlatformName();
    item.bankId = bankLibItem.id;
    item.price = BillingData::Round2(bankLibItem.usdPrice);
    item.priceTargeting = BillingData::Round2(bankLibItem.priceTargeting);
    AddBilling(item);
    ClearPendingPayment(bankLibItem.id);
    Core::PurchasingService::Instance().FinishPendingPurchase(bankLibItem.identificator);
    // Like the payment in progress, a completed one must survive a crash.
    ForceSave();
}

// The payment is kept twice, in the record and in the purchasing service, and ClearPendingPayment
// must drop both for the two to agree.
void Player::SetPendingPayment(const Core::PendingPayment& payment)
{
    if (!_localData)
        return;
    _localData->billing.SetPendingPayment(payment);
    Core::PurchasingService::Instance().SetPendingPayment(payment);
    SaveData();
    ForceSave();
}

void Player::SetPendingPaymentState(Core::EPaymentState state)
{
    if (!_localData)
        return;
    _localData->billing.SetPendingPaymentState(state);
    SaveData();
}

void Player::ClearPendingPayment(std::int32_t bankId)
{
    if (!_localData)
        return;
    _localData->billing.ClearPendingPayment(bankId);
    Core::PurchasingService::Instance().ClearPendingPayment(bankId);
    SaveData();
}

// Tells whether the offer may show at the current level and keeps its record on the range in
// force. With ranges 1 to 20 and 21 to 50 and level 30, the second is chosen, and a record still
// at 1 to 20 is moved to it. An offer without ranges is not limited. When no range fits, the old
// record stays as it is.
bool Player::CheckAndUpdateLevelShowRange(const BankLibItem& bankLibItem)
{
    if (bankLibItem.showRanges.empty() || !_localData)
        return true;
    const std::int64_t level = _localData->levels.currentLevelOrder;
    const auto chosen = std::find_if(
        bankLibItem.showRanges.begin(), bankLibItem.showRanges.end(), [level](const BankLibItem::LevelShowRange& range) {
            // One bound of -1 makes the whole range open, and the first match wins, so ranges
            // listed after an open one are not reached.
            return range.min == -1 || range.max == -1 || (range.min <= level && level <= range.max);
        });
    if (chosen == bankLibItem.showRanges.end())
        return false;
    Game::LevelRangeShowsData& shows = _localData->LevelRangeShowsData;
    const auto record = std::find_if(shows.levelRangeShowItems.begin(), shows.levelRangeShowItems.end(),
                                     [&](const auto& item) { return item.bankId == bankLibItem.id; });
    if (record == shows.levelRangeShowItems.end()) {
        shows.AddNewLevelRangeShowItem(bankLibItem.id, chosen->min, chosen->max, 0);
        SaveData();
    } else if (record->currentMin != chosen->min || record->currentMax != chosen->max) {
        shows.UpdateCurrentMinMax(bankLibItem.id, chosen->min, chosen->max);
        SaveData();
    }
    return true;
}

// Gives an offer that has no record one that starts at 1 show. The pick is the last listed range
// that does not start above the level, even if it has ended: with 1 to 10, 11 to 20 and 31 to 40
// at level 25 this is 11 to 20.
void Player::CheckAndAddNewLevelRangeDataForOldOffer(const BankLibItem& bankLibItem)
{
    if (bankLibItem.showRanges.empty() || !_localData)
        return;
    Game::LevelRangeShowsData& shows = _localData->LevelRangeShowsData;
    if (shows.GetBankShows(bankLibItem.id) != -1)
        return;
    const std::int64_t level = _localData->levels.currentLevelOrder;
    BankLibItem::LevelShowRange chosen;
    for (const BankLibItem::LevelShowRange& range : bankLibItem.showRanges) {
        const bool bothSet = range.min != -1 && range.max != -1;
        if (!(bothSet && range.min > level))
            chosen = range;
    }
    // An open pick is replaced by the range with the lowest min; <= lets the later of two equal
    // ones win. front() relies on the empty check made at the top.
    if (chosen.min == -1 || chosen.max == -1) {
        chosen = bankLibItem.showRanges.front();
        for (const BankLibItem::LevelShowRange& range : bankLibItem.showRanges)
            if (range.min <= chosen.min)
                chosen = range;
    }
    shows.AddNewLevelRangeShowItem(bankLibItem.id, chosen.min, chosen.max, 1);
    SaveData();
}

std::int32_t Player::GetLevelShowRangeItemLimitShows(std::int32_t bankId) const
{
    return _localData ? _localData->LevelRangeShowsData.GetBankShows(bankId) : -1;
}

void Player::AddShowToLevelShowRangeItem(std::int32_t bankId)
{
    if (!_localData)
        return;
    // Asked before the update; -1 means the offer has no record, and then no save is made.
    const bool known = _localData->LevelRangeShowsData.GetBankShows(bankId) != -1;
    _localData->LevelRangeShowsData.UpdateRangeShowItemShowCount(bankId);
    if (known)
        SaveData();
}

void Player::SaveCooldownSlots(const CooldownSlotItem& item)
{
    if (!_localData)
        return;
    _localData->CooldownSlotsData.cooldownSlotItems.push_back(item);
    SaveData();
}

// Drops slots that ended before timeStamp; one ending exactly then stays. With ends 100 and 200
// and a timeStamp of 200, one goes and 1 is returned. An empty list returns early without a save.
std::int32_t Player::RemoteAllCooldownSlots(std::int32_t timeStamp)
{
    if (!_localData || _localData->CooldownSlotsData.cooldownSlotItems.empty())
        return 0;
    const auto removed = std::erase_if(_localData->CooldownSlotsData.cooldownSlotItems,
                                       [timeStamp](const CooldownSlotItem& item) { return item.EndTimeCooldown < timeStamp; });
    SaveData();
    return static_cast<std::int32_t>(removed);
}

} // namespace Norvellan::Game

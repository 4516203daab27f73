/*
 * Sells a subscription and counts its reward days by the device's local calendar. OnBought starts
 * the count at one and stamps the time; later CanGetDailyReward tells whether another day may be
 * taken, and TryGetDailyReward adds the days due from GetDaysDifference. The state they share is
 * dailyRewardCounter and lastDailyRewardTimestamp in the offer's record, with countDays of the
 * current item as the limit. Separately, the decor skin that comes with the purchase is put on the
 * location, either from the item's drop or while a pending purchase is completed.
 */
#include "Game/Player/Controllers/SpecialOffers/Controllers/SubscriptionOfferController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/ITimeSource.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/DecorSkinLibItem.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

namespace Norvellan::Game {

namespace {

constexpr std::int64_t SUBSCRIPTION_SECONDS_PER_DAY = 86400;
constexpr const char* SUBSCRIPTION_PAID_VARIANT = "Var_paid_01";

// Seconds of the device's wall clock at that moment.
std::int64_t SubscriptionLocalSeconds(std::int64_t stamp)
{
    // Stamps are seconds that fit an int; a damaged saved one at the 64-bit
    // limits is held there so the milliseconds cannot overflow.
    const std::int64_t held = Helpers::NVExtension::ClampToInt32(stamp);
    return held + Core::TimeUtil::TimeSource().UtcOffsetSeconds(held * 1000);
}

// Rounds down for negative values too, where plain division would round towards zero and merge the
// days on both sides of 0. For example -1 gives (-1 - 86400 + 1) / 86400 = -1, and -86401 gives
// -2.
std::int64_t SubscriptionDayOf(std::int64_t localSeconds)
{
    return localSeconds >= 0 ? localSeconds / SUBSCRIPTION_SECONDS_PER_DAY : (localSeconds - SUBSCRIPTION_SECONDS_PER_DAY + 1) / SUBSCRIPTION_SECONDS_PER_DAY;
}

// The decor of the skin in the location, or none (logged with the prefix).
SceneDecor* SubscriptionDecorOfSkin(const DecorSkinLibItem*& skin, std::int32_t skinId, const std::string& logPrefix)
{
    // The skin goes back through the reference because callers need its systemId beside the decor.
    // A decor that is not null means that the skin was found as well, so callers test just the
    // decor.
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    skin = skins ? skins->GetItem(skinId) : nullptr;
    if (!skin) {
        Core::Debug::LogErrorFormat(logPrefix + "Decor skin id is null {0}", skinId);
        return nullptr;
    }
    const SceneDecorController* scene = SceneDecorController::Instance();
    SceneDecor* decor = scene && skin->Decor() ? scene->FindDecor(skin->Decor()) : nullptr;
    if (!decor)
        Core::Debug::LogErrorFormat(logPrefix + "Decor id: {0} not found in scene!", skin->decorId);
    return decor;
}

} // namespace

SubscriptionOfferController::SubscriptionOfferController(SpecialOfferItem* data)
    : BaseSpecialOfferController(BankType::SubscriptionDisposable, data)
{
    if (const BankLibrary* bank = BankLibrary::Instance())
        for (const BankLibItem* item : bank->GetItemsByType(BankType::SubscriptionDisposable))
            _bankItems.push_back(item);
}

const BankLibItem* SubscriptionOfferController::PrepareNextMainBankItemForActivation()
{
    Player* player = Player::Instance();
    if (!player)
        return nullptr;
    // Targeting alone decides here, with no check of limits or level ranges. An item whose
    // targeting throws is logged and passed over.
    for (const BankLibItem* item : _bankItems) {
        try {
            if (player->CheckTargeting(item->Targeting()))
                return item;
        } catch (const std::exception& error) {
            Core::Debug::LogErrorFormat("Ошибка в таргетинге акционки id {0}. Error: {1}", item->id,
                                        std::string(error.what()));
        }
    }
    return nullptr;
}

void SubscriptionOfferController::OnBought(std::int32_t bankItemId, std::int32_t timeStamp)
{
    BankLibrary* bank = BankLibrary::Instance();
    const BankLibItem* item = bank ? bank->GetItem(bankItemId) : nullptr;
    SpecialOfferItem* data = Data();
    if (!item || !data) {
        Core::Debug::LogErrorFormat("Special offer: bought bank item {0} is not in the library", bankItemId);
        return;
    }
    // The purchase day is the first reward day; set before the manager's tick reads it.
    data->lastDailyRewardTimestamp = timeStamp;
    // Starts at 1 because the first day's reward is given with the purchase: of 7 days, 6 are left
    // to collect.
    data->dailyRewardCounter = 1;
    RecordPurchase(*item, timeStamp);
}

bool SubscriptionOfferController::CanGetDailyReward() const
{
    const SpecialOfferItem* data = Data();
    if (!data || !_currentMainBankItem)
        return false;
    const std::int64_t now = TimeStamp();
    // Held like every stamp here: a damaged one past the calendar's years would throw.
    const std::int64_t last = Helpers::NVExtension::ClampToInt32(data->lastDailyRewardTimestamp);
    // With countDays 7 a counter of 7 ends the rewards. The last test refuses a clock set back to
    // an earlier day, which would otherwise pass as a different day.
    return data->dailyRewardCounter < _currentMainBankItem->countDays
           && !Core::TimeUtil::IsSameDay(static_cast<double>(last), static_cast<double>(now)) && now >= last;
}

// Compares calendar days, not spans of 24 hours: a reward at 23:59 and a call at 00:01 are one day
// apart. Without a record nothing is due.
std::int32_t SubscriptionOfferController::GetDaysDifference(std::int32_t timeStamp) const
{
    const SpecialOfferItem* data = Data();
    if (!data)
        return 0;
    const std::int32_t countDays = _currentMainBankItem ? _currentMainBankItem->countDays : 0;
    const std::int64_t now = SubscriptionLocalSeconds(timeStamp);
    const std::int64_t last = SubscriptionLocalSeconds(data->lastDailyRewardTimestamp);
    const std::int64_t nowDay = SubscriptionDayOf(now);
    const std::int64_t lastDay = SubscriptionDayOf(last);
    if (nowDay == lastDay)
        return 0;
    // The end moment moved back by now's time of day.
    const std::int64_t end = SubscriptionLocalSeconds(data->beginBuyTime) + countDays * SUBSCRIPTION_SECONDS_PER_DAY - (now - nowDay * SUBSCRIPTION_SECONDS_PER_DAY);
    const std::int64_t endDay = SubscriptionDayOf(end);
    // Up to the end day, the days since the last reward count: from day 100 to day 103 gives 3.
    // After it, counting stops at the end: with endDay 107, a last reward on day 103 and a call on
    // day 110 it gives 107 - 103 + 1 = 5.
    const std::int64_t days = nowDay <= endDay ? nowDay - lastDay : endDay - lastDay + 1;
    // Negative when the last reward lies after now or after the end, and then nothing is due.
    return Helpers::NVExtension::ClampToInt32(std::max<std::int64_t>(days, 0));
}

void SubscriptionOfferController::TryGetDailyReward()
{
    SpecialOfferItem* data = Data();
    if (!data)
        return;
    const std::int32_t now = TimeStamp();
    const std::int32_t countDays = _currentMainBankItem ? _currentMainBankItem->countDays : 0;
    // Never past its days: missed days count at once, up to the last.
    data->dailyRewardCounter
        = static_cast<std::int32_t>(std::min(std::int64_t{data->dailyRewardCounter} + GetDaysDifference(now),
                                             std::int64_t{std::max(countDays, data->dailyRewardCounter)}));
    // Written after GetDaysDifference has read the old value; the other order would make the
    // difference 0.
    data->lastDailyRewardTimestamp = now;
}

void SubscriptionOfferController::SaveState(const BankLibItem& bankItem)
{
    // The size is tested before drop[1] is read, and the skin list must exist and hold an entry
    // before front() is used.
    const bool hasSkin = bankItem.drop.size() >= 2 && bankItem.drop[1].GetDecorSkins().has_value()
                         && !bankItem.drop[1].GetDecorSkins()->empty();
    if (!hasSkin) {
        Core::Debug::LogErrorFormat("dropDataDecorSkin is null, bankLibItem id:{0}", bankItem.id);
        return;
    }
    const DecorSkinLibItem* skin = nullptr;
    SceneDecor* decor = SubscriptionDecorOfSkin(skin, bankItem.drop[1].GetDecorSkins()->front().decor, "");
    const Player* player = Player::Instance();
    if (decor && player && player->Decor)
        player->Decor->SetState(decor->ScenePath, skin->systemId);
}

void SubscriptionOfferController::SetDecorForPendingPurchase(std::int32_t decorSkin)
{
    const DecorSkinLibItem* skin = nullptr;
    SceneDecor* decor = SubscriptionDecorOfSkin(skin, decorSkin, "SetDecorForPendingPurchase: ");
    if (!decor)
        return;
    // Changes the decor seen in the scene, and the SetState below stores the skin for the player.
    // SaveState does just the storing.
    decor->ChangeDecorVariant(SUBSCRIPTION_PAID_VARIANT, true, true, nullptr);
    const Player* player = Player::Instance();
    if (player && player->Decor)
        player->Decor->SetState(decor->ScenePath, skin->systemId);
}

std::vector<DropData> SubscriptionOfferController::AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem)
{
    // The purchase sets the counter to 1, and the merge below adds dailyDrop to the item's drop,
    // so the first day is both counted and paid here.
    OnBought(bankItem.id, TimeStamp());
    // Built afresh from the records: the library's shared drops stay as they are.
    Drops merged(bankItem.drop);
    merged.AddToDrops(bankItem.dailyDrop);
    if (!merged.decorSkins.empty())
        SetDecorForPendingPurchase(merged.decorSkins.front());
    return merged.ConvertToDropDataList();
}

} // namespace Norvellan::Game

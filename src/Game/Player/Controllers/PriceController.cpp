#include "Game/Player/Controllers/PriceController.h"

#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Player.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {

MoneyData::CurrencyCounts* PriceControllerRealEntry(std::int32_t currencyId)
{
    Player* player = Player::Instance();
    MoneyData* money = player && player->Money ? player->Money->Slice() : nullptr;
    if (!money)
        return nullptr;
    for (MoneyData::CurrencyCounts& entry : money->currencyCounts)
        if (entry.currencyId == currencyId)
            return &entry;
    return nullptr;
}

} // namespace

bool PriceController::CheckCanPayPrice(const Price& price) const
{
    for (const MoneyPriceItem& item : price.moneyPriceItems) {
        const MoneyData::CurrencyCounts* entry = PriceControllerRealEntry(item.id);
        if ((entry ? entry->count : 0) < item.value)
            return false;
    }
    const Player* player = Player::Instance();
    const std::int32_t lives = player && player->Lives ? player->Lives->Count() : 0;
    return lives >= price.lives.value;
}

int PriceController::GetTransactionId(const Price& price)
{
    ++_transactionID;
    _transactions.push_back({_transactionID, price.Clone()});
    return _transactionID;
}

void PriceController::PayQuestPrice(const Price& price)
{
    Player* player = Player::Instance();
    for (const MoneyPriceItem& item : price.moneyPriceItems) {
        if (MoneyData::CurrencyCounts* entry = PriceControllerRealEntry(item.id))
            entry->count = std::max(0, entry->count - item.value);
        else if (player && player->Money && player->Money->Slice())
            player->Money->Slice()->currencyCounts.push_back({item.id, 0});
    }
    if (player && player->Money)
        player->Money->DispatchInternalDataChanged();
    if (LivesData* lives = player && player->Lives ? player->Lives->Slice() : nullptr; lives && price.lives.value != 0 && !player->Lives->IsInfinite()) {
        lives->count = std::clamp(lives->count - price.lives.value, 0, lives->maxCount);
        player->Lives->DispatchInternalDataChanged();
    }
}

} // namespace Norvellan::Game

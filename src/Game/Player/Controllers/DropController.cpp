#include "Game/Player/Controllers/DropController.h"

#include "Game/Library/Drops/DropItem.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Utils/GameTimeUtil.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

constexpr std::int32_t SECONDS_PER_MINUTE = 60;

// A running end stamp is extended; one in the past starts again from now.
std::int32_t Extend(std::int32_t endStamp, std::int32_t now, std::int32_t minutes)
{
    return std::max(endStamp, now) + minutes * SECONDS_PER_MINUTE;
}

BoostData::BoostItem& BoostOf(BoostData& data, std::int32_t id)
{
    auto it = std::find_if(data.boosts.begin(), data.boosts.end(), [id](const auto& boost) { return boost.id == id; });
    if (it != data.boosts.end())
        return *it;
    return data.boosts.emplace_back(id, 0);
}

// The save's half of a drop.
void DropControllerCreditReal(PlayerData* data, const Drops& drop)
{
    if (!data)
        throw std::logic_error("DropController: a drop applied before the controller was bound to a save");
    const std::int32_t now = TimeUtil::GetTimestamp();

    for (const auto& money : drop.money) {
        auto& counts = data->moneyData.currencyCounts;
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&money](const auto& entry) { return entry.currencyId == money->id; });
        if (it == counts.end())
            counts.push_back({money->id, money->value});
        else
            it->count += money->value;
    }
    for (const auto& boost : drop.boosts)
        BoostOf(data->boostData, boost->id).count += boost->value;
    for (const auto& boost : drop.unlimitedBoosts) {
        BoostData::BoostItem& item = BoostOf(data->boostData, boost->id);
        item.unlimited = true;
        item.endTimestamp = Extend(item.endTimestamp, now, boost->value);
    }
    data->lives.count += drop.lives->value;
    if (drop.infiniteLives->value > 0)
        data->lives.infiniteLivesEndStamp = Extend(data->lives.infiniteLivesEndStamp, now, drop.infiniteLives->value);
}

} // namespace

void DropController::ApplyInstantDrop(const Drops& drop)
{
    DropControllerCreditReal(Record(), drop);
    if (Player* player = Player::Instance()) {
        if (player->Money)
            player->Money->SyncDatas();
        if (player->Lives)
            player->Lives->SyncDatas();
    }
}

int DropController::ApplyAnimatedDrop(const Drops& drop)
{
    DropControllerCreditReal(Record(), drop);
    const int id = _nextTransactionId++;
    _pendingTransactions.push_back(id);
    _openDrops.emplace_back(drop, id);
    return id;
}

void DropController::CompleteTransaction(int transactionId)
{
    CloseDropTransaction(transactionId);
    // Landed all at once: the display takes the real counts, lives too.
    if (Player* player = Player::Instance()) {
        if (player->Money)
            player->Money->SyncDatas();
        if (player->Lives)
            player->Lives->SyncDatas();
    }
}

void DropController::ApplyDropPart(const DropItem& partItem, int transactionId)
{
    Player* player = Player::Instance();
    if (partItem.type == DropItem::CURRENCY_DROP && player && player->Money)
        player->Money->ChangeFakeMoneyData(partItem.id, partItem.value);
    else if (partItem.type == DropItem::LIVES_DROP && player && player->Lives)
        player->Lives->ChangeFakeLivesData(partItem.value, false);
    auto open = std::find_if(_openDrops.begin(), _openDrops.end(),
                             [transactionId](const DropTransaction& drop) { return drop.Id() == transactionId; });
    if (open == _openDrops.end())
        return;
    open->DeductPart(partItem);
    if (open->IsCompleted())
        CloseDropTransaction(transactionId);
}

void DropController::CloseDropTransaction(int transactionId)
{
    std::erase(_pendingTransactions, transactionId);
    std::erase_if(_openDrops, [transactionId](const DropTransaction& drop) { return drop.Id() == transactionId; });
    if (!_openDrops.empty())
        return;
    if (Player* player = Player::Instance())
        player->SyncControllersFakeDatas();
}

} // namespace Norvellan::Game

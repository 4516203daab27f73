#include "Game/Player/Controllers/MoneyController.h"

#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Prices/PriceItem.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Player.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>

namespace Norvellan::Game {

namespace {

using MoneyCounts = std::vector<MoneyData::CurrencyCounts>;

// Changes and balance checks take the first entry of a currency.
MoneyData::CurrencyCounts* MoneyControllerFirst(MoneyCounts& counts, std::int32_t currencyId)
{
    auto it = std::find_if(counts.begin(), counts.end(), [currencyId](const auto& e) { return e.currencyId == currencyId; });
    return it == counts.end() ? nullptr : &*it;
}

// The count getters read the last one.
std::int32_t MoneyControllerLast(const MoneyCounts& counts, std::int32_t currencyId)
{
    auto it = std::find_if(counts.rbegin(), counts.rend(), [currencyId](const auto& e) { return e.currencyId == currencyId; });
    return it == counts.rend() ? 0 : it->count;
}

bool MoneyControllerSeasonReady()
{
    const Player* player = Player::Instance();
    const SeasonEventController* season = player ? player->SeasonEvent() : nullptr;
    return season && season->IsReadyToShow();
}

} // namespace

void MoneyController::Dispose()
{
    _onFakeChanged.Clear();
    Clear();
    DisplayedSliceSubcontroller::Dispose();
}

bool MoneyController::HasEnough(std::int32_t currencyId, std::int32_t delta) const
{
    if (!Slice())
        return delta <= 0;
    const auto& counts = Slice()->currencyCounts;
    auto it = std::find_if(counts.begin(), counts.end(), [currencyId](const auto& e) { return e.currencyId == currencyId; });
    return (it == counts.end() ? 0 : it->count) >= delta;
}

bool MoneyController::HasEnough(const MoneyPriceItem& moneyPrice) const
{
    return HasEnough(moneyPrice.id, moneyPrice.value);
}

void MoneyController::ChangeRealMoneyData(std::int32_t currencyId, std::int32_t delta)
{
    MoneyData* money = Slice();
    if (!money)
        return;
    if (MoneyData::CurrencyCounts* entry = MoneyControllerFirst(money->currencyCounts, currencyId)) {
        // Outside the season event its currency stands still: the count is
        // kept for the conversion that pays it out when the event resets.
        if (currencyId == CurrencyLibrary::SEASON_ID && !MoneyControllerSeasonReady())
            return;
        // Held to an int: a count wrapped round to a negative one would be emptied by the floor of 0.
        entry->count = std::max(0, Helpers::NVExtension::SumToInt32(entry->count, delta));
    } else {
        money->currencyCounts.push_back({currencyId, std::max(0, delta)});
    }
    // The lightbulb panel shows the real count.
    if (currencyId == CurrencyLibrary::LIGHTBUMB_ID)
        _onFakeChanged.Raise();
    DispatchInternalDataChanged();
}

void MoneyController::ChangeFakeMoneyData(std::int32_t currencyId, std::int32_t delta)
{
    if (!Slice())
        return;
    MoneyCounts& counts = MutableFakeData().currencyCounts;
    if (MoneyData::CurrencyCounts* entry = MoneyControllerFirst(counts, currencyId))
        entry->count = Helpers::NVExtension::SumToInt32(entry->count, delta);
    else
        counts.push_back({currencyId, delta});
    _onFakeChanged.Raise();
}

void MoneyController::ChangeMoneyDatas(std::int32_t currencyId, std::int32_t delta)
{
    ChangeRealMoneyData(currencyId, delta);
    ChangeFakeMoneyData(currencyId, delta);
}

void MoneyController::SyncDatas()
{
    const MoneyData* money = Slice();
    if (!money)
        return;
    MoneyCounts& fake = MutableFakeData().currencyCounts;
    for (const MoneyData::CurrencyCounts& real : money->currencyCounts)
        if (MoneyData::CurrencyCounts* shown = MoneyControllerFirst(fake, real.currencyId))
            shown->count = real.count;
}

void MoneyController::ConvertSeasonCurrencyToHard()
{
    if (_convertIsComplete || !Slice())
        return;
    const std::int32_t season = GetSeasonCount();
    ChangeMoneyDatas(CurrencyLibrary::HARD_ID, GetConvertedSeasonToHard(season));
    // Read again: the season count is what is left to take. It is taken
    // past the season gate, since the event that resets is no longer ready,
    // and a count left behind would be paid out again by a later conversion.
    const std::int32_t left = GetSeasonCount();
    if (MoneyData::CurrencyCounts* entry = MoneyControllerFirst(Slice()->currencyCounts, CurrencyLibrary::SEASON_ID)) {
        entry->count = std::max(0, entry->count - left);
        DispatchInternalDataChanged();
    }
    ChangeFakeMoneyData(CurrencyLibrary::SEASON_ID, -left);
    _convertIsComplete = true;
}

std::int32_t MoneyController::GetCurrencyCount(std::int32_t currencyId) const
{
    return Slice() ? MoneyControllerLast(Slice()->currencyCounts, currencyId) : 0;
}

std::int32_t MoneyController::GetFakeCurrencyCount(std::int32_t currencyId) const
{
    return MoneyControllerLast(FakeData().currencyCounts, currencyId);
}

std::int32_t MoneyController::GetSoftCount() const { return GetCurrencyCount(CurrencyLibrary::SOFT_ID); }
std::int32_t MoneyController::GetHardCount() const { return GetCurrencyCount(CurrencyLibrary::HARD_ID); }
std::int32_t MoneyController::GetSeasonCount() const { return GetCurrencyCount(CurrencyLibrary::SEASON_ID); }
std::int32_t MoneyController::LightbulbsCount() const { return GetCurrencyCount(CurrencyLibrary::LIGHTBUMB_ID); }
std::int32_t MoneyController::MedalsCount() const { return GetCurrencyCount(CurrencyLibrary::MEDALS_ID); }
std::int32_t MoneyController::GetFakeSoftCount() const { return GetFakeCurrencyCount(CurrencyLibrary::SOFT_ID); }
std::int32_t MoneyController::GetFakeHardCount() const { return GetFakeCurrencyCount(CurrencyLibrary::HARD_ID); }
std::int32_t MoneyController::GetFakeSeasonCount() const { return GetFakeCurrencyCount(CurrencyLibrary::SEASON_ID); }

} // namespace Norvellan::Game

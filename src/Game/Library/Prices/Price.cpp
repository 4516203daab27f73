/*
 * Builds a price from its records as one lives amount and a list of currency amounts, then lets it
 * be paid off in parts. The changes work on the object itself, and IsEmpty tells when nothing is
 * left to pay.
 */
#include "Game/Library/Prices/Price.h"

#include "Core/Log.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

Price::Price(const std::vector<PriceData>& data)
{
    for (const PriceData& record : data) {
        const std::int32_t code = record.Id();
        if (code == PriceItem::LIVES) {
            // Set and not added, so the last lives record counts.
            lives.value = record.GetLivesCount();
        } else if (code == PriceItem::CURRENCY && record.GetCurrency()) {
            // Entries of one currency are merged: 100 and 50 of the same id become a single item
            // of 150.
            for (const DropCurrencyEntry& entry : *record.GetCurrency()) {
                auto found = std::find_if(moneyPriceItems.begin(), moneyPriceItems.end(),
                                          [&entry](const MoneyPriceItem& item) { return item.id == entry.currencyID; });
                // Held to what an int holds: a wrapped sum would be a price that pays the player.
                if (found != moneyPriceItems.end())
                    found->value = Helpers::NVExtension::SumToInt32(found->value, entry.count);
                else
                    moneyPriceItems.emplace_back(entry.currencyID, entry.count);
            }
        }
    }
}

// A currency that is not in the price costs 0.
std::int32_t Price::GetCurrencyCount(std::int32_t currencyID) const
{
    std::int32_t count = 0;
    for (const MoneyPriceItem& item : moneyPriceItems)
        if (item.id == currencyID)
            count = item.value;
    return count;
}

bool Price::IsEmpty() const
{
    // Items paid down to 0 stay in the list, so their values are tested and not the size of the
    // list. A value below 0 does not count as empty.
    return lives.value == 0
           && std::all_of(moneyPriceItems.begin(), moneyPriceItems.end(), [](const MoneyPriceItem& item) { return item.value == 0; });
}

// Paying is a change by the negated amount: a part of 30 takes an item of 100 down to 70. An item
// of another type changes nothing.
void Price::SubstractPricePart(const PriceItem& item)
{
    if (item.type == PriceItem::LIVES)
        ChangeLivesItem(Helpers::NVExtension::OppositeInt32(item.value));
    else if (item.type == PriceItem::CURRENCY)
        ChangeMoneyItem(item.id, Helpers::NVExtension::OppositeInt32(item.value));
}

void Price::ChangeMoneyItem(std::int32_t currencyID, std::int32_t delta)
{
    for (MoneyPriceItem& item : moneyPriceItems)
        if (item.id == currencyID) {
            item.value = Helpers::NVExtension::SumToInt32(item.value, delta);
            // An overpaid item is logged but keeps its negative value.
            if (item.value < 0)
                Engine::Log::Error("Price : ChangeMoneyItem -> CurrencyID : " + std::to_string(currencyID) + ", "
                                   + std::to_string(item.value));
        }
}

void Price::ChangeLivesItem(std::int32_t delta)
{
    lives.value = Helpers::NVExtension::SumToInt32(lives.value, delta);
    if (lives.value < 0)
        Engine::Log::Error("Price : ChangeLivesItem -> " + std::to_string(lives.value));
}

// Swaps the first currency item for the configured one; lives and later items stay as they are.
// Without the client settings or their platforms the price is left alone.
void Price::ConverseNpcAd()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    if (!client || !client->adConversion || !client->adConversion->platforms)
        return;
    MoneyPriceItem converted(2, client->adConversion->npcSkinCoef);
    // front() on an empty vector is undefined, so an empty list gets a new item instead.
    if (moneyPriceItems.empty())
        moneyPriceItems.push_back(converted);
    else
        moneyPriceItems.front() = converted;
}

} // namespace Norvellan::Game

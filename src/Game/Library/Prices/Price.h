#pragma once

#include "Game/Library/Prices/PriceData.h"
#include "Game/Library/Prices/PriceItem.h"

#include <vector>

namespace Norvellan::Game {

// The working form of a price: currency amounts and one lives amount.
class Price {
public:
    std::vector<MoneyPriceItem> moneyPriceItems;
    LivesPriceItem lives{0};

    Price() = default;
    // Sums the currency records per currency; the last lives record wins;
    // records of code 0 or less and of other codes are skipped.
    explicit Price(const std::vector<PriceData>& data);

    // The value of the last money item of the currency, 0 when none.
    std::int32_t GetCurrencyCount(std::int32_t currencyID) const;
    std::int32_t GetSoft() const { return GetCurrencyCount(1); }
    std::int32_t GetHard() const { return GetCurrencyCount(2); }
    bool IsEmpty() const;
    Price Clone() const { return *this; }

    void SubstractPricePart(const PriceItem& item);
    void ChangeMoneyItem(std::int32_t currencyID, std::int32_t delta);
    void ChangeLivesItem(std::int32_t delta);

    // For character skins sold for adverts: with the control library's advert
    // conversion on, the first money item becomes the coefficient in hard
    // currency (appended when there is none). Changes this price itself.
    void ConverseNpcAd();
};

} // namespace Norvellan::Game

#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// The player's currency balances ("moneyData" of the save).
class MoneyData {
public:
    struct CurrencyCounts {
        std::int32_t currencyId = 0;
        std::int32_t count = 0;
    };

    // Currencies 1 to 4 (keys, coins, season and showroom currency) at 0. A
    // stored list replaces them as it is.
    MoneyData();

    std::vector<CurrencyCounts> currencyCounts;

    // Replaces the list with a copy of the source's entries, so that changing
    // one record never changes the other (the money controller's display copy).
    void CopyFrom(const MoneyData& source);
};
QM_ORDERED_RECORD(MoneyData::CurrencyCounts)
QM_ORDERED_RECORD(MoneyData)

} // namespace Norvellan::Game

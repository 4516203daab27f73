#pragma once

#include "Game/Player/Controllers/DisplayedSliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

// The currencies: "moneyData" of the save, with its displayed copy.
class MoneyController : public DisplayedSliceSubcontroller<MoneyData, &PlayerData::moneyData> {
public:
    // The displayed count moves by delta, below 0 too while flights catch
    // up; an unknown currency gets an entry. The save is not touched.
    void ChangeFakeMoneyData(std::int32_t currencyId, std::int32_t delta)
    {
        std::vector<MoneyData::CurrencyCounts>& counts = MutableFakeData().currencyCounts;
        for (MoneyData::CurrencyCounts& entry : counts)
            if (entry.currencyId == currencyId) {
                entry.count += delta;
                return;
            }
        counts.push_back({currencyId, delta});
    }
};

} // namespace Norvellan::Game

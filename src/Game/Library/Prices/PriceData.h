#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Norvellan::Game {

// The stored form of a price: a price type code and its content. The code is
// also carried in "_id", read when "id" is 0 or less.
class PriceData {
public:
    struct Data {
        std::optional<std::vector<DropCurrencyEntry>> currency;
        std::int32_t lives = 0;
    };

    std::int32_t id = 0;
    std::int32_t secondId = 0; // "_id"
    Data data;

    // "id" when above 0; otherwise "_id", or 0 when that is negative.
    std::int32_t Id() const;
    const std::optional<std::vector<DropCurrencyEntry>>& GetCurrency() const { return data.currency; }
    std::int32_t GetLivesCount() const { return data.lives; }
    // The count of the first entry of the currency; 0 when none or the array is absent.
    std::int32_t GetCurrencyCount(std::int32_t currencyId) const;
};
QM_JSON_RECORD(PriceData::Data)
QM_JSON_RECORD(PriceData)

} // namespace Norvellan::Game

#pragma once

#include "Game/Library/Drops/AmountItem.h"

#include <cstdint>

namespace Norvellan::Game {

// One part of a price: its price type code, currency id and amount.
class PriceItem : public AmountItem {
public:
    static constexpr std::int32_t CURRENCY = 1;
    static constexpr std::int32_t LIVES = 3;

protected:
    using AmountItem::AmountItem;
};

class MoneyPriceItem : public PriceItem {
public:
    MoneyPriceItem(std::int32_t currencyID, std::int32_t count)
        : PriceItem(CURRENCY, currencyID, count)
    {
    }
    std::optional<PreviewPicture> GetPreview() const override;
};

class LivesPriceItem : public PriceItem {
public:
    explicit LivesPriceItem(std::int32_t count)
        : PriceItem(LIVES, 1, count)
    {
    }
    std::optional<PreviewPicture> GetPreview() const override;
};

} // namespace Norvellan::Game

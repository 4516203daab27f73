#pragma once

#include "Game/Library/Prices/Price.h"

#include <cstdint>

namespace Norvellan::Game {

// One price paid for real whose display still owes parts: its id and what is
// left of its own copy of the price.
class PriceTransaction {
public:
    PriceTransaction(std::int32_t id, const Price& price) : _id(id), _price(price.Clone()) {}

    std::int32_t ID() const { return _id; }
    void DeductPart(const PriceItem& item) { _price.SubstractPricePart(item); }
    bool IsCompleted() const { return _price.IsEmpty(); }

private:
    std::int32_t _id;
    Price _price;
};

} // namespace Norvellan::Game

#pragma once

#include "Game/Library/Prices/Price.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// A library record's price: built from its records on first use, then kept
// and shared (callers that pay it in parts work on a Clone()).
class LazyPrice {
public:
    Price& Get(const std::vector<PriceData>& records) const
    {
        if (!_price)
            _price = std::make_shared<Price>(records);
        return *_price;
    }

private:
    mutable std::shared_ptr<Price> _price;
};

} // namespace Norvellan::Game

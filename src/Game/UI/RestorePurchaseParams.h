#pragma once

#include "Game/Library/Drops/Drops.h"

#include <functional>
#include <optional>
#include <string>

namespace Norvellan::Game {

// How a reward giver asks the overlay manager to show a reward: the drops,
// the transaction they were already credited under (-1: the overlay credits
// them) and the reward's analytics labels (an empty place tag: no event).
class RestorePurchaseParams {
public:
    RestorePurchaseParams() = default;

    std::optional<Drops> drops;
    int transactionId = -1;
    std::string placeTag;
    std::string logType;
    std::string status;
    // Runs once the overlay has credited the drops (transaction -1 only),
    // when what paid for them is to be settled with them.
    std::function<void()> onCredited;
};

} // namespace Norvellan::Game

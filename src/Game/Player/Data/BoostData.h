#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// The player's boosts ("boostData" of the save).
class BoostData {
public:
    struct BoostItem {
        BoostItem() = default;
        BoostItem(std::int32_t id, std::int32_t count);
        BoostItem(std::int32_t id, bool unlimited, std::int32_t endTimestamp);

        std::int32_t id = 0;
        std::int32_t count = 0;
        // Usable without limit until endTimestamp.
        bool unlimited = false;
        // Unix seconds, device time with the debug offset.
        std::int32_t endTimestamp = 0;
    };

    std::vector<BoostItem> boosts;
    std::vector<std::int32_t> boostsIdHasUsedOnce;
    // The latest endTimestamp among the boosts.
    std::int32_t unlimitedBoostEndStamp = 0;
};
QM_ORDERED_RECORD(BoostData::BoostItem)
QM_ORDERED_RECORD(BoostData)

} // namespace Norvellan::Game

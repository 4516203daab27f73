#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// How often each bank offer was shown in its current level range
// ("LevelRangeShowsData" of the save). Items are found by bank id, the first
// match counting.
class LevelRangeShowsData {
public:
    struct LevelRangeShowItem {
        std::int32_t bankId = 0;
        std::int32_t currentNumOfShows = 0;
        std::int32_t currentMin = 0;
        std::int32_t currentMax = 0;
    };

    std::vector<LevelRangeShowItem> levelRangeShowItems;

    void AddNewLevelRangeShowItem(std::int32_t bankId, std::int32_t min, std::int32_t max, std::int32_t shows);
    // Moves the item to a new range with no shows; an unknown bank id is logged and changes nothing.
    void UpdateCurrentMinMax(std::int32_t bankId, std::int32_t min, std::int32_t max);
    void UpdateRangeShowItemShowCount(std::int32_t bankId);
    // The item's shows, or -1 when the bank id has no item.
    std::int32_t GetBankShows(std::int32_t bankId) const;

private:
    const LevelRangeShowItem* Find(std::int32_t bankId) const;
    LevelRangeShowItem* Find(std::int32_t bankId);
};
QM_ORDERED_RECORD(LevelRangeShowsData::LevelRangeShowItem)
QM_ORDERED_RECORD(LevelRangeShowsData)

} // namespace Norvellan::Game

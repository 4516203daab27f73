/*
 * Keeps a show counter per bank id together with the level range it belongs to. An item is added
 * once, its counter then grows by one per show, and a move to another range starts the count
 * again. Both changing methods look the item up first and leave the list as it was when there is
 * none.
 */
#include "Game/Player/Data/LevelRangeShowsData.h"

#include "CommonCore/Debugging/Debug.h"
#include "Helpers/NVExtension.h"
#include "Json/OrderedRecord.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Norvellan::Game {

using Core::Debug;

// Doesn't look for an existing item: a second one with the same bank id would be stored but never
// reached, since Find stops at the first.
void LevelRangeShowsData::AddNewLevelRangeShowItem(std::int32_t bankId, std::int32_t min, std::int32_t max,
                                                   std::int32_t shows)
{
    // The braces follow the member order of the struct, so shows comes before min and max, unlike
    // in the parameter list.
    levelRangeShowItems.push_back({bankId, shows, min, max});
    Debug::LogFormat("New: {0} {1} shows: {2} bankId: {3}", min, max, shows, bankId);
}

void LevelRangeShowsData::UpdateCurrentMinMax(std::int32_t bankId, std::int32_t min, std::int32_t max)
{
    LevelRangeShowItem* item = Find(bankId);
    if (!item) {
        Debug::LogErrorFormat("LevelRangeShow item is not found for bank id: {0} (UpdateCurrentMinMax)", bankId);
        return;
    }
    item->currentMin = min;
    item->currentMax = max;
    // The count belongs to the old range: an item with 3 shows in 1 to 10 restarts at 0 when moved
    // to 11 to 20.
    item->currentNumOfShows = 0;
    Debug::LogFormat("{0} {1} shows: {2} bankId: {3}", min, max, item->currentNumOfShows, bankId);
}

void LevelRangeShowsData::UpdateRangeShowItemShowCount(std::int32_t bankId)
{
    LevelRangeShowItem* item = Find(bankId);
    if (!item) {
        Debug::LogErrorFormat("LevelRangeShow item is not found for bank id: {0} (UpdateRangeShowItemShowCount)",
                              bankId);
        return;
    }
    // A saved count at the limit stays there instead of wrapping below 0.
    item->currentNumOfShows = Helpers::NVExtension::SumToInt32(item->currentNumOfShows, 1);
    Debug::LogFormat("Updated: {0} {1} shows: {2} bankId: {3}", item->currentMin, item->currentMax,
                     item->currentNumOfShows, bankId);
}

std::int32_t LevelRangeShowsData::GetBankShows(std::int32_t bankId) const
{
    const LevelRangeShowItem* item = Find(bankId);
    return item ? item->currentNumOfShows : -1;
}

const LevelRangeShowsData::LevelRangeShowItem* LevelRangeShowsData::Find(std::int32_t bankId) const
{
    const auto found = std::find_if(levelRangeShowItems.begin(), levelRangeShowItems.end(),
                                    [bankId](const LevelRangeShowItem& item) { return item.bankId == bankId; });
    return found == levelRangeShowItems.end() ? nullptr : &*found;
}

LevelRangeShowsData::LevelRangeShowItem* LevelRangeShowsData::Find(std::int32_t bankId)
{
    // as_const selects the const overload; without it this method would call itself without end.
    return const_cast<LevelRangeShowItem*>(std::as_const(*this).Find(bankId));
}

QM_ORDERED_RECORD_FIELDS(LevelRangeShowsData::LevelRangeShowItem, bankId, currentNumOfShows, currentMin, currentMax)
QM_ORDERED_RECORD_FIELDS(LevelRangeShowsData, levelRangeShowItems)

} // namespace Norvellan::Game

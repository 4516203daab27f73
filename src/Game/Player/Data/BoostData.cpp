/*
 * Builds boost items either as a counted stock or as a timed unlimited boost, and lists the saved
 * fields.
 */
#include "Game/Player/Data/BoostData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

BoostData::BoostItem::BoostItem(std::int32_t id, std::int32_t count)
    : id(id)
    , count(count)
{
}

// count stays 0 in this form; the counted form leaves unlimited false.
BoostData::BoostItem::BoostItem(std::int32_t id, bool unlimited, std::int32_t endTimestamp)
    : id(id)
    , unlimited(unlimited)
    , endTimestamp(endTimestamp)
{
}

QM_ORDERED_RECORD_FIELDS(BoostData::BoostItem, id, count, unlimited, endTimestamp)
QM_ORDERED_RECORD_FIELDS(BoostData, boosts, boostsIdHasUsedOnce, unlimitedBoostEndStamp)

} // namespace Norvellan::Game

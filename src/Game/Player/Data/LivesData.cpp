/*
 * Copies the lives record as a whole, leaving it alone on self-copy, and lists its saved fields.
 */
#include "Game/Player/Data/LivesData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

void LivesData::CopyFrom(const LivesData& source)
{
    if (&source != this)
        *this = source;
}

QM_ORDERED_RECORD_FIELDS(LivesData, count, lastAutoIncrementStamp, infiniteLivesEndStamp, hasReservedLife, maxCount)

} // namespace Norvellan::Game

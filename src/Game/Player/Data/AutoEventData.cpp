/*
 * Copies and clears a live event's record and lists its saved fields for the JSON mapper. A copy
 * shares its level lists with the source, so an edit through either pointer shows in both.
 */
#include "Game/Player/Data/AutoEventData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

void AutoEventData::CopyFrom(const AutoEventData& source)
{
    if (&source != this)
        *this = source;
}

void AutoEventData::ClearData()
{
    // Only this record's pointers are dropped; a display copy still holding the lists keeps them
    // alive.
    levels.reset();
    previousLevels.reset();
    currentLevelOrder = 0;
    previousLevelOrder = 0;
    shownCount = 0;
    lastTakenLootboxId = 0;
    currentLootboxId = 0;
    currentLootboxEndTimeStamp = 0;
    isShownNotification = false;
}

QM_ORDERED_RECORD_FIELDS(AutoEventData, (EventItem), levels, previousLevels, currentLevelOrder, previousLevelOrder,
                         shownCount, isShownNotification, livesCount, lastAutoIncrementLiveStamp, hasReservedLife,
                         lastTakenLootboxId, currentLootboxId, currentLootboxEndTimeStamp)

} // namespace Norvellan::Game

#pragma once

#include "Game/Player/Data/IEventItem.h"
#include "Json/Json.h"
#include "Json/RecordFields.h"

#include <cstdint>

namespace Norvellan::Game {

// The stored fields every live-event record starts with, all seven saved.
class EventItem : public EventItemFields {
public:
    // Copies the seven base fields.
    virtual void CopyFrom(const EventItem& source);
};
QM_ORDERED_RECORD(EventItem)

// Here rather than in the .cpp: every record derived from it lists these
// first, as (EventItem), in files of their own.
QM_RECORD_DESCRIPTION(EventItem, isActiveState, lastWindowShowTime, beginEventDate, beginEventDateLastIteration,
                      stateEndServerTime, bankId, isOneOffEvent)

} // namespace Norvellan::Game

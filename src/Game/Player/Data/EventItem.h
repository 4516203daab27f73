#pragma once

#include "Game/Player/Data/IEventItem.h"
#include "Json/Json.h"

#include <cstdint>

namespace Norvellan::Game {

// The stored fields every live-event record starts with, all seven saved.
class EventItem : public EventItemFields {
public:
    // Copies the seven base fields.
    virtual void CopyFrom(const EventItem& source);
};
QM_ORDERED_RECORD(EventItem)

} // namespace Norvellan::Game

// The base fields in document order, for the mappings of the derived records.
#define QM_EVENT_ITEM_FIELDS \
    isActiveState, lastWindowShowTime, beginEventDate, beginEventDateLastIteration, stateEndServerTime, bankId, isOneOffEvent

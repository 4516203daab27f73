#include "Game/Player/Data/EventItem.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

void EventItem::CopyFrom(const EventItem& source)
{
    // The base's own assignment: the seven fields, never a derived record's.
    EventItem::operator=(source);
}

QM_ORDERED_RECORD_FIELDS(EventItem, QM_EVENT_ITEM_FIELDS)

} // namespace Norvellan::Game

#include "Game/Player/Data/EventItem.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

void EventItem::CopyFrom(const EventItem& source)
{
    // The base's own assignment: the seven fields, never a derived record's.
    EventItem::operator=(source);
}

QM_ORDERED_MAPPING(EventItem)

} // namespace Norvellan::Game

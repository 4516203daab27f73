/*
 * Binds boosts to JSON and finds their turn count by scanning the property list.
 */
#include "Game/Library/Items/BoostLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BoostLibItem::Property, value, field)
QM_JSON_RECORD_FIELDS(BoostLibItem, id, title, description, properties)

std::int32_t BoostLibItem::GetTurns() const
{
    // The first match wins, so a second "turns" entry is ignored.
    for (const Property& property : properties)
        if (property.field == "turns")
            return property.value;
    return 0;
}

} // namespace Norvellan::Game

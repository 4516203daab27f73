/*
 * Builds a character's record, moving the path text in instead of copying it, and names the fields
 * saved for each character.
 */
#include "Game/Player/Data/NpcData.h"

#include "Json/OrderedRecord.h"

#include <utility>

namespace Norvellan::Game {

NpcData::NpcStateItem::NpcStateItem(std::int32_t id, std::string npcPath, std::int32_t currentSkin)
    : id(id)
    , npcPath(std::move(npcPath))
    , currentSkin(currentSkin)
{
}

QM_ORDERED_RECORD_FIELDS(NpcData::NpcStateItem, id, npcPath, currentSkin, skins, enabled)
QM_ORDERED_RECORD_FIELDS(NpcData, npcs)

} // namespace Norvellan::Game

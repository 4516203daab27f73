/*
 * Binds a hardness reward to JSON and serves its drops through the lazy holder.
 */
#include "Game/Library/Items/LevelHardnessLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(LevelHardnessLibItem, id, title, drop)

const Drops& LevelHardnessLibItem::GetDrops() const
{
    return _drops.Get(drop);
}

} // namespace Norvellan::Game

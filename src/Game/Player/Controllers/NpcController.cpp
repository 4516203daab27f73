#include "Game/Player/Controllers/NpcController.h"

#include <algorithm>

namespace Norvellan::Game {

bool NpcController::HasSkin(std::int32_t npcId, std::int32_t skinId) const
{
    const NpcData* data = Slice();
    if (!data)
        return false;
    for (const NpcData::NpcStateItem& npc : data->npcs)
        if (npc.id == npcId)
            return std::find(npc.skins.begin(), npc.skins.end(), skinId) != npc.skins.end();
    return false;
}

void NpcController::AddSkin(std::int32_t npcId, std::int32_t skinId)
{
    NpcData* data = Slice();
    if (!data)
        return;
    for (NpcData::NpcStateItem& npc : data->npcs) {
        if (npc.id != npcId)
            continue;
        if (std::find(npc.skins.begin(), npc.skins.end(), skinId) == npc.skins.end())
            npc.skins.push_back(skinId);
        return;
    }
}

} // namespace Norvellan::Game

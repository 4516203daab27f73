/*
 * Selects characters by quest or by scene path and checks that scene paths are unique.
 */
#include "Game/Library/Catalogues/NpcLibrary.h"

#include "CommonCore/Utils/TextCase.h"
#include "Game/Library/Core/UniqueScenePaths.h"

namespace Norvellan::Game {

// Keeps the order of EnumerateItems; a quest without characters gives an empty vector.
std::vector<NpcLibItem*> NpcLibrary::EnumerateItemsByQuest(std::int32_t questId) const
{
    std::vector<NpcLibItem*> result;
    for (NpcLibItem* npc : EnumerateItems())
        if (npc->quest == questId)
            result.push_back(npc);
    return result;
}

NpcLibItem* NpcLibrary::GetItemByPath(std::string_view path) const
{
    // Characters without a scene path are passed over, so an empty path finds nobody instead of
    // the first such character.
    for (NpcLibItem* npc : EnumerateItems())
        if (!npc->scenePath.empty() && Core::EqualsIgnoringCase(npc->scenePath, path))
            return npc;
    return nullptr;
}

bool NpcLibrary::TestItemsAreValid(ItemList& list)
{
    // The two placeholders in the message stand for the ids of the characters that share a path.
    return TestScenePathsAreUnique(list, "Дублируется scenePath в npcId={0} и npcId={1}");
}

} // namespace Norvellan::Game

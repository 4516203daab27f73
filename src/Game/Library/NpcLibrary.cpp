/*
 * Finds NPCs by quest or by scene path with a linear pass over the items, and checks that no two
 * NPCs share a path.
 */
#include "Game/Library/NpcLibrary.h"

#include "CommonCore/Debugging/Debug.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

namespace Norvellan::Game {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The unsigned char parameters keep tolower away from negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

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
    // NPCs without a path are passed over, so an empty path finds none.
    for (NpcLibItem* npc : EnumerateItems())
        if (!npc->scenePath.empty() && EqualsIgnoringCase(npc->scenePath, path))
            return npc;
    return nullptr;
}

bool NpcLibrary::TestItemsAreValid(ItemList& list)
{
    bool valid = true;
    std::unordered_map<std::string, std::int32_t> firstByPath;
    for (const NpcLibItem& npc : list) {
        if (npc.scenePath.empty())
            continue;
        // emplace keeps the first holder: if ids 4, 7 and 9 share a path, the log pairs 7 with 4
        // and 9 with 4.
        auto [found, added] = firstByPath.emplace(npc.scenePath, npc.id);
        if (!added) {
            Core::Debug::LogErrorFormat("Дублируется scenePath в npcId={0} и npcId={1}", npc.id, found->second);
            valid = false;
        }
    }
    return valid;
}

} // namespace Norvellan::Game

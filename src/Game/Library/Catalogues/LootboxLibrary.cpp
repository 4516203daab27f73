/*
 * Looks lootboxes up by id and draws random ones. Both draws go through PickUniformly, so they
 * share its index arithmetic and its exception on an empty list, whereas a failed lookup by id
 * only logs and returns null.
 */
#include "Game/Library/Catalogues/LootboxLibrary.h"

#include "CommonCore/Debugging/Debug.h"
#include "Core/Random.h"

#include <stdexcept>
#include <vector>

namespace Norvellan::Game {

namespace {

LootboxLibItem* PickUniformly(const std::vector<LootboxLibItem*>& lootboxes)
{
    // Must come before the draw: an empty list has no valid index.
    if (lootboxes.empty())
        throw std::runtime_error("Lootboxes list is empty!");
    // Relies on Range leaving out its upper bound: three lootboxes give Range(0, 3) and the
    // indices 0 to 2.
    return lootboxes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(lootboxes.size())))];
}

} // namespace

LootboxLibItem* LootboxLibrary::GetLootboxById(std::int32_t id) const
{
    LootboxLibItem* lootbox = GetFirstItemById(id);
    if (!lootbox)
        Core::Debug::LogErrorFormat("No lootbox with id: {0}", id);
    return lootbox;
}

LootboxLibItem* LootboxLibrary::GetRandomLootbox() const
{
    return PickUniformly(EnumerateItems());
}

LootboxLibItem* LootboxLibrary::GetOtherRandomLootbox(const LootboxLibItem* lootbox) const
{
    std::vector<LootboxLibItem*> others = EnumerateItems();
    // Compares pointers, not ids, and edits only the local list. A pointer that is not in the
    // section removes nothing; removing the sole lootbox leaves an empty list, so the pick throws.
    std::erase(others, lootbox);
    return PickUniformly(others);
}

} // namespace Norvellan::Game

/*
 * Sorts pairs of id and priority once, lowest number first, then answers which id is due at a
 * position, putting unfinished earlier items first. Completion is looked up in the caller's list
 * on each query, so later completions count at once and that list must outlive this object.
 */
#include "Game/Utils/PriorityOrderingAlgorithm.h"

#include <algorithm>

namespace Norvellan::Game {

PriorityOrderingAlgorithm::PriorityOrderingAlgorithm(std::vector<Item> allItems,
                                                     const std::vector<std::int32_t>& completedItemsReference)
    : _allItems(std::move(allItems)), _completedItemsReference(&completedItemsReference)
{
    // Compared, not subtracted: the difference of two extreme priorities overflows.
    std::stable_sort(_allItems.begin(), _allItems.end(),
                     [](const Item& a, const Item& b) { return a.second < b.second; });
}

std::optional<std::int32_t> PriorityOrderingAlgorithm::IdAt(int position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= _allItems.size())
        return std::nullopt;
    return _allItems[static_cast<std::size_t>(position)].first;
}

bool PriorityOrderingAlgorithm::IsCompleted(std::int32_t id) const
{
    return std::find(_completedItemsReference->begin(), _completedItemsReference->end(), id)
           != _completedItemsReference->end();
}

// With ids 7, 8, 9 in order and only 7 completed, order 2 gives 8. With 7 and 8 completed it gives
// 9, even if 9 is completed too.
std::optional<std::int32_t> PriorityOrderingAlgorithm::GetByOrder(int order, std::int32_t) const
{
    const std::optional<std::int32_t> own = IdAt(order);
    if (!own)
        return std::nullopt;
    for (int position = 0; position < order; ++position)
        if (const std::int32_t id = _allItems[static_cast<std::size_t>(position)].first; !IsCompleted(id))
            return id;
    return own;
}

} // namespace Norvellan::Game

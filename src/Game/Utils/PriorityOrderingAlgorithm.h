#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Norvellan::Game {

// Which id takes a turn: the ids sorted by priority, ascending, where an
// earlier id that is not completed yet comes before the one whose turn it
// nominally is. The completed ids are read through a reference, so ids the
// owner adds later count from then on.
class PriorityOrderingAlgorithm {
public:
    using Item = std::pair<std::int32_t, std::int32_t>; // id, priority

    // completedItemsReference is not owned and must outlive the algorithm.
    PriorityOrderingAlgorithm(std::vector<Item> allItems, const std::vector<std::int32_t>& completedItemsReference);

    // None when no id sits at that position; else the first id before it that
    // is not completed, or the position's own id. ignoreId has no effect.
    std::optional<std::int32_t> GetByOrder(int order, std::int32_t ignoreId = 0) const;

private:
    std::optional<std::int32_t> IdAt(int position) const;
    bool IsCompleted(std::int32_t id) const;

    std::vector<Item> _allItems;
    const std::vector<std::int32_t>* _completedItemsReference;
};

} // namespace Norvellan::Game

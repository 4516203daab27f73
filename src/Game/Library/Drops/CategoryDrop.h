#pragma once

#include "Game/Library/Drops/Drops.h"

#include <cstddef>
#include <vector>

namespace Engine {
class IRandomSource;
}

namespace Norvellan::Game {

// Draws rewards from lootbox category records: first a record by the summed
// weights of its entries, then an entry of that record. Weighted picks use the
// engine's global generator; shuffles too, unless a test gives them a source
// of their own to script them apart.
class CategoryDrop {
public:
    CategoryDrop() = delete;

    // One reward from a record picked by weight; the list is not changed.
    static Drops GetReward(const std::vector<DropData>& drop);
    // With length equal to the list's size: one reward per record, shuffled,
    // the list unchanged. Otherwise length weighted picks, each picked record
    // removed from the caller's list.
    static std::vector<Drops> GetSequenceOfRewards(std::vector<DropData>& drop, std::size_t length);
    static std::vector<Drops>& ShuffledDropItems(std::vector<Drops>& drop);

    // Shuffles draw from source from now on (not owned); null restores the global generator.
    static void SetShuffleSource(Engine::IRandomSource* source);

private:
    // Index of the picked record; fails with "Random value grater than all categories weight!".
    static std::size_t NextRewardCategory(const std::vector<DropData>& drop);
    static std::int32_t GetSumOfDropWeights(const std::vector<DropData>& drop);
    static Drops RewardOf(const DropData& record);
};

} // namespace Norvellan::Game

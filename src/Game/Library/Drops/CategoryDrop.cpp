/*
 * Turns lootbox category records into concrete rewards in two weighted stages. A record is picked
 * by the summed weights of its deciding array, then wrapped in a Drops that rolls one of its
 * entries. A sequence either rolls every record once and shuffles the results, or keeps picking
 * and removing records from the caller's list. The shuffle source is one pointer shared by all
 * callers.
 */
#include "Game/Library/Drops/CategoryDrop.h"

#include "Core/Random.h"
#include "Helpers/NVExtension.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {

Engine::IRandomSource* shuffleSource = nullptr;

int NextShuffleIndex(int exclusiveMax)
{
    // The shared generator otherwise, which a seeded run seeds.
    return shuffleSource ? shuffleSource->Range(0, exclusiveMax) : Engine::Random::Range(0, exclusiveMax);
}

// The weights of a record's deciding array: its first non-empty category array.
std::vector<std::int32_t> DecidingWeights(const DropData& record)
{
    std::vector<std::int32_t> weights;
    // Once weights are held, later arrays are ignored, so the order of the calls below decides
    // which array counts.
    auto take = [&weights](const auto& entries) {
        if (!weights.empty() || !entries)
            return;
        for (const auto& entry : *entries)
            weights.push_back(entry.weight);
    };
    const DropData::Data& data = record.data;
    take(data.ticketsCategory);
    take(data.currencyCategory);
    take(data.boostsCategory);
    take(data.unlBoostsCategory);
    take(data.infLivesCategory);
    take(data.npcSkinsCategory);
    take(data.decorCategory);
    return weights;
}

} // namespace

Drops CategoryDrop::RewardOf(const DropData& record)
{
    Drops drops({record});
    drops.GetLootboxReward();
    return drops;
}

Drops CategoryDrop::GetReward(const std::vector<DropData>& drop)
{
    return RewardOf(drop[NextRewardCategory(drop)]);
}

std::vector<Drops> CategoryDrop::GetSequenceOfRewards(std::vector<DropData>& drop, std::size_t length)
{
    std::vector<Drops> rewards;
    if (length == drop.size()) {
        for (const DropData& record : drop)
            rewards.push_back(RewardOf(record));
        ShuffledDropItems(rewards);
        return rewards;
    }
    // The weights are summed anew after each removal, so the remaining records share the whole
    // range of the next draw.
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t picked = NextRewardCategory(drop);
        rewards.push_back(RewardOf(drop[picked]));
        drop.erase(drop.begin() + static_cast<std::ptrdiff_t>(picked));
    }
    return rewards;
}

std::vector<Drops>& CategoryDrop::ShuffledDropItems(std::vector<Drops>& drop)
{
    // Fisher-Yates from the end: with three items, k comes from 0 to 2 and is swapped into slot 2,
    // then from 0 to 1 for slot 1.
    int n = static_cast<int>(drop.size());
    while (n > 1) {
        const int k = NextShuffleIndex(n);
        --n;
        std::swap(drop[static_cast<std::size_t>(k)], drop[static_cast<std::size_t>(n)]);
    }
    return drop;
}

void CategoryDrop::SetShuffleSource(Engine::IRandomSource* source)
{
    shuffleSource = source;
}

std::int32_t CategoryDrop::GetSumOfDropWeights(const std::vector<DropData>& drop)
{
    // Library weights may add up past an int: summed wide, held to an int.
    std::int64_t sum = 0;
    for (const DropData& record : drop)
        for (std::int32_t weight : DecidingWeights(record))
            sum += weight;
    return Helpers::NVExtension::ClampToInt32(sum);
}

// Records summing to 3 and 5 give a draw from 1 to 8: 1 to 3 picks the first, 4 to 8 the second.
// The added 1 makes up for the exclusive upper bound.
std::size_t CategoryDrop::NextRewardCategory(const std::vector<DropData>& drop)
{
    const std::int32_t r = Engine::Random::Range(
        1, Helpers::NVExtension::ClampToInt32(static_cast<std::int64_t>(GetSumOfDropWeights(drop)) + 1));
    std::int64_t running = 0;
    for (std::size_t i = 0; i < drop.size(); ++i)
        for (std::int32_t weight : DecidingWeights(drop[i])) {
            running += weight;
            if (running >= r)
                return i;
        }
    throw std::runtime_error("Random value grater than all categories weight!");
}

} // namespace Norvellan::Game

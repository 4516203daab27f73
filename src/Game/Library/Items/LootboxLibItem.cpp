/*
 * Draws one reward from a lootbox's weighted category records. GetReward first has
 * GetSumOfDropWeights total the weights and collect the skins the player lacks, then draws a
 * number and walks the records in the same order until the running weight reaches it. The two
 * lists of available skins are the state shared by those steps: filled by the first, read by the
 * walk and emptied once a record is picked. The remaining methods are const and leave those lists
 * alone.
 */
#include "Game/Library/Items/LootboxLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Core/Random.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Player.h"
#include "Helpers/NVExtension.h"
#include "Json/JsonRecord.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(LootboxLibItem, id, title, name, timer, weight, price, bundle, drop)

namespace {

// Treats an absent array and an empty one alike, as null. The pointer leads into the argument, so
// it lasts no longer than that optional.
template <typename TEntry>
const std::vector<TEntry>* NonEmpty(const std::optional<std::vector<TEntry>>& entries)
{
    return entries && !entries->empty() ? &*entries : nullptr;
}

// Library weights may add up past an int: summed wide.
template <typename TEntry>
std::int64_t WeightOf(const std::vector<TEntry>& entries)
{
    // The type of the starting value is the type std::accumulate sums in; a plain 0 would bring
    // the total back to int at each step.
    return std::accumulate(entries.begin(), entries.end(), std::int64_t{0},
                           [](std::int64_t sum, const TEntry& entry) { return sum + entry.weight; });
}

// The weight of a record's tickets, currency, boosts or infinite-lives array
// (the first non-empty one), or none when it has none of them.
std::optional<std::int64_t> PlainCategoryWeight(const DropData& record)
{
    if (const auto* tickets = NonEmpty(record.GetLootboxBPTickets()))
        return WeightOf(*tickets);
    if (const auto* currency = NonEmpty(record.GetLootboxCurrency()))
        return WeightOf(*currency);
    if (const auto* boosts = NonEmpty(record.GetLootboxBoosts()))
        return WeightOf(*boosts);
    if (const auto* lives = NonEmpty(record.GetLootboxInfLives()))
        return WeightOf(*lives);
    // Not the same as a weight of 0: none sends the caller on to the skin kinds, while 0 still
    // marks a plain category.
    return std::nullopt;
}

bool PlayerHasNpcSkin(const DropNpcSkinCategoryEntry& entry)
{
    const Player* player = Player::Instance();
    // Without a player nothing counts as owned, so the skin stays on offer.
    return player && player->Npc && player->Npc->HasSkin(entry.npcID, entry.skinID);
}

bool PlayerHasDecorSkin(const DropDecorCategoryEntry& entry)
{
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    return skins && skins->IsUserHasSkin(entry.decorID);
}

// Whether the entry was new: one listed twice weighs once, as the draw
// walks the list.
template <typename TEntry>
bool AddUnique(std::vector<TEntry>& list, const TEntry& entry)
{
    if (std::find(list.begin(), list.end(), entry) != list.end())
        return false;
    list.push_back(entry);
    return true;
}

} // namespace

Core::BundleLibItem* LootboxLibItem::Bundle() const
{
    return ResolveOnce<Core::BundleLibrary>(_bundle, bundle);
}

// Besides the total, this fills the available lists that GetReward walks afterwards. Owned skins
// add no weight: of three skins weighing 10, 20 and 30 with the first one owned, two are listed
// and 50 is added.
std::int32_t LootboxLibItem::GetSumOfDropWeights()
{
    std::int64_t sum = 0;
    for (const DropData& record : drop) {
        if (auto plain = PlainCategoryWeight(record)) {
            sum += *plain;
        } else if (const auto* npcSkins = NonEmpty(record.GetLootboxNpcSkins())) {
            for (const DropNpcSkinCategoryEntry& entry : *npcSkins)
                if (!PlayerHasNpcSkin(entry) && AddUnique(_availableNpcSkins, entry))
                    sum += entry.weight;
        } else if (const auto* decors = NonEmpty(record.GetLootboxDecor())) {
            for (const DropDecorCategoryEntry& entry : *decors)
                if (!PlayerHasDecorSkin(entry) && AddUnique(_availableDecors, entry))
                    sum += entry.weight;
        }
    }
    return Helpers::NVExtension::ClampToInt32(sum);
}

Drops LootboxLibItem::GetReward()
{
    // Must come before the walk, which reads the lists this call fills. The 1 is added below in 64
    // bits because the total may already be the largest int.
    const std::int32_t total = GetSumOfDropWeights();
    const std::int32_t r
        = Engine::Random::Range(1, Helpers::NVExtension::ClampToInt32(static_cast<std::int64_t>(total) + 1));
    std::int64_t running = 0;
    // The first record whose running weight reaches r wins. With currency, boosts and lives
    // weighing 30, 20 and 50, an r of 45 passes the first (30) and stops at the second (50).
    for (DropData& record : drop) {
        bool reached = false;
        if (auto plain = PlainCategoryWeight(record)) {
            // Entry by entry is the same as the whole array for reaching r.
            running += *plain;
            reached = running >= r;
        } else if (NonEmpty(record.GetLootboxNpcSkins())) {
            // A skin record walks its own kind's list, so a lootbox with both
            // skin kinds draws each from its own record.
            running += WeightOf(_availableNpcSkins);
            // A kind whose skins are all owned adds 0 and must not be picked, as there would be
            // nothing to hand out.
            if (running >= r && !_availableNpcSkins.empty()) {
                // Narrowed before the record is copied into the reward, so that the copy too holds
                // just the skins not owned.
                record.data.npcSkinsCategory = _availableNpcSkins;
                reached = true;
            }
        } else if (NonEmpty(record.GetLootboxDecor())) {
            running += WeightOf(_availableDecors);
            if (running >= r && !_availableDecors.empty()) {
                record.data.decorCategory = _availableDecors;
                reached = true;
            }
        }
        if (reached) {
            Drops reward(std::vector<DropData>{record});
            // Emptied for the next draw: AddUnique would find entries left here and count no
            // weight for them.
            _availableNpcSkins.clear();
            _availableDecors.clear();
            reward.GetLootboxReward();
            return reward;
        }
    }
    throw std::runtime_error("Random value grater than all categories weight!");
}

bool LootboxLibItem::CanGetItem() const
{
    for (const DropData& record : drop) {
        // A ticket record settles the answer by itself: it depends on the base pass being active,
        // and later records are not looked at.
        if (NonEmpty(record.GetLootboxBPTickets())) {
            const Player* player = Player::Instance();
            const BattlePass* pass = player && player->BattlePassController
                                         ? player->BattlePassController->GetBattlePassByType(BattlePassType::Base)
                                         : nullptr;
            return pass && pass->IsActive();
        }
        if (NonEmpty(record.GetLootboxCurrency()) || NonEmpty(record.GetLootboxBoosts())
            || NonEmpty(record.GetLootboxUnlimitedBoosts()) || NonEmpty(record.GetLootboxInfLives())
            || NonEmpty(record.GetLootboxNpcSkins()) || NonEmpty(record.GetLootboxDecor()))
            return true;
    }
    return false;
}

std::array<DropCategory, 3> LootboxLibItem::GetDropCategories() const
{
    std::vector<const DropData*> ordered;
    for (const DropData& record : drop)
        ordered.push_back(&record);
    // Pointers are sorted, so the drop list keeps its order, and equal weights stay in that order.
    // Weights of 50, 10 and 30 give the categories of the second, third and first record.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const DropData* a, const DropData* b) { return a->Weight() < b->Weight(); });
    std::array<DropCategory, 3> categories{DropCategory::Money, DropCategory::Money, DropCategory::Money};
    for (std::size_t i = 0; i < ordered.size() && i < categories.size(); ++i)
        categories[i] = ordered[i]->GetCategory();
    return categories;
}

} // namespace Norvellan::Game

#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Drops/LootboxDropItem.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The working form of a reward: per kind a list of items or one accumulating
// item, and the weighted lootbox entries a reward can be drawn from. Items are
// shared: bundles built from items and clones hold the same objects.
class Drops {
public:
    std::vector<std::shared_ptr<MoneyDropItem>> money;
    std::vector<std::shared_ptr<BoostDropItem>> boosts;
    std::vector<std::shared_ptr<BoostUnlimitedDropItem>> unlimitedBoosts;
    std::shared_ptr<LivesDropItem> lives = std::make_shared<LivesDropItem>(0);
    std::shared_ptr<InfiniteLivesDropItem> infiniteLives = std::make_shared<InfiniteLivesDropItem>(0);
    std::vector<std::int32_t> decorSkins;
    std::vector<std::shared_ptr<NpcSkinDropItem>> npcSkins;
    std::shared_ptr<AutoEventLivesDropItem> showroomLives = std::make_shared<AutoEventLivesDropItem>(0);
    std::shared_ptr<BPTicketsDropItem> tickets = std::make_shared<BPTicketsDropItem>(0);
    std::vector<std::shared_ptr<LootboxDropItem>> lootboxDrop;
    std::shared_ptr<BPTicketMultiplierDropItem> bpTicketMultiplierDrop = std::make_shared<BPTicketMultiplierDropItem>(0);

    Drops() = default;
    explicit Drops(const std::vector<DropData>& data);
    explicit Drops(const std::vector<std::shared_ptr<DropItem>>& data);

    // Fails with "Unknown drop type! id = <code>"; what came before stays added.
    void AddToDrops(const std::vector<DropData>& data);
    // Fails with "Unknown drop item type! id = <id>"; what came before stays added.
    void AddDropItemsToDrops(const std::vector<std::shared_ptr<DropItem>>& data);

    void AddMoneyDrop(const DropData& data);
    void AddBoostDrop(const DropData& data);
    void AddUnlimitedBoostDrop(const DropData& data);
    void AddDecorSkinDrop(const DropData& data);
    void AddNpcSkinDrop(const DropData& data);

    void AddBoostDrop(std::shared_ptr<BoostDropItem> item);
    void AddUnlimitedBoostDrop(std::shared_ptr<BoostUnlimitedDropItem> item);
    void AddDecorSkin(std::int32_t id);
    void AddNpcSkin(std::int32_t npc, std::int32_t skin);
    void AddTicketDrop(std::int32_t count);
    void AddInfiniteLivesDrop(std::int32_t duration);
    void ChangeDecorItems(std::int32_t decorId);
    static Drops CreateMoneyDrop(std::int32_t softCount, std::int32_t hardCount, std::int32_t seasonCount,
                                 std::int32_t lightbulbCount);
    // Adds one handed-out part; money parts are never merged.
    void AddUpDropPart(const DropItem& item);

    std::int32_t GetBoostDropCount(std::int32_t boostId) const;
    // The first money item of the currency, or a new empty one not added here.
    std::shared_ptr<MoneyDropItem> GetMoneyDropByCurrencyId(std::int32_t currencyId) const;
    bool IsEmpty() const;
    int GetAllDropsCount() const;
    std::vector<std::shared_ptr<DropItem>> GetAllDropItems() const;

    void SubstractDropPart(const DropItem& item);
    void ChangeMoneyItem(std::int32_t currencyID, std::int32_t delta);
    void ChangeBoostsItem(std::int32_t boostID, std::int32_t delta);
    void ChangeLivesItem(std::int32_t delta);

    Drops Clone() const;
    DropData ConvertToDropData() const;
    std::vector<DropData> ConvertToDropDataList() const;
    static std::vector<std::shared_ptr<MoneyDropItem>> CreateSeparateHardCurrencyMoneyDropItems(const DropData& drop);

    std::int32_t GetLootboxRewardsWeight() const;
    // Draws one lootbox entry by weight with the engine's global generator and
    // adds its reward to this bundle. Fails with "Random value grater than all
    // drops weight!" when no entry can be reached.
    Drops& GetLootboxReward();

private:
    // The kinds in conversion order, each as a record when it is not empty.
    std::vector<DropData> ConvertKinds(bool firstOnly) const;
};

template <typename TItem>
Drops& LootboxItemOf<TItem>::ConvertToApplyingDrops(Drops& drops) const
{
    drops.AddUpDropPart(item);
    return drops;
}

} // namespace Norvellan::Game

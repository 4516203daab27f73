#pragma once

#include "Game/Library/Drops/DropItems.h"

#include <cstdint>

namespace Norvellan::Game {

class Drops;

// A weighted lootbox entry holding one prepared reward.
class LootboxDropItem {
public:
    std::int32_t weight = 0;

    virtual ~LootboxDropItem() = default;

    // Adds the entry's reward to drops with AddUpDropPart and returns drops.
    virtual Drops& ConvertToApplyingDrops(Drops& drops) const = 0;
    virtual bool CanGetItem() const { return true; }

protected:
    explicit LootboxDropItem(std::int32_t weight)
        : weight(weight)
    {
    }
};

// The entry kinds differ only in the reward they hold.
template <typename TItem>
class LootboxItemOf : public LootboxDropItem {
public:
    TItem item;

    template <typename... TArgs>
    explicit LootboxItemOf(std::int32_t weight, TArgs... args)
        : LootboxDropItem(weight)
        , item(args...)
    {
    }

    Drops& ConvertToApplyingDrops(Drops& drops) const override;
};

using LootboxCategoryCurrencyDropItem = LootboxItemOf<MoneyDropItem>;
using LootboxCategoryBoostDropItem = LootboxItemOf<BoostDropItem>;
using LootboxCategoryUnlimitedBoostDropItem = LootboxItemOf<BoostUnlimitedDropItem>;
using LootboxInfLivesDropItem = LootboxItemOf<InfiniteLivesDropItem>;
using LootboxNpcSkinDropItem = LootboxItemOf<NpcSkinDropItem>;
using LootboxDecorDropItem = LootboxItemOf<DecorSkinDropItem>;
using LootboxTicketsDropItem = LootboxItemOf<BPTicketsDropItem>;

} // namespace Norvellan::Game

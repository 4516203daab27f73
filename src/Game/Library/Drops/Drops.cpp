/*
 * Holds a reward bundle as lists of typed items and converts between that form, stored records and
 * loose items. Records and items come in through functions that switch on the type code, and
 * ConvertKinds goes the other way with one record per kind. Some routes merge amounts by id while
 * others append, so a list may hold one id more than once. Lootbox candidates wait in lootboxDrop
 * until GetLootboxReward picks one by weight. Lives, tickets and the multiplier are single items
 * read without a null check, so they must exist at all times.
 */
#include "Game/Library/Drops/Drops.h"

#include "Core/Log.h"
#include "Core/Random.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {

// Adds the amount to the first item with the id, or appends a new item.
template <typename TItem>
void AddById(std::vector<std::shared_ptr<TItem>>& items, std::int32_t id, std::int32_t amount)
{
    for (auto& item : items)
        if (item->id == id) {
            // The item is changed in place, so anyone sharing the pointer sees the new amount.
            // With 10 of id 1 held, adding (1, 5) makes it 15, while (2, 5) appends a second item.
            item->value = Helpers::NVExtension::SumToInt32(item->value, amount);
            return;
        }
    items.push_back(std::make_shared<TItem>(id, amount));
}

// The same merge as AddById, but for a new id the given item itself goes into the list, so later
// merges change that object. The item must not be null.
template <typename TItem>
void AddItemById(std::vector<std::shared_ptr<TItem>>& items, std::shared_ptr<TItem> added)
{
    for (auto& item : items)
        if (item->id == added->id) {
            item->value = Helpers::NVExtension::SumToInt32(item->value, added->value);
            return;
        }
    items.push_back(std::move(added));
}

// Negative results are kept: a part paid twice shows up in the log, not as a clamp.
template <typename TItem>
void ChangeById(std::vector<std::shared_ptr<TItem>>& items, std::int32_t id, std::int32_t delta, const char* what)
{
    // An id that is not in the list creates no item and logs nothing. A value of 10 with a delta
    // of -15 becomes -5, which stays and is logged.
    for (auto& item : items)
        if (item->id == id) {
            item->value = Helpers::NVExtension::SumToInt32(item->value, delta);
            if (item->value < 0)
                Engine::Log::Error(std::string(what) + std::to_string(id) + ", " + std::to_string(item->value));
        }
}

// Builds new items from id and value alone, so the copies share nothing with the originals. This
// fits only kinds whose whole state is these two numbers; anything more would be lost.
template <typename TItem>
std::vector<std::shared_ptr<TItem>> CloneItems(const std::vector<std::shared_ptr<TItem>>& items)
{
    std::vector<std::shared_ptr<TItem>> result;
    result.reserve(items.size());
    for (const auto& item : items)
        result.push_back(std::make_shared<TItem>(item->id, item->value));
    return result;
}

// An empty list counts as all zero, as std::all_of is true when there is nothing to check.
template <typename TItem>
bool AllZero(const std::vector<std::shared_ptr<TItem>>& items)
{
    return std::all_of(items.begin(), items.end(), [](const auto& item) { return item->value == 0; });
}

// Copies the pointers and not the items, so the target shares them with the source. A pointer to
// TSource must convert to a pointer to TTarget.
template <typename TTarget, typename TSource>
void AppendAll(std::vector<std::shared_ptr<TTarget>>& target, const std::vector<std::shared_ptr<TSource>>& source)
{
    target.insert(target.end(), source.begin(), source.end());
}

// make turns one stored entry into a candidate item. An absent array adds nothing, just like an
// empty one.
template <typename TEntry, typename TMake>
void AppendEntries(std::vector<std::shared_ptr<LootboxDropItem>>& target,
                   const std::optional<std::vector<TEntry>>& entries, TMake make)
{
    if (entries)
        for (const TEntry& entry : *entries)
            target.push_back(make(entry));
}

// A converted record: every array present, so its emptiness is read from its content.
DropData EmptyRecord(std::int32_t code)
{
    // ConvertKinds dereferences arrays of this record without a check, which relies on the emplace
    // calls below. A new array in DropData::Data needs a line here too, or converted records would
    // carry it as absent.
    DropData record;
    record.id = code;
    record.data.currency.emplace();
    record.data.boost.emplace();
    record.data.unlBoost.emplace();
    record.data.decorSkin.emplace();
    record.data.npcSkin.emplace();
    record.data.currencyCategory.emplace();
    record.data.boostsCategory.emplace();
    record.data.unlBoostsCategory.emplace();
    record.data.infLivesCategory.emplace();
    record.data.npcSkinsCategory.emplace();
    record.data.decorCategory.emplace();
    record.data.ticketsCategory.emplace();
    return record;
}

// Serves boosts and unlimited boosts alike: value goes into count, whether it is a number or a
// duration.
template <typename TItem>
std::vector<DropBoostEntry> BoostEntries(const std::vector<std::shared_ptr<TItem>>& items)
{
    std::vector<DropBoostEntry> entries;
    for (const auto& item : items)
        entries.push_back({item->id, item->value});
    return entries;
}

} // namespace

Drops::Drops(const std::vector<DropData>& data)
{
    AddToDrops(data);
}

Drops::Drops(const std::vector<std::shared_ptr<DropItem>>& data)
{
    AddDropItemsToDrops(data);
}

void Drops::AddToDrops(const std::vector<DropData>& data)
{
    // Only the member that belongs to the record's code is read; content filled in under another
    // code is ignored. An unknown code throws after the records before it have been added, so the
    // bundle keeps those.
    for (const DropData& record : data) {
        const DropData::Data& content = record.data;
        switch (record.id) {
        case DropItem::CURRENCY_DROP:
            AddMoneyDrop(record);
            break;
        case DropItem::BOOST_DROP:
            AddBoostDrop(record);
            break;
        case DropItem::UNLIMITED_BOOST_DROP:
            AddUnlimitedBoostDrop(record);
            break;
        case DropItem::LIVES_DROP:
            // The three kinds of lives add up over the records: 3 and 2 give 5.
            lives->value = Helpers::NVExtension::SumToInt32(lives->value, content.lives);
            break;
        case DropItem::SHOWROOM_LIVES_DROP:
            showroomLives->value = Helpers::NVExtension::SumToInt32(showroomLives->value, content.showroomLives);
            break;
        case DropItem::INFINITE_LIVES_DROP:
            infiniteLives->value = Helpers::NVExtension::SumToInt32(infiniteLives->value, content.unlLives);
            break;
        case DropItem::DECOR_SKIN:
            AddDecorSkinDrop(record);
            break;
        case DropItem::NPC_SKIN_DROP:
            AddNpcSkinDrop(record);
            break;
        case DropItem::TICKET_MULTIPLIER:
            // Assigned and not summed, so with several multiplier records the last one stands.
            bpTicketMultiplierDrop->value = content.ticketMultiplier;
            break;
        case DropItem::CATEGORY_CURRENCY:
            // Category entries are not rewards yet: they join the weighted candidates, and nothing
            // is won until GetLootboxReward picks one.
            AppendEntries(lootboxDrop, content.currencyCategory, [](const DropCurrencyCategoryEntry& e) {
                return std::make_shared<LootboxCategoryCurrencyDropItem>(e.weight, e.currencyID, e.count);
            });
            break;
        case DropItem::CATEGORY_BOOSTS:
            AppendEntries(lootboxDrop, content.boostsCategory, [](const DropBoostCategoryEntry& e) {
                return std::make_shared<LootboxCategoryBoostDropItem>(e.weight, e.boostID, e.count);
            });
            break;
        case DropItem::CATEGORY_UNLIMITED_BOOSTS:
            AppendEntries(lootboxDrop, content.unlBoostsCategory, [](const DropBoostCategoryEntry& e) {
                return std::make_shared<LootboxCategoryUnlimitedBoostDropItem>(e.weight, e.boostID, e.count);
            });
            break;
        case DropItem::CATEGORY_INFLIFES:
            AppendEntries(lootboxDrop, content.infLivesCategory, [](const DropInfLivesCategoryEntry& e) {
                return std::make_shared<LootboxInfLivesDropItem>(e.weight, e.duration);
            });
            break;
        case DropItem::CATEGORY_NPCSKINS:
            AppendEntries(lootboxDrop, content.npcSkinsCategory, [](const DropNpcSkinCategoryEntry& e) {
                return std::make_shared<LootboxNpcSkinDropItem>(e.weight, e.npcID, e.skinID);
            });
            break;
        case DropItem::CATEGORY_DECOR:
            AppendEntries(lootboxDrop, content.decorCategory, [](const DropDecorCategoryEntry& e) {
                return std::make_shared<LootboxDecorDropItem>(e.weight, e.decorID);
            });
            break;
        case DropItem::CATEGORY_TICKETS:
            AppendEntries(lootboxDrop, content.ticketsCategory, [](const DropTicketsCategoryEntry& e) {
                return std::make_shared<LootboxTicketsDropItem>(e.weight, e.count);
            });
            break;
        default:
            throw std::invalid_argument("Unknown drop type! id = " + std::to_string(record.id));
        }
    }
}

void Drops::AddDropItemsToDrops(const std::vector<std::shared_ptr<DropItem>>& data)
{
    // Keeps the given pointers, unlike AddToDrops: list kinds are appended without merging ids,
    // and a lives kind replaces the item held before. Bundle and caller share the items
    // afterwards, so a later change of amount shows on both sides. Items must not be null, as the
    // type is read straight away.
    for (const auto& item : data) {
        bool taken = false;
        switch (item->type) {
        case DropItem::CURRENCY_DROP:
            // The code is checked against the real class, since a mismatch would otherwise put a
            // null pointer into the list.
            if (auto moneyItem = std::dynamic_pointer_cast<MoneyDropItem>(item); (taken = moneyItem != nullptr))
                money.push_back(moneyItem);
            break;
        case DropItem::BOOST_DROP:
            // An unlimited boost would pass this cast as well; it is the type code that sends it
            // to the next case.
            if (auto boost = std::dynamic_pointer_cast<BoostDropItem>(item); (taken = boost != nullptr))
                boosts.push_back(boost);
            break;
        case DropItem::UNLIMITED_BOOST_DROP:
            if (auto boost = std::dynamic_pointer_cast<BoostUnlimitedDropItem>(item); (taken = boost != nullptr))
                unlimitedBoosts.push_back(boost);
            break;
        case DropItem::NPC_SKIN_DROP:
            if (auto skin = std::dynamic_pointer_cast<NpcSkinDropItem>(item); (taken = skin != nullptr))
                npcSkins.push_back(skin);
            break;
        case DropItem::LIVES_DROP:
            if (auto single = std::dynamic_pointer_cast<LivesDropItem>(item); (taken = single != nullptr))
                lives = single;
            break;
        case DropItem::INFINITE_LIVES_DROP:
            if (auto single = std::dynamic_pointer_cast<InfiniteLivesDropItem>(item); (taken = single != nullptr))
                infiniteLives = single;
            break;
        case DropItem::SHOWROOM_LIVES_DROP:
            if (auto single = std::dynamic_pointer_cast<AutoEventLivesDropItem>(item); (taken = single != nullptr))
                showroomLives = single;
            break;
        default:
            break;
        }
        // A type code carried by an item of another kind is as unknown as a bad code.
        if (!taken)
            throw std::invalid_argument("Unknown drop item type! id = " + std::to_string(item->id));
    }
}

// Merges by currency: entries {1, 5} and {1, 3} end as one item of 8.
void Drops::AddMoneyDrop(const DropData& data)
{
    if (data.data.currency)
        for (const DropCurrencyEntry& entry : *data.data.currency)
            AddById(money, entry.currencyID, entry.count);
}

void Drops::AddBoostDrop(const DropData& data)
{
    if (data.data.boost)
        for (const DropBoostEntry& entry : *data.data.boost)
            AddById(boosts, entry.boostID, entry.count);
}

// Merging adds durations: 30 and 15 for the same boost become 45.
void Drops::AddUnlimitedBoostDrop(const DropData& data)
{
    if (data.data.unlBoost)
        for (const DropBoostEntry& entry : *data.data.unlBoost)
            AddById(unlimitedBoosts, entry.boostID, entry.count);
}

void Drops::AddDecorSkinDrop(const DropData& data)
{
    if (data.data.decorSkin)
        for (const DropDecorSkinEntry& entry : *data.data.decorSkin)
            AddDecorSkin(entry.decor);
}

void Drops::AddNpcSkinDrop(const DropData& data)
{
    if (data.data.npcSkin)
        for (const DropNpcSkinEntry& entry : *data.data.npcSkin)
            AddNpcSkin(entry.npc, entry.skin);
}

void Drops::AddBoostDrop(std::shared_ptr<BoostDropItem> item)
{
    AddItemById(boosts, std::move(item));
}

void Drops::AddUnlimitedBoostDrop(std::shared_ptr<BoostUnlimitedDropItem> item)
{
    AddItemById(unlimitedBoosts, std::move(item));
}

// An id is listed at most once by this route, so adding a skin already held changes nothing.
void Drops::AddDecorSkin(std::int32_t id)
{
    if (std::find(decorSkins.begin(), decorSkins.end(), id) == decorSkins.end())
        decorSkins.push_back(id);
}

// Appends without looking for duplicates, unlike AddDecorSkin, so the same skin added twice makes
// two items.
void Drops::AddNpcSkin(std::int32_t npc, std::int32_t skin)
{
    npcSkins.push_back(std::make_shared<NpcSkinDropItem>(npc, skin));
}

// Replaces the tickets held before and does not add to them. A new item is made, so a holder of
// the old pointer does not see the change.
void Drops::AddTicketDrop(std::int32_t count)
{
    tickets = std::make_shared<BPTicketsDropItem>(count);
}

void Drops::AddInfiniteLivesDrop(std::int32_t duration)
{
    infiniteLives->value = Helpers::NVExtension::SumToInt32(infiniteLives->value, duration);
}

// Takes the id out of the list; nothing is added or altered, and an id that is not held is no
// error. std::remove only moves the kept ids forward, so erase is needed to shorten the list.
void Drops::ChangeDecorItems(std::int32_t decorId)
{
    decorSkins.erase(std::remove(decorSkins.begin(), decorSkins.end(), decorId), decorSkins.end());
}

Drops Drops::CreateMoneyDrop(std::int32_t softCount, std::int32_t hardCount, std::int32_t seasonCount,
                             std::int32_t lightbulbCount)
{
    Drops drops;
    // The ids follow the order of the arguments: 1 for softCount, 2 for hardCount, 3 for
    // seasonCount and 4 for lightbulbCount, so reordering the list below would pay out other
    // currencies. Zero counts get an item too, so money always holds four here and a currency
    // record is written on conversion.
    std::int32_t currency = 1;
    for (std::int32_t count : {softCount, hardCount, seasonCount, lightbulbCount})
        drops.money.push_back(std::make_shared<MoneyDropItem>(currency++, count));
    return drops;
}

void Drops::AddUpDropPart(const DropItem& item)
{
    // Boost parts are added as copies: the part (a lootbox entry's prepared
    // item) must not become the bundle's accumulating item and change with it.
    switch (item.type) {
    case DropItem::CURRENCY_DROP:
        // Appended and not merged, so parts of one currency stay separate items and
        // GetAllDropItems lists each of them.
        money.push_back(std::make_shared<MoneyDropItem>(item.id, item.value));
        break;
    case DropItem::BOOST_DROP:
        AddBoostDrop(std::make_shared<BoostDropItem>(item.id, item.value));
        break;
    case DropItem::UNLIMITED_BOOST_DROP:
        AddUnlimitedBoostDrop(std::make_shared<BoostUnlimitedDropItem>(item.id, item.value));
        break;
    case DropItem::LIVES_DROP:
        ChangeLivesItem(item.value);
        break;
    case DropItem::DECOR_SKIN:
        // A decor skin carries its id in value as well, so this hands over an id and not an
        // amount.
        AddDecorSkin(item.value);
        break;
    case DropItem::INFINITE_LIVES_DROP:
        AddInfiniteLivesDrop(item.value);
        break;
    case DropItem::NPC_SKIN_DROP:
        // npc and skin exist only in the subclass, whose shared id and value are 0, so the cast is
        // needed to reach them.
        if (const auto* skin = dynamic_cast<const NpcSkinDropItem*>(&item))
            AddNpcSkin(skin->npc, skin->skin);
        break;
    case DropItem::CATEGORY_TICKETS:
        AddTicketDrop(item.value);
        break;
    default:
        // Other codes add nothing and raise no error, in contrast to AddToDrops.
        break;
    }
}

std::int32_t Drops::GetBoostDropCount(std::int32_t boostId) const
{
    for (const auto& boost : boosts)
        if (boost->id == boostId)
            return boost->value;
    return 0;
}

// Gives an item even for a currency that is not held. A held one is the bundle's own item, so
// writing to it changes the bundle; a missing one is a new item of 0 that the bundle does not
// know, and writes to it have no effect there.
std::shared_ptr<MoneyDropItem> Drops::GetMoneyDropByCurrencyId(std::int32_t currencyId) const
{
    for (const auto& item : money)
        if (item->id == currencyId)
            return item;
    return std::make_shared<MoneyDropItem>(currencyId, 0);
}

// Money and boosts are judged by amount and not by list size, so items of 0 do not count as
// content. For decor skins being listed is enough.
bool Drops::IsEmpty() const
{
    return AllZero(money) && AllZero(boosts) && AllZero(unlimitedBoosts) && decorSkins.empty() && lives->value == 0
           && infiniteLives->value == 0 && tickets->value == 0 && bpTicketMultiplierDrop->value == 0;
}

int Drops::GetAllDropsCount() const
{
    // Counts entries and not amounts: all money together is one, a boost or skin item is one, and
    // a lives kind is one if positive. Two currencies, one boost and 5 lives make 3.
    int count = static_cast<int>(boosts.size() + unlimitedBoosts.size() + npcSkins.size() + decorSkins.size());
    if (!money.empty())
        ++count;
    for (const DropItem* single : {static_cast<const DropItem*>(lives.get()), static_cast<const DropItem*>(infiniteLives.get()),
                                   static_cast<const DropItem*>(showroomLives.get())})
        if (single->value > 0)
            ++count;
    return count;
}

std::vector<std::shared_ptr<DropItem>> Drops::GetAllDropItems() const
{
    // The result shares the bundle's own items, so a change through it changes the bundle. Lists
    // go in whole, even items of 0, while the lives kinds appear only with a non-zero amount.
    // Decor skins are kept as bare ids and have no item to return.
    std::vector<std::shared_ptr<DropItem>> result;
    AppendAll(result, boosts);
    AppendAll(result, unlimitedBoosts);
    AppendAll(result, money);
    AppendAll(result, npcSkins);
    if (lives->value != 0)
        result.push_back(lives);
    if (infiniteLives->value != 0)
        result.push_back(infiniteLives);
    if (showroomLives->value != 0)
        result.push_back(showroomLives);
    return result;
}

void Drops::SubstractDropPart(const DropItem& item)
{
    // Taking back goes through the same signed changes as adding, with the amount negated, so a
    // result below 0 is kept and logged. Currencies, boosts and plain lives are handled; other
    // codes leave the bundle as it is.
    switch (item.type) {
    case DropItem::CURRENCY_DROP:
        // A plain minus would overflow for the lowest int, whose opposite does not fit in an int.
        ChangeMoneyItem(item.id, Helpers::NVExtension::OppositeInt32(item.value));
        break;
    case DropItem::BOOST_DROP:
        ChangeBoostsItem(item.id, Helpers::NVExtension::OppositeInt32(item.value));
        break;
    case DropItem::LIVES_DROP:
        ChangeLivesItem(Helpers::NVExtension::OppositeInt32(item.value));
        break;
    default:
        break;
    }
}

void Drops::ChangeMoneyItem(std::int32_t currencyID, std::int32_t delta)
{
    ChangeById(money, currencyID, delta, "Drops : ChangeMoneyItem -> CurrencyID : ");
}

void Drops::ChangeBoostsItem(std::int32_t boostID, std::int32_t delta)
{
    ChangeById(boosts, boostID, delta, "Drops : ChangeBoostItem -> BoostID : ");
}

// Takes both signs: AddUpDropPart passes a gain, SubstractDropPart a loss. Lives of 3 with a delta
// of -5 become -2.
void Drops::ChangeLivesItem(std::int32_t delta)
{
    lives->value = Helpers::NVExtension::SumToInt32(lives->value, delta);
    if (lives->value < 0)
        Engine::Log::Error("Drops : ChangeLivesItem -> " + std::to_string(lives->value));
}

Drops Drops::Clone() const
{
    Drops copy;
    // Items whose amounts change in place are rebuilt, because a shared pointer would let a change
    // in one bundle show up in the other.
    copy.money = CloneItems(money);
    copy.boosts = CloneItems(boosts);
    copy.unlimitedBoosts = CloneItems(unlimitedBoosts);
    copy.lives = lives->Clone();
    copy.showroomLives = showroomLives->Clone();
    copy.infiniteLives = infiniteLives->Clone();
    copy.bpTicketMultiplierDrop = bpTicketMultiplierDrop->Clone();
    copy.decorSkins = decorSkins;
    // Copies the pointers alone, so both bundles share these items, and a preview loaded through
    // one shows in the other.
    copy.npcSkins = npcSkins;
    // Tickets do not derive from SingleDropItem and so have no Clone; a new item is built from the
    // amount.
    copy.tickets = std::make_shared<BPTicketsDropItem>(tickets->value);
    return copy;
}

// Writes one record per kind, in the fixed order of the blocks below, which also decides what
// ConvertToDropData returns. Lists qualify by not being empty, even if their amounts are 0, while
// the lives kinds need a non-zero amount.
std::vector<DropData> Drops::ConvertKinds(bool firstOnly) const
{
    std::vector<DropData> records;
    auto add = [&](DropData record) {
        // With firstOnly the later records are still built but dropped here, so the blocks below
        // need no test of their own.
        if (!firstOnly || records.empty())
            records.push_back(std::move(record));
    };
    if (!money.empty()) {
        DropData record = EmptyRecord(DropItem::CURRENCY_DROP);
        for (const auto& item : money)
            record.data.currency->push_back({item->id, item->value});
        add(std::move(record));
    }
    if (!boosts.empty()) {
        DropData record = EmptyRecord(DropItem::BOOST_DROP);
        record.data.boost = BoostEntries(boosts);
        add(std::move(record));
    }
    if (!unlimitedBoosts.empty()) {
        DropData record = EmptyRecord(DropItem::UNLIMITED_BOOST_DROP);
        record.data.unlBoost = BoostEntries(unlimitedBoosts);
        add(std::move(record));
    }
    if (lives->value != 0) {
        DropData record = EmptyRecord(DropItem::LIVES_DROP);
        record.data.lives = lives->value;
        add(std::move(record));
    }
    if (infiniteLives->value != 0) {
        DropData record = EmptyRecord(DropItem::INFINITE_LIVES_DROP);
        record.data.unlLives = infiniteLives->value;
        add(std::move(record));
    }
    if (showroomLives->value != 0) {
        DropData record = EmptyRecord(DropItem::SHOWROOM_LIVES_DROP);
        record.data.showroomLives = showroomLives->value;
        add(std::move(record));
    }
    if (!decorSkins.empty()) {
        DropData record = EmptyRecord(DropItem::DECOR_SKIN);
        for (std::int32_t id : decorSkins)
            record.data.decorSkin->push_back({id});
        add(std::move(record));
    }
    if (!npcSkins.empty()) {
        DropData record = EmptyRecord(DropItem::NPC_SKIN_DROP);
        for (const auto& item : npcSkins)
            record.data.npcSkin->push_back({item->npc, item->skin});
        add(std::move(record));
    }
    return records;
}

// Keeps one kind alone, the first in the order of ConvertKinds: a bundle with money and lives
// gives just the currency record. With nothing to convert the result has code 0 and empty arrays,
// so its IsEmpty is true.
DropData Drops::ConvertToDropData() const
{
    std::vector<DropData> records = ConvertKinds(true);
    return records.empty() ? EmptyRecord(0) : std::move(records.front());
}

// All kinds are kept here, and a bundle with nothing to convert gives an empty list and not a
// record with code 0.
std::vector<DropData> Drops::ConvertToDropDataList() const
{
    return ConvertKinds(false);
}

// Entries of currency 2 are kept apart and not merged: counts of 5 and 3 give two items, not one
// of 8. Other currencies are skipped, and an absent array gives an empty list.
std::vector<std::shared_ptr<MoneyDropItem>> Drops::CreateSeparateHardCurrencyMoneyDropItems(const DropData& drop)
{
    std::vector<std::shared_ptr<MoneyDropItem>> result;
    if (drop.data.currency)
        for (const DropCurrencyEntry& entry : *drop.data.currency)
            if (entry.currencyID == 2)
                result.push_back(std::make_shared<MoneyDropItem>(2, entry.count));
    return result;
}

std::int32_t Drops::GetLootboxRewardsWeight() const
{
    // Library weights may add up past an int: summed wide, held to an int.
    std::int64_t sum = 0;
    for (const auto& entry : lootboxDrop)
        sum += entry->weight;
    return Helpers::NVExtension::ClampToInt32(sum);
}

// Picks one candidate with a chance equal to its share of the weights, then has it convert itself
// for this bundle. Weights 2, 3 and 5 give a draw from 1 to 10: 1 and 2 pick the first, 3 to 5 the
// second, 6 to 10 the third. Candidates must be in lootboxDrop before the call.
Drops& Drops::GetLootboxReward()
{
    // The upper bound is exclusive, hence the added 1. It is added in 64 bits because the clamped
    // sum may already be the largest int.
    const std::int32_t r = Engine::Random::Range(
        1, Helpers::NVExtension::ClampToInt32(static_cast<std::int64_t>(GetLootboxRewardsWeight()) + 1));
    // Kept wide for the same reason as the sum. An entry of weight 0 leaves the total where it
    // was, so it cannot be the one that reaches the draw.
    std::int64_t running = 0;
    for (const auto& entry : lootboxDrop) {
        running += entry->weight;
        if (running >= r)
            return entry->ConvertToApplyingDrops(*this);
    }
    // Reached when there are no candidates at all, as the loop then has nothing to compare with
    // the draw.
    throw std::runtime_error("Random value grater than all drops weight!");
}

} // namespace Norvellan::Game

/*
 * Maps reward records to and from JSON by listing their fields, and answers questions about a
 * stored record. Amount lookups share one first-match search. The emptiness test and the category
 * test both read optional arrays but treat absence differently: the first demands that the arrays
 * it checks are present, the second passes over absent and empty ones alike.
 */
#include "Game/Library/Drops/DropData.h"

#include "Json/JsonRecord.h"
#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

// The library's mapping and the save's, which keeps the order and checks every
// value, from one list each. In the save an absent array is written as an
// empty one, and null reads as absent.
QM_RECORD_FIELDS(DropCurrencyEntry, currencyID, count)
QM_RECORD_FIELDS(DropBoostEntry, boostID, count)
QM_RECORD_FIELDS(DropDecorSkinEntry, decor)
QM_RECORD_FIELDS(DropNpcSkinEntry, npc, skin)
QM_RECORD_FIELDS(DropCurrencyCategoryEntry, weight, currencyID, count)
QM_RECORD_FIELDS(DropBoostCategoryEntry, weight, boostID, count)
QM_RECORD_FIELDS(DropInfLivesCategoryEntry, weight, duration)
QM_RECORD_FIELDS(DropNpcSkinCategoryEntry, weight, npcID, skinID)
QM_RECORD_FIELDS(DropDecorCategoryEntry, weight, decorID)
QM_RECORD_FIELDS(DropTicketsCategoryEntry, weight, count)
QM_RECORD_FIELDS(DropData::Data, currency, boost, unlBoost, lives, showroomLives, unlLives, decorSkin, npcSkin, weight,
                 currencyCategory, boostsCategory, unlBoostsCategory, infLivesCategory, npcSkinsCategory, decorCategory,
                 ticketsCategory, ticketMultiplier)
QM_RECORD_FIELDS(DropData, id, data)

namespace {

// Key and value are pointers to members, so one search serves currencies and boosts. Duplicates
// are not added up: entries {1, 5} and {1, 3} give 5 for id 1.
template <typename TEntry, typename TKey, typename TValue>
std::int32_t FirstAmount(const std::optional<std::vector<TEntry>>& entries, std::int32_t id, TKey key, TValue value)
{
    if (entries)
        for (const TEntry& entry : *entries)
            if (entry.*key == id)
                return entry.*value;
    return 0;
}

// Present and summing to 0 by the given member.
template <typename TEntry, typename TValue>
bool PresentAndZero(const std::optional<std::vector<TEntry>>& entries, TValue value)
{
    if (!entries)
        return false;
    // Summed in 64 bits, as a few counts near the int limit would overflow an int. A present but
    // empty array sums to 0 and passes.
    std::int64_t sum = 0;
    for (const TEntry& entry : *entries)
        sum += entry.*value;
    return sum == 0;
}

template <typename T>
bool HasAny(const std::optional<std::vector<T>>& entries)
{
    return entries && !entries->empty();
}

} // namespace

std::int32_t CurrencyCountOf(const std::optional<std::vector<DropCurrencyEntry>>& entries, std::int32_t currencyId)
{
    return FirstAmount(entries, currencyId, &DropCurrencyEntry::currencyID, &DropCurrencyEntry::count);
}

std::int32_t DropData::GetCurrencyCount(std::int32_t currencyId) const
{
    return CurrencyCountOf(data.currency, currencyId);
}

std::int32_t DropData::GetBoostCount(std::int32_t boostId) const
{
    return FirstAmount(data.boost, boostId, &DropBoostEntry::boostID, &DropBoostEntry::count);
}

// Unlimited boosts reuse the plain boost entry, so the duration is read from its count member.
std::int32_t DropData::GetBoostUnlimitedDuration(std::int32_t boostId) const
{
    return FirstAmount(data.unlBoost, boostId, &DropBoostEntry::boostID, &DropBoostEntry::count);
}

// Five arrays must be present and sum to 0, and four plain amounts must be 0. NPC skins are judged
// by skin, not npc; the category arrays, weight and id are not looked at.
bool DropData::IsEmpty() const
{
    return PresentAndZero(data.currency, &DropCurrencyEntry::count) && PresentAndZero(data.boost, &DropBoostEntry::count)
           && PresentAndZero(data.unlBoost, &DropBoostEntry::count)
           && PresentAndZero(data.decorSkin, &DropDecorSkinEntry::decor)
           && PresentAndZero(data.npcSkin, &DropNpcSkinEntry::skin) && data.lives == 0 && data.showroomLives == 0
           && data.unlLives == 0 && data.ticketMultiplier == 0;
}

// The first non-empty array in this order names the category. A currency record takes its kind
// from its front entry alone: currencyID 1 there gives Keys, 2 gives Money. With no array filled
// the answer is Tickets.
DropCategory DropData::GetCategory() const
{
    if (HasAny(data.currencyCategory))
        return data.currencyCategory->front().currencyID == 1 ? DropCategory::Keys : DropCategory::Money;
    if (HasAny(data.boostsCategory))
        return DropCategory::Boosts;
    if (HasAny(data.unlBoostsCategory))
        return DropCategory::UnlBoosts;
    if (HasAny(data.npcSkinsCategory))
        return DropCategory::NpcSkins;
    if (HasAny(data.decorCategory))
        return DropCategory::Decor;
    if (HasAny(data.infLivesCategory))
        return DropCategory::InfLives;
    return DropCategory::Tickets;
}

} // namespace Norvellan::Game

/*
 * Defines the records a reward is stored as: small entry structs for the kinds of content, and
 * DropData, which pairs a drop type code with a body that has room for all of them. The code tells
 * which member of the body matters, as Drops reads just the matching one when it absorbs a record.
 * Plain arrays hold fixed rewards, while category arrays hold weighted candidates for a lootbox
 * roll. The JSON field lists sit in the source file, so a new field has to be added there too.
 */
#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Norvellan::Game {

// Reward category of a lootbox category record.
enum class DropCategory { Money = 0, Keys = 1, Boosts = 2, InfLives = 3, Decor = 4, NpcSkins = 5, Tickets = 6, UnlBoosts = 7 };

// Several entries of one currency are added up when Drops absorbs a record, while CurrencyCountOf
// reads just the first.
struct DropCurrencyEntry {
    std::int32_t currencyID = 0;
    std::int32_t count = 0;
};
struct DropBoostEntry {
    std::int32_t boostID = 0;
    std::int32_t count = 0; // a duration in minutes for unlimited boosts
};
// decor is an id, not an amount, though DropData::IsEmpty sums it like one, so an entry with id 0
// adds nothing.
struct DropDecorSkinEntry {
    std::int32_t decor = 0;
};
struct DropNpcSkinEntry {
    std::int32_t npc = 0;
    std::int32_t skin = 0;
};
// weight is the entry's share of a draw: with weights 1 and 3 in a record, the second entry takes
// three of the four values.
struct DropCurrencyCategoryEntry {
    std::int32_t weight = 0;
    std::int32_t currencyID = 0;
    std::int32_t count = 0;
};
// Used for both boosts and unlimited boosts; the array an entry sits in tells which it is.
struct DropBoostCategoryEntry {
    std::int32_t weight = 0;
    std::int32_t boostID = 0;
    std::int32_t count = 0;
};
struct DropInfLivesCategoryEntry {
    std::int32_t weight = 0;
    std::int32_t duration = 0;
};
struct DropNpcSkinCategoryEntry {
    std::int32_t weight = 0;
    std::int32_t npcID = 0;
    std::int32_t skinID = 0;
    bool operator==(const DropNpcSkinCategoryEntry&) const = default;
};
struct DropDecorCategoryEntry {
    std::int32_t weight = 0;
    std::int32_t decorID = 0;
    bool operator==(const DropDecorCategoryEntry&) const = default;
};
struct DropTicketsCategoryEntry {
    std::int32_t weight = 0;
    std::int32_t count = 0;
};
QM_RECORD(DropCurrencyEntry)
QM_RECORD(DropBoostEntry)
QM_RECORD(DropDecorSkinEntry)
QM_RECORD(DropNpcSkinEntry)
QM_RECORD(DropCurrencyCategoryEntry)
QM_RECORD(DropBoostCategoryEntry)
QM_RECORD(DropInfLivesCategoryEntry)
QM_RECORD(DropNpcSkinCategoryEntry)
QM_RECORD(DropDecorCategoryEntry)
QM_RECORD(DropTicketsCategoryEntry)

// The count of the first entry of the currency; 0 when none or the array is absent.
std::int32_t CurrencyCountOf(const std::optional<std::vector<DropCurrencyEntry>>& entries, std::int32_t currencyId);

// The stored form of a reward: a drop type code and its content. Arrays are
// optional because an absent array is not the same as an empty one (an
// absent array makes the record not empty); absent arrays are written as null.
class DropData {
public:
    // The names and their order match the field list in the source file, and the save keeps that
    // order.
    struct Data {
        std::optional<std::vector<DropCurrencyEntry>> currency;
        std::optional<std::vector<DropBoostEntry>> boost;
        std::optional<std::vector<DropBoostEntry>> unlBoost;
        std::int32_t lives = 0;
        std::int32_t showroomLives = 0;
        // A duration, unlike the two counts above: it ends up as the value of
        // InfiniteLivesDropItem.
        std::int32_t unlLives = 0;
        std::optional<std::vector<DropDecorSkinEntry>> decorSkin;
        std::optional<std::vector<DropNpcSkinEntry>> npcSkin;
        // CategoryDrop does not draw by this number but by the weights inside the category
        // entries.
        std::int32_t weight = 0;
        // Candidates for a roll, from here to ticketsCategory. CategoryDrop weighs a record by its
        // first non-empty category array alone, so entries in a second one add nothing to that
        // sum.
        std::optional<std::vector<DropCurrencyCategoryEntry>> currencyCategory;
        std::optional<std::vector<DropBoostCategoryEntry>> boostsCategory;
        std::optional<std::vector<DropBoostCategoryEntry>> unlBoostsCategory;
        std::optional<std::vector<DropInfLivesCategoryEntry>> infLivesCategory;
        std::optional<std::vector<DropNpcSkinCategoryEntry>> npcSkinsCategory;
        std::optional<std::vector<DropDecorCategoryEntry>> decorCategory;
        std::optional<std::vector<DropTicketsCategoryEntry>> ticketsCategory;
        // Replaces the multiplier of the bundle that absorbs it, where lives are added up.
        std::int32_t ticketMultiplier = 0;
    };

    // One of the DropItem type codes, or 0 from Drops::ConvertToDropData when the bundle had
    // nothing to convert. Drops::AddToDrops throws on a code it does not know.
    std::int32_t id = 0;
    Data data;

    // The array getters return references into this record, so they must not be kept past its
    // lifetime.
    const std::optional<std::vector<DropCurrencyEntry>>& GetCurrency() const { return data.currency; }
    const std::optional<std::vector<DropBoostEntry>>& GetBoosts() const { return data.boost; }
    const std::optional<std::vector<DropBoostEntry>>& GetUnlimitedBoosts() const { return data.unlBoost; }
    const std::optional<std::vector<DropDecorSkinEntry>>& GetDecorSkins() const { return data.decorSkin; }
    const std::optional<std::vector<DropNpcSkinEntry>>& GetNpcSkins() const { return data.npcSkin; }
    std::int32_t GetLives() const { return data.lives; }
    std::int32_t GetInfiniteLives() const { return data.unlLives; }
    std::int32_t GetShowroomLives() const { return data.showroomLives; }
    std::int32_t GetBPTicketMultiplier() const { return data.ticketMultiplier; }
    std::int32_t Weight() const { return data.weight; }

    const std::optional<std::vector<DropCurrencyCategoryEntry>>& GetLootboxCurrency() const { return data.currencyCategory; }
    const std::optional<std::vector<DropBoostCategoryEntry>>& GetLootboxBoosts() const { return data.boostsCategory; }
    const std::optional<std::vector<DropBoostCategoryEntry>>& GetLootboxUnlimitedBoosts() const { return data.unlBoostsCategory; }
    const std::optional<std::vector<DropInfLivesCategoryEntry>>& GetLootboxInfLives() const { return data.infLivesCategory; }
    const std::optional<std::vector<DropNpcSkinCategoryEntry>>& GetLootboxNpcSkins() const { return data.npcSkinsCategory; }
    const std::optional<std::vector<DropDecorCategoryEntry>>& GetLootboxDecor() const { return data.decorCategory; }
    const std::optional<std::vector<DropTicketsCategoryEntry>>& GetLootboxBPTickets() const { return data.ticketsCategory; }

    // The amount of the first entry with the id; 0 when none or the array is absent.
    std::int32_t GetCurrencyCount(std::int32_t currencyId) const;
    std::int32_t GetBoostCount(std::int32_t boostId) const;
    std::int32_t GetBoostUnlimitedDuration(std::int32_t boostId) const;

    // A default-constructed record answers false, since its arrays start out absent.
    bool IsEmpty() const;
    DropCategory GetCategory() const;
};
QM_RECORD(DropData::Data)
QM_RECORD(DropData)

} // namespace Norvellan::Game

#include "Game/Library/Drops/DropData.h"

#include "Json/JsonRecord.h"
#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

// Both mappings from one field list: the library's and the save's, which keeps
// the order and checks every number.
#define QM_DROP_RECORD_FIELDS(Type, ...) \
    QM_JSON_RECORD_FIELDS(Type, __VA_ARGS__) QM_ORDERED_RECORD_FIELDS(Type, __VA_ARGS__)

QM_DROP_RECORD_FIELDS(DropCurrencyEntry, currencyID, count)
QM_DROP_RECORD_FIELDS(DropBoostEntry, boostID, count)
QM_DROP_RECORD_FIELDS(DropDecorSkinEntry, decor)
QM_DROP_RECORD_FIELDS(DropNpcSkinEntry, npc, skin)
QM_DROP_RECORD_FIELDS(DropCurrencyCategoryEntry, weight, currencyID, count)
QM_DROP_RECORD_FIELDS(DropBoostCategoryEntry, weight, boostID, count)
QM_DROP_RECORD_FIELDS(DropInfLivesCategoryEntry, weight, duration)
QM_DROP_RECORD_FIELDS(DropNpcSkinCategoryEntry, weight, npcID, skinID)
QM_DROP_RECORD_FIELDS(DropDecorCategoryEntry, weight, decorID)
QM_DROP_RECORD_FIELDS(DropTicketsCategoryEntry, weight, count)

#define QM_DROP_DATA_FIELDS(X)                                                                              \
    X(currency) X(boost) X(unlBoost) X(lives) X(showroomLives) X(unlLives) X(decorSkin) X(npcSkin) X(weight) \
        X(currencyCategory) X(boostsCategory) X(unlBoostsCategory) X(infLivesCategory) X(npcSkinsCategory)  \
            X(decorCategory) X(ticketsCategory) X(ticketMultiplier)

void to_json(nlohmann::json& json, const DropData::Data& record)
{
    json = nlohmann::json::object();
#define QM_WRITE(name) Engine::Json::WriteField(json, #name, record.name);
    QM_DROP_DATA_FIELDS(QM_WRITE)
#undef QM_WRITE
}

void from_json(const nlohmann::json& json, DropData::Data& record)
{
    if (!json.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for DropData.Data, got ") + json.type_name());
#define QM_READ(name) Engine::Json::ReadField(json, #name, record.name);
    QM_DROP_DATA_FIELDS(QM_READ)
#undef QM_READ
}

// In the save an absent array is written as an empty one, and null reads as absent.
void WriteOrdered(Engine::Json::Ordered& json, const DropData::Data& record)
{
    const Engine::Json::FieldWriter visit{json};
#define QM_VISIT(name) visit(#name, record.name);
    QM_DROP_DATA_FIELDS(QM_VISIT)
}

void ReadOrdered(const Engine::Json::Ordered& json, DropData::Data& record)
{
    const Engine::Json::FieldReader visit{json, "DropData.Data"};
    QM_DROP_DATA_FIELDS(QM_VISIT)
#undef QM_VISIT
}

QM_DROP_RECORD_FIELDS(DropData, id, data)

namespace {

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

std::int32_t DropData::GetBoostUnlimitedDuration(std::int32_t boostId) const
{
    return FirstAmount(data.unlBoost, boostId, &DropBoostEntry::boostID, &DropBoostEntry::count);
}

bool DropData::IsEmpty() const
{
    return PresentAndZero(data.currency, &DropCurrencyEntry::count) && PresentAndZero(data.boost, &DropBoostEntry::count)
           && PresentAndZero(data.unlBoost, &DropBoostEntry::count)
           && PresentAndZero(data.decorSkin, &DropDecorSkinEntry::decor)
           && PresentAndZero(data.npcSkin, &DropNpcSkinEntry::skin) && data.lives == 0 && data.showroomLives == 0
           && data.unlLives == 0 && data.ticketMultiplier == 0;
}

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

#include "Game/Library/Prices/PriceData.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

void to_json(nlohmann::json& json, const PriceData::Data& record)
{
    json = nlohmann::json::object();
    Engine::Json::WriteField(json, "currency", record.currency);
    Engine::Json::WriteField(json, "lives", record.lives);
}

void from_json(const nlohmann::json& json, PriceData::Data& record)
{
    if (!json.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for PriceData.Data, got ") + json.type_name());
    Engine::Json::ReadField(json, "currency", record.currency);
    Engine::Json::ReadField(json, "lives", record.lives);
}

void to_json(nlohmann::json& json, const PriceData& record)
{
    json = nlohmann::json::object();
    Engine::Json::WriteField(json, "id", record.id);
    Engine::Json::WriteField(json, "_id", record.secondId);
    Engine::Json::WriteField(json, "data", record.data);
}

void from_json(const nlohmann::json& json, PriceData& record)
{
    if (!json.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for PriceData, got ") + json.type_name());
    Engine::Json::ReadField(json, "id", record.id);
    Engine::Json::ReadField(json, "_id", record.secondId);
    Engine::Json::ReadField(json, "data", record.data);
}

std::int32_t PriceData::Id() const
{
    if (id > 0)
        return id;
    return secondId < 0 ? 0 : secondId;
}

std::int32_t PriceData::GetCurrencyCount(std::int32_t currencyId) const
{
    return CurrencyCountOf(data.currency, currencyId);
}

} // namespace Norvellan::Game

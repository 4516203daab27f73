/*
 * Parses raw records' text into JSON trees and dumps trees back to text; RawValue treats empty
 * text as null.
 */
#include "Json/RawValue.h"

#include "Json/JsonRecord.h"
#include "Json/OrderedRecord.h"

namespace Engine::Json {

void to_json(nlohmann::json& json, const RawValue& record)
{
    json = record.text.empty() ? nlohmann::json() : nlohmann::json::parse(record.text);
}

void from_json(const nlohmann::json& json, RawValue& record)
{
    record.text = json.is_null() ? std::string() : json.dump();
}

void WriteOrdered(Ordered& json, const RawObject& record)
{
    // Empty text throws here, hence the member's default of an empty object.
    json = Ordered::parse(record.text);
}

void ReadOrdered(const Ordered& json, RawObject& record)
{
    record.text = json.dump();
}

} // namespace Engine::Json

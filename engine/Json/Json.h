#pragma once

// Record mapping over nlohmann-json, light enough for widely included headers:
// only the forward declarations of the library are pulled in. A record declares
// its mapping with QM_JSON_RECORD(Type) next to its definition and defines it in
// its .cpp with QM_JSON_RECORD_FIELDS (Json/JsonRecord.h).

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::Json {

// A text that is not JSON, or a value of the wrong kind for a field. The text
// names the failure and its position, never the document's content.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the text and hands the tree to map; every failure of either becomes a JsonException.
void Read(std::string_view text, const std::function<void(const nlohmann::json&)>& map);
// Compact JSON text of the tree that map fills.
std::string Write(const std::function<void(nlohmann::json&)>& map);

// A record read from its JSON object: fields without a key keep their defaults,
// keys that name no field are ignored.
template <typename T>
T FromJson(std::string_view text)
{
    T record{};
    Read(text, [&record](const nlohmann::json& tree) { from_json(tree, record); });
    return record;
}

template <typename T>
std::string ToJson(const T& record)
{
    return Write([&record](nlohmann::json& tree) { to_json(tree, record); });
}

} // namespace Engine::Json

// Declares the mapping functions of a record, in the record's namespace.
#define QM_JSON_RECORD(Type)                                  \
    void to_json(nlohmann::json& json, const Type& record);   \
    void from_json(const nlohmann::json& json, Type& record);

#pragma once

// Record mapping over nlohmann-json, light enough for widely included headers:
// only the forward declarations of the library are pulled in. A record declares
// its mappings next to its definition (QM_JSON_RECORD, QM_ORDERED_RECORD, or
// QM_RECORD for both) and defines them in its .cpp from one description of its
// fields (Json/RecordFields.h).

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::Json {

// A tree whose objects keep their keys in insertion order (Json/OrderedRecord.h).
using Ordered = nlohmann::ordered_json;

// A text that is not JSON, or a value of the wrong kind for a field. The text
// names the failure and its position, never the document's content.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts from outside (level files, saves, server answers) are held to these
// before they are parsed, so a huge or deeply nested text fails with a clear
// error instead of exhausting memory or the stack of a recursive walk over
// the tree (copying, comparing, writing it back).
inline constexpr std::size_t MAX_TEXT_SIZE = 32 * 1024 * 1024;
inline constexpr int MAX_DEPTH = 128;

// Raises JsonException when the text is longer than MAX_TEXT_SIZE bytes or
// opens more than MAX_DEPTH arrays and objects inside one another. Brackets
// inside strings do not count. Every parse of outside JSON calls it first.
void CheckLimits(std::string_view text);

// Parses the text and hands the tree to map; every failure of either becomes
// a JsonException. The text is held to CheckLimits first.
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

// Declares the ordered mapping of a record (Json/OrderedRecord.h), in the
// record's namespace.
#define QM_ORDERED_RECORD(Type)                                            \
    void WriteOrdered(::Engine::Json::Ordered& json, const Type& record);  \
    void ReadOrdered(const ::Engine::Json::Ordered& json, Type& record);

// Declares both, for a record that the library's documents and the save both hold.
#define QM_RECORD(Type) QM_JSON_RECORD(Type) QM_ORDERED_RECORD(Type)

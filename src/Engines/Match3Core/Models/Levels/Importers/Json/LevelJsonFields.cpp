/*
 * Turns JSON text into typed record fields, reporting refused text and values as LevelFormatError.
 * ParseObject checks and parses the text; the readers then fetch values through Find, which treats
 * null like a missing key. Each reader tests the type before converting and assigns its output
 * last, so a refused value leaves the output unchanged.
 */
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"
#include "Json/Json.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace Norvellan::Match3Core::LevelJsonFields {

namespace {

const nlohmann::json* Find(const nlohmann::json& object, std::string_view key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    // Points into object, so it is valid only while that object lives unchanged.
    return &*it;
}

[[noreturn]] void ThrowWrongType(std::string_view key, std::string_view expected)
{
    std::string message = "key \"";
    message += key;
    message += "\" is not ";
    message += expected;
    throw LevelFormatError(message);
}

int ToInt(const nlohmann::json& value, std::string_view key)
{
    // The library counts unsigned values as integers too, hence the second test. Each kind is read
    // in its own 64-bit type before the range check, so 4294967297 is refused and does not wrap to
    // 1. A number with a fraction part, even 3.0, matches neither branch and is refused.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    } else if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    }
    ThrowWrongType(key, "a 32-bit integer");
}

// "JSON syntax error at line 3, column 1", the place counted from 1 as an
// editor shows it; byte is the parser's (1 for the first character, the
// text's size + 1 past its end).
std::string SyntaxErrorText(std::string_view text, std::size_t byte)
{
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            // Columns count bytes, so a two-byte UTF-8 character advances by 2.
            ++column;
        }
    }
    return "JSON syntax error at line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

nlohmann::json ParseObject(std::string_view text)
{
    try {
        // Checked before parsing, so a text over the limits is refused before a tree is built for
        // it.
        Engine::Json::CheckLimits(text);
    } catch (const Engine::Json::JsonException& error) {
        throw LevelFormatError(error.what());
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // parse_error derives from the library's general exception, so its handler must stand
        // first or the position would be lost.
        throw LevelFormatError(SyntaxErrorText(text, error.byte));
    } catch (const nlohmann::json::exception&) {
        // A number too large for a double ("1e999"); the library's text quotes it.
        throw LevelFormatError("JSON number out of range");
    }
    if (!parsed.is_object())
        throw LevelFormatError("not a JSON object");
    return parsed;
}

void Read(const nlohmann::json& object, std::string_view key, int& out)
{
    if (const auto* value = Find(object, key))
        out = ToInt(*value, key);
}

void Read(const nlohmann::json& object, std::string_view key, bool& out)
{
    if (const auto* value = Find(object, key)) {
        if (!value->is_boolean())
            ThrowWrongType(key, "a boolean");
        out = value->get<bool>();
    }
}

void Read(const nlohmann::json& object, std::string_view key, std::string& out)
{
    if (const auto* value = Find(object, key)) {
        if (!value->is_string())
            ThrowWrongType(key, "a string");
        out = value->get<std::string>();
    }
}

void Read(const nlohmann::json& object, std::string_view key, std::vector<int>& out)
{
    // Without this test an absent key would read as an empty array and wipe the default in out.
    if (Find(object, key) == nullptr)
        return;
    const nlohmann::json& array = ReadArray(object, key);
    std::vector<int> values;
    values.reserve(array.size());
    // One bad item refuses the whole list: for [1, 2, "x"] the third item throws and out keeps its
    // old content.
    for (const auto& item : array)
        values.push_back(ToInt(item, key));
    out = std::move(values);
}

const nlohmann::json& ReadArray(const nlohmann::json& object, std::string_view key)
{
    // Static because the function returns a reference, which a local array would not outlive. A
    // found array is referenced inside object, so the caller must keep object alive while using
    // it.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto* value = Find(object, key);
    if (value == nullptr)
        return empty;
    if (!value->is_array())
        ThrowWrongType(key, "an array");
    return *value;
}

} // namespace Norvellan::Match3Core::LevelJsonFields

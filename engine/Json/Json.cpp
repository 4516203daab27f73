#include "Json/JsonRecord.h"
#include "Json/OrderedRecord.h"

namespace Engine::Json {

namespace {

// nlohmann's parse errors quote the token they stopped at, which may be a piece
// of a save: keep the error kind and the position only.
std::string DescribeParseError(const nlohmann::json::parse_error& error)
{
    return "[json.exception.parse_error." + std::to_string(error.id) + "] syntax error at byte "
           + std::to_string(error.byte);
}

} // namespace

void CheckLimits(std::string_view text)
{
    if (text.size() > MAX_TEXT_SIZE)
        throw JsonException("JSON text of " + std::to_string(text.size()) + " bytes is over the limit of "
                            + std::to_string(MAX_TEXT_SIZE) + " bytes");
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH)
                throw JsonException("JSON nested deeper than " + std::to_string(MAX_DEPTH) + " levels at byte "
                                    + std::to_string(i));
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

namespace {

template <typename TJson>
void ParseAndMap(std::string_view text, const std::function<void(const TJson&)>& map)
{
    CheckLimits(text);
    TJson tree;
    try {
        tree = TJson::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonException(DescribeParseError(error));
    } catch (const nlohmann::json::exception& error) {
        // A number too large for a double; the library's text quotes it.
        throw JsonException("JSON parse error " + std::to_string(error.id) + ": a number is out of range");
    }
    try {
        map(tree);
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonException(DescribeParseError(error));
    } catch (const nlohmann::json::exception& error) {
        // Type and range errors name kinds and indexes, not values.
        throw JsonException(error.what());
    }
}

} // namespace

void Read(std::string_view text, const std::function<void(const nlohmann::json&)>& map)
{
    ParseAndMap(text, map);
}

void ReadOrderedText(std::string_view text, const std::function<void(const Ordered&)>& map)
{
    ParseAndMap(text, map);
}

std::string WriteOrderedText(const Ordered& tree)
{
    return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RequireObject(const nlohmann::json& json, const char* record)
{
    if (!json.is_object())
        throw JsonException(std::string("expected an object for ") + record + ", got " + json.type_name());
}

std::string Write(const std::function<void(nlohmann::json&)>& map)
{
    nlohmann::json tree;
    map(tree);
    // Invalid UTF-8 in a text is replaced rather than failing the whole record.
    return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine::Json

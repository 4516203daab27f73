#pragma once

// JSON field readers for level records. The json type is only declared here:
// a unit that reads records includes <nlohmann/json.hpp> itself.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3Core::LevelJsonFields {

// Reads the text as one JSON object; anything else, or a text over the JSON
// size and depth limits (Json/Json.h), raises LevelFormatError.
nlohmann::json ParseObject(std::string_view text);

// Each reader leaves `out` at its default when the key is absent or null, as
// the level format's mapper does, and raises LevelFormatError when the value
// has another type or does not fit (ints are 32-bit).
void Read(const nlohmann::json& object, std::string_view key, int& out);
void Read(const nlohmann::json& object, std::string_view key, bool& out);
void Read(const nlohmann::json& object, std::string_view key, std::string& out);
void Read(const nlohmann::json& object, std::string_view key, std::vector<int>& out);

// The array under the key (an empty array when absent or null); another type
// raises LevelFormatError.
const nlohmann::json& ReadArray(const nlohmann::json& object, std::string_view key);

} // namespace Norvellan::Match3Core::LevelJsonFields

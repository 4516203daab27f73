/*
 * Reads floats and nested objects from a block's json and reports a value of the wrong kind as a
 * LevelFormatError naming its key. Every float goes through ToFloat, so single numbers and array
 * elements obey the same limits.
 */
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"

#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include <cmath>
#include <string>

namespace Norvellan::Match3::BlockJsonFields {

namespace {

float ToFloat(const nlohmann::json& value, std::string_view key)
{
    if (!value.is_number())
        throw Match3Core::LevelFormatError("key \"" + std::string(key) + "\" is not a number");
    const auto number = static_cast<float>(value.get<double>());
    // Tested after narrowing, because 1e300 is finite as a double but infinite as a float.
    if (!std::isfinite(number))
        throw Match3Core::LevelFormatError("key \"" + std::string(key) + "\" is out of range");
    return number;
}

} // namespace

void ThrowNotAnObject(std::string_view key)
{
    throw Match3Core::LevelFormatError("key \"" + std::string(key) + "\" holds something that is not an object");
}

const nlohmann::json* FindObject(const nlohmann::json& object, std::string_view key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    if (!it->is_object())
        ThrowNotAnObject(key);
    // Points into the caller's json, so it must not outlive that document.
    return &*it;
}

void Read(const nlohmann::json& object, std::string_view key, float& out)
{
    const auto it = object.find(key);
    if (it != object.end() && !it->is_null())
        out = ToFloat(*it, key);
}

void Read(const nlohmann::json& object, std::string_view key, std::vector<float>& out)
{
    // A null element still takes a slot, which keeps later indexes in place: [1, null, 3] appends
    // 1, 0, 3. Earlier contents of out stay.
    for (const nlohmann::json& element : Match3Core::LevelJsonFields::ReadArray(object, key))
        out.push_back(element.is_null() ? 0.0f : ToFloat(element, key));
}

} // namespace Norvellan::Match3::BlockJsonFields

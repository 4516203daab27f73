#pragma once

// Readers for the element block records beside the level format's own
// (LevelJsonFields). Include from .cpp files only: it brings in nlohmann/json.

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvellan::Match3::BlockJsonFields {

// A value under the key that is not an object where one is needed.
[[noreturn]] void ThrowNotAnObject(std::string_view key);

// A number under the key as a float; absent or null keeps out.
void Read(const nlohmann::json& object, std::string_view key, float& out);
// The numbers under the key appended as floats (a null element reads 0).
void Read(const nlohmann::json& object, std::string_view key, std::vector<float>& out);
// The object under the key; null when absent or null, refused when it is
// not an object.
const nlohmann::json* FindObject(const nlohmann::json& object, std::string_view key);

// The array under the key read element by element with readOne(element,
// item); a null element keeps its defaults, anything but an object is refused.
template <class T, class TReadOne>
void ReadObjects(const nlohmann::json& object, std::string_view key, std::vector<T>& out, TReadOne readOne)
{
    for (const nlohmann::json& element : Match3Core::LevelJsonFields::ReadArray(object, key)) {
        T item{};
        if (!element.is_null()) {
            if (!element.is_object())
                ThrowNotAnObject(key);
            readOne(element, item);
        }
        out.push_back(std::move(item));
    }
}

} // namespace Norvellan::Match3::BlockJsonFields

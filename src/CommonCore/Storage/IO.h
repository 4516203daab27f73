#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Norvellan::Core {

// An object turned into bytes and back, for records with a JSON mapping
// (QM_JSON_RECORD): the bytes are the record's compact JSON text.
class IO {
public:
    template <typename T>
    static std::vector<std::uint8_t> ToByteArray(const T& obj)
    {
        std::string text = Engine::Json::ToJson(obj);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }

    template <typename T>
    static T FromByteArray(std::span<const std::uint8_t> bytes)
    {
        return Engine::Json::FromJson<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
};

} // namespace Norvellan::Core

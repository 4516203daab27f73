#pragma once

#include "Json/Json.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Norvellan::Core {

// Reads records from JSON (the mapping a record declares with QM_JSON_RECORD):
// fields without a key keep their defaults, unknown keys are ignored. A text
// that cannot be read is logged as an error, with the record type, the failure
// and the text's length (never the text: it may be a decrypted save), and the
// Engine::Json::JsonException is passed on to the caller.
class JsonUtility {
public:
    JsonUtility() = default;

    template <typename T>
    static T FromJson(std::string_view jsonString)
    {
        T record{};
        Read(jsonString, typeid(T), [&record](const nlohmann::json& tree) { from_json(tree, record); });
        return record;
    }

    // The type's name without its namespaces: "ResponseData<PlayerData>".
    static std::string ShortTypeName(const std::type_info& type);

private:
    static void Read(std::string_view jsonString, const std::type_info& type,
                     const std::function<void(const nlohmann::json&)>& map);
};

} // namespace Norvellan::Core

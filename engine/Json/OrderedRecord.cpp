/*
 * Reads booleans, numbers and texts from an ordered tree, checking the kind first so that a
 * mismatch ends in an error naming record and key.
 */
#include "Json/OrderedRecord.h"

namespace Engine::Json {

void ThrowWrongKind(const FieldPath& path, const char* wanted, const Ordered& value)
{
    ThrowWrongKind(path, wanted, value.type_name());
}

void ReadValue(const Ordered& json, bool& out, const FieldPath& path)
{
    if (!json.is_boolean())
        ThrowWrongKind(path, "a boolean", json);
    out = json.get<bool>();
}

void ReadValue(const Ordered& json, double& out, const FieldPath& path)
{
    // Whole numbers pass too; true, which get would turn into 1.0, does not.
    if (!json.is_number())
        ThrowWrongKind(path, "a number", json);
    out = json.get<double>();
}

void ReadValue(const Ordered& json, std::string& out, const FieldPath& path)
{
    if (!json.is_string())
        ThrowWrongKind(path, "a text", json);
    out = json.get<std::string>();
}

} // namespace Engine::Json

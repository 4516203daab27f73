/*
 * Builds the error texts for the checked number readers; both functions end in a JsonException.
 */
#include "Json/CheckedValue.h"

namespace Engine::Json {

void ThrowFieldError(const FieldPath& path, const std::string& problem)
{
    // A null or empty record drops the prefix, so the text starts at key.
    const std::string where = path.record && *path.record ? std::string("record ") + path.record + ", " : "";
    throw JsonException(where + "key \"" + path.key + "\": " + problem);
}

void ThrowWrongKind(const FieldPath& path, const char* wanted, const char* kind)
{
    ThrowFieldError(path, std::string("expected ") + wanted + ", got " + kind);
}

} // namespace Engine::Json

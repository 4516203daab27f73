#pragma once

#include "Json/Json.h"

#include <string>

namespace Engine::Json {

// A JSON value kept as its compact text, for members whose records are read
// by other code: written back as it was read. Empty text for an absent value,
// written as null.
struct RawValue {
    std::string text;

    bool Empty() const { return text.empty(); }
};
QM_JSON_RECORD(RawValue)

} // namespace Engine::Json

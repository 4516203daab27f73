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

// A JSON object kept as its compact text with its keys in their order, for
// records of a document whose owners do not exist yet: written back as it was
// read, so nothing is lost. An empty object until read.
struct RawObject {
    std::string text = "{}";
};
QM_ORDERED_RECORD(RawObject)

} // namespace Engine::Json

#pragma once

#include "Json/Json.h"

#include <cstdint>

namespace Norvellan::Game {

// A boost choice being weighed: not a section item.
struct BoostDataTemp {
    std::int32_t id = 0;
    std::int32_t count = 0;
    std::int32_t weight = 0;

    float Weight() const { return static_cast<float>(weight); }
};
QM_JSON_RECORD(BoostDataTemp)

} // namespace Norvellan::Game

#pragma once

#include "Json/Json.h"
#include "Json/RawValue.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// How a paid decor skin or avatar is bought.
struct PaidMethodData {
    std::int32_t count = 0;
    std::int32_t bankId = 0;
};
struct PaidMethod {
    std::string type;
    PaidMethodData data;
};
struct PaidData {
    Engine::Json::RawValue targeting; // ResponseTargeting[], read by the targeting rules
    PaidMethod paidMethod;
};
struct PaidSettings {
    bool isPaid = false;
    PaidData paidData;
};
QM_JSON_RECORD(PaidMethodData)
QM_JSON_RECORD(PaidMethod)
QM_JSON_RECORD(PaidData)
QM_JSON_RECORD(PaidSettings)

} // namespace Norvellan::Game

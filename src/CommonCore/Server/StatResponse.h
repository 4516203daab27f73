#pragma once

#include "Json/Json.h"

namespace Norvellan::Core {

// The empty reply record of "log" and the statistics calls.
struct StatResponse {};

QM_JSON_RECORD(StatResponse)

} // namespace Norvellan::Core

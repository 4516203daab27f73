#pragma once

#include "CommonCore/Utils/TimeUtil.h"

#include <cstdint>

namespace Norvellan::Game {

// The game's device time: the core's, shifted by the save's debug offset.
class TimeUtil : public Core::TimeUtil {
public:
    // Unix seconds plus the save's timeHack while a player with a save exists.
    static std::int32_t GetTimestamp();
};

} // namespace Norvellan::Game

#pragma once

#include "Json/Json.h"

#include <cstdint>

namespace Norvellan::Game {

// The player's lives ("lives" of the save).
class LivesData {
public:
    std::int32_t count = 5;
    // Server time in seconds from which the next free life is counted.
    std::int32_t lastAutoIncrementStamp = 0;
    // Server time in seconds until which lives are infinite.
    std::int32_t infiniteLivesEndStamp = 0;
    // One life is taken for the level in play and comes back on a win.
    bool hasReservedLife = false;
    // 0 until set: the lives controller then takes the control library's maximum.
    std::int32_t maxCount = 0;

    // The lives controller keeps a displayed copy this way.
    void CopyFrom(const LivesData& source);
};
QM_ORDERED_RECORD(LivesData)

} // namespace Norvellan::Game

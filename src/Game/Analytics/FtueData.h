#pragma once

#include "Game/Ftue/FtuePlace.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// The "FTUE" event of one first-time-experience milestone: the milestone,
// the step and the status, on the default broadcast channel.
struct FtueData {
    static constexpr const char* EVENT_NAME = "FTUE";

    FtueData(FtuePlace place, std::int32_t step, std::string status);

    // Hands the event to the analytics services: this platform has none, so
    // the player's hooks record it; without a player it is dropped.
    void Log() const;

    FtuePlace place;
    std::int32_t step;
    std::string status;
    std::string name = EVENT_NAME;
    std::int32_t channel;
};

} // namespace Norvellan::Game

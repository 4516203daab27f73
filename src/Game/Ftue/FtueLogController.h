#pragma once

#include "Game/Ftue/FtuePlace.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// Reports the first-time-experience milestones to analytics, only those the
// library's FTUE section lists, so the server chooses which reach analytics.
// One at a time (Instance), made by the start-up and disposed on a restart.
class FtueLogController {
public:
    // Becomes Instance.
    FtueLogController();
    ~FtueLogController();
    FtueLogController(const FtueLogController&) = delete;
    FtueLogController& operator=(const FtueLogController&) = delete;

    static FtueLogController* Instance();

    // With the milestone's library item: logs "ftue place {0} is  log" and
    // reports "FTUE" with the item's step and an empty status; without one
    // logs "ftue place {0} is not log" and reports nothing.
    void TryLogFtueAction(FtuePlace place);
    // Reports "FTUE" with these values.
    void LogAction(FtuePlace place, std::int32_t step, const std::string& status);
    // Stops being Instance.
    void Dispose();
};

} // namespace Norvellan::Game

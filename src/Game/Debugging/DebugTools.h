#pragma once

#include <cstdint>

namespace Norvellan::Game {

class PlayerData;

// The tester's tools of a run started with --debug. Without it the tester's
// switches read as off and the save's time offset as 0, since both would
// grant advert rewards without adverts or move every clock.
class DebugTools {
public:
    DebugTools() = delete;

    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    // The save's timeHack while the tools are on; 0 otherwise or without a save.
    static std::int32_t TimeHack(const PlayerData* data);
};

} // namespace Norvellan::Game

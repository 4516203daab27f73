/*
 * Keeps one process-wide switch, off until SetEnabled turns it on, and lets the save's time offset
 * through only while it is on.
 */
#include "Game/Debugging/DebugTools.h"

#include "Game/Player/Data/PlayerData.h"

namespace Norvellan::Game {

namespace {

bool& DebugToolsEnabled()
{
    static bool enabled = false;
    return enabled;
}

} // namespace

bool DebugTools::IsEnabled() { return DebugToolsEnabled(); }

void DebugTools::SetEnabled(bool enabled) { DebugToolsEnabled() = enabled; }

std::int32_t DebugTools::TimeHack(const PlayerData* data) { return data && IsEnabled() ? data->timeHack : 0; }

} // namespace Norvellan::Game

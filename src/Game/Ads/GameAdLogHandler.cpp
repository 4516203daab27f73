/*
 * Passes each message unchanged to Core::Syslog at the matching level, with no filtering or state
 * here.
 */
#include "Game/Ads/GameAdLogHandler.h"

#include "CommonCore/Debugging/Syslog.h"

namespace Norvellan::Game {

void GameAdLogHandler::LogInfo(std::string_view message) { Core::Syslog::LogInfo(message); }

void GameAdLogHandler::LogWarning(std::string_view message) { Core::Syslog::LogWarning(message); }

} // namespace Norvellan::Game

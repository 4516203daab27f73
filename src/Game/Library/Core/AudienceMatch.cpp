/*
 * Puts audience rules to the current player and logs rules that fail to read.
 */
#include "Game/Library/Core/AudienceMatch.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Player/Player.h"

#include <string>

namespace Norvellan::Game {

bool AudienceMatch(const std::vector<Server::ResponseTargeting>& targeting)
{
    // The null test comes first, so without a player no rule is evaluated.
    Player* player = Player::Instance();
    return player && player->CheckTargeting(targeting);
}

void LogUnreadAudienceRules(const Engine::Json::JsonException& error)
{
    Core::Debug::LogError(std::string("a library record's audience rules do not read: ") + error.what());
}

} // namespace Norvellan::Game

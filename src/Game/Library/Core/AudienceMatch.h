#pragma once

#include "Game/Server/Responses/ResponseTargeting.h"

#include <vector>

namespace Norvellan::Game {

// Whether the current player is in the audience of the rules; false without
// a player.
bool AudienceMatch(const std::vector<Server::ResponseTargeting>& targeting);

} // namespace Norvellan::Game

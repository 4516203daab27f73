#include "Game/Library/Core/AudienceMatch.h"

#include "Game/Player/Player.h"

namespace Norvellan::Game {

bool AudienceMatch(const std::vector<Server::ResponseTargeting>& targeting)
{
    Player* player = Player::Instance();
    return player && player->CheckTargeting(targeting);
}

} // namespace Norvellan::Game

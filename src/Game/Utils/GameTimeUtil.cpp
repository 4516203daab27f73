#include "Game/Utils/GameTimeUtil.h"

#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"

namespace Norvellan::Game {

std::int32_t TimeUtil::GetTimestamp()
{
    const std::int32_t now = Core::TimeUtil::GetTimestamp();
    const Player* player = Player::Instance();
    const PlayerData* data = player ? player->GetData() : nullptr;
    return data ? now + data->timeHack : now;
}

} // namespace Norvellan::Game

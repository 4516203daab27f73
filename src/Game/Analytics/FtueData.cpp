/*
 * Builds a milestone event on the same default channel constant as the download rows; Log passes
 * the whole event to the current player's hooks.
 */
#include "Game/Analytics/FtueData.h"

#include "Game/Analytics/DownloadsBundlesData.h"
#include "Game/Player/Player.h"

#include <utility>

namespace Norvellan::Game {

FtueData::FtueData(FtuePlace place, std::int32_t step, std::string status)
    : place(place), step(step), status(std::move(status)), channel(DownloadsBundlesData::CHANNEL_DEFAULT)
{
}

void FtueData::Log() const
{
    if (Player* player = Player::Instance())
        PlayerHooks::Record(player->Hooks().ftueEvents, *this);
}

} // namespace Norvellan::Game

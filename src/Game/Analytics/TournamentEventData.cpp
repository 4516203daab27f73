#include "Game/Analytics/TournamentEventData.h"

#include "Game/Player/Controllers/Tournament/TournamentContestants.h"

namespace Norvellan::Game {

TournamentEventData::TournamentEventData(std::string status, std::int32_t step, std::int32_t playerScore,
                                         const std::vector<const TournamentBotContestant*>& bots,
                                         EBroadcastChannel channel)
    : EventData(EVENT_NAME, ToInt(channel)), status(std::move(status)), step(step),
      player_score(static_cast<std::uint32_t>(playerScore < 0 ? 0 : playerScore))
{
    for (const TournamentBotContestant* bot : bots) {
        bot_scores_real.push_back(bot->Points());
        bot_scores_interface.push_back(static_cast<std::uint32_t>(bot->ShownPoints() < 0 ? 0 : bot->ShownPoints()));
        bot_id.push_back(static_cast<std::uint32_t>(bot->Id()));
    }
}

} // namespace Norvellan::Game

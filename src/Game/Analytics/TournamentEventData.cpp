/*
 * Fills the tournament record from the player's score and a list of bots, writing three parallel
 * arrays in which one position means one bot.
 */
#include "Game/Analytics/TournamentEventData.h"

#include "Game/Player/Controllers/Tournament/TournamentContestants.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

namespace {

// Two decimals, halves to even (the default rounding mode).
float TournamentEventRoundPoints(float points)
{
    // For example 12.125 is scaled to 1212.5, goes to 1212 and is stored as 12.12.
    return static_cast<float>(std::nearbyint(static_cast<double>(points) * 100.0) / 100.0);
}

} // namespace

TournamentEventData::TournamentEventData(std::string status, std::int32_t step, std::int32_t playerScore,
                                         const std::vector<const TournamentBotContestant*>& bots,
                                         EBroadcastChannel channel)
    : EventData(EVENT_NAME, ToInt(channel)), status(std::move(status)), step(step),
      player_score(static_cast<std::uint32_t>(playerScore < 0 ? 0 : playerScore))
{
    // The leaderboard keeps its bots by points; the row lists them by index.
    std::vector<const TournamentBotContestant*> ordered = bots;
    // Sorts a copy, so the caller's list keeps its order; bots with equal indexes stay as they
    // came.
    std::ranges::stable_sort(ordered, std::ranges::less{}, &TournamentBotContestant::Index);
    for (const TournamentBotContestant* bot : ordered) {
        bot_scores_real.push_back(TournamentEventRoundPoints(bot->Points()));
        // Negative points become 0, since the cast alone would turn -1 into 4294967295.
        bot_scores_interface.push_back(static_cast<std::uint32_t>(bot->ShownPoints() < 0 ? 0 : bot->ShownPoints()));
        bot_id.push_back(static_cast<std::uint32_t>(bot->Id()));
    }
}

} // namespace Norvellan::Game

#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Library/Drops/Drops.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

class TournamentBotContestant;

// A step of a tournament ("TOURNAMENT"): its status and step, the player's
// points and each bot's real points (two decimals), shown points and id, in
// the order of the bots' indexes.
class TournamentEventData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "TOURNAMENT";

    TournamentEventData(std::string status, std::int32_t step, std::int32_t playerScore,
                        const std::vector<const TournamentBotContestant*>& bots,
                        EBroadcastChannel channel = EBroadcastChannel::Default);

    std::string status;
    std::int32_t step = 0;
    std::vector<float> bot_scores_real;
    std::vector<std::uint32_t> bot_scores_interface;
    std::vector<std::uint32_t> bot_id;
    std::uint32_t player_score = 0;
};

// The reward a finished tournament paid ("TOURNAMENT_REWARD").
class TournamentRewardMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "TOURNAMENT_REWARD";
    static constexpr const char* PLACE_TAG = "tournament";
    static constexpr const char* TYPE = "tournament_reward";

    explicit TournamentRewardMetaData(Drops drops, EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(EVENT_NAME, ToInt(channel)), drops(std::move(drops))
    {
    }

    Drops drops;
};

} // namespace Norvellan::Game

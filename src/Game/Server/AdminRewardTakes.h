#pragma once

#include <cstdint>
#include <vector>

namespace Norvellan::Game::Server {

// The takes of the rewards the server grants at "authorize". A reward
// credited here is recorded in the local store until the server confirms its take;
// an unconfirmed take is sent again at the next sync, and a reward whose id
// is recorded is not credited again when the server grants it once more. A
// confirmed take also drops its id from the grants still waiting to be shown.
class AdminRewardTakes {
public:
    // The store's key: the ids, joined by ",".
    static constexpr const char* STORAGE_KEY = "unconfirmed_reward_takes";

    AdminRewardTakes() = delete;

    // Whether the reward was credited and its take is not yet confirmed.
    static bool IsRecorded(std::int32_t rewardId);
    // Records the credited reward in the save and sends its take.
    static void Take(std::int32_t rewardId);
    // Sends the take of every recorded reward again, one request for all.
    static void ResendUnconfirmed();
    static std::vector<std::int32_t> Unconfirmed();

private:
    static void Send(const std::vector<std::int32_t>& ids);
};

} // namespace Norvellan::Game::Server

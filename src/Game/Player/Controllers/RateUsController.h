#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <functional>
#include <optional>
#include <string>

namespace Norvellan::Game {

// The rate-us prompt: "rateUsData" of the save. Which window the prompt wants
// and the reward for rating come with the prompt's own rules; until then
// they are stand-ins that name no window and hold no reward.
class RateUsController : public SliceSubcontroller<RateUsData, &PlayerData::rateUsData> {
public:
    // "stars", "starsAndDrops", "thumbsUp", "starless", "giftBefore",
    // "native", or empty for none.
    std::string WindowToOpen;
    // The drops to give for rating.
    std::optional<Drops> reward;

    bool NeedShowReward() const { return reward.has_value(); }
    // Shows the reward in the restore purchase overlay (inside the running
    // window chain, else as a chain of its own), then callback; at once with
    // no drops. The reward is given once.
    void GiveReward(std::function<void()> callback);
    // The rate-us window was opened.
    void OnWindowOpened();
};

} // namespace Norvellan::Game

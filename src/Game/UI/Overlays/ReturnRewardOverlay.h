#pragma once

#include "Game/UI/Overlays/DropOverlay.h"

namespace Norvellan::Game {

class RewardLibItem;

// A returning player's gift letter: its title over its drop, credited when
// shown and flown to the counters as it goes.
class ReturnRewardOverlay final : public DropOverlay {
public:
    static constexpr const char* NAME = "ReturnRewardOverlay";
    static constexpr const char* PLACE_TAG = "return";
    static constexpr const char* LOG_TYPE = "return_reward";
    static constexpr const char* TITLE = "Welcome back!";

    void Load(const RewardLibItem& reward, Done onDone);

    int rewardId = 0;
};

} // namespace Norvellan::Game

#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/Windows/NoticeWindow.h"

#include <cstdint>
#include <functional>

namespace Norvellan::Game {

// The reward for connecting Facebook: OK closes the window, grants the
// control library's "fbReward" and flies its coins to the HUD, then the
// callback runs. The reward counts as received only with that grant, so a
// game killed before OK still has it to give.
class FbSubscriptionSuccessWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "FbSubscriptionSuccessWindow";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* PLACE_TAG = "fb_auth";
    static constexpr const char* DROP_TYPE = "fb_connection";
    static constexpr std::int32_t DROP_COUNT_PER_PART = 100;
    static constexpr float FLIGHT_DURATION = 0.68f;

    FbSubscriptionSuccessWindow() : NoticeWindow(OK_BUTTON) {}

    // The control library's reward; empty without one (or an unreadable one, logged).
    static Drops FbReward();
    // The amount of the reward's first currency item; 0 without one.
    static std::int32_t FbRewardAmount();

    void Load(bool showCurrencyPanel, std::function<void()> callback);
    void Close() override;

    std::string RewardText() const;

private:
    Engine::Text* _reward = nullptr;
    bool _showCurrencyPanel = false;
    bool _granted = false;
    std::function<void()> _callback;
};

} // namespace Norvellan::Game

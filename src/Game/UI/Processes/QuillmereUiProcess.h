#pragma once

#include "CommonCore/Processes/SerialProcess.h"
#include "Tween/Sequence.h"

#include <functional>
#include <vector>

namespace Norvellan::Game {

// The location's chain of automatic windows and overlays, made anew each
// time the location's UI shows: each step looks at the player's state and
// either opens one window or overlay and ends when it has closed, or ends at
// once. Steps never fail; an absent controller shows nothing. The window
// manager runs it as a window chain and may kill it, and then the steps left
// do not run.
class QuillmereUiProcess final : public Core::SerialProcess {
public:
    // Waits between a step finding something and opening its window.
    static constexpr float WINDOW_DELAY = 0.25f;
    // Where a restored purchase is logged.
    static constexpr const char* RESTORE_PLACE = "main_location";

    // Builds the steps; whether the package prize step is there is decided
    // now, by the connection.
    QuillmereUiProcess();
    ~QuillmereUiProcess() override;

    void TryGivePendingPurchase(DoneCallback onDone);
    void TryShowLuckyCouponStartWindow(DoneCallback onDone);
    void TryShowDoubleKeysStartWindow(DoneCallback onDone);
    void TryShowStainedGlassFinishWindow(DoneCallback onDone);
    void TryShowTrafficWindow(DoneCallback onDone);
    void TryShowLivesForAdsWindow(DoneCallback onDone);
    void TryShowReward(DoneCallback onDone);
    void TryShowRateUsReward(DoneCallback onDone);
    void TryShowNoLivesWindow(DoneCallback onDone);
    void TryShowDailyBonus(DoneCallback onDone);
    void ShowDailyBonus(DoneCallback onDone);
    void TryShowMysteryCaseStartEventWindow(DoneCallback onDone);
    void TryShowWinstreakGardenWindow(DoneCallback onDone);
    void TryShowSeasonEventInfoWindow(DoneCallback onDone);
    void TryShowEventShopWindow(DoneCallback onDone);
    void TryShowPaintWindow(DoneCallback onDone);
    void TryShowStainedGlassWindow(DoneCallback onDone);
    void TryShowRewardedVideoWindow(DoneCallback onDone);
    void TryShowJackpotEventWindow(DoneCallback onDone);
    void TryShowPackagePrizeWindow(DoneCallback onDone);
    // The tracking-permission window, which no step runs.
    void TryShowAskIDFAWindow(DoneCallback onDone);

private:
    // Runs action after WINDOW_DELAY unless the chain was killed or has gone by then.
    void AfterWindowDelay(std::function<void()> action);

    bool _askIDFAWindowShowed = false;
    std::vector<Engine::SequencePtr> _delays;
};

} // namespace Norvellan::Game

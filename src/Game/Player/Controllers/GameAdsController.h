#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The adverts: "adsData" of the save, and the player's consent answer given
// at creation.
class GameAdsController : public SliceSubcontroller<PlayerController::AdsData, &PlayerData::adsData> {
public:
    bool UserConsent = false;

    // A time shift invalidates the show counts; the advert service resets
    // them when it runs its timers.
    void TimeHackDelayedResetShowCounts() { _resetShowCountsPending = true; }
    bool IsResetShowCountsPending() const { return _resetShowCountsPending; }

private:
    bool _resetShowCountsPending = false;
};

} // namespace Norvellan::Game

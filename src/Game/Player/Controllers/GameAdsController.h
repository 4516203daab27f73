#pragma once

#include "Core/Event.h"
#include "Game/Ads/AdTypes.h"
#include "Game/Player/Controllers/IAdAvailability.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <memory>

namespace Norvellan::Game {

// The answer to whether an advert of a place may be shown now.
struct AdCheckResult {
    bool IsAvailable = false;
};

// The adverts: "adsData" of the save, and the player's consent answer given
// at creation.
class GameAdsController : public SliceSubcontroller<PlayerController::AdsData, &PlayerData::adsData> {
public:
    GameAdsController();
    ~GameAdsController() override;

    bool UserConsent = false;

    // A time shift invalidates the show counts; the advert service resets
    // them when it runs its timers.
    void TimeHackDelayedResetShowCounts() { _resetShowCountsPending = true; }
    bool IsResetShowCountsPending() const { return _resetShowCountsPending; }

    // logAdStatus asks for the advert status to be logged; nothing logs it here.
    AdCheckResult CanShowAds(EAdsPlace place, bool logAdStatus);
    // The lives-for-adverts window after a failed level was not offered in
    // this location visit and fewer times than the control library's limit.
    bool CanShowFailLivesWindow() const;
    // Marks it offered in this visit and counts it in the save.
    void OnShowFailLivesWindow();
    // A new location visit: the window may be offered again.
    void OnLocationVisit() { _failLivesWindowShownInVisit = false; }
    void OnShowShowroomFailLivesWindow();
    // Replaces the platform's advert availability (a test's, or the service's).
    void SetAdAvailability(std::unique_ptr<IAdAvailability> availability);

    // An advert of that kind has finished loading; the advert service raises
    // it (none does on this platform, which has no advert network).
    Engine::Event<EAdType> OnAdLoaded;

private:
    std::unique_ptr<IAdAvailability> _availability;
    bool _resetShowCountsPending = false;
    bool _failLivesWindowShownInVisit = false;
};

} // namespace Norvellan::Game

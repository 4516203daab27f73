#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Core/Event.h"
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Norvellan::Game {

class BalloonItem;

// The balloon that now and then crosses the location ("ballData" of the
// save, stamps in server seconds): a first one a delay after the feature
// first ticks, then one after each cool-down, a few a day, the day count
// returning to 0 at the control library's hour. Ticks from Init to Clear.
class BalloonController : public SliceSubcontroller<BalloonData, &PlayerData::ballData>, public Core::IUpdateHandler {
public:
    static constexpr std::int32_t BALLOON_BUNDLE_ID = 6557;
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;

    ~BalloonController() override;

    void Init() override;
    void Clear() override;
    // A balloon still flying counts as shown.
    void Dispose() override;
    // Acts on the first call, then on every 60th.
    void Update() override;

    // Online, adverts ready, in the balloon's audience, on a location.
    bool IsAvailable() const;
    bool IsReadyToShow() const;
    bool IsCooldownDone();
    // A flight ended: the cool-down starts, the day counts it; saved at once.
    void UpdateCooldownStamp();
    // A balloon came into view.
    void UpdateFirstShow();
    void SetCanShowItem(bool canShow) { _canShowItem = canShow; }
    bool CanShowItem() const { return _canShowItem; }
    void SetCompletedPath(bool completed) { _isCompletedPath = completed; }
    void SetItem(BalloonItem* item) { _balloonItem = item; }
    BalloonItem* Item() const { return _balloonItem; }
    void LoadBundle(std::function<void(bool)> onDone);
    void PreloadFactory(std::function<void(bool)> onDone);
    // The balloon item from the package, carrying the Balloon advert's drop.
    void CreateItem(bool success);
    void ResetData();
    // The next daily reset: today's reset hour, or tomorrow's once passed.
    void UpdateResetTimeStamp();
    void SaveCoolDownStamp();

    // Server seconds; 0 while no server time is known.
    static std::int32_t Now();

    Core::IAssetFactory* UiBundleFactory() const { return _package.Factory().get(); }
    bool BundlesReady() const { return _package.Ready(); }
    std::int32_t CurrentCooldownTime() const { return _currentCooldownTime; }
    Engine::Event<>& OnShowBalloon() { return _onShowBalloon; }
    // The tester's stand-in for a loaded package (none: unloaded).
    void DebugSetReady(std::shared_ptr<Core::IAssetFactory> factory)
    {
        _package.Reset();
        _package.SetReady(std::move(factory));
    }

private:
    void Act();

    PromotionPackage _package;
    BalloonItem* _balloonItem = nullptr;
    int _skipFrameCount = 0;
    std::int32_t _currentCooldownTime = 0;
    bool _isCompletedPath = false;
    bool _canShowItem = false;
    bool _wasFirstShowInSession = false;
    bool _tryFirstShow = false;
    bool _registered = false;
    Engine::Event<> _onShowBalloon;
};

} // namespace Norvellan::Game

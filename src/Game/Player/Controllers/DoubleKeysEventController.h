#pragma once

#include "Game/Player/Controllers/BaseEventController.h"

#include <functional>
#include <memory>

namespace Norvellan::Game {

class DoubleKeysEventItem;

// While it runs a won level pays twice its keys. It adds to the base the
// save's start window flag, the loading of its UI package (the start
// window's art) and readiness, which needs that package.
class DoubleKeysEventController : public BaseEventController {
public:
    explicit DoubleKeysEventController(EventType eventType = EventType::DoubleKeys)
        : BaseEventController(eventType)
    {
    }

    void Clear() override;
    void Init() override;
    bool IsActive() const override;
    // Running with its UI package preloaded.
    bool IsReadyToShow() const override;
    bool IsReadyToShowNoConnection() const override;
    // Only the UI package loads; a pass that fails leaves it idle for the next tick.
    void LoadBundles(std::function<void()> onDone) override;
    // Clears both flags, then the base's reset; nothing for a record of another class.
    void ResetSaveData() override;

    std::shared_ptr<Core::IAssetFactory> UiBundleFactory() const { return GetBundleFactory(EBundleName::UI); }
    std::shared_ptr<Core::IAssetFactory> ArtBundleFactory() const { return GetBundleFactory(EBundleName::Art); }
    // Null when the record is of another class.
    DoubleKeysEventItem* DerivedSaveItem() const;
    // The start window has not been shown in this run; false without a record of its class.
    bool NeedToShowStartWindow() const;
    // The start window loaded: shown in this run.
    void OnShowStartWindow();
    bool IsAllBundlesReady() const { return _isAllBundlesReady; }

private:
    bool _isAllBundlesReady = false;
    mutable DoubleKeysEventItem* _derivedSaveItem = nullptr;
};

} // namespace Norvellan::Game

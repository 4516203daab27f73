#pragma once

#include "Core/Event.h"

#include <memory>

namespace Norvellan::Core {
class BundleLibItem;
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

// One content package of a live event: made when the event initialises,
// marked preloaded when its package is ready, cleared with the event.
class BundleData {
public:
    explicit BundleData(const Core::BundleLibItem* bundleLibItem) : BundleLibItem(bundleLibItem) {}

    // Not loading any more, ready, then OnBundlePreloadDone.
    void OnBundlePreloaded()
    {
        BundleLoading = false;
        BundleReady = true;
        OnBundlePreloadDone.Raise();
    }
    // Drops every handler and stops loading; what is ready stays ready.
    void Clear()
    {
        OnBundlePreloadDone.Clear();
        BundleLoading = false;
    }

    Engine::Event<> OnBundlePreloadDone;
    const Core::BundleLibItem* BundleLibItem;
    std::shared_ptr<Core::IAssetFactory> BundleFactory;
    bool BundleLoading = false;
    bool BundleReady = false;
};

} // namespace Norvellan::Game

#pragma once

#include "CommonCore/Utils/LifeToken.h"
#include "Game/Assets/AssetLoadingData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Norvellan::Game {

enum class AssetManagerState { Empty = 0, Loading = 1, Ready = 2, Error = 3, Disposed = 4 };

// Loads a set of content packages (a pass's or a tournament's UI and art)
// once, tells every caller that asked whether the whole set loaded, and then
// hands out each package's factory.
class AssetsLoadingHelper {
public:
    // Where the factories come from and go to: the assets controller unless
    // a test says otherwise. get answers none when the package has no factory.
    struct FactorySource {
        std::function<std::shared_ptr<Core::IAssetFactory>(const Core::BundleLibItem&)> get;
        std::function<void(const std::shared_ptr<Core::IAssetFactory>&)> destroy;
    };
    // The live assets controller at the time of each call.
    static FactorySource ControllerSource();

    // One controller's package: its factory from the assets controller, its
    // sprite atlases preloaded once the package is ready, then onDone(true);
    // onDone(false) when the package fails. None (and no call) without a
    // factory. onDone is dropped once alive has expired.
    static std::shared_ptr<Core::IAssetFactory> LoadFactoryWithAtlases(const Core::BundleLibItem& bundle,
                                                                       std::weak_ptr<const void> alive,
                                                                       std::function<void(bool)> onDone);

    // One package per item that is not null, in list order.
    explicit AssetsLoadingHelper(const std::vector<const Core::BundleLibItem*>& bundles,
                                 FactorySource source = ControllerSource());
    virtual ~AssetsLoadingHelper() = default;
    AssetsLoadingHelper(const AssetsLoadingHelper&) = delete;
    AssetsLoadingHelper& operator=(const AssetsLoadingHelper&) = delete;

    // onDone (may be none) is called once with whether every package loaded:
    // at once when the set has finished. Throws std::logic_error after Dispose.
    void LoadAssets(std::function<void(bool)> onDone);
    // The factory of that same item once the whole set is ready; else none.
    std::shared_ptr<Core::IAssetFactory> GetBundleFactory(const Core::BundleLibItem* bundleLibItem) const;
    // Back to Empty with no packages and nobody waiting; the factories stay.
    void Clear();
    // Destroys the factories with their loaded objects, but for those the game
    // keeps for the whole run; a second call only logs.
    virtual void Dispose();

    AssetManagerState State() const { return _state; }

private:
    void ProcessBundlesLoading();
    void TryFinalizeLoading();
    void Finish(bool success);

    AssetManagerState _state = AssetManagerState::Empty;
    std::vector<std::unique_ptr<AssetLoadingData>> _bundles;
    std::vector<std::function<void(bool)>> _onDone;
    FactorySource _source;
    // Handlers of factories outlive a cleared or destroyed loader.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

// The one content package a promotion shows from: found in the library by
// id, loaded once while online, its factory kept until reset. A load that
// ends after a reset is no one's any more: it sets no flag and calls nobody.
class PromotionPackage {
public:
    // The library's package of that id, kept for the load; none when absent.
    const Core::BundleLibItem* Find(std::int32_t bundleId);
    // Starts the found package's load unless it is ready, loading, offline
    // or not found; onDone (may be none) gets whether it loaded, the factory
    // kept by then.
    void Load(std::function<void(bool)> onDone);
    // The factory forgotten: neither ready nor loading.
    void Reset();
    // The tester's stand-in: ready with that factory, unloaded with none.
    void SetReady(std::shared_ptr<Core::IAssetFactory> factory)
    {
        _ready = factory != nullptr;
        _factory = std::move(factory);
    }

    const std::shared_ptr<Core::IAssetFactory>& Factory() const { return _factory; }
    bool Ready() const { return _ready; }
    bool Loading() const { return _loading; }

private:
    const Core::BundleLibItem* _bundle = nullptr;
    std::shared_ptr<Core::IAssetFactory> _factory;
    bool _ready = false;
    bool _loading = false;
    // Counts the resets, so a load can tell it was started before the last one.
    std::uint32_t _resets = 0;
    Core::LifeToken _life;
};

} // namespace Norvellan::Game

#pragma once

#include <memory>

namespace Norvellan::Core {
class BundleLibItem;
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

// Error and Disposed are numbered unlike the loader's own states.
enum class AssetLoadingDataState { Empty = 0, Loading = 1, Ready = 2, Disposed = 3, Error = 4 };

// One content package of an AssetsLoadingHelper.
class AssetLoadingData {
public:
    explicit AssetLoadingData(const Core::BundleLibItem* bundleLibItem) : _bundleLibItem(bundleLibItem) {}
    virtual ~AssetLoadingData() = default;

    const Core::BundleLibItem* BundleLibItem() const { return _bundleLibItem; }
    void SetBundleLibItem(const Core::BundleLibItem* item) { _bundleLibItem = item; }
    const std::shared_ptr<Core::IAssetFactory>& AssetFactory() const { return _assetFactory; }
    void SetFactory(std::shared_ptr<Core::IAssetFactory> factory) { _assetFactory = std::move(factory); }
    AssetLoadingDataState State() const { return _state; }
    void SetState(AssetLoadingDataState state) { _state = state; }

    void SetLoading() { _state = AssetLoadingDataState::Loading; }
    void SetReady() { _state = AssetLoadingDataState::Ready; }
    void SetError() { _state = AssetLoadingDataState::Error; }
    // Forgets the factory and the package; destroying the factory is the owner's.
    virtual void Dispose()
    {
        _state = AssetLoadingDataState::Disposed;
        _assetFactory.reset();
        _bundleLibItem = nullptr;
    }

private:
    const Core::BundleLibItem* _bundleLibItem;
    std::shared_ptr<Core::IAssetFactory> _assetFactory;
    AssetLoadingDataState _state = AssetLoadingDataState::Empty;
};

} // namespace Norvellan::Game

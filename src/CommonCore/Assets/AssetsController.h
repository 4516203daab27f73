#pragma once

#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Processes/Process.h"
#include "Core/Event.h"
#include "Render/SpriteAtlasManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Core {

class WebAssetBundleLoader;

// The registry of asset factories, one per content package: the build's
// shipped copy when the shipped list names the package's file, else a
// download retried once. It also answers late-bound sprite-atlas requests
// from what the factories preloaded, and manages the device's package cache.
// Main thread only; the instance constructed last is Instance.
class AssetsController {
public:
    using StartRequest = std::function<void(const std::shared_ptr<Engine::WebRequest>&)>;

    AssetsController();
    virtual ~AssetsController();
    AssetsController(const AssetsController&) = delete;
    AssetsController& operator=(const AssetsController&) = delete;

    static AssetsController* Instance();

    // Sprite-atlas tracking, then the subclass's own start-up work.
    std::unique_ptr<Process> CreateInitProcess();

    // Throws std::invalid_argument "bundleLibItem is null" for a missing record.
    std::shared_ptr<IAssetFactory> GetAssetFactory(const BundleLibItem* bundleLibItem, bool logsEnabled = false);
    std::shared_ptr<AssetFactory> GetLocalAssetFactory(const std::string& localBundleName, bool logsEnabled = false);
    std::shared_ptr<AssetFactory> GetWebAssetFactory(const BundleLibItem& bundleLibItem, bool logsEnabled = false,
                                                     StartRequest onStartRequest = nullptr);
    std::shared_ptr<AssetFactory> TryGetFactoryInCache(const BundleLibItem* bundleLibItem) const;
    // handler runs once the download of a web factory made here is given up
    // (its second failed attempt), at once when that already happened; never
    // for a factory that loads or is not a download of this controller.
    void HandleOnDownloadGivenUp(const std::shared_ptr<IAssetFactory>& factory, std::function<void()> handler);

    // Factory errors pass on; a factory whose dispose fails stays registered.
    void DestroyAssetFactory(const std::shared_ptr<IAssetFactory>& factory, bool unloadAllLoadedObjects);
    void DestroyLocalAssetFactory(const std::string& localBundleName, bool unloadAllLoadedObjects);
    void DestroyWebAssetFactory(const BundleLibItem& bundleLibItem, bool unloadAllLoadedObjects);

    bool CheckBundleIsInCache(const BundleLibItem& bundle) const;
    void DeleteBundlesFromCache(const std::vector<const BundleLibItem*>& bundles);
    void DeleteBundleFromCache(const BundleLibItem& bundle);
    // Removes every package folder of the cache not named by an excepted record.
    void DeleteBundlesFromCacheManuallyWithExceptions(const std::vector<const BundleLibItem*>& exceptedBundles);
    // The file name without folder and extension.
    static std::string GetFileNameFromUrl(const std::string& url);

    std::shared_ptr<const Engine::Sprite> GetSpriteFromAtlasByName(const std::string& atlasName,
                                                                   const std::string& spriteName) const;
    void OnSpriteAtlasLoaded(const std::shared_ptr<const Engine::SpriteAtlas>& atlas);

    // A factory is instantiating an asset: none may be disposed until it ends.
    bool IsAnyFactoryInstantiating() const;
    // Disposes every factory (unloading their assets), forgets the atlases and
    // stops answering atlas requests.
    void CleanUp();

protected:
    virtual std::unique_ptr<Process> PerformCreateInitProcess();
    // A package shipped in the build failed to load: a damaged install that
    // nothing at run time can mend.
    virtual void OnShippedPackageFailed(const std::string& localBundleName) { (void)localBundleName; }

private:
    struct SpriteAtlasInfo {
        std::shared_ptr<const Engine::SpriteAtlas> atlas;
        Engine::SpriteAtlasManager::Answer requestCallback;
    };
    struct RetryRecord {
        BundleLibItem bundleLibItem;
        std::shared_ptr<WebAssetBundleLoader> loader;
        std::weak_ptr<AssetFactory> factory;
        int attempts = 0;
        std::vector<std::function<void()>> onGivenUp;
    };

    void StartSpriteAtlasTracking();
    void StopSpriteAtlasTracking();
    void OnAtlasRequested(const std::string& name, const Engine::SpriteAtlasManager::Answer& callback);
    void OnDownloadFailed(const std::shared_ptr<RetryRecord>& retry);
    void RemoveWebFactory(const AssetFactory* factory);

    std::map<std::string, SpriteAtlasInfo> _spriteAtlasInfosByName;
    std::map<std::int32_t, std::shared_ptr<AssetFactory>> _webFactoriesByBundleLibItem;
    std::map<const AssetFactory*, BundleLibItem> _bundleLibItemsByFactory;
    std::map<std::string, std::shared_ptr<AssetFactory>> _localFactoriesByBundleName;
    std::map<const AssetFactory*, std::string> _localBundleNamesByFactory;
    std::map<const AssetFactory*, std::weak_ptr<RetryRecord>> _retriesByFactory;
    std::map<const AssetFactory*, std::weak_ptr<AssetFactory>> _givenUpFactories;
    Engine::EventSubscription _atlasRequestSubscription;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

} // namespace Norvellan::Core

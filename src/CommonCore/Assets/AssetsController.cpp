/*
 * Finds or makes the asset factory of a content package and keeps it registered until it is
 * destroyed, given up or cleaned up. Shipped packages are keyed by file name and downloads by
 * package id, while reverse maps lead from a factory pointer back to its package. A lookup that
 * misses the cache consults AssetsHelper, whose list must be loaded by then or the call throws. A
 * failed download comes back through the loader's error callback, which either starts it again or
 * drops the factory and tells the waiting handlers. Sprite atlases and the requests for them meet
 * in one table by atlas name, whichever comes first.
 */
#include "CommonCore/Assets/AssetsController.h"

#include "Assets/AssetBundle.h"
#include "Assets/AssetBundleCache.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Assets/WebAssetBundleLoader.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Render/SpriteAtlas.h"

#include <filesystem>
#include <stdexcept>

namespace Norvellan::Core {

namespace {

// Returns a reference to the pointer, so the constructor and destructor can assign through it
// while Instance reads it.
AssetsController*& CurrentInstance()
{
    static AssetsController* instance = nullptr;
    return instance;
}

// The message is built by the caller before the flag is tested, so a disabled log still pays for
// its formatting.
void LogIf(bool enabled, const std::string& message)
{
    if (enabled)
        Engine::Log::Info(message);
}

// Puts the id in place of {0}: with id 7, "{0} in cache" becomes "7 in cache".
std::string Line(const char* format, std::int32_t id)
{
    return Engine::CompositeFormat(format, {id});
}

} // namespace

AssetsController::AssetsController()
{
    CurrentInstance() = this;
}

AssetsController::~AssetsController()
{
    // A download still being retried holds itself through its loader's
    // failure subscription: with nobody left to retry for, let it go.
    for (const auto& [factory, weak] : _retriesByFactory)
        if (auto retry = weak.lock())
            retry->loader.reset();
    // The atlas handler captures this with no lifetime guard, so it must not stay subscribed past
    // this point.
    StopSpriteAtlasTracking();
    // An older controller destroyed after a newer one was constructed must leave the newer one in
    // place.
    if (CurrentInstance() == this)
        CurrentInstance() = nullptr;
}

AssetsController* AssetsController::Instance()
{
    return CurrentInstance();
}

// Both steps capture this, so the returned process must not run after the controller is gone.
std::unique_ptr<Process> AssetsController::CreateInitProcess()
{
    auto process = std::make_unique<SerialProcess>(true, "AssetsController.CreateInitProcess");
    process->AddSyncAction([this] { StartSpriteAtlasTracking(); }).SetDebugTag("StartSpriteAtlasTracking");
    process->AddLazyItem([this] { return PerformCreateInitProcess(); }).SetDebugTag("PerformCreateInitProcess");
    return process;
}

// The default for a controller with no start-up work of its own; the empty process still gives the
// serial process an item to run.
std::unique_ptr<Process> AssetsController::PerformCreateInitProcess()
{
    return ProcessFactory::CreateEmpty();
}

// The order decides the source. A record with id 7 and file "forest.bundle" gets a factory already
// registered under that name or id; failing that, the shipped copy if the list names
// "forest.bundle"; failing that, a download keyed by 7. A cache hit returns before the shipped
// list is needed.
std::shared_ptr<IAssetFactory> AssetsController::GetAssetFactory(const BundleLibItem* bundleLibItem, bool logsEnabled)
{
    if (!bundleLibItem)
        throw std::invalid_argument("bundleLibItem is null");
    if (auto cached = TryGetFactoryInCache(bundleLibItem)) {
        LogIf(logsEnabled,
              Line("<color=black>AssetsController.GetAssetFactory: {0} in cache</color>", bundleLibItem->id));
        return cached;
    }
    if (AssetsHelper::CheckUrlInStreamingAssets(bundleLibItem->file.binary)) {
        LogIf(logsEnabled,
              Line("<color=black>AssetsController.GetAssetFactory: {0} in StreamingAssets</color>", bundleLibItem->id));
        return GetLocalAssetFactory(bundleLibItem->file.binary, logsEnabled);
    }
    LogIf(logsEnabled, Line("<color=black>AssetsController.GetAssetFactory: {0} no local</color>", bundleLibItem->id));
    return GetWebAssetFactory(*bundleLibItem, logsEnabled, nullptr);
}

std::shared_ptr<AssetFactory> AssetsController::GetLocalAssetFactory(const std::string& localBundleName,
                                                                     bool logsEnabled)
{
    if (const auto it = _localFactoriesByBundleName.find(localBundleName); it != _localFactoriesByBundleName.end()) {
        LogIf(logsEnabled,
              "<color=black>AssetsController.GetLocalAssetFactory: " + localBundleName + " in dictionary</color>");
        return it->second;
    }
    auto factory = AssetFactory::Create(LocalAssetBundleLoader::Create(localBundleName));
    // The weak token guards the captured this: the factory may outlive the controller, and its
    // error must then reach nobody. The failure does not unregister the factory, so later requests
    // for the name return the same one until it is destroyed.
    factory->HandleOnBundleError([this, alive = std::weak_ptr<char>(_alive), localBundleName] {
        if (!alive.expired())
            OnShippedPackageFailed(localBundleName);
    });
    _localFactoriesByBundleName[localBundleName] = factory;
    _localBundleNamesByFactory[factory.get()] = localBundleName;
    LogIf(logsEnabled, "<color=black>AssetsController.GetLocalAssetFactory: " + localBundleName + " loaded</color>");
    return factory;
}

// onStartRequest is attached just when the factory is made here; for a registered factory the call
// returns before looking at it.
std::shared_ptr<AssetFactory> AssetsController::GetWebAssetFactory(const BundleLibItem& bundleLibItem, bool logsEnabled,
                                                                   StartRequest onStartRequest)
{
    if (const auto it = _webFactoriesByBundleLibItem.find(bundleLibItem.id); it != _webFactoriesByBundleLibItem.end()) {
        LogIf(logsEnabled,
              Line("<color=black>AssetsController.GetWebAssetFactory: {0} in dictionary</color>", bundleLibItem.id));
        return it->second;
    }
    auto retry = std::make_shared<RetryRecord>();
    retry->bundleLibItem = bundleLibItem;
    retry->loader = WebAssetBundleLoader::Create(bundleLibItem);
    if (onStartRequest) {
        retry->loader->HandleOnStart([onStartRequest](Engine::WebRequest* request) {
            // The callback receives a shared pointer, so it may keep the request beyond the call;
            // a start reported without a request is not passed on.
            if (request)
                onStartRequest(request->shared_from_this());
        });
    }
    auto factory = AssetFactory::Create(retry->loader);
    // Weak, so that a pending retry does not keep alive a factory that the registry and its
    // callers have let go.
    retry->factory = factory;
    std::weak_ptr<char> alive = _alive;
    // The record lives as long as its loader's failure subscription.
    retry->loader->HandleOnError([this, alive, retry](const std::string&) {
        if (!alive.expired())
            OnDownloadFailed(retry);
    });
    // Registered before the start: both attempts may fail before ProcessRequest
    // returns, and giving up must then find the factory to drop it.
    _webFactoriesByBundleLibItem[bundleLibItem.id] = factory;
    // Stores a copy of the record, so removal can find the package id from the factory pointer
    // alone, after the caller's record is gone.
    _bundleLibItemsByFactory[factory.get()] = bundleLibItem;
    _retriesByFactory[factory.get()] = retry;
    retry->loader->ProcessRequest(true);
    LogIf(logsEnabled, Line("<color=black>AssetsController.GetWebAssetFactory: {0} loaded</color>", bundleLibItem.id));
    // If both attempts failed inside ProcessRequest, the maps have already dropped this factory.
    // The local pointer keeps it for the caller, who still learns of the failure by passing it to
    // HandleOnDownloadGivenUp.
    return factory;
}

// Runs once per failed attempt. The first failure raises attempts from 0 to 1 and starts the
// loader again; the second raises it to 2 and falls through to giving up.
void AssetsController::OnDownloadFailed(const std::shared_ptr<RetryRecord>& retry)
{
    const BundleLibItem& item = retry->bundleLibItem;
    // Without a connection this message is left out, but the final one after the last attempt is
    // logged either way.
    if (InternetChecker::IsConnectionAvailable())
        Engine::Log::Error(
            Engine::CompositeFormat("Download error: uri={0}, bundle id={1}", {item.file.binary, item.id}));
    ++retry->attempts;
    if (retry->attempts == 1 && retry->loader) {
        // This may fail again before it returns and re-enter this method, which then does the
        // giving up; hence nothing may follow it but the return.
        retry->loader->ProcessRequest(true);
        return;
    }
    Engine::Log::Error(
        Engine::CompositeFormat("{0} attempts were used to download bundle id={1}", {retry->attempts, item.id}));
    // The handlers move to a local list, so they no longer depend on the record when its loader is
    // released below.
    std::vector<std::function<void()>> givenUp;
    givenUp.swap(retry->onGivenUp);
    if (auto factory = retry->factory.lock()) {
        RemoveWebFactory(factory.get());
        // Entries of destroyed factories are purged here, which keeps the map from growing with
        // every failed package.
        std::erase_if(_givenUpFactories, [](const auto& entry) { return entry.second.expired(); });
        _givenUpFactories[factory.get()] = factory;
    }
    // Its failure subscription holds the record: let the loader go with its factory.
    retry->loader.reset();
    // Handlers run last, when the factory has left the registry: one that asks for the package
    // again gets a new factory and a new download, not the failed one.
    for (auto& handler : givenUp)
        handler();
}

// A live record queues the handler, and a download already given up runs it before this returns.
// In the remaining cases, such as a null factory or a shipped package, the handler is dropped
// without a call.
void AssetsController::HandleOnDownloadGivenUp(const std::shared_ptr<IAssetFactory>& factory,
                                               std::function<void()> handler)
{
    const auto* key = dynamic_cast<const AssetFactory*>(factory.get());
    if (const auto it = _retriesByFactory.find(key); it != _retriesByFactory.end()) {
        if (auto retry = it->second.lock()) {
            retry->onGivenUp.push_back(std::move(handler));
            return;
        }
    }
    // The map is keyed by address, and a new factory may be allocated where a dead one was. The
    // expiry test keeps it from being taken for the one given up.
    if (const auto it = _givenUpFactories.find(key); it != _givenUpFactories.end() && !it->second.expired())
        handler();
}

// Takes a downloaded factory out of the three maps that describe it; a pointer not registered as a
// download changes nothing. It does not dispose the factory.
void AssetsController::RemoveWebFactory(const AssetFactory* factory)
{
    const auto item = _bundleLibItemsByFactory.find(factory);
    if (item == _bundleLibItemsByFactory.end())
        return;
    _retriesByFactory.erase(factory);
    // The id may by now belong to another factory, which must stay, so the entry goes only if it
    // still holds this one.
    const auto web = _webFactoriesByBundleLibItem.find(item->second.id);
    if (web != _webFactoriesByBundleLibItem.end() && web->second.get() == factory)
        _webFactoriesByBundleLibItem.erase(web);
    // Erased last, because the lookup above reads the package id from this entry.
    _bundleLibItemsByFactory.erase(item);
}

// A record with an empty file name counts as not cached even if its id is registered. The shipped
// factory is looked up first and wins over a downloaded one.
std::shared_ptr<AssetFactory> AssetsController::TryGetFactoryInCache(const BundleLibItem* bundleLibItem) const
{
    if (!bundleLibItem || bundleLibItem->file.binary.empty())
        return nullptr;
    if (const auto it = _localFactoriesByBundleName.find(bundleLibItem->file.binary);
        it != _localFactoriesByBundleName.end())
        return it->second;
    if (const auto it = _webFactoriesByBundleLibItem.find(bundleLibItem->id); it != _webFactoriesByBundleLibItem.end())
        return it->second;
    return nullptr;
}

// Disposes before unregistering, so an exception from Dispose leaves the maps as they were. A
// factory found in neither map is left untouched, which makes a second call for the same one do
// nothing.
void AssetsController::DestroyAssetFactory(const std::shared_ptr<IAssetFactory>& factory, bool unloadAllLoadedObjects)
{
    auto* assetFactory = dynamic_cast<AssetFactory*>(factory.get());
    if (!assetFactory)
        return;
    if (_bundleLibItemsByFactory.count(assetFactory)) {
        assetFactory->Dispose(unloadAllLoadedObjects);
        RemoveWebFactory(assetFactory);
        return;
    }
    if (const auto it = _localBundleNamesByFactory.find(assetFactory); it != _localBundleNamesByFactory.end()) {
        assetFactory->Dispose(unloadAllLoadedObjects);
        // The name is read from the reverse entry, so that entry must be erased second.
        _localFactoriesByBundleName.erase(it->second);
        _localBundleNamesByFactory.erase(it);
    }
}

void AssetsController::DestroyLocalAssetFactory(const std::string& localBundleName, bool unloadAllLoadedObjects)
{
    // The conversion makes a separate shared pointer, which keeps the factory alive while its map
    // entry is erased during the call.
    if (const auto it = _localFactoriesByBundleName.find(localBundleName); it != _localFactoriesByBundleName.end())
        DestroyAssetFactory(std::shared_ptr<IAssetFactory>(it->second), unloadAllLoadedObjects);
}

void AssetsController::DestroyWebAssetFactory(const BundleLibItem& bundleLibItem, bool unloadAllLoadedObjects)
{
    if (const auto it = _webFactoriesByBundleLibItem.find(bundleLibItem.id); it != _webFactoriesByBundleLibItem.end())
        DestroyAssetFactory(std::shared_ptr<IAssetFactory>(it->second), unloadAllLoadedObjects);
}

std::string AssetsController::GetFileNameFromUrl(const std::string& url)
{
    return BundleLibItem::FileNameFromUrl(url);
}

// Looks for any cached version under the file's short name, so true does not tell that the cached
// version is the one this record describes.
bool AssetsController::CheckBundleIsInCache(const BundleLibItem& bundle) const
{
    if (bundle.file.binary.empty()) {
        Engine::Log::Error(Line("Не задан файл в бандле id{0}", bundle.id));
        return false;
    }
    return Engine::AssetBundleCache::HasAnyVersion(GetFileNameFromUrl(bundle.file.binary));
}

void AssetsController::DeleteBundlesFromCache(const std::vector<const BundleLibItem*>& bundles)
{
    for (const BundleLibItem* bundle : bundles)
        if (bundle)
            DeleteBundleFromCache(*bundle);
}

// A record without a file is skipped silently, and a failed deletion is only logged, so a list of
// packages is worked through to its end.
void AssetsController::DeleteBundleFromCache(const BundleLibItem& bundle)
{
    if (bundle.file.binary.empty())
        return;
    const std::string name = GetFileNameFromUrl(bundle.file.binary);
    if (Engine::AssetBundleCache::ClearAllCachedVersions(name))
        Engine::Log::Info("DeleteFromCache. Asset: " + name);
    else
        Engine::Log::Warning("DeleteFromCache error. Asset: " + name);
}

void AssetsController::DeleteBundlesFromCacheManuallyWithExceptions(
    const std::vector<const BundleLibItem*>& exceptedBundles)
{
    const std::filesystem::path folder = Engine::AssetBundleCache::Folder();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return;
    // Folders are collected before any is removed, so the directory is not changed while it is
    // being iterated.
    std::vector<std::filesystem::path> subfolders;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_directory())
            subfolders.push_back(entry.path());
    for (const std::filesystem::path& subfolder : subfolders) {
        const std::string name = subfolder.filename().string();
        // The folder of downloads in progress is not a package.
        if (!Engine::AssetBundleCache::IsPlainName(name))
            continue;
        bool excepted = false;
        // Compares short names: an excepted record with file "packs/forest.bundle" keeps the
        // folder "forest". Null records match nothing.
        for (const BundleLibItem* bundle : exceptedBundles)
            excepted = excepted || (bundle && GetFileNameFromUrl(bundle->file.binary) == name);
        if (excepted)
            continue;
        // A package open now reads its files when first asked: it keeps them until a later run.
        if (Engine::AssetBundle::IsReadingUnder(subfolder)) {
            Engine::Log::Warning("ManualDeleteFromCache error. A package still open reads from " + subfolder.string());
            continue;
        }
        Engine::Log::Info("Мануальное удаление бандла: " + subfolder.string());
        // A folder that cannot be removed is logged and the loop goes on to the next; part of its
        // content may already be gone.
        try {
            std::filesystem::remove_all(subfolder);
        } catch (const std::filesystem::filesystem_error& error) {
            Engine::Log::Warning(std::string("ManualDeleteFromCache error. std::filesystem::filesystem_error: ")
                                 + error.what());
        }
    }
}

std::shared_ptr<const Engine::Sprite> AssetsController::GetSpriteFromAtlasByName(const std::string& atlasName,
                                                                                 const std::string& spriteName) const
{
    const auto it = _spriteAtlasInfosByName.find(atlasName);
    // An entry can exist without an atlas, when one was requested but has not been loaded yet.
    if (it == _spriteAtlasInfosByName.end() || !it->second.atlas)
        return nullptr;
    return it->second.atlas->GetSprite(spriteName);
}

void AssetsController::OnSpriteAtlasLoaded(const std::shared_ptr<const Engine::SpriteAtlas>& atlas)
{
    if (!atlas)
        return;
    SpriteAtlasInfo& info = _spriteAtlasInfosByName[atlas->Name()];
    info.atlas = atlas;
    if (info.requestCallback) {
        // The callback is taken out and the slot emptied before the call, so it is answered once
        // even if it leads back here. The null assignment is needed because a moved-from function
        // has no specified state.
        auto callback = std::move(info.requestCallback);
        info.requestCallback = nullptr;
        callback(atlas);
    }
}

void AssetsController::StartSpriteAtlasTracking()
{
    // Repeated starts keep the one subscription, so a request is not answered twice.
    if (_atlasRequestSubscription.IsSubscribed())
        return;
    _atlasRequestSubscription = Engine::SpriteAtlasManager::AtlasRequested().Subscribe(
        [this](const std::string& name, const Engine::SpriteAtlasManager::Answer& callback) {
            OnAtlasRequested(name, callback);
        });
}

void AssetsController::StopSpriteAtlasTracking()
{
    _atlasRequestSubscription.Reset();
}

// Answers at once if the atlas is loaded; otherwise the callback waits in the entry for
// OnSpriteAtlasLoaded. There is one slot per name, holding the latest request.
void AssetsController::OnAtlasRequested(const std::string& name, const Engine::SpriteAtlasManager::Answer& callback)
{
    SpriteAtlasInfo& info = _spriteAtlasInfosByName[name];
    if (info.atlas) {
        callback(info.atlas);
        return;
    }
    info.requestCallback = callback;
}

// ReadyToDispose is false while asynchronous loads are counted, but also once a factory is
// disposed. The answer therefore relies on disposed factories leaving the maps, as the destroy
// methods ensure.
bool AssetsController::IsAnyFactoryInstantiating() const
{
    for (const auto& [id, factory] : _webFactoriesByBundleLibItem)
        if (!factory->ReadyToDispose())
            return true;
    for (const auto& [name, factory] : _localFactoriesByBundleName)
        if (!factory->ReadyToDispose())
            return true;
    return false;
}

void AssetsController::CleanUp()
{
    // Copies: a dispose may call back into the registry.
    const auto web = _webFactoriesByBundleLibItem;
    // The copy also holds the factories until the method ends, so clearing the maps below does not
    // destroy them midway. If a Dispose throws, the maps are still uncleared.
    for (const auto& [id, factory] : web)
        factory->Dispose(true);
    const auto local = _localFactoriesByBundleName;
    for (const auto& [name, factory] : local)
        factory->Dispose(true);
    _webFactoriesByBundleLibItem.clear();
    _bundleLibItemsByFactory.clear();
    _localFactoriesByBundleName.clear();
    _localBundleNamesByFactory.clear();
    _retriesByFactory.clear();
    _givenUpFactories.clear();
    // Requests still waiting for an atlas are dropped here without an answer.
    _spriteAtlasInfosByName.clear();
    StopSpriteAtlasTracking();
}

} // namespace Norvellan::Core

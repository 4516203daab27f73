/*
 * Hands out the assets of one content package by name, once its loader has delivered it. Attach
 * subscribes to the loader, whose completion stores the package and runs the waiting callbacks.
 * Two ways then lead to an asset: synchronous getters, which need a finished preload, and async
 * ones, which wait for the package themselves. The two exclude each other: an async call forbids
 * later preloads, and a preload of all assets forbids async calls. Dispose ends the factory's use
 * and throws when called again.
 */
#include "CommonCore/Assets/AssetFactory.h"

#include "Animation/AnimationClip.h"
#include "Animation/AnimatorController.h"
#include "Animation/Timeline.h"
#include "Assets/Assets.h"
#include "Assets/Prefab.h"
#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Debugging/Debug.h"
#include "Core/CompositeFormat.h"
#include "Render/FontAsset.h"
#include "Render/Material.h"
#include "Render/Shader.h"
#include "Render/Sprite.h"
#include "Render/SpriteAtlas.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"

#include <filesystem>
#include <type_traits>

namespace Norvellan::Core {

namespace {

// Sprites and instances carry the name they were asked for; the cached
// sprite itself is shared, so a renamed copy is handed out.
IAssetFactory::SpritePtr Named(const IAssetFactory::SpritePtr& sprite, const std::string& name)
{
    // Each request makes a new object, so asking twice for one name gives two sprites over the
    // same texture.
    auto copy = std::make_shared<Engine::Sprite>(sprite->Texture(), sprite->TextureRect(), sprite->Pivot(),
                                                 sprite->PixelsPerUnit(), AssetFactory::ShortName(name));
    // The border is not among the constructor arguments, so it has to be carried over separately.
    copy->SetBorder(sprite->Border());
    return copy;
}

// Materials and shaders are shared by all their users, so the one object
// takes the name (the same short name for every request of the same asset).
template <typename T>
    requires std::is_same_v<T, IAssetFactory::MaterialPtr> || std::is_same_v<T, IAssetFactory::ShaderPtr>
T Named(const T& asset, const std::string& name)
{
    asset->SetName(AssetFactory::ShortName(name));
    return asset;
}

// Takes the types that keep their own name. For sprites the non-template overload wins, and for
// materials and shaders the constrained template is preferred, so neither gets here.
template <typename T>
T Named(const T& asset, const std::string& name)
{
    // Called for its check alone: the result is dropped, but an empty name throws here as it does
    // for the other overloads.
    AssetFactory::ShortName(name);
    return asset;
}

// A render texture is handed out as a string, where empty means missing; the other asset types are
// compared with null.
template <typename T>
bool Found(const T& asset)
{
    if constexpr (std::is_same_v<T, std::string>)
        return !asset.empty();
    else
        return asset != nullptr;
}

// Calls each handler once and leaves the list empty. The handlers are moved to a local vector
// first, so one that adds to or clears the member list while running does not disturb the loop.
// Empty functions are skipped, because PreloadAll queues its callback without testing it.
void CallAll(std::vector<std::function<void()>>& handlers)
{
    std::vector<std::function<void()>> calling;
    calling.swap(handlers);
    for (auto& handler : calling)
        if (handler)
            handler();
}

} // namespace

// Drops the folders and the last extension: "ui/icons/star.png" gives "star", and "a/b.c.png"
// gives "b.c". An empty name throws std::invalid_argument, not AssetFactoryException.
std::string AssetFactory::ShortName(const std::string& name)
{
    if (name.empty())
        throw std::invalid_argument("Can't generate targetName from asset name");
    return std::filesystem::path(name).stem().string();
}

std::shared_ptr<AssetFactory> AssetFactory::Create(std::shared_ptr<AssetBundleLoader> assetBundleLoader)
{
    // The shared_ptr must exist before Attach runs: weak_from_this gives an empty pointer until
    // then, and the loader's callbacks would all do nothing.
    auto factory = std::shared_ptr<AssetFactory>(new AssetFactory());
    if (!assetBundleLoader) {
        Debug::LogError("AssetFactory -> Try call GetBundleName(), but assetBundleLoader is null (1)");
        return factory;
    }
    factory->Attach(std::move(assetBundleLoader));
    return factory;
}

void AssetFactory::Attach(std::shared_ptr<AssetBundleLoader> loader)
{
    // Read before subscribing, because a loader that has already completed is disposed during
    // HandleOnComplete below.
    _name = loader->GetBundleName();
    // Also set before subscribing: a completed loader calls OnLoaderComplete at once, and that
    // takes the loader out of this member. The local pointer keeps the loader alive until this
    // method ends.
    _assetBundleLoader = loader;
    // The factory owns the loader and the loader keeps its handlers, so a strong pointer in them
    // would form a cycle that keeps both alive.
    std::weak_ptr<AssetFactory> weak = weak_from_this();
    loader->HandleOnStart([weak](Engine::WebRequest* request) {
        if (auto self = weak.lock())
            self->OnLoaderStart(request);
    });
    loader->HandleOnComplete([weak](const std::shared_ptr<Engine::AssetBundle>& bundle) {
        if (auto self = weak.lock())
            self->OnLoaderComplete(bundle);
    });
    loader->HandleOnError([weak](const std::string&) {
        if (auto self = weak.lock())
            self->OnLoaderError();
    });
}

// The request is borrowed, so the member points to it only while the start handlers run.
// _bundleIsLoading is set first and stays set until completion, failure or disposal.
void AssetFactory::OnLoaderStart(Engine::WebRequest* request)
{
    _vantryWebRequest = request;
    _bundleIsLoading = true;
    _onStartDownloadHandler.Raise(request);
    _vantryWebRequest = nullptr;
}

void AssetFactory::OnLoaderComplete(const std::shared_ptr<Engine::AssetBundle>& bundle)
{
    // Kept: the loader forgets its package when disposed.
    std::shared_ptr<Engine::AssetBundle> loaded = bundle;
    // Moving the pointer out leaves the member null, so a later Dispose of the factory finds no
    // loader to abort.
    if (auto loader = std::move(_assetBundleLoader))
        loader->Dispose();
    _assetBundle = std::move(loaded);
    _bundleIsLoading = false;
    // Set before the callbacks run: a waiting GetAssetAsync call tests this flag again and would
    // otherwise queue itself once more.
    _bundleIsReady = true;
    CallAll(_onBundleReadyHandler);
}

// Unlike completion, a failure keeps the loader, whose subscribers stay in place, so a later
// success can still reach OnLoaderComplete. The callbacks waiting for the package stay queued for
// that; the failure callbacks are used up.
void AssetFactory::OnLoaderError()
{
    _bundleIsLoading = false;
    _bundleIsReady = false;
    _bundleIsError = true;
    CallAll(_onBundleErrorHandler);
}

// Always throws, and callers rely on it: they have no code for carrying on after a failed check.
void AssetFactory::Fail(const std::string& message) const
{
    throw AssetFactoryException("AssetFactory '" + _name + "': " + message);
}

AssetFactoryException AssetFactory::NotFoundError(const std::string& factoryName, const std::string& assetName)
{
    return AssetFactoryException("AssetFactory '" + factoryName + "': asset '" + assetName + "' not found");
}

void AssetFactory::CheckNotDisposed() const
{
    if (_isDisposed)
        Fail("factory was disposed!");
}

// Called before this returns if the package is there, otherwise kept and called once when it
// arrives. A failed load does not call it, and Dispose drops it.
void AssetFactory::HandleOnBundleReady(std::function<void()> onBundleReady)
{
    CheckNotDisposed();
    if (_bundleIsReady)
        onBundleReady();
    else
        _onBundleReadyHandler.push_back(std::move(onBundleReady));
}

void AssetFactory::HandleOnBundleError(std::function<void()> onBundleError)
{
    // A package the retry brought keeps its failure flag but is loaded: a
    // later user must not hear of the failure, only of the package ready.
    if (_bundleIsError && !_bundleIsReady)
        onBundleError();
    else
        _onBundleErrorHandler.push_back(std::move(onBundleError));
}

void AssetFactory::HandleOnStartDownloading(std::function<void(Engine::WebRequest*)> handler)
{
    CheckNotDisposed();
    // A handler that comes while the download is running is told so with a null request, so
    // handlers must accept null.
    if (_bundleIsLoading)
        handler(nullptr);
    else
        _onStartDownloadHandler.Add(std::move(handler));
}

// Throws on every path, so it is called only after AssetsPreloaded has returned false. The message
// tells a preload still scheduled or loading from one that is not under way.
void AssetFactory::CheckPreloaded(bool withDetails) const
{
    if (_allAssetsPreloadingScheduled || _allAtlasesPreloadingScheduled || _loadAllAssetsRequest
        || _loadAllAtlasesRequest) {
        if (!withDetails)
            Fail("assets preloading is not finished yet");
        Fail(Engine::CompositeFormat("assets preloading is not finished yet; _allAssetsPreloadingScheduled: {0}; "
                                     "_loadAllAssetsRequest is null: {1}; _loadAllAtlasesRequest is null: {2}",
                                     {_allAssetsPreloadingScheduled, !_loadAllAssetsRequest, !_loadAllAtlasesRequest}));
    }
    Fail("assets preloading required for this action");
}

// Common path of the synchronous getters; load chooses the lookup for T. A missing asset throws,
// or with nullResultAllowed gives an empty T: null, or an empty string for a render texture.
template <typename T, typename Load>
T AssetFactory::GetAsset(const std::string& name, bool nullResultAllowed, Load&& load)
{
    CheckNotDisposed();
    // CheckPreloaded does not return, so the lookup is reached only after a preload. A preload
    // cannot finish without a package, because StartPreloadLoad stops early when there is none.
    if (!AssetsPreloaded())
        CheckPreloaded(true);
    T asset = load(_assetBundle->GetAssets(), name);
    if (Found(asset))
        return Named(asset, name);
    if (!nullResultAllowed)
        throw NotFoundError(_name, name);
    return T{};
}

IAssetFactory::SpritePtr AssetFactory::GetSprite(const std::string& spriteName, bool nullResultAllowed)
{
    return GetAsset<SpritePtr>(spriteName, nullResultAllowed,
                               [](Engine::Assets& a, const std::string& n) { return a.GetSprite(n, true); });
}

std::vector<IAssetFactory::SpritePtr> AssetFactory::GetMultiSprites(const std::string& rootSpriteName,
                                                                    bool nullResultAllowed)
{
    CheckNotDisposed();
    if (!AssetsPreloaded())
        CheckPreloaded(false);
    // The sprites cut from the texture of the root asset, in package order.
    const Engine::ContentPackage& package = _assetBundle->Package();
    // The name is tried as a sprite, then as a texture. Only the file of the entry found is used
    // below.
    const Engine::AssetEntry* root = package.Find(rootSpriteName, Engine::EAssetType::Sprite);
    if (!root)
        root = package.Find(rootSpriteName, Engine::EAssetType::Texture);
    if (!root) {
        if (!nullResultAllowed)
            throw NotFoundError(_name, rootSpriteName);
        return {};
    }
    std::vector<SpritePtr> sprites;
    // Sprites belong together when their entries share the root's file, whatever their names. One
    // whose lookup gives null is left out without an error: three matching entries with one null
    // give two sprites. They are returned as looked up, not as the renamed copies GetSprite makes.
    for (const Engine::AssetEntry& entry : package.Entries())
        if (entry.type == Engine::EAssetType::Sprite && entry.file == root->file)
            if (auto sprite = _assetBundle->GetAssets().GetSprite(entry.name, true))
                sprites.push_back(std::move(sprite));
    return sprites;
}

IAssetFactory::TexturePtr AssetFactory::GetTexture2D(const std::string& textureName, bool nullResultAllowed)
{
    return GetAsset<TexturePtr>(textureName, nullResultAllowed,
                                [](Engine::Assets& a, const std::string& n) { return a.GetTexture2D(n, true); });
}

IAssetFactory::TimelinePtr AssetFactory::GetTimeline(const std::string& timelineName, bool nullResultAllowed)
{
    return GetAsset<TimelinePtr>(timelineName, nullResultAllowed,
                                 [](Engine::Assets& a, const std::string& n) { return a.GetTimeline(n, true); });
}

IAssetFactory::MaterialPtr AssetFactory::GetMaterial(const std::string& materialName, bool nullResultAllowed)
{
    return GetAsset<MaterialPtr>(materialName, nullResultAllowed,
                                 [](Engine::Assets& a, const std::string& n) { return a.GetMaterial(n, true); });
}

IAssetFactory::AnimationClipPtr AssetFactory::GetAnimationClip(const std::string& clipName, bool nullResultAllowed)
{
    return GetAsset<AnimationClipPtr>(clipName, nullResultAllowed,
                                      [](Engine::Assets& a, const std::string& n) { return a.GetAnimationClip(n, true); });
}

const Engine::Prefab* AssetFactory::GetPrefab(const std::string& prefabName, bool nullResultAllowed)
{
    return GetAsset<const Engine::Prefab*>(
        prefabName, nullResultAllowed, [](Engine::Assets& a, const std::string& n) { return a.GetPrefab(n, true); });
}

std::string AssetFactory::GetRenderTexture(const std::string& renderTextureName, bool nullResultAllowed)
{
    return GetAsset<std::string>(renderTextureName, nullResultAllowed,
                                 [](Engine::Assets& a, const std::string& n) { return a.GetRenderTarget(n, true); });
}

IAssetFactory::AnimatorPtr AssetFactory::GetRuntimeAnimatorController(const std::string& animatorName,
                                                                      bool nullResultAllowed)
{
    return GetAsset<AnimatorPtr>(animatorName, nullResultAllowed, [](Engine::Assets& a, const std::string& n) {
        return a.GetAnimatorController(n, true);
    });
}

// Gives null instead of throwing when the factory is disposed or the package is absent or
// unloaded. Unlike the getters it does not ask for a preload.
Engine::Assets* AssetFactory::PackageAssets() const
{
    if (_isDisposed || !_assetBundle || _assetBundle->IsUnloaded())
        return nullptr;
    return &_assetBundle->GetAssets();
}

Engine::Assets* AssetFactory::PackageAssetsOf(const IAssetFactory* factory)
{
    // The cast gives null both for a null factory and for another implementation of the interface,
    // so both end in a null result.
    const auto* concrete = dynamic_cast<const AssetFactory*>(factory);
    return concrete ? concrete->PackageAssets() : nullptr;
}

IAssetFactory::FontPtr AssetFactory::GetFontAsset(const std::string& fontName, bool nullResultAllowed)
{
    return GetAsset<FontPtr>(fontName, nullResultAllowed,
                             [](Engine::Assets& a, const std::string& n) { return a.GetFontAsset(n, true); });
}

// Synchronous, so it needs a finished preload like GetPrefab, which does the checks and the
// lookup. An instance made from "units/tank.prefab" is named "tank".
Engine::GameObject* AssetFactory::InstantiateObject(const std::string& gameObjectName, Engine::Transform* parent,
                                                    bool nullResultAllowed)
{
    const Engine::Prefab* prefab = GetPrefab(gameObjectName, nullResultAllowed);
    // Reached with null only when nullResultAllowed is true; otherwise GetPrefab has already
    // thrown.
    if (!prefab)
        return nullptr;
    Engine::GameObject* instance = _assetBundle->Instantiate(*prefab, parent);
    if (instance)
        instance->SetName(ShortName(gameObjectName));
    return instance;
}

// Common path of the async getters. Before the package is ready the whole call is queued and made
// again later; after that the lookup runs and onDone gets the result. If the factory is gone by
// then, onDone is not called.
template <typename T, typename Load>
void AssetFactory::GetAssetAsync(const std::string& name, std::function<void(T)> onDone, bool nullResultAllowed,
                                 Load load)
{
    CheckNotDisposed();
    // Set before the test below: even a refused call forbids later preloads.
    _asyncInstantiationWasUsed = true;
    // Only a preload of all assets is refused here. One of atlases alone may come before async
    // calls, though not be requested after them.
    if (_allAssetsPreloaded || _allAssetsPreloadingScheduled || _loadAllAssetsRequest)
        Fail("async instantiation is not allowed if all assets preloading used");
    std::weak_ptr<AssetFactory> weak = weak_from_this();
    if (!_bundleIsReady) {
        // Runs the call again from the top, so disposal is checked afresh. The preload check
        // cannot newly fail, since the flag set above has blocked preloads in the meantime.
        HandleOnBundleReady([weak, name, onDone = std::move(onDone), nullResultAllowed, load]() mutable {
            if (auto self = weak.lock())
                self->GetAssetAsync<T>(name, std::move(onDone), nullResultAllowed, std::move(load));
        });
        return;
    }
    // Counts lookups not yet delivered, which Dispose refuses to cut short. Calls still waiting
    // for the package are not counted.
    ++_asyncAssetLoadingCount;
    // The lookup itself runs here, at once; only the delivery of its result may come later.
    auto operation = Engine::AssetOperation<T>::Deliver(load(_assetBundle->GetAssets(), name));
    auto finish = [weak, name, onDone, nullResultAllowed](Engine::AssetOperation<T>& done) {
        // The locked pointer also keeps the factory alive while onDone runs, even if onDone lets
        // go of the last other owner.
        auto self = weak.lock();
        if (!self)
            return;
        // Lowered before onDone is called, so a callback that disposes the factory is not refused
        // because of its own load.
        --self->_asyncAssetLoadingCount;
        const T& asset = done.Result();
        if (Found(asset)) {
            onDone(Named(asset, name));
            return;
        }
        // The exception goes to whoever runs finish: the caller of the getter if the operation was
        // already done, otherwise the code that raises Completed. onDone is not called then.
        if (!nullResultAllowed)
            throw NotFoundError(self->_name, name);
        onDone(T{});
    };
    // With an operation already done, onDone runs before this call returns, so callers must have
    // their state ready beforehand.
    if (operation->IsDone())
        finish(*operation);
    else
        operation->Completed().Add(std::move(finish));
}

// Asynchronous although its name does not say so: the asset arrives through onDone, and the call
// forbids later preloads like the other async getters.
void AssetFactory::GetScriptableObject(const std::string& scriptableObjName, std::function<void(DataPtr)> onDone,
                                       bool nullResultAllowed)
{
    GetAssetAsync<DataPtr>(scriptableObjName, std::move(onDone), nullResultAllowed,
                           [](Engine::Assets& a, const std::string& n) { return a.GetDataAsset(n, true); });
}

void AssetFactory::GetMaterialAsync(const std::string& materialName, std::function<void(MaterialPtr)> onDone,
                                    bool nullResultAllowed)
{
    GetAssetAsync<MaterialPtr>(materialName, std::move(onDone), nullResultAllowed,
                               [](Engine::Assets& a, const std::string& n) { return a.GetMaterial(n, true); });
}

void AssetFactory::GetShaderAsync(const std::string& shaderName, std::function<void(ShaderPtr)> onDone,
                                  bool nullResultAllowed)
{
    GetAssetAsync<ShaderPtr>(shaderName, std::move(onDone), nullResultAllowed,
                             [](Engine::Assets& a, const std::string& n) { return a.GetShader(n, true); });
}

void AssetFactory::GetFontAssetAsync(const std::string& fontName, std::function<void(FontPtr)> onDone,
                                     bool nullResultAllowed)
{
    GetAssetAsync<FontPtr>(fontName, std::move(onDone), nullResultAllowed,
                           [](Engine::Assets& a, const std::string& n) { return a.GetFontAsset(n, true); });
}

// The atlas goes to onDone; passing atlases on to AssetsController is the work of OnPreloadLoaded.
void AssetFactory::GetAtlasAsync(const std::string& atlasName, std::function<void(AtlasPtr)> onDone,
                                 bool nullResultAllowed)
{
    GetAssetAsync<AtlasPtr>(atlasName, std::move(onDone), nullResultAllowed,
                            [](Engine::Assets& a, const std::string& n) { return a.GetSpriteAtlas(n, true); });
}

// onDone receives a renamed copy of its own, as the caller of GetSprite does.
void AssetFactory::GetSpriteAsync(const std::string& spriteName, std::function<void(SpritePtr)> onDone,
                                  bool nullResultAllowed)
{
    GetAssetAsync<SpritePtr>(spriteName, std::move(onDone), nullResultAllowed,
                             [](Engine::Assets& a, const std::string& n) { return a.GetSprite(n, true); });
}

void AssetFactory::GetTexture2DAsync(const std::string& textureName, std::function<void(TexturePtr)> onDone,
                                     bool nullResultAllowed)
{
    GetAssetAsync<TexturePtr>(textureName, std::move(onDone), nullResultAllowed,
                              [](Engine::Assets& a, const std::string& n) { return a.GetTexture2D(n, true); });
}

void AssetFactory::GetTimelineAsync(const std::string& timelineName, std::function<void(TimelinePtr)> onDone,
                                    bool nullResultAllowed)
{
    GetAssetAsync<TimelinePtr>(timelineName, std::move(onDone), nullResultAllowed,
                               [](Engine::Assets& a, const std::string& n) { return a.GetTimeline(n, true); });
}

// Loads the prefab through GetAssetAsync and instantiates it in the callback. parent is held as a
// plain pointer, so it must still exist when the package arrives.
void AssetFactory::InstantiateObjectAsync(const std::string& assetName, std::function<void(Engine::GameObject*)> onDone,
                                          Engine::Transform* parent, bool nullResultAllowed)
{
    std::weak_ptr<AssetFactory> weak = weak_from_this();
    GetAssetAsync<const Engine::Prefab*>(
        assetName,
        [weak, assetName, parent, onDone = std::move(onDone)](const Engine::Prefab* prefab) {
            auto self = weak.lock();
            Engine::GameObject* instance = nullptr;
            // onDone is called in either case, with null when the prefab is missing and
            // nullResultAllowed is true, or when no instance was made.
            if (self && prefab && self->_assetBundle) {
                instance = self->_assetBundle->Instantiate(*prefab, parent);
                if (instance)
                    instance->SetName(ShortName(assetName));
            }
            onDone(instance);
        },
        nullResultAllowed, [](Engine::Assets& a, const std::string& n) { return a.GetPrefab(n, true); });
}

void AssetFactory::PreloadAllAssets(std::function<void()> onDone)
{
    PreloadAll(false, std::move(onDone));
}

void AssetFactory::PreloadAllAtlases(std::function<void()> onDone)
{
    PreloadAll(true, std::move(onDone));
}

// Takes a preload through three states: scheduled until the package is ready, then a request while
// loading, then preloaded. Assets and atlases have separate flags, requests and callback lists,
// chosen by atlasesOnly.
void AssetFactory::PreloadAll(bool atlasesOnly, std::function<void()> onDone)
{
    CheckNotDisposed();
    // Any earlier async call forbids both kinds of preload, even one that was itself refused.
    if (_asyncInstantiationWasUsed)
        Fail("preloading is not allowed after instantiations of assets");
    const bool preloaded = atlasesOnly ? _allAtlasesPreloaded : _allAssetsPreloaded;
    if (preloaded) {
        if (onDone)
            onDone();
        return;
    }
    (atlasesOnly ? _onAllAtlasesPreloadedHandler : _onAllAssetsPreloadedHandler).push_back(std::move(onDone));
    bool& scheduled = atlasesOnly ? _allAtlasesPreloadingScheduled : _allAssetsPreloadingScheduled;
    // The callback has already joined the list, so a second request needs no second load: two
    // calls made before the package arrives lead to one load that runs both callbacks.
    if (scheduled || (atlasesOnly ? _loadAllAtlasesRequest : _loadAllAssetsRequest))
        return;
    // Must come before HandleOnBundleReady, which may run StartPreloadLoad at once. That clears
    // the flag, and setting it afterwards would leave the preload marked as scheduled for good.
    scheduled = true;
    std::weak_ptr<AssetFactory> weak = weak_from_this();
    HandleOnBundleReady([weak, atlasesOnly] {
        if (auto self = weak.lock())
            self->StartPreloadLoad(atlasesOnly);
    });
}

void AssetFactory::StartPreloadLoad(bool atlasesOnly)
{
    (atlasesOnly ? _allAtlasesPreloadingScheduled : _allAssetsPreloadingScheduled) = false;
    // A download-only load has no package to preload from.
    if (!_assetBundle)
        return;
    auto operation = _assetBundle->LoadAllAssetsAsync(atlasesOnly);
    (atlasesOnly ? _loadAllAtlasesRequest : _loadAllAssetsRequest) = operation;
    // The request is stored above before this test, because OnPreloadLoaded ignores an operation
    // that is not the stored one.
    if (operation->IsDone()) {
        OnPreloadLoaded(atlasesOnly, *operation);
        return;
    }
    std::weak_ptr<AssetFactory> weak = weak_from_this();
    operation->Completed().Add([weak, atlasesOnly](Engine::AssetBundle::AtlasesOperation& done) {
        if (auto self = weak.lock())
            self->OnPreloadLoaded(atlasesOnly, done);
    });
}

void AssetFactory::OnPreloadLoaded(bool atlasesOnly, Engine::AssetBundle::AtlasesOperation& operation)
{
    auto& request = atlasesOnly ? _loadAllAtlasesRequest : _loadAllAssetsRequest;
    // Dropped by Dispose: nothing to do any more.
    if (request.get() != &operation)
        return;
    // Kept alive while its atlases are handed on.
    const auto loaded = std::move(request);
    // Atlases are passed on before the flag is set and the callbacks run, so those callbacks find
    // the controller already informed. Without a controller this step is skipped and the preload
    // still counts as finished.
    if (AssetsController* controller = AssetsController::Instance())
        for (const AtlasPtr& atlas : operation.Result())
            controller->OnSpriteAtlasLoaded(atlas);
    (atlasesOnly ? _allAtlasesPreloaded : _allAssetsPreloaded) = true;
    // The flag is already set, so a callback that asks for the same preload again is answered at
    // once. The conditional yields the member list itself, not a copy, so CallAll really empties
    // it.
    CallAll(atlasesOnly ? _onAllAtlasesPreloadedHandler : _onAllAssetsPreloadedHandler);
}

void AssetFactory::Dispose(bool unloadAllLoadedObjects)
{
    CheckNotDisposed();
    // A loader is still held only if the package has not arrived. Abort stops a running download
    // and drops the loader's completion and failure subscribers.
    if (auto loader = std::move(_assetBundleLoader))
        loader->Abort();
    // With the stored requests gone, a preload that finishes later no longer matches in
    // OnPreloadLoaded and is ignored.
    _loadAllAssetsRequest.reset();
    _loadAllAtlasesRequest.reset();
    // Thrown before _isDisposed is set, so Dispose can be called again once the pending loads have
    // been delivered.
    if (_asyncAssetLoadingCount != 0)
        Fail("dispose is not allowed while any asset instantiating");
    _isDisposed = true;
    _bundleIsLoading = false;
    _bundleIsReady = false;
    _bundleIsError = false;
    if (_assetBundle) {
        _assetBundle->Unload(unloadAllLoadedObjects);
        _assetBundle.reset();
    }
    // Waiting callbacks are dropped without being called. That includes async getters still
    // waiting for the package, whose onDone will not run, and the callbacks of unfinished
    // preloads.
    _onBundleReadyHandler.clear();
    _onBundleErrorHandler.clear();
    _onAllAssetsPreloadedHandler.clear();
    _onAllAtlasesPreloadedHandler.clear();
}

} // namespace Norvellan::Core

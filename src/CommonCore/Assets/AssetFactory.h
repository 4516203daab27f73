#pragma once

#include "Assets/AssetBundle.h"
#include "CommonCore/Assets/AssetBundleLoader.h"
#include "CommonCore/Assets/IAssetFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvellan::Core {

// What a factory refuses: "AssetFactory '<Name>': <message>".
class AssetFactoryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one asset source of a content package over one loader. Made and cached
// by the assets controller; callers see it as IAssetFactory.
class AssetFactory final : public IAssetFactory, public std::enable_shared_from_this<AssetFactory> {
public:
    // With no loader it logs and stays empty.
    static std::shared_ptr<AssetFactory> Create(std::shared_ptr<AssetBundleLoader> assetBundleLoader);

    const std::string& Name() const override { return _name; }
    bool BundleIsLoading() const override { return _bundleIsLoading; }
    bool BundleIsReady() const override { return _bundleIsReady; }
    bool BundleIsError() const override { return _bundleIsError; }
    void HandleOnBundleReady(std::function<void()> onBundleReady) override;
    void HandleOnBundleError(std::function<void()> onBundleError) override;
    // While the download runs the handler is called at once, with no request.
    void HandleOnStartDownloading(std::function<void(Engine::WebRequest*)> handler);
    void PreloadAllAssets(std::function<void()> onDone) override;
    void PreloadAllAtlases(std::function<void()> onDone) override;
    bool AssetsPreloaded() const override { return _allAssetsPreloaded || _allAtlasesPreloaded; }
    bool ReadyToDispose() const override { return !_isDisposed && _asyncAssetLoadingCount == 0; }

    SpritePtr GetSprite(const std::string& spriteName, bool nullResultAllowed = false) override;
    std::vector<SpritePtr> GetMultiSprites(const std::string& rootSpriteName, bool nullResultAllowed = false) override;
    TexturePtr GetTexture2D(const std::string& textureName, bool nullResultAllowed = false) override;
    TimelinePtr GetTimeline(const std::string& timelineName, bool nullResultAllowed = false) override;
    MaterialPtr GetMaterial(const std::string& materialName, bool nullResultAllowed = false) override;
    const Engine::Prefab* GetPrefab(const std::string& prefabName, bool nullResultAllowed = false) override;
    std::string GetRenderTexture(const std::string& renderTextureName, bool nullResultAllowed = false) override;
    AnimatorPtr GetRuntimeAnimatorController(const std::string& animatorName, bool nullResultAllowed = false) override;
    AnimationClipPtr GetAnimationClip(const std::string& clipName, bool nullResultAllowed = false) override;
    FontPtr GetFontAsset(const std::string& fontName, bool nullResultAllowed = false) override;

    void GetAtlasAsync(const std::string& atlasName, std::function<void(AtlasPtr)> onDone,
                       bool nullResultAllowed = false) override;
    void GetSpriteAsync(const std::string& spriteName, std::function<void(SpritePtr)> onDone,
                        bool nullResultAllowed = false) override;
    void GetTexture2DAsync(const std::string& textureName, std::function<void(TexturePtr)> onDone,
                           bool nullResultAllowed = false) override;
    void GetTimelineAsync(const std::string& timelineName, std::function<void(TimelinePtr)> onDone,
                          bool nullResultAllowed = false) override;
    void GetMaterialAsync(const std::string& materialName, std::function<void(MaterialPtr)> onDone,
                          bool nullResultAllowed = false) override;
    void GetScriptableObject(const std::string& scriptableObjName, std::function<void(DataPtr)> onDone,
                             bool nullResultAllowed = false) override;
    void GetShaderAsync(const std::string& shaderName, std::function<void(ShaderPtr)> onDone,
                        bool nullResultAllowed = false) override;
    void GetFontAssetAsync(const std::string& fontName, std::function<void(FontPtr)> onDone,
                           bool nullResultAllowed = false) override;

    using IAssetFactory::InstantiateObject;
    Engine::GameObject* InstantiateObject(const std::string& gameObjectName, Engine::Transform* parent = nullptr,
                                          bool nullResultAllowed = false) override;
    void InstantiateObjectAsync(const std::string& assetName, std::function<void(Engine::GameObject*)> onDone,
                                Engine::Transform* parent = nullptr, bool nullResultAllowed = false) override;

    // The loaded package's assets, for kits that draw from the engine's asset
    // set directly; null until the package is loaded and after disposal.
    Engine::Assets* PackageAssets() const;
    // The same of a factory that is an AssetFactory; null for any other (or none).
    static Engine::Assets* PackageAssetsOf(const IAssetFactory* factory);

    // Unloads the package; with unloadAllLoadedObjects its assets go too.
    void Dispose(bool unloadAllLoadedObjects);

    // The refusal of a factory named factoryName for an asset it lacks.
    static AssetFactoryException NotFoundError(const std::string& factoryName, const std::string& assetName);

    // The requested name without folder and extension; throws
    // std::invalid_argument "Can't generate targetName from asset name" for an empty one.
    static std::string ShortName(const std::string& name);

private:
    AssetFactory() = default;
    void Attach(std::shared_ptr<AssetBundleLoader> loader);
    void OnLoaderStart(Engine::WebRequest* request);
    void OnLoaderComplete(const std::shared_ptr<Engine::AssetBundle>& bundle);
    void OnLoaderError();

    [[noreturn]] void Fail(const std::string& message) const;
    void CheckNotDisposed() const;
    // Throws the right refusal when no preload has finished.
    void CheckPreloaded(bool withDetails) const;
    template <typename T, typename Load>
    T GetAsset(const std::string& name, bool nullResultAllowed, Load&& load);
    template <typename T, typename Load>
    void GetAssetAsync(const std::string& name, std::function<void(T)> onDone, bool nullResultAllowed, Load load);
    void PreloadAll(bool atlasesOnly, std::function<void()> onDone);
    void StartPreloadLoad(bool atlasesOnly);
    void OnPreloadLoaded(bool atlasesOnly, Engine::AssetBundle::AtlasesOperation& operation);

    std::string _name;
    bool _bundleIsLoading = false;
    bool _bundleIsReady = false;
    bool _bundleIsError = false;
    std::shared_ptr<AssetBundleLoader> _assetBundleLoader;
    std::shared_ptr<Engine::AssetBundle> _assetBundle;
    Engine::WebRequest* _vantryWebRequest = nullptr;
    Engine::Event<Engine::WebRequest*> _onStartDownloadHandler;
    std::vector<std::function<void()>> _onBundleReadyHandler;
    std::vector<std::function<void()>> _onBundleErrorHandler;
    bool _asyncInstantiationWasUsed = false;
    bool _isDisposed = false;
    bool _allAssetsPreloadingScheduled = false;
    bool _allAtlasesPreloadingScheduled = false;
    std::vector<std::function<void()>> _onAllAssetsPreloadedHandler;
    std::vector<std::function<void()>> _onAllAtlasesPreloadedHandler;
    bool _allAssetsPreloaded = false;
    bool _allAtlasesPreloaded = false;
    std::shared_ptr<Engine::AssetBundle::AtlasesOperation> _loadAllAssetsRequest;
    std::shared_ptr<Engine::AssetBundle::AtlasesOperation> _loadAllAtlasesRequest;
    std::int32_t _asyncAssetLoadingCount = 0;
};

} // namespace Norvellan::Core

#pragma once

#include "Scene/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AnimationClip;
class AnimatorController;
class FontAsset;
class Material;
class Prefab;
class Shader;
class Sprite;
class SpriteAtlas;
class Texture2D;
class Timeline;
class Transform;
} // namespace Engine

namespace Norvellan::Core {

// The asset source of one content package. Synchronous getters need a
// finished whole-package or all-atlases preload; asynchronous getters load
// single assets on demand and cannot be mixed with a whole-package preload.
// Every asset handed out by name (sprites and instances carry names) is named
// after the requested name without folder and extension.
class IAssetFactory {
public:
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;
    using TexturePtr = std::shared_ptr<const Engine::Texture2D>;
    using TimelinePtr = std::shared_ptr<const Engine::Timeline>;
    using AnimatorPtr = std::shared_ptr<const Engine::AnimatorController>;
    using AtlasPtr = std::shared_ptr<const Engine::SpriteAtlas>;
    using FontPtr = std::shared_ptr<Engine::FontAsset>;
    // Shared: a change to the material or shader shows wherever it is used.
    using MaterialPtr = std::shared_ptr<Engine::Material>;
    using ShaderPtr = std::shared_ptr<Engine::Shader>;
    using AnimationClipPtr = std::shared_ptr<const Engine::AnimationClip>;
    // A data asset: a JSON document the game maps onto its own records.
    using DataPtr = std::shared_ptr<const nlohmann::json>;

    virtual ~IAssetFactory() = default;

    virtual const std::string& Name() const = 0;
    virtual bool BundleIsLoading() const = 0;
    virtual bool BundleIsReady() const = 0;
    virtual bool BundleIsError() const = 0;
    virtual void HandleOnBundleReady(std::function<void()> onBundleReady) = 0;
    virtual void HandleOnBundleError(std::function<void()> onBundleError) = 0;
    virtual void PreloadAllAssets(std::function<void()> onDone) = 0;
    virtual void PreloadAllAtlases(std::function<void()> onDone) = 0;
    // Whether a whole-package or all-atlases preload has finished, so the
    // synchronous getters answer instead of refusing.
    virtual bool AssetsPreloaded() const = 0;
    virtual bool ReadyToDispose() const = 0;

    virtual SpritePtr GetSprite(const std::string& spriteName, bool nullResultAllowed = false) = 0;
    virtual std::vector<SpritePtr> GetMultiSprites(const std::string& rootSpriteName, bool nullResultAllowed = false)
        = 0;
    virtual TexturePtr GetTexture2D(const std::string& textureName, bool nullResultAllowed = false) = 0;
    virtual TimelinePtr GetTimeline(const std::string& timelineName, bool nullResultAllowed = false) = 0;
    virtual MaterialPtr GetMaterial(const std::string& materialName, bool nullResultAllowed = false) = 0;
    virtual const Engine::Prefab* GetPrefab(const std::string& prefabName, bool nullResultAllowed = false) = 0;
    // The name a camera targets; empty when none.
    virtual std::string GetRenderTexture(const std::string& renderTextureName, bool nullResultAllowed = false) = 0;
    virtual AnimatorPtr GetRuntimeAnimatorController(const std::string& animatorName, bool nullResultAllowed = false)
        = 0;
    virtual AnimationClipPtr GetAnimationClip(const std::string& clipName, bool nullResultAllowed = false) = 0;
    virtual FontPtr GetFontAsset(const std::string& fontName, bool nullResultAllowed = false) = 0;

    virtual void GetAtlasAsync(const std::string& atlasName, std::function<void(AtlasPtr)> onDone,
                               bool nullResultAllowed = false)
        = 0;
    virtual void GetSpriteAsync(const std::string& spriteName, std::function<void(SpritePtr)> onDone,
                                bool nullResultAllowed = false)
        = 0;
    virtual void GetTexture2DAsync(const std::string& textureName, std::function<void(TexturePtr)> onDone,
                                   bool nullResultAllowed = false)
        = 0;
    virtual void GetTimelineAsync(const std::string& timelineName, std::function<void(TimelinePtr)> onDone,
                                  bool nullResultAllowed = false)
        = 0;

    virtual void GetMaterialAsync(const std::string& materialName, std::function<void(MaterialPtr)> onDone,
                                  bool nullResultAllowed = false)
        = 0;
    virtual void GetScriptableObject(const std::string& scriptableObjName, std::function<void(DataPtr)> onDone,
                                     bool nullResultAllowed = false)
        = 0;
    virtual void GetShaderAsync(const std::string& shaderName, std::function<void(ShaderPtr)> onDone,
                                bool nullResultAllowed = false)
        = 0;
    virtual void GetFontAssetAsync(const std::string& fontName, std::function<void(FontPtr)> onDone,
                                   bool nullResultAllowed = false)
        = 0;

    // A new instance of the template under parent (null: the scene root).
    virtual Engine::GameObject* InstantiateObject(const std::string& gameObjectName,
                                                  Engine::Transform* parent = nullptr, bool nullResultAllowed = false)
        = 0;
    virtual void InstantiateObjectAsync(const std::string& assetName, std::function<void(Engine::GameObject*)> onDone,
                                        Engine::Transform* parent = nullptr, bool nullResultAllowed = false)
        = 0;

    // The instance's component of type T; none when it has no such component.
    template <typename T>
    T* InstantiateObject(const std::string& assetName, Engine::Transform* parent = nullptr,
                         bool nullResultAllowed = false)
    {
        Engine::GameObject* instance = InstantiateObject(assetName, parent, nullResultAllowed);
        return instance ? instance->GetComponent<T>() : nullptr;
    }
};

} // namespace Norvellan::Core

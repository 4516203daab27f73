/*
 * Gives each asset call a neutral answer, so that a derived test package has to override only the
 * calls its test is about. The state queries describe a package that has finished loading without
 * error, the direct getters return null or an empty value, and the calls that take a callback
 * discard it.
 */
#pragma once

#include "CommonCore/Assets/IAssetFactory.h"

#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

// A package that holds nothing and never calls back: tests derive from it
// and override what they script.
class EmptyAssetFactory : public Norvellan::Core::IAssetFactory {
public:
    const std::string& Name() const override { return _name; }
    bool BundleIsLoading() const override { return false; }
    // Ready from the start, yet HandleOnBundleReady below still drops its callback. A derived
    // class whose users wait for that callback must override both, and keep the two in agreement.
    bool BundleIsReady() const override { return true; }
    bool BundleIsError() const override { return false; }
    void HandleOnBundleReady(std::function<void()>) override {}
    void HandleOnBundleError(std::function<void()>) override {}
    void PreloadAllAssets(std::function<void()>) override {}
    void PreloadAllAtlases(std::function<void()>) override {}
    bool AssetsPreloaded() const override { return true; }
    bool ReadyToDispose() const override { return true; }
    // Null here means that the asset was not found, whatever name is asked for.
    SpritePtr GetSprite(const std::string&, bool) override { return nullptr; }
    std::vector<SpritePtr> GetMultiSprites(const std::string&, bool) override { return {}; }
    TexturePtr GetTexture2D(const std::string&, bool) override { return nullptr; }
    TimelinePtr GetTimeline(const std::string&, bool) override { return nullptr; }
    MaterialPtr GetMaterial(const std::string&, bool) override { return nullptr; }
    const Engine::Prefab* GetPrefab(const std::string&, bool) override { return nullptr; }
    std::string GetRenderTexture(const std::string&, bool) override { return {}; }
    AnimatorPtr GetRuntimeAnimatorController(const std::string&, bool) override { return nullptr; }
    AnimationClipPtr GetAnimationClip(const std::string&, bool) override { return nullptr; }
    FontPtr GetFontAsset(const std::string&, bool) override { return nullptr; }
    // The callback is not even called with null, so code that waits for an asynchronous result
    // stays waiting until a derived class overrides the call.
    void GetAtlasAsync(const std::string&, std::function<void(AtlasPtr)>, bool) override {}
    void GetSpriteAsync(const std::string&, std::function<void(SpritePtr)>, bool) override {}
    void GetTexture2DAsync(const std::string&, std::function<void(TexturePtr)>, bool) override {}
    void GetTimelineAsync(const std::string&, std::function<void(TimelinePtr)>, bool) override {}
    void GetMaterialAsync(const std::string&, std::function<void(MaterialPtr)>, bool) override {}
    void GetScriptableObject(const std::string&, std::function<void(DataPtr)>, bool) override {}
    void GetShaderAsync(const std::string&, std::function<void(ShaderPtr)>, bool) override {}
    void GetFontAssetAsync(const std::string&, std::function<void(FontPtr)>, bool) override {}
    // Declaring this override hides the other overloads of the name in the base class; the using
    // declaration below makes them callable again.
    Engine::GameObject* InstantiateObject(const std::string&, Engine::Transform*, bool) override { return nullptr; }
    void InstantiateObjectAsync(const std::string&, std::function<void(Engine::GameObject*)>, Engine::Transform*,
                                bool) override
    {
    }
    using IAssetFactory::InstantiateObject;

protected:
    // Empty until a derived class fills it. Name returns a reference to it, so that reference is
    // valid only as long as the package lives.
    std::string _name;
};

} // namespace TestSupport

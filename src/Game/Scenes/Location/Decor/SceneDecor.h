#pragma once

#include "CommonCore/Assets/IAssetFactory.h"
#include "Core/Event.h"
#include "Core/Color.h"
#include "Core/Vector.h"
#include "Render/Renderer.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Scene/Component.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"
#include "Tween/Tween.h"
#include "Ui/EventHandlers.h"
#include "Ui/PointerEventData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Assets;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

// A piece of furniture of the location: the variant objects under it (stage
// looks "State_N" from the room's base package, designs "Var_N" each from its
// own skin package), the one of them shown and saved, whether a design was
// chosen yet, where it stands, and the character phrases about it.
class SceneDecor : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr const char* COMPONENT_TYPE = "SceneDecor";
    static constexpr const char* VARIANT_PREFIX = "Var_";
    static constexpr const char* SETUP_HELPER = "Setup_halper";
    static constexpr int UI_LAYER = 5;
    static constexpr Engine::Color HIGHLIGHT_COLOR{207.0f / 255.0f, 207.0f / 255.0f, 207.0f / 255.0f, 1.0f};
    static constexpr float HIGHLIGHT_TIME = 1.0f;

    struct VariantData {
        Engine::Ref<Engine::GameObject> go;
        // The package the object came from; none for one adopted from the scene.
        std::shared_ptr<Core::IAssetFactory> AssetFactory;
    };
    enum class SceneDecorSpriteType { Preview = 0, Card = 1 };

    // Where variant packages come from: the assets controller unless a test
    // hands in its own.
    struct AssetSource {
        std::function<std::shared_ptr<Core::IAssetFactory>(const Core::BundleLibItem&)> get;
        std::function<void(const std::shared_ptr<Core::IAssetFactory>&)> destroy;
    };
    static void SetAssetSource(std::optional<AssetSource> source);

    // The readers of "SceneDecor", "Door" and "CameraBounds" for a package's prefabs.
    static void RegisterComponentReaders(Engine::Assets& assets);

    SceneDecor() = default;
    ~SceneDecor() override;

    Engine::Event<SceneDecor*, Engine::PointerEventData&> OnPointerDownEvent;
    Engine::Event<SceneDecor*, Engine::PointerEventData&> OnPointerUpEvent;

    std::string BundlePathPrefix;
    std::string ScenePath;
    std::string AssetPath;
    std::string SetupPath;
    std::vector<std::string> AllDecorStates;

    const std::vector<std::string>& DecorVariants() { return GetDecorVariants(); }
    Core::BundleLibItem* BaseBundleLibItem();
    Game::DecorLibItem* DecorLibItem();

    const std::string& CurrentVariantName() const { return _currentVariantName; }
    bool IsLocked() const { return _isLocked; }

    void RestoreDecor(std::function<void()> onDone);
    std::string GetStateToLoad();
    void ChangeDecorVariant(const std::string& variantName, bool enableSelected, bool needLoadDecorVariant,
                            std::function<void()> onDone);
    void LoadDecorVariant(const std::string& variantName, bool needHandleError, bool unloadFactory,
                          std::function<void()> onDone);
    void InstantiateDecor(Core::BundleLibItem* bundleLibItem, const std::string& variantName, bool needHandleError,
                          bool unloadFactory, std::function<void()> onDone);
    Core::BundleLibItem* GetBundle(const std::string& variantName);
    void InstantiateVariants(const std::function<void()>& onDone);
    Engine::GameObject* GetCurrentVariant() const;
    void HideAllVariants();
    void FreeUnusedResources();
    void UpdateCurrentVariant();
    void AddVariant(Engine::GameObject* go, std::shared_ptr<Core::IAssetFactory> assetFactory);
    void AddDecorRenderers(Engine::GameObject* targetDecor);
    Core::BundleLibItem* GetBundleLibItem(const std::string& bundleType) const;
    Game::DecorLibItem* GetDecorLibItem() const;
    const std::vector<std::string>& GetDecorVariants();
    // Calls back with the copy, or with none when the skin, its package or
    // its preview object is missing.
    void GetDecorForPreview(int systemId, Engine::Transform* decorTransform,
                            std::function<void(Engine::GameObject*)> onDone);
    static void SetAllChildUILayer(Engine::Transform* trans);
    // The choosing tint: the variant's renderers pulse towards light grey
    // until HideHighlight puts their colours back.
    void ShowHighlight(const std::string& variantName, bool hidePrevious);
    void HideHighlight();
    std::size_t HighlightCount() const { return _highlightTweeners.size(); }
    // Negative infinity in every coordinate when go has no focus point and
    // no active renderer.
    Engine::Vector3 GetPosition(Engine::GameObject* go = nullptr) const;
    Engine::Vector3 GetCenterBoundsPosition(Engine::Vector3 point, Engine::GameObject* go) const;
    void Activate();
    void Deactivate();
    void Reload();
    void InitActionsWeight();
    // The next phrase, each used once per cycle; none without phrases.
    std::optional<Game::DecorLibItem::DecorPhraseVariant> GetAction();

    std::size_t LoadedVariantCount() const { return _variants.size(); }
    bool IsLoadingVariant() const { return _loadingDecorVariant; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    // The first lock state, once the scene's fields are set: a decor without
    // "Var_1" has no designs and is unlocked from the start.
    void Prepare();

protected:
    // Decors stay hidden until the location activates them.
    void Start() override;

private:
    struct PhraseCount {
        Game::DecorLibItem::DecorPhraseVariant variant;
        int count = 0;
    };

    std::shared_ptr<Core::IAssetFactory> GetFactory(const Core::BundleLibItem& item) const;
    void DestroyFactory(const std::shared_ptr<Core::IAssetFactory>& factory) const;
    void FinishLoading(const std::function<void()>& onDone);
    VariantData* FindVariant(const std::string& name);

    std::optional<std::vector<std::string>> _decorVariants;
    std::optional<Core::BundleLibItem*> _baseBundleLibItem;
    std::optional<Game::DecorLibItem*> _decorLibItem;
    std::vector<VariantData> _variants;
    std::map<std::string, std::vector<Engine::Ref<Engine::Renderer>>> _variantsRenderers;
    std::vector<Engine::TweenPtr> _highlightTweeners;
    std::string _currentVariantName;
    bool _isLocked = true;
    std::vector<PhraseCount> _actions;
    bool _loadingDecorVariant = false;
    std::vector<std::function<void()>> _onLoadedDecorVariant;
    bool _changeDecorCalledAtLeastOnce = false;
    bool _activated = false;
    std::vector<std::shared_ptr<Core::IAssetFactory>> _loadingFactories;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

} // namespace Norvellan::Game

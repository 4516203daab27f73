/*
 * Loads the variants of one decor from asset packages, shows one at a time and can pulse a
 * variant's colours. RestoreDecor works out the state to show, LoadDecorVariant brings its prefab
 * in as a hidden child, and ChangeDecorVariant makes it visible and later frees the others.
 * Variants are known by their object names, compared without regard to case. Loads end in
 * callbacks that may come after the decor is gone, so these check the _alive token before they
 * touch members. While a variant loads, highlight requests wait in a queue that FinishLoading
 * empties.
 */
#include "Game/Scenes/Location/Decor/SceneDecor.h"

#include "Assets/Assets.h"
#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Utils/TextCase.h"
#include "Core/CompositeFormat.h"
#include "Core/Random.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Decor/Door.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Rendering/MaterialsManager.h"
#include "Render/Material.h"
#include "Tween/Tweens.h"
#include "Physics/BoxCollider2D.h"
#include "Render/Renderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <limits>

namespace Norvellan::Game {

namespace {

// Shared by every decor. When set, it stands in for the AssetsController both in getting and in
// destroying factories, so changing it while a load is under way would return a factory to a
// source that did not give it out.
std::optional<SceneDecor::AssetSource> g_sceneDecorAssetSource;

bool SceneDecorContains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// Stages are told from variants by name alone: "State_2" is a stage, "Var_2" is not.
bool SceneDecorIsStage(const std::string& name) { return SceneDecorContains(Core::ToLowerInvariant(name), "state"); }

bool SceneDecorIsHelper(const std::string& name)
{
    return SceneDecorContains(name, "helper") || SceneDecorContains(name, "halper");
}

std::string SceneDecorUpperFirst(std::string name)
{
    // The cast matters because std::toupper is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// The renderers of the active objects of the subtree; with inSubtreeOnly the
// root's own state and its ancestors' do not count, so a hidden variant's
// renderers are found too.
void SceneDecorCollectRenderers(Engine::GameObject& object, std::vector<Engine::Renderer*>& out,
                                bool inSubtreeOnly = false)
{
    if (!inSubtreeOnly && !object.ActiveInHierarchy())
        return;
    for (Engine::Renderer* renderer : object.GetComponents<Engine::Renderer>())
        out.push_back(renderer);
    // In subtree mode the activity test happens here, per child, so a hidden root is entered but
    // its switched-off children are skipped with all they contain. In the other mode each call
    // tests its own object on entry.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (Engine::GameObject* child = object.GetChildAt(i); !inSubtreeOnly || child->ActiveSelf())
            SceneDecorCollectRenderers(*child, out, inSubtreeOnly);
}

// Depth first, the object itself included. An inactive object ends the search in its branch, so a
// match below it is not found.
Engine::GameObject* SceneDecorFindActive(Engine::GameObject& object, std::string_view name)
{
    if (!object.ActiveInHierarchy())
        return nullptr;
    if (object.Name() == name)
        return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (Engine::GameObject* found = SceneDecorFindActive(*object.GetChildAt(i), name))
            return found;
    return nullptr;
}

std::vector<std::string> SceneDecorStrings(const nlohmann::json& j, const char* key)
{
    std::vector<std::string> result;
    if (const auto found = j.find(key); found != j.end() && found->is_array())
        for (const auto& entry : *found)
            result.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    return result;
}

} // namespace

void SceneDecor::SetAssetSource(std::optional<AssetSource> source) { g_sceneDecorAssetSource = std::move(source); }

void SceneDecor::RegisterComponentReaders(Engine::Assets& assets)
{
    assets.RegisterComponent(COMPONENT_TYPE, [](Engine::GameObject& object, const nlohmann::json& j, Engine::Assets&) {
        auto* decor = object.AddComponent<SceneDecor>();
        decor->BundlePathPrefix = j.value("BundlePathPrefix", "");
        decor->ScenePath = j.value("ScenePath", "");
        decor->AssetPath = j.value("AssetPath", "");
        decor->SetupPath = j.value("SetupPath", "");
        decor->AllDecorStates = SceneDecorStrings(j, "AllDecorStates");
        // Has to follow the reading of AllDecorStates, because the lock is decided from that list.
        decor->Prepare();
    });
    assets.RegisterComponent(Door::COMPONENT_TYPE, [](Engine::GameObject& object, const nlohmann::json&, Engine::Assets&) {
        object.AddComponent<Door>();
    });
}

// Highlight tweens loop without end and hold no tie to the decor's lifetime, so they are killed
// here, which also gives the renderers their colours back.
SceneDecor::~SceneDecor() { HideHighlight(); }

// Clears the lock when the default variant is not among the states. InitActionsWeight then takes
// its phrases from the variants instead of the stages. The name must match exactly, case included.
void SceneDecor::Prepare()
{
    bool hasDefaultDesign = false;
    for (const std::string& state : AllDecorStates)
        hasDefaultDesign = hasDefaultDesign || state == SceneDecorController::DEFAULT_VAR_STATE;
    if (!hasDefaultDesign)
        _isLocked = false;
}

void SceneDecor::Start()
{
    // A decor the location already showed stays shown.
    if (HasGameObject() && !_activated)
        GetGameObject().SetActive(false);
}

Core::BundleLibItem* SceneDecor::BaseBundleLibItem()
{
    // The lookup's answer is kept even when it is null, so a bundle that was not found the first
    // time is not looked for again.
    if (!_baseBundleLibItem)
        _baseBundleLibItem = GetBundleLibItem("base");
    return *_baseBundleLibItem;
}

Game::DecorLibItem* SceneDecor::DecorLibItem()
{
    // A null answer is cached here too; Reload is what replaces it.
    if (!_decorLibItem)
        _decorLibItem = GetDecorLibItem();
    return *_decorLibItem;
}

// The list is built on the first call and kept, so later changes to AllDecorStates do not show in
// it.
const std::vector<std::string>& SceneDecor::GetDecorVariants()
{
    if (!_decorVariants) {
        _decorVariants.emplace();
        for (const std::string& state : AllDecorStates)
            if (SceneDecorContains(state, "Var_") || SceneDecorContains(state, "var_"))
                _decorVariants->push_back(state);
    }
    return *_decorVariants;
}

Core::BundleLibItem* SceneDecor::GetBundleLibItem(const std::string& bundleType) const
{
    Core::BundleLibrary* bundles = Core::BundleLibrary::Instance();
    // The name is the prefix with the type joined straight on: a prefix of "sofa_" and the type
    // "base" ask for "sofa_base". Any separator must therefore be part of the prefix.
    return bundles ? bundles->GetBundleByName(BundlePathPrefix + bundleType, true) : nullptr;
}

Game::DecorLibItem* SceneDecor::GetDecorLibItem() const
{
    DecorLibrary* decors = DecorLibrary::Instance();
    return decors ? decors->GetItemByScenePath(ScenePath) : nullptr;
}

// Chooses the state in two steps. The player's saved state is used if AllDecorStates lists it and,
// for a variant, if the skin library has it for this decor. If that gives nothing, or just the
// default state, a completed quest for this decor decides. Without a player or libraries the
// default state is returned.
std::string SceneDecor::GetStateToLoad()
{
    std::string saved = SceneDecorController::DEFAULT_STATE;
    Player* player = Player::Instance();
    if (player && player->Decor)
        if (const std::string* state = player->Decor->GetState(ScenePath); state && !state->empty())
            saved = *state;
    const std::string lowerSaved = Core::ToLowerInvariant(saved);
    const bool savedIsStage = !lowerSaved.empty() && SceneDecorContains(lowerSaved, "state");
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();

    std::string result;
    for (const std::string& entry : AllDecorStates) {
        // The listed names are matched without regard to case. The skin is looked up by the listed
        // spelling, while the result keeps the saved one.
        if (entry.empty() || Core::ToLowerInvariant(entry) != lowerSaved)
            continue;
        if (savedIsStage)
            result = saved;
        else if (Game::DecorLibItem* decor = DecorLibItem(); decor && skins && skins->GetItem(decor->id, entry))
            result = saved;
        // The first matching entry settles it. If its skin is missing, the result stays empty and
        // the quest step below takes over.
        break;
    }

    // A later stage or a valid variant skips this step. With the default saved and a completed
    // quest that chose "Var_3", the result is "Var_3" if its skin exists, and otherwise the
    // default variant with an error logged. A quest with no choice stored stands for the default
    // variant. If the decor is not in the library, the default state stays.
    if (result.empty() || result == SceneDecorController::DEFAULT_STATE) {
        result = SceneDecorController::DEFAULT_STATE;
        QuestLibrary* quests = QuestLibrary::Instance();
        QuestLibItem* quest = quests ? quests->GetQuestByDecorPath(ScenePath) : nullptr;
        QuestData::QuestItem* completed
            = quest && player && player->Quests ? player->Quests->FindCompletedQuest(quest->id) : nullptr;
        if (completed) {
            const std::string candidate = completed->selectedVariantName.empty()
                ? std::string(SceneDecorController::DEFAULT_VAR_STATE)
                : completed->selectedVariantName;
            if (Game::DecorLibItem* decor = DecorLibItem()) {
                if (skins && skins->GetItem(decor->id, candidate)) {
                    result = candidate;
                } else {
                    Core::Debug::LogError("SceneDecorController -> RestoreDefaultDecor: saved decor variant: " + candidate
                                          + " not found in  available decor " + ScenePath + " states!");
                    result = SceneDecorController::DEFAULT_VAR_STATE;
                }
            }
        }
    }
    return result.empty() ? std::string(SceneDecorController::DEFAULT_STATE) : result;
}

// Every stage shares the decor's base bundle, whereas each variant brings its own through its
// skin. A null result has been logged here already and InstantiateDecor accepts it.
Core::BundleLibItem* SceneDecor::GetBundle(const std::string& variantName)
{
    Core::BundleLibItem* bundle = nullptr;
    Game::DecorLibItem* decor = DecorLibItem();
    if (SceneDecorIsStage(variantName)) {
        bundle = BaseBundleLibItem();
    } else if (DecorSkinLibrary* skins = DecorSkinLibrary::Instance(); decor && skins) {
        if (DecorSkinLibItem* skin = skins->GetItem(decor->id, variantName))
            bundle = skin->Bundle();
    }
    if (!bundle) {
        if (decor)
            Core::Debug::LogError(Engine::CompositeFormat("Нет бандла у скина декора {0}/{1}. (decor id={2})",
                                                          {ScenePath, variantName, decor->id}));
        else
            Core::Debug::LogError("Нет декора в админке для " + ScenePath + ". Нужен для варианта " + variantName);
    }
    return bundle;
}

std::shared_ptr<Core::IAssetFactory> SceneDecor::GetFactory(const Core::BundleLibItem& item) const
{
    if (g_sceneDecorAssetSource)
        return g_sceneDecorAssetSource->get(item);
    Core::AssetsController* assets = Core::AssetsController::Instance();
    return assets ? assets->GetAssetFactory(&item, false) : nullptr;
}

void SceneDecor::DestroyFactory(const std::shared_ptr<Core::IAssetFactory>& factory) const
{
    // Null is expected: InstantiateDecor passes what it gets from locking a weak pointer.
    if (!factory)
        return;
    try {
        if (g_sceneDecorAssetSource)
            g_sceneDecorAssetSource->destroy(factory);
        else if (Core::AssetsController* assets = Core::AssetsController::Instance())
            assets->DestroyAssetFactory(factory, false);
    } catch (const std::exception&) {
        // A package that cannot be released stays loaded; the decor keeps its object.
    }
}

// The returned pointer points into _variants, so it must not be used after a variant is added or
// the list is cleared. Entries whose object has gone are passed over.
SceneDecor::VariantData* SceneDecor::FindVariant(const std::string& name)
{
    for (VariantData& variant : _variants)
        if (Engine::GameObject* go = variant.go.Get(); go && Core::EqualsIgnoringCase(go->Name(), name))
            return &variant;
    return nullptr;
}

void SceneDecor::LoadDecorVariant(const std::string& variantName, bool needHandleError, bool unloadFactory,
                                  std::function<void()> onDone)
{
    // A variant that is already there completes at once, so onDone can run before this call
    // returns.
    if (FindVariant(variantName)) {
        FinishLoading(onDone);
        return;
    }
    InstantiateDecor(GetBundle(variantName), variantName, needHandleError, unloadFactory, std::move(onDone));
}

void SceneDecor::InstantiateDecor(Core::BundleLibItem* bundleLibItem, const std::string& variantName,
                                  bool needHandleError, bool unloadFactory, std::function<void()> onDone)
{
    // Set before the factory is asked for, so that ShowHighlight queues its request instead of
    // looking for renderers that are not there yet.
    _loadingDecorVariant = true;
    std::shared_ptr<Core::IAssetFactory> factory = bundleLibItem ? GetFactory(*bundleLibItem) : nullptr;
    // Kept by the package's callbacks: the caller's name may be gone by then.
    auto logNulls = [this, variantName](const char* step, bool factoryMissing) {
        const std::string prefix = std::string("[SceneDecor]: InstantiateDecor:") + step;
        if (factoryMissing)
            Core::Debug::LogError(prefix + " -> factory is null. AssetPath = " + AssetPath);
        if (variantName.empty())
            Core::Debug::LogError(prefix + " -> variantName is null.");
        if (AssetPath.empty())
            Core::Debug::LogError(prefix + " -> AssetPath is null.");
    };
    logNulls("GetAssetFactory", !factory);
    if (!factory) {
        // Nothing to load or retry: the restore goes on without this variant.
        FinishLoading(onDone);
        return;
    }
    // Stage packages are kept because the stages share one. Leaving out the first letter makes the
    // test fit both "State_1" and "state_1", so neither is released, while "Var_1" is released if
    // the caller asked for it.
    const bool releaseAfter = unloadFactory && !SceneDecorContains(variantName, "tate_");
    const std::string title = bundleLibItem->title;
    // Expires with the decor. Callbacks capture it beside the raw this and must test it before
    // they use any member.
    std::weak_ptr<char> alive = _alive;
    // Held here until the load ends; the package's own callbacks hold it weakly.
    _loadingFactories.push_back(factory);
    // A strong pointer in callbacks that the factory itself keeps would form a cycle, and the
    // factory would never be freed.
    std::weak_ptr<Core::IAssetFactory> weakFactory = factory;
    // Shared by the ready and error callbacks: whichever comes first sets it and the other does
    // nothing, so onDone is not called twice.
    auto settled = std::make_shared<bool>(false);
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    // Uses members, so it may be called only after the _alive check. FinishLoading comes last
    // because onDone is free to start another load, and by then this factory must be off the list.
    // The local pointer keeps the factory alive until the end.
    auto finish = [this, weakFactory, done](bool release) {
        std::shared_ptr<Core::IAssetFactory> held = weakFactory.lock();
        if (release)
            DestroyFactory(held);
        std::erase(_loadingFactories, held);
        FinishLoading(*done);
    };

    factory->HandleOnBundleReady([this, alive, settled, weakFactory, variantName, releaseAfter, logNulls, finish] {
        std::shared_ptr<Core::IAssetFactory> ready = weakFactory.lock();
        if (alive.expired() || *settled || !ready)
            return;
        *settled = true;
        logNulls("HandleOnBundleReady", false);
        // Made at the root and moved under the decor on arrival: the decor may
        // be gone by then.
        ready->InstantiateObjectAsync(
            AssetPath + "/" + variantName + ".prefab",
            [this, alive, weakFactory, variantName, releaseAfter, finish](Engine::GameObject* go) {
                // The object was made at the root, so nothing else would remove it once the decor
                // is gone.
                if (alive.expired()) {
                    if (go)
                        Engine::Object::Destroy(go);
                    return;
                }
                if (go) {
                    go->GetTransform().SetParent(&GetTransform(), false);
                    // Arrives hidden, as loading does not mean showing; ChangeDecorVariant
                    // switches it on.
                    go->SetActive(false);
                    // Must come before the two calls below, since AddDecorRenderers files the
                    // renderers under the object's name. FindVariant relies on the same name.
                    // Raising the first letter does no harm because both ignore case.
                    go->SetName(SceneDecorUpperFirst(variantName));
                    AddVariant(go, weakFactory.lock());
                    AddDecorRenderers(go);
                }
                // Also reached when no object came, so that the caller goes on; FindVariant then
                // still returns null for this name.
                finish(releaseAfter);
            },
            nullptr, true);
    });
    factory->HandleOnBundleError([alive, settled, title, needHandleError, releaseAfter, finish] {
        if (alive.expired() || *settled)
            return;
        *settled = true;
        if (needHandleError) {
            Core::Debug::LogWarning("LoadDecorVariant ALERT: decor. bundle: " + title);
            SceneDecorController::HasErrorOnRestoreDecor = true;
        }
        // After a failure the factory is destroyed only if the caller asked for error handling. It
        // leaves the list of loading factories either way.
        finish(needHandleError && releaseAfter);
    });
}

// The flag is cleared first, or the queued highlights would just queue themselves again. Swapping
// the list out lets a request add new ones without disturbing the loop. Queued requests run before
// onDone.
void SceneDecor::FinishLoading(const std::function<void()>& onDone)
{
    _loadingDecorVariant = false;
    std::vector<std::function<void()>> waiting;
    waiting.swap(_onLoadedDecorVariant);
    for (const auto& request : waiting)
        request();
    if (onDone)
        onDone();
}

void SceneDecor::ChangeDecorVariant(const std::string& variantName, bool enableSelected, bool needLoadDecorVariant,
                                    std::function<void()> onDone)
{
    if (needLoadDecorVariant && !FindVariant(variantName)) {
        std::weak_ptr<char> alive = _alive;
        // The follow-up call passes false for loading, so a load that failed cannot start an
        // endless round of attempts.
        LoadDecorVariant(variantName, true, true,
                         [this, alive, variantName, enableSelected, onDone = std::move(onDone)]() mutable {
                             if (!alive.expired())
                                 ChangeDecorVariant(variantName, enableSelected, false, std::move(onDone));
                         });
        return;
    }
    // A name taken while its object could not be loaded (a failed package)
    // is shown once the object is there, as after the restore's retry.
    const VariantData* loaded = FindVariant(variantName);
    const bool notShownYet = enableSelected && loaded && !loaded->go->ActiveSelf();
    // Asking for the variant already on show, in any letter case, changes nothing and goes
    // straight to onDone. With enableSelected false, a new name is recorded and all variants are
    // hidden, but none is shown.
    if (_currentVariantName.empty() || !Core::EqualsIgnoringCase(_currentVariantName, variantName) || notShownYet) {
        _currentVariantName = variantName;
        // Choosing a variant unlocks the decor, and a later stage name does not lock it again. It
        // has to precede InitActionsWeight, which picks its phrases by this flag.
        if (SceneDecorContains(variantName, "Var_") || SceneDecorContains(variantName, "var_"))
            _isLocked = false;
        InitActionsWeight();
        HideAllVariants();
        if (enableSelected)
            if (VariantData* shown = FindVariant(variantName)) {
                InitActionsWeight();
                shown->go->SetActive(true);
                // The first change keeps whatever is loaded; from the second on, the variants not
                // shown are destroyed. This comes last because it rebuilds _variants, after which
                // the pointer held here is no longer valid.
                if (_changeDecorCalledAtLeastOnce)
                    FreeUnusedResources();
            }
    }
    _changeDecorCalledAtLeastOnce = true;
    if (onDone)
        onDone();
}

void SceneDecor::RestoreDecor(std::function<void()> onDone)
{
    const std::string name = GetStateToLoad();
    std::weak_ptr<char> alive = _alive;
    LoadDecorVariant(name, true, true, [this, alive, name, onDone = std::move(onDone)]() mutable {
        if (alive.expired()) {
            if (onDone)
                onDone();
            return;
        }
        // Loading is allowed once more here, so a failed first load gets a second attempt. If that
        // fails too, the name is still recorded and nothing is shown.
        ChangeDecorVariant(name, true, true, std::move(onDone));
    });
}

void SceneDecor::InstantiateVariants(const std::function<void()>& onDone)
{
    if (onDone)
        onDone();
}

// Null while the current name has no loaded object, which happens after a failed load.
Engine::GameObject* SceneDecor::GetCurrentVariant() const
{
    for (const VariantData& variant : _variants)
        if (Engine::GameObject* go = variant.go.Get(); go && Core::EqualsIgnoringCase(go->Name(), _currentVariantName))
            return go;
    return nullptr;
}

void SceneDecor::HideAllVariants()
{
    for (VariantData& variant : _variants)
        if (Engine::GameObject* go = variant.go.Get())
            go->SetActive(false);
}

// Destroys the objects of all variants but the current one, then rebuilds both lists from it. With
// Var_1 and Var_2 loaded and "var_2" current, Var_1 goes and Var_2 stays. The copy in kept holds
// on to its factory while the list is cleared.
void SceneDecor::FreeUnusedResources()
{
    std::optional<VariantData> kept;
    for (VariantData& variant : _variants) {
        Engine::GameObject* go = variant.go.Get();
        if (!go)
            continue;
        if (!Core::EqualsIgnoringCase(go->Name(), _currentVariantName))
            Engine::Object::Destroy(go);
        else
            kept = variant;
    }
    _variants.clear();
    _variantsRenderers.clear();
    if (kept) {
        Engine::GameObject* go = kept->go.Get();
        AddVariant(go, kept->AssetFactory);
        AddDecorRenderers(go);
    }
}

// Adopts a child that was switched on without ChangeDecorVariant. The first active child that is
// neither a helper nor the current variant becomes current and is saved as the player's state. If
// there is none, everything stays as it is.
void SceneDecor::UpdateCurrentVariant()
{
    Engine::GameObject& self = GetGameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        Engine::GameObject* child = self.GetChildAt(i);
        if (SceneDecorIsHelper(child->Name()) || !child->ActiveSelf()
            || Core::EqualsIgnoringCase(child->Name(), _currentVariantName))
            continue;
        _currentVariantName = child->Name();
        if (Player* player = Player::Instance(); player && player->Decor)
            player->Decor->SetState(ScenePath, _currentVariantName);
        // No factory is known for an adopted child. If the object is already listed, AddVariant
        // leaves its entry, factory included, untouched.
        AddVariant(child, nullptr);
        AddDecorRenderers(child);
        InitActionsWeight();
        return;
    }
}

void SceneDecor::AddVariant(Engine::GameObject* go, std::shared_ptr<Core::IAssetFactory> assetFactory)
{
    if (!go)
        return;
    for (const VariantData& variant : _variants)
        if (variant.go.Get() == go)
            return;
    _variants.push_back({go, std::move(assetFactory)});
}

void SceneDecor::AddDecorRenderers(Engine::GameObject* targetDecor)
{
    if (!targetDecor)
        return;
    // Lower case matches the lookup in ShowHighlight. The first object with a name keeps its
    // entry, and a second one with the same name is not added.
    const std::string key = Core::ToLowerInvariant(targetDecor->Name());
    if (_variantsRenderers.contains(key))
        return;
    std::vector<Engine::Renderer*> renderers;
    SceneDecorCollectRenderers(*targetDecor, renderers, true);
    _variantsRenderers.emplace(key, std::vector<Engine::Ref<Engine::Renderer>>(renderers.begin(), renderers.end()));
}

// Makes a separate copy of a skin's preview prefab and hands it to onDone, or null if it cannot be
// made. The copy is not added to _variants, so showing or freeing variants does not touch it.
void SceneDecor::GetDecorForPreview(int systemId, Engine::Transform* decorTransform,
                                    std::function<void(Engine::GameObject*)> onDone)
{
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    DecorSkinLibItem* skin = skins ? skins->GetItem(systemId) : nullptr;
    Core::BundleLibrary* bundles = Core::BundleLibrary::Instance();
    Core::BundleLibItem* bundle = skin && bundles ? bundles->GetItem(skin->bundleId) : nullptr;
    std::shared_ptr<Core::IAssetFactory> factory = bundle ? GetFactory(*bundle) : nullptr;
    if (!factory) {
        Core::Debug::LogWarning(Engine::CompositeFormat("Decor with skinLibItemId {0} is null", {systemId}));
        if (onDone)
            onDone(nullptr);
        return;
    }
    std::weak_ptr<char> alive = _alive;
    _loadingFactories.push_back(factory);
    std::weak_ptr<Core::IAssetFactory> weakFactory = factory;
    auto settled = std::make_shared<bool>(false);
    auto done = std::make_shared<std::function<void(Engine::GameObject*)>>(std::move(onDone));
    // Answers the caller even when the decor is gone, and touches the member list only while it is
    // alive.
    auto answer = [this, alive, weakFactory, done](Engine::GameObject* go) {
        if (!alive.expired())
            std::erase(_loadingFactories, weakFactory.lock());
        if (*done)
            (*done)(go);
    };
    const std::string title = bundle->title;
    // With the asset path "Decor/Sofa" and a skin whose systemId is "red", this asks for
    // "Decor/Sofa/red_prv.prefab".
    const std::string assetName = AssetPath + "/" + skin->systemId + "_prv.prefab";
    const std::string name = title + "/" + skin->systemId;
    factory->HandleOnBundleReady([this, alive, settled, weakFactory, assetName, name, decorTransform, systemId, answer] {
        std::shared_ptr<Core::IAssetFactory> ready = weakFactory.lock();
        if (*settled || !ready)
            return;
        *settled = true;
        ready->InstantiateObjectAsync(
            assetName,
            [this, alive, name, decorTransform, systemId, answer](Engine::GameObject* go) {
                if (alive.expired()) {
                    if (go)
                        Engine::Object::Destroy(go);
                    answer(nullptr);
                    return;
                }
                if (go) {
                    if (decorTransform)
                        go->GetTransform().SetParent(decorTransform, false);
                    go->SetName(name);
                    AddDecorRenderers(go);
                    // Done after the parenting, because the shift is worked out from where the
                    // copy then stands.
                    if (decorTransform)
                        go->GetTransform().SetPosition(GetCenterBoundsPosition(decorTransform->Position(), go));
                    SetAllChildUILayer(&go->GetTransform());
                } else {
                    Core::Debug::LogWarning(Engine::CompositeFormat("Decor with skinLibItemId {0} is null", {systemId}));
                }
                answer(go);
            },
            nullptr, true);
    });
    // A package that fails still answers, with no copy.
    factory->HandleOnBundleError([settled, answer] {
        if (*settled)
            return;
        *settled = true;
        answer(nullptr);
    });
}

void SceneDecor::ShowHighlight(const std::string& variantName, bool hidePrevious)
{
    // The old highlight goes out at once, even if the new one has to wait for a load.
    if (hidePrevious)
        HideHighlight();
    if (_loadingDecorVariant) {
        std::weak_ptr<char> alive = _alive;
        _onLoadedDecorVariant.push_back([this, alive, variantName, hidePrevious] {
            if (!alive.expired())
                ShowHighlight(variantName, hidePrevious);
        });
        return;
    }
    const auto found = _variantsRenderers.find(Core::ToLowerInvariant(variantName));
    if (found == _variantsRenderers.end()) {
        const Game::DecorLibItem* decor = GetDecorLibItem();
        Core::Debug::LogWarning(Engine::CompositeFormat("Not found decorSkin variantRender with name '{0}' in decor id: {1}",
                                                        {variantName, decor ? decor->id : 0}));
        return;
    }
    for (const Engine::Ref<Engine::Renderer>& ref : found->second) {
        Engine::Renderer* renderer = ref.Get();
        if (!renderer)
            continue;
        // Two colours are read: this one is put back when the tween is killed, while the pulse
        // starts from the shared material's colour, or white without a material.
        const Engine::Color remembered = MaterialsManager::GetColor(renderer);
        const Engine::Color from = renderer->SharedMaterial() ? renderer->SharedMaterial()->GetColor() : Engine::Color{1, 1, 1, 1};
        Engine::TweenerPtr<Engine::Color> tween = Engine::Tweens::To<Engine::Color>(
            [from] { return from; },
            [ref](Engine::Color color) { MaterialsManager::SetColor(ref.Get(), color); }, HIGHLIGHT_COLOR,
            HIGHLIGHT_TIME);
        tween->SetEase(Engine::EEase::InOutQuad);
        // With -1 the pulse goes back and forth until HideHighlight kills it; it does not end by
        // itself.
        tween->SetLoops(-1, Engine::ELoopType::Yoyo);
        tween->OnKill([ref, remembered] { MaterialsManager::SetColor(ref.Get(), remembered); });
        _highlightTweeners.push_back(std::move(tween));
    }
}

void SceneDecor::HideHighlight()
{
    std::vector<Engine::TweenPtr> tweens;
    // Emptied before the kills, so a second call finds nothing to do. Each kill runs the OnKill
    // handler that restores the remembered colour.
    tweens.swap(_highlightTweeners);
    for (const Engine::TweenPtr& tween : tweens)
        tween->Kill(false);
}

void SceneDecor::SetAllChildUILayer(Engine::Transform* trans)
{
    if (trans)
        trans->GetGameObject().SetLayerRecursively(UI_LAYER);
}

// Prefers an active set-up helper's position, then a midpoint of the active renderers. Minus
// infinity on every axis means that no position was found, so callers have to test for it.
Engine::Vector3 SceneDecor::GetPosition(Engine::GameObject* go) const
{
    Engine::GameObject* target = go ? go : (HasGameObject() ? &GetGameObject() : nullptr);
    constexpr float inf = std::numeric_limits<float>::infinity();
    if (!target)
        return {-inf, -inf, -inf};
    if (Engine::GameObject* helper = SceneDecorFindActive(*target, SETUP_HELPER))
        return helper->GetTransform().Position();
    std::vector<Engine::Renderer*> renderers;
    SceneDecorCollectRenderers(*target, renderers);
    if (renderers.empty())
        return {-inf, -inf, -inf};
    Engine::Vector3 point = renderers.front()->GetTransform().Position();
    for (std::size_t i = 1; i < renderers.size(); ++i)
        point = (point + renderers[i]->GetTransform().Position()) * 0.5f;
    return point;
}

Engine::Vector3 SceneDecor::GetCenterBoundsPosition(Engine::Vector3 point, Engine::GameObject* go) const
{
    if (!go)
        return point;
    const Engine::Vector3 position = go->GetTransform().Position();
    if (auto* collider = go->GetComponentInChildren<Engine::BoxCollider2D>()) {
        const Engine::Vector2 centre = collider->Bounds().Center();
        // Gives the position that puts the collider's centre on the point. For x, with the point
        // at 10, the object at 2 and its centre at 3, the result is 9, and the centre lands on 10.
        // The z terms cancel out, which leaves the point's own z.
        return point + (position - Engine::Vector3{centre.x, centre.y, position.z});
    }
    return point + (position - GetPosition(go));
}

void SceneDecor::Activate()
{
    // Keeps a later Start from hiding the decor again. It is set even without a game object, and
    // Deactivate does not clear it.
    _activated = true;
    if (HasGameObject())
        GetGameObject().SetActive(true);
}

void SceneDecor::Deactivate()
{
    if (HasGameObject())
        GetGameObject().SetActive(false);
}

void SceneDecor::Reload()
{
    // Looked up afresh past the cache, and before the phrases are rebuilt, since those come from
    // the cached item.
    _decorLibItem = GetDecorLibItem();
    InitActionsWeight();
}

// Refills the phrases with one use each, which also forgets those GetAction has used up. A decor
// missing from the library is left with none.
void SceneDecor::InitActionsWeight()
{
    _actions.clear();
    Game::DecorLibItem* decor = DecorLibItem();
    if (!decor)
        return;
    for (auto& variant : _isLocked ? decor->EnumerateStageVariants() : decor->EnumerateVarVariants())
        _actions.push_back({std::move(variant), 1});
}

// Draws a random phrase and uses it up, so none repeats until all have had their turn. When every
// count is 0 the first pass finds nothing, sets them to 1, and the second pass draws. Without
// phrases the result is empty.
std::optional<Game::DecorLibItem::DecorPhraseVariant> SceneDecor::GetAction()
{
    if (_actions.empty())
        return std::nullopt;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::size_t> candidates;
        int previous = 0;
        for (std::size_t i = 0; i < _actions.size(); ++i) {
            const int count = _actions[i].count;
            // Each count is compared with the one just before it, and a rise starts the candidates
            // anew. Counts 1, 1, 1 make all three candidates; 1, 0, 1 leaves just the last, and
            // the first is drawn on the next call.
            if (count > previous)
                candidates = {i};
            else if (count == previous && previous > 0)
                candidates.push_back(i);
            previous = count;
        }
        if (!candidates.empty()) {
            PhraseCount& chosen = _actions[candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))]];
            --chosen.count;
            return chosen.variant;
        }
        for (PhraseCount& action : _actions)
            action.count = 1;
    }
    return std::nullopt;
}

// The decor sends itself along, so one listener can serve several decors.
void SceneDecor::OnPointerDown(Engine::PointerEventData& data) { OnPointerDownEvent.Raise(this, data); }

void SceneDecor::OnPointerUp(Engine::PointerEventData& data) { OnPointerUpEvent.Raise(this, data); }

} // namespace Norvellan::Game

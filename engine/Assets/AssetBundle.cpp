/*
 * Opens one content package into an Assets of its own and hands out loads and instances through it
 * until it is unloaded. Two static lists outlive the single bundles: weak references to the opened
 * ones, and shared ownership of the Assets of unloaded ones. Unload moves a package from the first
 * group to the second, and IsReadingUnder asks both before a folder is taken as free. The loads
 * run inside the call, and the operation they return only delivers the finished result.
 */
#include "Assets/AssetBundle.h"

#include "Core/Log.h"
#include "Render/SpriteAtlas.h"
#include "Scene/GameObject.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Engine {

namespace {

// Unloaded packages whose objects are still alive and may reach back into
// them; a package goes once nothing it built is left.
std::vector<std::shared_ptr<Assets>>& Retired()
{
    static std::vector<std::shared_ptr<Assets>> retired;
    return retired;
}

// The packages opened, for IsReadingUnder; expired ones are dropped as new ones open.
std::vector<std::weak_ptr<AssetBundle>>& Opened()
{
    static std::vector<std::weak_ptr<AssetBundle>> opened;
    return opened;
}

// Compares path element by element, not as text: root "cache/a" matches the folder "cache/a/3"
// because the root runs out first, while root "cache/ab" stops at "ab" against "a" and does not
// match. The root must come in normalised, as the caller does.
bool ReadsUnder(const Assets& assets, const std::filesystem::path& root)
{
    for (const std::unique_ptr<ContentPackage>& package : assets.Packages()) {
        const std::filesystem::path folder = package->Folder().lexically_normal();
        const auto rootEnd = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end()).first;
        // A trailing separator normalises to an empty last element.
        if (rootEnd == root.end() || (std::next(rootEnd) == root.end() && rootEnd->empty()))
            return true;
    }
    return false;
}

} // namespace

bool AssetBundle::IsReadingUnder(const std::filesystem::path& folder)
{
    const std::filesystem::path root = folder.lexically_normal();
    for (const std::weak_ptr<AssetBundle>& weak : Opened())
        if (const std::shared_ptr<AssetBundle> bundle = weak.lock(); bundle && !bundle->_unloaded)
            if (ReadsUnder(*bundle->_assets, root))
                return true;
    // An unloaded package counts by its objects not yet destroyed, a narrower test than the
    // HasLiveObjects one that keeps it in the list.
    for (const std::shared_ptr<Assets>& retired : Retired())
        if (retired->HasObjectsInUse() && ReadsUnder(*retired, root))
            return true;
    return false;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& folder)
{
    auto package = ContentPackage::Open(folder);
    if (!package)
        return nullptr;
    auto assets = std::make_shared<Assets>();
    assets->Mount(std::move(package));
    // The constructor is private, so make_shared cannot reach it.
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle(std::move(assets)));
    std::vector<std::weak_ptr<AssetBundle>>& opened = Opened();
    std::erase_if(opened, [](const std::weak_ptr<AssetBundle>& weak) { return weak.expired(); });
    opened.push_back(bundle);
    return bundle;
}

// The package is opened before this returns; a failed open still gives an operation, with a null
// bundle as its result.
std::shared_ptr<AssetBundle::LoadOperation> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path)
{
    if (path.empty())
        return nullptr;
    return LoadOperation::Deliver(Open(path));
}

const std::string& AssetBundle::Name() const
{
    return Package().Name();
}

// Open mounts exactly one package, so front() exists, and it can still be read after Unload
// because _assets is not released there.
const ContentPackage& AssetBundle::Package() const
{
    return *_assets->Packages().front();
}

Assets& AssetBundle::GetAssets()
{
    if (_unloaded)
        throw std::logic_error("content package '" + Name() + "' was unloaded");
    return *_assets;
}

// Works once: after Unload(false) a later Unload(true) returns at once and destroys nothing.
void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    if (_unloaded)
        return;
    // Set before the instances are destroyed, so that anything reached from there already finds
    // the package unloaded.
    _unloaded = true;
    if (unloadAllLoadedObjects)
        for (const Ref<GameObject>& instance : _instances)
            Object::Destroy(instance.Get());
    _instances.clear();
    std::vector<std::shared_ptr<Assets>>& retired = Retired();
    // The list is swept here and nowhere else, so a package whose last object has gone stays in
    // memory until another one is unloaded. The sweep comes before the push, so this package is
    // kept at least until then.
    std::erase_if(retired, [](const std::shared_ptr<Assets>& assets) { return !assets->HasLiveObjects(); });
    retired.push_back(_assets);
}

// Throws once unloaded, through GetAssets. Instances made on GetAssets() directly are not recorded
// here, so Unload(true) does not destroy them.
GameObject* AssetBundle::Instantiate(const Prefab& prefab, Transform* parent)
{
    GameObject* instance = GetAssets().Instantiate(prefab, parent);
    if (instance) {
        // Forget the destroyed ones so a long-lived package does not pile them up.
        std::erase_if(_instances, [](const Ref<GameObject>& known) { return !known.IsAlive(); });
        _instances.emplace_back(instance);
    }
    return instance;
}

// Fills the caches of the Assets, which is why most results are dropped here. Each getter is
// called with allowNull, so one unreadable asset does not stop the rest.
std::shared_ptr<AssetBundle::AtlasesOperation> AssetBundle::LoadAllAssetsAsync(bool atlasesOnly)
{
    Assets& assets = GetAssets();
    std::vector<std::shared_ptr<const SpriteAtlas>> atlases;
    for (const AssetEntry& entry : Package().Entries()) {
        if (atlasesOnly && entry.type != EAssetType::SpriteAtlas)
            continue;
        switch (entry.type) {
        case EAssetType::Sprite:
            assets.GetSprite(entry.name, true);
            break;
        case EAssetType::Texture:
            assets.GetTexture2D(entry.name, true);
            break;
        case EAssetType::Prefab:
            assets.GetPrefab(entry.name, true);
            break;
        case EAssetType::Animator:
            assets.GetAnimatorController(entry.name, true);
            break;
        case EAssetType::Timeline:
            assets.GetTimeline(entry.name, true);
            break;
        case EAssetType::SpriteAtlas:
            if (auto atlas = assets.GetSpriteAtlas(entry.name, true))
                atlases.push_back(std::move(atlas));
            break;
        case EAssetType::Font:
            assets.GetFontAsset(entry.name, true);
            break;
        case EAssetType::Data:
            assets.GetDataAsset(entry.name, true);
            break;
        case EAssetType::Material:
            assets.GetMaterial(entry.name, true);
            break;
        case EAssetType::Shader:
            assets.GetShader(entry.name, true);
            break;
        case EAssetType::AnimationClip:
            assets.GetAnimationClip(entry.name, true);
            break;
        case EAssetType::AudioClip:
            // The clip, not its samples: those are read when it first plays.
            assets.GetAudioClip(entry.name, true);
            break;
        // Neither is loaded ahead: a scene is read when it is built, and a render target is no
        // more than its name.
        case EAssetType::Scene:
        case EAssetType::RenderTarget:
            break;
        }
    }
    return AtlasesOperation::Deliver(std::move(atlases));
}

} // namespace Engine

#pragma once

#include "Assets/AssetOperation.h"
#include "Assets/Assets.h"
#include "Scene/Object.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SpriteAtlas;

// One content package loaded for use: its assets by name, instantiation of
// its prefabs. Objects built from it may keep using what it loaded, so an
// unloaded package keeps its loaded assets alive while any object it built
// is; unloading with its loaded objects destroys the instances it made.
class AssetBundle {
public:
    using LoadOperation = AssetOperation<std::shared_ptr<AssetBundle>>;
    using AtlasesOperation = AssetOperation<std::vector<std::shared_ptr<const SpriteAtlas>>>;

    // Null (logged) when the folder is not a package.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& folder);
    // No operation for an empty path; the operation's result is null when the
    // path is not a package.
    static std::shared_ptr<LoadOperation> LoadFromFileAsync(const std::filesystem::path& path);
    // A package reads its files when first asked, so its folder is in use
    // while it is open, or unloaded with objects it built still in use: true
    // when such a package reads from the folder or below it.
    static bool IsReadingUnder(const std::filesystem::path& folder);

    const std::string& Name() const;
    const ContentPackage& Package() const;
    // Throws std::logic_error once unloaded.
    Assets& GetAssets();
    bool IsUnloaded() const { return _unloaded; }
    // Further loads from it fail; see the class comment for what stays.
    void Unload(bool unloadAllLoadedObjects);
    // A new instance of one of its prefabs under parent (null: a scene root).
    GameObject* Instantiate(const Prefab& prefab, Transform* parent);

    // Loads every asset of the package (or only its sprite atlases) into
    // memory; the result is the sprite atlases among them.
    std::shared_ptr<AtlasesOperation> LoadAllAssetsAsync(bool atlasesOnly);

private:
    explicit AssetBundle(std::shared_ptr<Assets> assets) : _assets(std::move(assets)) {}

    std::shared_ptr<Assets> _assets;
    std::vector<Ref<GameObject>> _instances;
    bool _unloaded = false;
};

} // namespace Engine

#pragma once

#include "Assets/ContentPackage.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;
class AudioClip;
class AnimatorController;
class Timeline;
class TimelineAsset;
class AsyncOperation;
class FontAsset;
class GameObject;
class Material;
class Prefab;
class Shader;
class Sprite;
class SpriteAtlas;
class Texture2D;
class Transform;
struct ObjectLife;

// "asset '<name>' not found".
class AssetNotFoundException : public std::runtime_error {
public:
    explicit AssetNotFoundException(std::string_view name);
};

// A sprite that loads over frames: done, with its sprite (null when it was
// not found, logged), from the frame after the request.
struct SpriteRequest {
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<const Sprite> sprite;
};

// The content packages in use and what is loaded from them. Names are looked
// up in the packages from the last mounted back, so a later package can
// replace an asset. Everything loaded is kept until the Assets goes; objects
// it instantiated (animators resolving sprites) must not outlive it.
// Bad content is logged and never crashes: a broken file reads as missing.
class Assets {
public:
    // Reads a component of a prefab node onto its object.
    using ComponentReader = std::function<void(GameObject&, const nlohmann::json&, Assets&)>;

    // With the engine's own components registered (SpriteRenderer,
    // SortingGroup, TextRenderer, LineRenderer, Camera, Animator, ParticleSystem).
    Assets();
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // False (logged) when the folder is not a package.
    bool Mount(const std::filesystem::path& folder);
    void Mount(std::unique_ptr<ContentPackage> package);
    const std::vector<std::unique_ptr<ContentPackage>>& Packages() const { return _packages; }

    void RegisterComponent(std::string type, ComponentReader reader);

    // Missing or unreadable: null when allowNull, else AssetNotFoundException.
    const Prefab* GetPrefab(std::string_view name, bool allowNull = false);
    std::shared_ptr<const Sprite> GetSprite(std::string_view name, bool allowNull = false);
    std::shared_ptr<const Texture2D> GetTexture2D(std::string_view name, bool allowNull = false);
    std::shared_ptr<const AnimatorController> GetAnimatorController(std::string_view name, bool allowNull = false);
    std::shared_ptr<const Timeline> GetTimeline(std::string_view name, bool allowNull = false);
    // The same package entry as a director's asset, read leniently: a
    // malformed track or clip is logged and left out.
    std::shared_ptr<TimelineAsset> GetTimelineAsset(std::string_view name, bool allowNull = false);
    // The atlas with the sprites it lists; a listed sprite that cannot be
    // loaded is logged and left out.
    std::shared_ptr<const SpriteAtlas> GetSpriteAtlas(std::string_view name, bool allowNull = false);
    // A font of the package; its fallback list starts empty and belongs to the caller.
    std::shared_ptr<FontAsset> GetFontAsset(std::string_view name, bool allowNull = false);
    // A JSON document of the package, parsed once.
    std::shared_ptr<const nlohmann::json> GetDataAsset(std::string_view name, bool allowNull = false);
    // A material of the package with its tint and floats, made once: whoever
    // changes it changes it for every user, as a shared material is. So are
    // shaders.
    std::shared_ptr<Material> GetMaterial(std::string_view name, bool allowNull = false);
    std::shared_ptr<Shader> GetShader(std::string_view name, bool allowNull = false);
    std::shared_ptr<const AnimationClip> GetAnimationClip(std::string_view name, bool allowNull = false);
    // A sound of the package, made once; its file is read when it first plays.
    std::shared_ptr<AudioClip> GetAudioClip(std::string_view name, bool allowNull = false);
    // The name to give a camera's target texture.
    std::string GetRenderTarget(std::string_view name, bool allowNull = false) const;
    // Needs a running App.
    std::shared_ptr<SpriteRequest> GetSpriteAsync(std::string_view name);

    // A new object tree from the prefab under parent (null: a root of the
    // active scene). AssetNotFoundException for an unknown prefab; parts of
    // it that cannot be built (unknown components, missing nested prefabs,
    // bad fields) are logged and left out.
    GameObject* Instantiate(std::string_view prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

    // Registers every scene asset with the scene manager: loading it builds
    // the children of its prefab as the scene's roots. Once this Assets is
    // gone its scenes read as not found.
    void RegisterScenes();

    // Whether an object it built is still alive (its components may still
    // call back into it, as an animator resolving sprites does).
    bool HasLiveObjects();
    // Whether one of them is alive and not destroyed yet (a destroyed one is
    // only freed at the frame's end, but reads nothing more).
    bool HasObjectsInUse() const;

private:
    const AssetEntry* Find(std::string_view name, EAssetType type, const ContentPackage** package) const;
    std::shared_ptr<const Texture2D> LoadTexture(const ContentPackage& package, const AssetEntry& entry);
    // A JSON asset parsed once by parse (which throws for bad text); a bad
    // one is logged and then reads as missing.
    template <typename T, typename Parse>
    std::shared_ptr<const T> LoadParsed(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
        std::string_view name, EAssetType type, bool allowNull, Parse&& parse);
    // An asset made from its manifest entry alone, once.
    template <typename T, typename Make>
    std::shared_ptr<T> LoadMade(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache, std::string_view name,
        EAssetType type, bool allowNull, Make&& make);
    // An asset made from its file's path, once; a missing file is logged.
    template <typename T, typename Make>
    std::shared_ptr<T> LoadFile(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache, std::string_view name,
        EAssetType type, bool allowNull, Make&& make);
    const Prefab* LoadPrefab(std::string_view name, EAssetType type);
    // One instantiation (or scene load) under way: the prefabs nested down to
    // the node being built, and the objects made so far.
    struct Building {
        std::vector<std::string> chain;
        std::size_t objects = 0;
        bool cut = false;
    };
    GameObject* Build(const nlohmann::json& node, Transform* parent, Building& building);
    void ReadComponents(GameObject& object, const nlohmann::json& node, const std::string& prefab);
    void ReadTagAndLayer(GameObject& object, const nlohmann::json& node, const std::string& prefab);

    void NoteBuilt(const GameObject& object);

    std::vector<std::unique_ptr<ContentPackage>> _packages;
    // What every object built from here watches its life by; the dead ones
    // are swept as the list doubles, so a long run keeps it short.
    std::vector<std::weak_ptr<const ObjectLife>> _built;
    std::size_t _builtSweepAt = 64;
    // Watched by the scene manager's builders, which outlive this.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    std::map<std::string, ComponentReader, std::less<>> _readers;
    std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> _textures; // by file path
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
    std::map<std::string, std::unique_ptr<Prefab>, std::less<>> _prefabs;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
    std::map<std::string, std::shared_ptr<const Timeline>, std::less<>> _timelines;
    std::map<std::string, std::shared_ptr<TimelineAsset>, std::less<>> _timelineAssets;
    std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> _atlases;
    std::map<std::string, std::shared_ptr<FontAsset>, std::less<>> _fonts;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _audioClips;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> _data;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _materials;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> _shaders;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _clips;
};

} // namespace Engine

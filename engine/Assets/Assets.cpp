/*
 * Finds assets by name in the mounted packages, loads each on first use and keeps it in a cache
 * per kind, and builds object trees from prefab and scene JSON. A getter looks in its cache, then
 * asks Find for the entry, then reads or makes the asset; a file that fails to load is logged and
 * cached as null, so it is not read again. Instantiate and the scene builders both go through
 * Build, which calls itself for children and nested prefabs and hands components to the registered
 * readers. Built objects are noted by life token, which lets the owner tell when the loaded assets
 * are no longer needed. Packages must be mounted before RegisterScenes runs, as it walks the list
 * once.
 */
#include "Assets/Assets.h"

#include "Animation/AnimationClip.h"
#include "Animation/AnimatorController.h"
#include "Animation/Timeline.h"
#include "Animation/TimelineAsset.h"
#include "App/AsyncOperation.h"
#include "Audio/AudioClip.h"
#include "Assets/EngineComponentReaders.h"
#include "Assets/UiComponentReaders.h"
#include "Assets/Prefab.h"
#include "Core/Log.h"
#include "Json/Json.h"
#include "Render/FontAsset.h"
#include "Render/Material.h"
#include "Render/Shader.h"
#include "Render/Sprite.h"
#include "Render/SpriteAtlas.h"
#include "Render/Texture2D.h"
#include "Render/TextureFileCache.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

namespace Engine {

using nlohmann::json;

namespace {

// Prefabs may nest prefabs; a chain this deep is taken for a loop.
constexpr std::size_t MAX_NESTING = 32;
// Nested prefabs multiply: ten references a level, eight levels deep, are a
// hundred million objects from a few small files. The biggest shipped
// prefab makes under a hundred.
constexpr std::size_t MAX_BUILT_OBJECTS = 100000;

// The type is part of the key because _prefabs holds both prefabs and scenes, and the two may
// share a name.
std::string Key(EAssetType type, std::string_view name)
{
    return std::string(ContentPackage::TypeName(type)) + ":" + std::string(name);
}

// An empty file gives an empty string; nullopt means that the file could not be opened.
std::optional<std::string> ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two numbers are enough, z then comes from the fallback. An array shorter than that, or one
// holding something other than numbers, throws, which Build turns into a logged error for the
// node.
Vector3 ReadVector3(const json& j, Vector3 fallback)
{
    if (!j.is_array())
        return fallback;
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.size() > 2 ? j.at(2).get<float>() : fallback.z};
}

// Sets just the keys that are present. Build also calls this for a reference to a nested prefab,
// where a missing key must leave the value the inner root was given.
void ReadTransform(Transform& transform, const json& node)
{
    const auto t = node.find("transform");
    if (t == node.end())
        return;
    if (const auto p = t->find("position"); p != t->end())
        transform.SetLocalPosition(ReadVector3(*p, {}));
    if (const auto r = t->find("rotation"); r != t->end())
        transform.SetLocalEulerAngles(ReadVector3(*r, {}));
    // The fallback z of 1 keeps a flat scale usable: [2, 2] becomes (2, 2, 1), not (2, 2, 0).
    if (const auto s = t->find("scale"); s != t->end())
        transform.SetLocalScale(ReadVector3(*s, {1.0f, 1.0f, 1.0f}));
}

// A missing key gives the fallback, but a key with the wrong shape throws.
Vector2 ReadVector2(const json& j, const char* key, Vector2 fallback)
{
    const auto v = j.find(key);
    if (v == j.end())
        return fallback;
    return {v->at(0).get<float>(), v->at(1).get<float>()};
}

// "rect": {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}, each [x, y].
void ReadRect(Transform& transform, const json& node)
{
    const auto r = node.find("rect");
    // A plain Transform has no rect to set, so a "rect" on a reference to a prefab whose root is
    // not a UI element is ignored.
    auto* rect = dynamic_cast<RectTransform*>(&transform);
    if (r == node.end() || !rect)
        return;
    if (!r->is_object())
        throw Json::JsonException("a rect is an object");
    // Each fallback is the present value, so a reference that gives only "sizeDelta" keeps the
    // anchors, pivot and position of the inner root.
    rect->SetAnchorMin(ReadVector2(*r, "anchorMin", rect->AnchorMin()));
    rect->SetAnchorMax(ReadVector2(*r, "anchorMax", rect->AnchorMax()));
    rect->SetPivot(ReadVector2(*r, "pivot", rect->Pivot()));
    rect->SetSizeDelta(ReadVector2(*r, "sizeDelta", rect->SizeDelta()));
    rect->SetAnchoredPosition(ReadVector2(*r, "anchoredPosition", rect->AnchoredPosition()));
}

} // namespace

AssetNotFoundException::AssetNotFoundException(std::string_view name)
    : std::runtime_error("asset '" + std::string(name) + "' not found")
{
}

// Registers the built-in readers first; a later RegisterComponent for the same type replaces the
// one set here.
Assets::Assets()
{
    EngineComponentReaders::RegisterAll(*this);
    UiComponentReaders::RegisterAll(*this);
}

Assets::~Assets() = default;

bool Assets::Mount(const std::filesystem::path& folder)
{
    auto package = ContentPackage::Open(folder);
    if (!package)
        return false;
    Mount(std::move(package));
    return true;
}

// The order of mounting is the order of precedence, see Find. What is already cached stays as it
// is, even if the new package has an asset of that name.
void Assets::Mount(std::unique_ptr<ContentPackage> package)
{
    if (package)
        _packages.push_back(std::move(package));
}

void Assets::RegisterComponent(std::string type, ComponentReader reader)
{
    _readers[std::move(type)] = std::move(reader);
}

// Searches from the last mounted package back, so a later package overrides an earlier one: with
// "base" then "patch" mounted and "hero" in both, the entry of "patch" is returned. The package is
// written only when an entry is found.
const AssetEntry* Assets::Find(std::string_view name, EAssetType type, const ContentPackage** package) const
{
    for (auto it = _packages.rbegin(); it != _packages.rend(); ++it)
        if (const AssetEntry* entry = (*it)->Find(name, type)) {
            *package = it->get();
            return entry;
        }
    return nullptr;
}

// Cached by file path and not by name, so a sprite entry and a texture entry for the same file
// share one texture. A failure is cached as null too, which limits the error to one log line per
// file.
std::shared_ptr<const Texture2D> Assets::LoadTexture(const ContentPackage& package, const AssetEntry& entry)
{
    const std::string path = package.PathOf(entry).string();
    if (const auto it = _textures.find(path); it != _textures.end())
        return it->second;
    std::string error;
    std::shared_ptr<const Texture2D> texture = TextureFileCache::Load(path, &error);
    if (!texture)
        Log::Error("asset '" + entry.name + "' cannot be read: " + error);
    _textures[path] = texture;
    return texture;
}

std::shared_ptr<const Texture2D> Assets::GetTexture2D(std::string_view name, bool allowNull)
{
    const ContentPackage* package = nullptr;
    const AssetEntry* entry = Find(name, EAssetType::Texture, &package);
    // A sprite's name also gives the whole texture behind it. A texture entry in any package is
    // preferred, even over a sprite entry in a package mounted later.
    if (!entry)
        entry = Find(name, EAssetType::Sprite, &package);
    std::shared_ptr<const Texture2D> texture = entry ? LoadTexture(*package, *entry) : nullptr;
    if (!texture && !allowNull)
        throw AssetNotFoundException(name);
    return texture;
}

std::shared_ptr<const Sprite> Assets::GetSprite(std::string_view name, bool allowNull)
{
    // A null in the cache stands for a sprite that was found but could not be made. A name with no
    // entry is not cached, so it is searched for again and can turn up after another Mount.
    if (const auto it = _sprites.find(name); it != _sprites.end()) {
        if (!it->second && !allowNull)
            throw AssetNotFoundException(name);
        return it->second;
    }
    const ContentPackage* package = nullptr;
    const AssetEntry* entry = Find(name, EAssetType::Sprite, &package);
    std::shared_ptr<const Sprite> sprite;
    if (entry) {
        if (auto texture = LoadTexture(*package, *entry)) {
            try {
                // Without a rect in the entry the sprite covers its texture: one of 256 by 128
                // gives {0, 0, 256, 128}.
                const RectInt rect = entry->hasRect ? entry->rect : RectInt{0, 0, texture->Width(), texture->Height()};
                // Made as a non-const Sprite so that the border can be set before it is shared as
                // const.
                auto made = std::make_shared<Sprite>(texture, rect, entry->pivot, entry->pixelsPerUnit, entry->name);
                made->SetBorder(entry->border);
                sprite = std::move(made);
            } catch (const std::exception& error) {
                Log::Error("asset '" + entry->name + "' cannot be used: " + error.what());
            }
        }
        _sprites[std::string(name)] = sprite;
    }
    if (!sprite && !allowNull)
        throw AssetNotFoundException(name);
    return sprite;
}

// Loads nothing: the result is the name itself, once some package is known to list it.
std::string Assets::GetRenderTarget(std::string_view name, bool allowNull) const
{
    const ContentPackage* package = nullptr;
    if (Find(name, EAssetType::RenderTarget, &package))
        return std::string(name);
    if (!allowNull)
        throw AssetNotFoundException(name);
    return {};
}

// The sprite is loaded before this returns and is stored before Finish, so whoever waits on the
// operation finds it in place. A missing sprite is logged and the operation finishes all the same,
// with a null sprite.
std::shared_ptr<SpriteRequest> Assets::GetSpriteAsync(std::string_view name)
{
    auto request = std::make_shared<SpriteRequest>();
    request->operation = AsyncOperation::Create();
    request->sprite = GetSprite(name, true);
    if (!request->sprite)
        Log::Error(AssetNotFoundException(name).what());
    request->operation->Finish();
    return request;
}

// Shared path of the assets parsed from text into a const object. A missing file and a parser that
// throws end alike: one logged error and a null in the cache, so later calls return null or throw
// without reading again. A name with no entry leaves the cache untouched.
template <typename T, typename Parse>
std::shared_ptr<const T> Assets::LoadParsed(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
    std::string_view name, EAssetType type, bool allowNull, Parse&& parse)
{
    auto it = cache.find(name);
    if (it == cache.end()) {
        const ContentPackage* package = nullptr;
        if (const AssetEntry* entry = Find(name, type, &package)) {
            std::shared_ptr<const T> asset;
            try {
                const auto text = ReadText(package->PathOf(*entry));
                if (!text)
                    throw std::runtime_error("file missing");
                asset = parse(*text);
            } catch (const std::exception& error) {
                Log::Error("asset '" + std::string(name) + "' cannot be read: " + error.what());
            }
            it = cache.emplace(std::string(name), asset).first;
        }
    }
    std::shared_ptr<const T> found = it == cache.end() ? nullptr : it->second;
    if (!found && !allowNull)
        throw AssetNotFoundException(name);
    return found;
}

// The lambda holds the name as a view, which is enough because LoadParsed runs it before
// returning.
std::shared_ptr<const AnimatorController> Assets::GetAnimatorController(std::string_view name, bool allowNull)
{
    return LoadParsed(_controllers, name, EAssetType::Animator, allowNull,
        [name](const std::string& text) { return AnimatorController::Parse(text, std::string(name)); });
}

std::shared_ptr<const Timeline> Assets::GetTimeline(std::string_view name, bool allowNull)
{
    return LoadParsed(_timelines, name, EAssetType::Timeline, allowNull,
        [](const std::string& text) { return Timeline::Parse(text); });
}

// Follows the same steps as LoadParsed, but for a non-const result. It reads the same entries as
// GetTimeline into a cache of its own, so a timeline asked for both ways is parsed twice. Callers
// share one TimelineAsset per name and see each other's changes to it.
std::shared_ptr<TimelineAsset> Assets::GetTimelineAsset(std::string_view name, bool allowNull)
{
    auto it = _timelineAssets.find(name);
    if (it == _timelineAssets.end()) {
        const ContentPackage* package = nullptr;
        if (const AssetEntry* entry = Find(name, EAssetType::Timeline, &package)) {
            std::shared_ptr<TimelineAsset> asset;
            try {
                const auto text = ReadText(package->PathOf(*entry));
                if (!text)
                    throw std::runtime_error("file missing");
                asset = TimelineAsset::Parse(*text, std::string(name));
            } catch (const std::exception& error) {
                Log::Error("asset '" + std::string(name) + "' cannot be read: " + error.what());
            }
            it = _timelineAssets.emplace(std::string(name), asset).first;
        }
    }
    std::shared_ptr<TimelineAsset> found = it == _timelineAssets.end() ? nullptr : it->second;
    if (!found && !allowNull)
        throw AssetNotFoundException(name);
    return found;
}

std::shared_ptr<const AnimationClip> Assets::GetAnimationClip(std::string_view name, bool allowNull)
{
    return LoadParsed(_clips, name, EAssetType::AnimationClip, allowNull,
        [name](const std::string& text) { return AnimationClip::Parse(text, std::string(name)); });
}

// For assets made from the package entry alone, with no file to read. An exception from make
// passes to the caller and leaves nothing cached, unlike in LoadParsed.
template <typename T, typename Make>
std::shared_ptr<T> Assets::LoadMade(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache,
    std::string_view name, EAssetType type, bool allowNull, Make&& make)
{
    auto it = cache.find(name);
    if (it == cache.end()) {
        const ContentPackage* package = nullptr;
        const AssetEntry* entry = Find(name, type, &package);
        if (!entry) {
            if (!allowNull)
                throw AssetNotFoundException(name);
            return nullptr;
        }
        it = cache.emplace(std::string(name), make(*entry)).first;
    }
    return it->second;
}

// Every caller asking for a name gets the same Material, so a color or float changed on it changes
// for all of them. The entry's values are applied once, when it is first made.
std::shared_ptr<Material> Assets::GetMaterial(std::string_view name, bool allowNull)
{
    return LoadMade(_materials, name, EAssetType::Material, allowNull, [](const AssetEntry& entry) {
        auto material = std::make_shared<Material>(entry.name);
        material->SetColor(entry.color);
        for (const auto& [key, value] : entry.floats)
            material->SetFloat(key, value);
        return material;
    });
}

std::shared_ptr<Shader> Assets::GetShader(std::string_view name, bool allowNull)
{
    return LoadMade(_shaders, name, EAssetType::Shader, allowNull,
        [](const AssetEntry& entry) {
            // Any other text, a missing or misspelt mode included, gives Transparent.
            const EShaderDrawMode mode = entry.drawMode == "opaque" ? EShaderDrawMode::Opaque
                : entry.drawMode == "dithered"                      ? EShaderDrawMode::Dithered
                                                                    : EShaderDrawMode::Transparent;
            return std::make_shared<Shader>(entry.name, mode);
        });
}

// For assets that take a file path rather than its text. Just the presence of the file is checked
// here; reading it is left to make. A name with no entry is cached as null as well, so the search
// through the packages is done once per name.
template <typename T, typename Make>
std::shared_ptr<T> Assets::LoadFile(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache,
    std::string_view name, EAssetType type, bool allowNull, Make&& make)
{
    auto it = cache.find(name);
    if (it == cache.end()) {
        const ContentPackage* package = nullptr;
        std::shared_ptr<T> asset;
        if (const AssetEntry* entry = Find(name, type, &package)) {
            const std::filesystem::path path = package->PathOf(*entry);
            if (std::filesystem::is_regular_file(path))
                asset = make(std::string(name), path.string());
            else
                Log::Error("asset '" + std::string(name) + "' cannot be read: file missing");
        }
        it = cache.emplace(std::string(name), asset).first;
    }
    if (!it->second && !allowNull)
        throw AssetNotFoundException(name);
    return it->second;
}

std::shared_ptr<FontAsset> Assets::GetFontAsset(std::string_view name, bool allowNull)
{
    return LoadFile(_fonts, name, EAssetType::Font, allowNull, [](std::string fontName, std::string path) {
        return std::make_shared<FontAsset>(std::move(fontName), std::move(path));
    });
}

std::shared_ptr<AudioClip> Assets::GetAudioClip(std::string_view name, bool allowNull)
{
    return LoadFile(_audioClips, name, EAssetType::AudioClip, allowNull, &AudioClip::FromWavFile);
}

// The callback receives the document by reference, so it is copied into shared ownership to
// outlast the read.
std::shared_ptr<const nlohmann::json> Assets::GetDataAsset(std::string_view name, bool allowNull)
{
    return LoadParsed(_data, name, EAssetType::Data, allowNull, [](const std::string& text) {
        std::shared_ptr<const nlohmann::json> document;
        Json::Read(text, [&document](const nlohmann::json& j) { document = std::make_shared<nlohmann::json>(j); });
        return document;
    });
}

// Sprites are looked up by name over all packages, so an atlas can pick up a sprite from a package
// mounted after its own.
std::shared_ptr<const SpriteAtlas> Assets::GetSpriteAtlas(std::string_view name, bool allowNull)
{
    auto it = _atlases.find(name);
    if (it == _atlases.end()) {
        const ContentPackage* package = nullptr;
        const AssetEntry* entry = Find(name, EAssetType::SpriteAtlas, &package);
        if (!entry) {
            if (!allowNull)
                throw AssetNotFoundException(name);
            return nullptr;
        }
        std::vector<std::shared_ptr<const Sprite>> sprites;
        for (const std::string& spriteName : entry->sprites) {
            // A missing sprite is logged and left out: an atlas listing three names with one
            // missing is cached with two sprites and is not completed later.
            if (auto sprite = GetSprite(spriteName, true))
                sprites.push_back(std::move(sprite));
            else
                Log::Error("sprite atlas '" + entry->name + "': " + AssetNotFoundException(spriteName).what());
        }
        it = _atlases.emplace(std::string(name), std::make_shared<SpriteAtlas>(entry->name, std::move(sprites))).first;
    }
    return it->second;
}

// The returned pointer belongs to _prefabs. Each Prefab sits in its own allocation, so the pointer
// stays good as the map grows, but not beyond the life of this Assets. A null means either no
// entry or a file that failed to load; the second is logged on the first try only.
const Prefab* Assets::LoadPrefab(std::string_view name, EAssetType type)
{
    const std::string key = Key(type, name);
    if (const auto it = _prefabs.find(key); it != _prefabs.end())
        return it->second.get();
    const ContentPackage* package = nullptr;
    const AssetEntry* entry = Find(name, type, &package);
    if (!entry)
        return nullptr;
    std::unique_ptr<Prefab> prefab;
    try {
        const auto text = ReadText(package->PathOf(*entry));
        if (!text)
            throw std::runtime_error("file missing");
        Json::Read(*text, [&](const json& j) {
            if (!j.is_object())
                throw Json::JsonException("a prefab is an object");
            prefab = std::make_unique<Prefab>(std::string(name), j);
        });
    } catch (const std::exception& error) {
        Log::Error("asset '" + std::string(name) + "' cannot be read: " + error.what());
    }
    return _prefabs.emplace(key, std::move(prefab)).first->second.get();
}

const Prefab* Assets::GetPrefab(std::string_view name, bool allowNull)
{
    const Prefab* prefab = LoadPrefab(name, EAssetType::Prefab);
    if (!prefab && !allowNull)
        throw AssetNotFoundException(name);
    return prefab;
}

GameObject* Assets::Instantiate(std::string_view prefab, Transform* parent)
{
    return Instantiate(*GetPrefab(prefab), parent);
}

// The chain starts with the prefab's own name, so a reference back to it anywhere below is caught
// on its first appearance.
GameObject* Assets::Instantiate(const Prefab& prefab, Transform* parent)
{
    Building building{{prefab.Name()}};
    GameObject* object = Build(prefab.Root(), parent, building);
    // Build calls a nameless node "GameObject"; the root takes the prefab's name instead.
    if (object && !prefab.Root().contains("name"))
        object->SetName(prefab.Name());
    return object;
}

// Builds one node and everything below it. Null means that this node gave no object; the reason
// has been logged, and the parent goes on with its next child. The Building is shared by the whole
// recursion: its chain lists the prefabs now being nested, its count covers the objects made so
// far.
GameObject* Assets::Build(const json& node, Transform* parent, Building& building)
{
    std::vector<std::string>& chain = building.chain;
    // A copy: the chain grows (and moves) as nested prefabs are built.
    const std::string prefabName = chain.front();
    if (!node.is_object()) {
        Log::Error("prefab '" + prefabName + "': a node that is not an object left out");
        return nullptr;
    }
    if (building.objects >= MAX_BUILT_OBJECTS) {
        // Each node still to come ends up here once the limit is reached, so cut keeps it to a
        // single message.
        if (!building.cut)
            Log::Error("prefab '" + prefabName + "': more than " + std::to_string(MAX_BUILT_OBJECTS)
                       + " objects; the rest left out");
        building.cut = true;
        return nullptr;
    }
    GameObject* object = nullptr;
    try {
        if (const auto nested = node.find("prefab"); nested != node.end()) {
            const std::string name = nested->get<std::string>();
            // Names leave the chain once their prefab is built, so the same prefab may appear
            // twice side by side. A holding B twice is fine, while A holding B holding A is
            // refused at the second A. The length check stops long chains that never repeat a
            // name.
            if (chain.size() >= MAX_NESTING || std::find(chain.begin(), chain.end(), name) != chain.end())
                throw std::runtime_error("prefab '" + name + "' nests itself");
            const Prefab* inner = GetPrefab(name, true);
            if (!inner)
                throw AssetNotFoundException(name);
            chain.push_back(name);
            // The inner root is built complete, with its components and children, before the
            // reference changes it. The reference makes no object of its own, so it is not counted
            // here; the inner call counts.
            object = Build(inner->Root(), parent, building);
            chain.pop_back();
            if (!object)
                return nullptr;
            // The reference's name comes first, then the inner root's, then the prefab's: an
            // unnamed reference to "button" whose root has no name gives "button".
            object->SetName(node.value("name", inner->Root().value("name", name)));
            ReadTransform(object->GetTransform(), node);
            ReadRect(object->GetTransform(), node);
            // Touched only when the reference says so; otherwise the inner root's own state
            // stands.
            if (node.contains("active"))
                object->SetActive(node.at("active").get<bool>());
        } else {
            // A node with a rect is a UI element.
            object = node.contains("rect")
                         ? GameObject::CreateWith<RectTransform>(node.value("name", "GameObject"), parent)
                         : GameObject::Create(node.value("name", "GameObject"), parent);
            // Noted as soon as it exists, before the steps below that can throw, so no object
            // escapes the tracking.
            NoteBuilt(*object);
            ++building.objects;
            // Inactive before its components arrive, so they wake only when
            // it is switched on.
            if (!node.value("active", true))
                object->SetActive(false);
            ReadTagAndLayer(*object, node, prefabName);
            ReadTransform(object->GetTransform(), node);
            ReadRect(object->GetTransform(), node);
        }
    } catch (const std::exception& error) {
        // A bad value costs this node and what hangs below it, not the whole prefab.
        Log::Error("prefab '" + prefabName + "': " + error.what());
        if (object)
            Object::Destroy(object);
        return nullptr;
    }
    // Reached by both kinds of node, so a reference can add components and children to the nested
    // prefab's root. A reader finds the object already named and placed, but the children listed
    // in this node are not built yet.
    ReadComponents(*object, node, prefabName);
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const json& child : *children)
            Build(child, &object->GetTransform(), building);
    return object;
}

// A wrong value is logged and skipped without throwing, so the node is still built.
void Assets::ReadTagAndLayer(GameObject& object, const json& node, const std::string& prefab)
{
    if (const auto tag = node.find("tag"); tag != node.end()) {
        if (tag->is_string() && !tag->get<std::string>().empty())
            object.SetTag(tag->get<std::string>());
        else
            Log::Error("prefab '" + prefab + "': the tag of '" + object.Name() + "' is not a name; left untagged");
    }
    if (const auto layer = node.find("layer"); layer != node.end()) {
        // Compared whole: a number past an int would wrap into the range.
        if (layer->is_number_integer() && layer->get<std::int64_t>() >= 0 && layer->get<std::int64_t>() < 32)
            object.SetLayer(layer->get<int>());
        else
            Log::Error("prefab '" + prefab + "': the layer of '" + object.Name() + "' is not 0 to 31; left at 0");
    }
}

// Components are read in the order listed, so a reader can rely on those before it in the array.
// An unknown type is logged and the rest go on.
void Assets::ReadComponents(GameObject& object, const json& node, const std::string& prefab)
{
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array())
        return;
    for (const json& component : *components) {
        const std::string type = component.is_object() ? component.value("type", "") : "";
        const auto reader = _readers.find(type);
        if (reader == _readers.end()) {
            Log::Error("prefab '" + prefab + "': unknown component '" + type + "' on '" + object.Name() + "' left out");
            continue;
        }
        try {
            // The reader gets this Assets to fetch what the component refers to. If it throws,
            // nothing it already did to the object is undone.
            reader->second(object, component, *this);
        } catch (const std::exception& error) {
            Log::Error("prefab '" + prefab + "': component '" + type + "' on '" + object.Name() + "': " + error.what());
        }
    }
}

// Registers a builder for each scene entry; the scene's file is read only when the builder runs.
void Assets::RegisterScenes()
{
    for (const auto& package : _packages) {
        for (const AssetEntry& entry : package->Entries()) {
            if (entry.type != EAssetType::Scene)
                continue;
            // The builder can outlive this Assets, so it carries a weak reference to _alive beside
            // the raw pointer. That reference has to be tested before any member is touched.
            SceneManager::RegisterScene(entry.name, [this, alive = std::weak_ptr<const bool>(_alive), name = entry.name](Scene&) {
                if (alive.expired())
                    throw AssetNotFoundException(name);
                // Looked up by name again, so with the same scene in two packages the one mounted
                // last is built.
                const Prefab* scene = LoadPrefab(name, EAssetType::Scene);
                if (!scene)
                    throw AssetNotFoundException(name);
                // The scene's root node makes no object itself: its children become the root
                // objects, each with a null parent.
                if (const auto roots = scene->Root().find("children"); roots != scene->Root().end() && roots->is_array()) {
                    // One count for the whole scene: its roots may each nest the same prefabs.
                    Building building{{name}};
                    for (const json& root : *roots)
                        Build(root, nullptr, building);
                }
            });
        }
    }
}

// Sweeping only when the list has doubled keeps the cost per object low. If 40 entries survive a
// sweep the next comes at 80; if 10 survive it comes at 64, the lower bound.
void Assets::NoteBuilt(const GameObject& object)
{
    if (_built.size() >= _builtSweepAt) {
        std::erase_if(_built, [](const std::weak_ptr<const ObjectLife>& life) { return life.expired(); });
        _builtSweepAt = std::max<std::size_t>(64, _built.size() * 2);
    }
    _built.push_back(object.LifeToken());
}

// Asks whether an object has not been destroyed yet. A token can still be held after its object
// was destroyed, so the flag is read as well; locking keeps the token in place for that.
bool Assets::HasObjectsInUse() const
{
    return std::any_of(_built.begin(), _built.end(), [](const std::weak_ptr<const ObjectLife>& life) {
        const std::shared_ptr<const ObjectLife> alive = life.lock();
        return alive && !alive->destroyed;
    });
}

// The wider question: a token still held by anyone counts, even for a destroyed object. Expired
// tokens are dropped on the way, so what remains in the list is the answer.
bool Assets::HasLiveObjects()
{
    std::erase_if(_built, [](const std::weak_ptr<const ObjectLife>& life) { return life.expired(); });
    return !_built.empty();
}

} // namespace Engine

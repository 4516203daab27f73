/*
 * Turns a folder's manifest.json into an index of typed, named asset entries and answers lookups
 * in it. Open passes each element of the manifest's list through ReadEntry, then sorts a list of
 * positions by type and name, which Find searches by halving. A bad element costs only itself,
 * while a bad manifest yields no package. The asset files themselves are not opened here, so an
 * entry may name a file that does not exist.
 */
#include "Assets/ContentPackage.h"

#include "Assets/EngineComponentReaders.h"
#include "Core/Log.h"
#include "Json/CheckedValue.h"
#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

namespace Engine {

using nlohmann::json;

namespace {

// The types a manifest can name. A new type must be added here and in TypeName, or its entries are
// skipped as unknown.
constexpr EAssetType TYPES[] = {EAssetType::Sprite, EAssetType::Texture, EAssetType::Prefab, EAssetType::Animator,
    EAssetType::Timeline, EAssetType::Scene, EAssetType::RenderTarget, EAssetType::SpriteAtlas, EAssetType::Font,
    EAssetType::Data, EAssetType::Material, EAssetType::Shader, EAssetType::AnimationClip, EAssetType::AudioClip};

// A manifest comes from outside: its paths must stay inside the package.
bool IsInsidePath(const std::filesystem::path& path)
{
    // On Windows "C:hero.png" has a root name without being absolute, hence the separate test.
    if (path.empty() || path.is_absolute() || path.has_root_name())
        return false;
    // Compares whole path parts: "a..b.png" passes, "../b.png" does not.
    for (const auto& part : path)
        if (part == "..")
            return false;
    return true;
}

// Throws for an unusable entry, and Open skips it. Types that need no file return early, before
// "file" is required.
AssetEntry ReadEntry(const json& j)
{
    AssetEntry entry;
    entry.name = j.at("name").get<std::string>();
    if (entry.name.empty())
        throw Json::JsonException("empty name");
    const std::string type = j.at("type").get<std::string>();
    bool known = false;
    for (EAssetType t : TYPES)
        if (type == ContentPackage::TypeName(t)) {
            entry.type = t;
            known = true;
        }
    if (!known)
        throw Json::JsonException("unknown type \"" + type + "\"");
    if (entry.type == EAssetType::Shader) {
        entry.drawMode = j.value("drawMode", "transparent");
        if (entry.drawMode != "opaque" && entry.drawMode != "transparent" && entry.drawMode != "dithered")
            throw Json::JsonException("unknown draw mode \"" + entry.drawMode + "\"");
        return entry;
    }
    if (entry.type == EAssetType::RenderTarget)
        return entry;
    if (entry.type == EAssetType::Material) {
        if (const auto color = j.find("color"); color != j.end())
            entry.color = EngineComponentReaders::ReadColor(*color);
        if (const auto floats = j.find("floats"); floats != j.end()) {
            if (!floats->is_object())
                throw Json::JsonException("floats is an object of numbers");
            // One value that does not convert to a number, such as a string, throws and drops the
            // whole material.
            for (const auto& [key, value] : floats->items())
                entry.floats.emplace_back(key, value.get<float>());
        }
        return entry;
    }
    if (entry.type == EAssetType::SpriteAtlas) {
        entry.sprites = j.at("sprites").get<std::vector<std::string>>();
        return entry;
    }
    // Normalized before the check, so "art/../hero.png" becomes "hero.png" and passes, while
    // "art/../../hero.png" becomes "../hero.png" and is refused.
    entry.file = std::filesystem::path(j.at("file").get<std::string>()).lexically_normal();
    if (!IsInsidePath(entry.file))
        throw Json::JsonException("file outside the package");
    if (const auto pivot = j.find("pivot"); pivot != j.end())
        entry.pivot = {pivot->at(0).get<float>(), pivot->at(1).get<float>()};
    entry.pixelsPerUnit = j.value("pixelsPerUnit", 100.0f);
    // Written as a negation so that NaN fails as well as zero and negatives.
    if (!(entry.pixelsPerUnit > 0.0f))
        throw Json::JsonException("pixelsPerUnit must be positive");
    // hasRect tells a missing rect from one given as zeros. Fewer than four numbers make at()
    // throw, which drops the entry.
    if (const auto rect = j.find("rect"); rect != j.end()) {
        entry.hasRect = true;
        entry.rect = {Json::WholeNumber<int>(rect->at(0), "rect[0]"), Json::WholeNumber<int>(rect->at(1), "rect[1]"),
                      Json::WholeNumber<int>(rect->at(2), "rect[2]"), Json::WholeNumber<int>(rect->at(3), "rect[3]")};
    }
    if (const auto border = j.find("border"); border != j.end()) {
        entry.border
            = {Json::WholeNumber<int>(border->at(0), "border[0]"), Json::WholeNumber<int>(border->at(1), "border[1]"),
               Json::WholeNumber<int>(border->at(2), "border[2]"), Json::WholeNumber<int>(border->at(3), "border[3]")};
        if (entry.border.left < 0 || entry.border.bottom < 0 || entry.border.right < 0 || entry.border.top < 0)
            throw Json::JsonException("a border is not negative");
    }
    return entry;
}

} // namespace

// These strings are the manifest's spelling, since ReadEntry matches against them: changing one
// makes existing entries of that type unknown.
const char* ContentPackage::TypeName(EAssetType type)
{
    switch (type) {
    case EAssetType::Sprite:
        return "sprite";
    case EAssetType::Texture:
        return "texture";
    case EAssetType::Prefab:
        return "prefab";
    case EAssetType::Animator:
        return "animator";
    case EAssetType::Timeline:
        return "timeline";
    case EAssetType::Scene:
        return "scene";
    case EAssetType::RenderTarget:
        return "renderTarget";
    case EAssetType::SpriteAtlas:
        return "spriteAtlas";
    case EAssetType::Font:
        return "font";
    case EAssetType::Data:
        return "data";
    case EAssetType::Material:
        return "material";
    case EAssetType::Shader:
        return "shader";
    case EAssetType::AnimationClip:
        return "animationClip";
    case EAssetType::AudioClip:
        return "audioClip";
    }
    return "?";
}

// Null, after logging, when the manifest cannot be opened or used. A package whose entries were
// all skipped is still returned.
std::unique_ptr<ContentPackage> ContentPackage::Open(const std::filesystem::path& folder)
{
    const std::filesystem::path manifest = folder / "manifest.json";
    std::ifstream in(manifest, std::ios::binary);
    if (!in) {
        Log::Error("content package '" + folder.string() + "': no manifest.json");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto package = std::unique_ptr<ContentPackage>(new ContentPackage());
    package->_folder = folder;
    try {
        Json::Read(text.str(), [&](const json& j) {
            package->_name = j.at("name").get<std::string>();
            package->_version = Json::WholeNumberOr(j, "version", 0);
            const json& assets = j.at("assets");
            if (!assets.is_array())
                throw Json::JsonException("\"assets\" is not a list");
            // The big packages list thousands of assets: a set finds a repeated
            // name where a walk over the entries read so far was quadratic.
            std::set<std::pair<EAssetType, std::string>> seen;
            for (std::size_t i = 0; i < assets.size(); ++i) {
                // Without this inner try, one bad element would reach the outer catch and lose the
                // whole package.
                try {
                    AssetEntry entry = ReadEntry(assets[i]);
                    // Names are unique per type: a sprite and a texture may both be "hero", but of
                    // two sprites "hero" the first is kept.
                    if (!seen.emplace(entry.type, entry.name).second)
                        throw Json::JsonException("a second " + std::string(TypeName(entry.type)) + " named \""
                            + entry.name + "\"");
                    package->_entries.push_back(std::move(entry));
                } catch (const std::exception& error) {
                    // The number is the place in the manifest's list, not in _entries: if element
                    // 1 of three is skipped, element 2 is stored at position 1.
                    Log::Error("content package '" + package->_name + "': asset entry " + std::to_string(i)
                        + " skipped: " + error.what());
                }
            }
        });
    } catch (const std::exception& error) {
        Log::Error("content package '" + folder.string() + "': manifest unusable: " + error.what());
        return nullptr;
    }
    package->_byTypeAndName.resize(package->_entries.size());
    // Positions are sorted instead of the entries, which stay in manifest order. Entries added or
    // moved after this would break Find.
    for (std::size_t i = 0; i < package->_entries.size(); ++i)
        package->_byTypeAndName[i] = i;
    const auto& entries = package->_entries;
    // Find must compare in this same order. No two entries tie, so the unstable sort still gives
    // one definite result.
    std::sort(package->_byTypeAndName.begin(), package->_byTypeAndName.end(), [&entries](std::size_t a, std::size_t b) {
        return std::tie(entries[a].type, entries[a].name) < std::tie(entries[b].type, entries[b].name);
    });
    return package;
}

// The result points into _entries, so it is valid only while the package lives. Names match
// exactly, case included.
const AssetEntry* ContentPackage::Find(std::string_view name, EAssetType type) const
{
    const auto it = std::lower_bound(_byTypeAndName.begin(), _byTypeAndName.end(), std::pair{type, name},
        [this](std::size_t i, const std::pair<EAssetType, std::string_view>& key) {
            const AssetEntry& entry = _entries[i];
            return entry.type < key.first || (entry.type == key.first && std::string_view(entry.name) < key.second);
        });
    // The search stops at the first entry not below the key, which may be another one: with
    // sprites "a" and "c", looking for "b" lands on "c". The end test must come first, as there is
    // nothing to read there.
    if (it == _byTypeAndName.end() || _entries[*it].type != type || _entries[*it].name != name)
        return nullptr;
    return &_entries[*it];
}

} // namespace Engine

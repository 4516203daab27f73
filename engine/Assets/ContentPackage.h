#pragma once

#include "Core/Color.h"
#include "Core/Rect.h"
#include "Core/Vector.h"
#include "Render/Sprite.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class EAssetType {
    Sprite,
    Texture,
    Prefab,
    Animator,
    Timeline,
    Scene,
    RenderTarget,
    SpriteAtlas,
    Font,
    Data,
    Material,
    Shader,
    AnimationClip,
    AudioClip
};

// One asset of a package as its manifest lists it.
struct AssetEntry {
    std::string name;
    EAssetType type = EAssetType::Prefab;
    std::filesystem::path file; // inside the package
    // Sprites: pivot, pixels per unit and, when hasRect, the part of the file (an atlas page's).
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    bool hasRect = false;
    RectInt rect;
    SpriteBorder border; // kept edges of a sliced UI sprite
    // Sprite atlases: the names of the package's sprites they hold.
    std::vector<std::string> sprites;
    // Materials: the tint, its alpha included, and named float properties.
    Color color = Color::White();
    std::vector<std::pair<std::string, float>> floats;
    // Shaders: "opaque", "transparent" (the default) or "dithered".
    std::string drawMode;
};

// A folder of content with a manifest.json:
//   {"name": "m3", "version": 1, "assets": [
//     {"name": "Hint_Frame", "type": "prefab", "file": "prefabs/Hint_Frame.json"},
//     {"name": "tile-red", "type": "sprite", "file": "sprites/tile-red.png",
//      "pivot": [0.5, 0.5], "pixelsPerUnit": 128, "rect": [x, y, w, h] from the top-left,
//      "border": [left, bottom, right, top]}, ...]}
// Types: sprite, texture, prefab, animator, timeline, scene (a prefab whose children
// are the scene's roots), renderTarget (a camera target by name, no file),
// spriteAtlas ({"name": "icons", "type": "spriteAtlas", "sprites": [sprite names]}, no file),
// font (a TrueType file), data (a JSON document read by the game),
// material ({"name": "Glow", "type": "material", "color": [r, g, b, a],
// "floats": {"greyscale": 1}}, no file), shader (a drawing program by name, no
// file), animationClip (one animator state as JSON), audioClip (a WAV file). Files are relative paths inside the package; an
// entry that is malformed, names a file outside it or repeats a name of its
// type is logged and skipped.
class ContentPackage {
public:
    // Null (logged) when the manifest cannot be read or is not an object
    // with a name and an asset list.
    static std::unique_ptr<ContentPackage> Open(const std::filesystem::path& folder);

    const std::string& Name() const { return _name; }
    int Version() const { return _version; }
    const std::filesystem::path& Folder() const { return _folder; }
    const std::vector<AssetEntry>& Entries() const { return _entries; }
    const AssetEntry* Find(std::string_view name, EAssetType type) const;
    std::filesystem::path PathOf(const AssetEntry& entry) const { return _folder / entry.file; }

    static const char* TypeName(EAssetType type);

private:
    std::string _name;
    int _version = 0;
    std::filesystem::path _folder;
    std::vector<AssetEntry> _entries;
    // Entry indices sorted by type, then name: Find's binary search.
    std::vector<std::size_t> _byTypeAndName;
};

} // namespace Engine

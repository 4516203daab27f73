#include "ContentBuilder.h"

#include "Animation/AnimatorController.h"
#include "Animation/TimelineAsset.h"
#include "Core/Log.h"
#include "Assets/EngineComponentReaders.h"
#include "Assets/PackageArchive.h"
#include "Assets/PlaceholderArt.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "Crypto/Crc32.h"
#include "Render/TextRasterizer.h"
#include "Render/Texture2D.h"
#include "SoundSynth.h"
#include "SvgArt.h"
#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace Norvellan::Tools {

using nlohmann::json;

namespace {

void WriteJson(const std::filesystem::path& path, const json& value)
{
    // Asset names may be paths ("Assets/Rooms/.../State_1.prefab"): their folders are made here.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << value.dump(2) << '\n';
    out.close(); // the last of the text reaches the disk only here
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

json ReadJson(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    json value;
    Engine::Json::Read(text.str(), [&](const json& j) { value = j; });
    return value;
}

// Letters, digits, '-', '_' and '.', but not "." or "..": a file name that stays in its folder.
bool IsPlainName(const std::string& name)
{
    bool plain = !name.empty() && name != "." && name != "..";
    for (char c : name)
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.');
    return plain;
}

// A row's names become file names: keep them to plain characters, with '/'
// only between folder names (asset paths such as "Rooms/Lobby/State_1.prefab"),
// so no name leaves the package's folder.
void CheckName(const std::string& name)
{
    if (name.empty() || name.size() > 100)
        throw std::runtime_error("a row needs a name of 1 to 100 characters");
    if (name == "." || name == "..")
        throw std::runtime_error("row name \"" + name + "\" is not a file name");
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (!IsPlainName(name.substr(start, end - start)))
            throw std::runtime_error("row name \"" + name
                                     + "\" may hold only letters, digits, '-', '_' and '.', and '/' between such names");
        if (end == name.size())
            return;
        start = end + 1;
    }
}

// A timeline as the game will read it; the game skips what does not read
// (logged), the build fails on it instead.
void CheckTimeline(const std::string& name, const json& timeline)
{
    std::string problem;
    const Engine::EventHandle handle = Engine::Log::MessageReceived().Add(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type != Engine::LogType::Log && problem.empty())
                problem = message;
        });
    try {
        if (!timeline.is_object())
            throw std::runtime_error("a timeline is an object");
        Engine::TimelineAsset::Parse(timeline.dump(), name);
    } catch (...) {
        Engine::Log::MessageReceived().Remove(handle);
        throw;
    }
    Engine::Log::MessageReceived().Remove(handle);
    if (!problem.empty())
        throw std::runtime_error(problem);
}

json Controller(const json& row, const json& states)
{
    json controller{{"states", json::array()}};
    // The parameters its transitions and the game's triggers use, and where it starts.
    for (const char* key : {"parameters", "defaultState"})
        if (row.contains(key))
            controller[key] = row.at(key);
    for (const json& state : states) {
        if (state.is_string())
            controller["states"].push_back({{"name", state}, {"length", 1.0}, {"loop", true}});
        else
            controller["states"].push_back(state);
    }
    return controller;
}

// A material row: the manifest entry itself, its tint (alpha included) and
// float properties checked here so that a bad row fails the build.
json MaterialEntry(const std::string& name, const json& row)
{
    json entry{{"name", name}, {"type", "material"}};
    if (const auto color = row.find("color"); color != row.end()) {
        Engine::EngineComponentReaders::ReadColor(*color);
        entry["color"] = *color;
    }
    if (const auto floats = row.find("floats"); floats != row.end()) {
        if (!floats->is_object())
            throw std::runtime_error("a material's floats are {\"name\": number, ...}");
        for (const auto& [key, value] : floats->items())
            if (!value.is_number())
                throw std::runtime_error("the material float \"" + key + "\" is not a number");
        entry["floats"] = *floats;
    }
    return entry;
}

// A picture bound for the package's atlas pages, under one or more names
// (a row's own and its aliases).
struct AtlasSprite {
    std::vector<std::string> names;
    json entry; // pivot, pixelsPerUnit, border; file and rect come with the page
    std::shared_ptr<Engine::Texture2D> picture;
    // The art's folder: one element's or one area's pictures, drawn together.
    std::string folder;
};

struct PackageBuild {
    const json& table;
    std::filesystem::path out;
    std::filesystem::path artRoot;
    Engine::PlaceholderArt& art;
    json manifest = json::array();
    std::vector<AtlasSprite> atlas;
    std::set<std::string> names; // of rows, aliases and sheet frames
    std::set<std::string> sprites; // drawn by some row
    // Sprites a row shows without drawing them ("sprite": NAME, a particle
    // sheet's frames): checked once every row is drawn.
    std::vector<std::pair<std::string, std::string>> spriteReferences; // (row, sprite)
    std::vector<std::pair<std::string, std::string>> placedRows; // (prefab row, row it places)
};

// One more name for the package: a row's, an alias's or a frame's.
void Reserve(PackageBuild& build, const std::string& name, bool rowName)
{
    CheckName(name);
    if (!build.names.insert(name).second)
        throw std::runtime_error(rowName ? std::string("a second row of this name")
                                         : "the name \"" + name + "\" is used twice");
}

std::pair<int, int> ReadSize(const json& size)
{
    if (!size.is_array() || size.size() != 2 || !size.at(0).is_number_integer() || !size.at(1).is_number_integer())
        throw std::runtime_error("a size is [width, height] in pixels");
    return {size.at(0).get<int>(), size.at(1).get<int>()};
}

// Row paths are relative to the art folder and stay inside it.
std::filesystem::path ArtFile(const std::filesystem::path& artRoot, const json& svg)
{
    const std::filesystem::path relative = std::filesystem::path(svg.get<std::string>()).lexically_normal();
    bool inside = !relative.empty() && relative.is_relative() && !relative.has_root_name();
    for (const auto& part : relative)
        inside = inside && part != "..";
    if (!inside)
        throw std::runtime_error("svg \"" + svg.get<std::string>() + "\" is not a path inside the art folder");
    return artRoot / relative;
}

void CheckBorder(const json& border, int width, int height, const std::string& where)
{
    if (!border.is_array() || border.size() != 4)
        throw std::runtime_error(where + "a border is [left, bottom, right, top]");
    for (const json& edge : border)
        if (!edge.is_number_integer() || edge.get<int>() < 0)
            throw std::runtime_error(where + "a border's edges are pixels, not negative");
    const int left = border[0].get<int>(), bottom = border[1].get<int>();
    const int right = border[2].get<int>(), top = border[3].get<int>();
    if (left + right > width || bottom + top > height)
        throw std::runtime_error(where + "border " + border.dump() + " is wider than the image ("
                                 + std::to_string(width) + "x" + std::to_string(height) + ")");
}

json SpriteEntry(const json& row, const json& table)
{
    const double pixelsPerUnit = row.value("pixelsPerUnit", table.value("pixelsPerUnit", 128.0));
    // The engine loads no package with another: it would build and never load.
    if (!(pixelsPerUnit > 0.0))
        throw std::runtime_error("pixelsPerUnit is a number of pixels above 0");
    json sprite{{"type", "sprite"}, {"pivot", {0.5, 0.5}}, {"pixelsPerUnit", pixelsPerUnit}};
    if (const auto pivot = row.find("pivot"); pivot != row.end()) {
        if (!pivot->is_array() || pivot->size() != 2 || !pivot->at(0).is_number() || !pivot->at(1).is_number())
            throw std::runtime_error("a pivot is [x, y], 0..1 of the sprite");
        sprite["pivot"] = *pivot;
    }
    if (row.contains("border"))
        sprite["border"] = row.at("border");
    return sprite;
}

std::vector<std::string> Aliases(const json& row)
{
    std::vector<std::string> aliases;
    for (const json& alias : row.value("aliases", json::array())) {
        if (!alias.is_string())
            throw std::runtime_error("aliases are names");
        aliases.push_back(alias.get<std::string>());
    }
    return aliases;
}

// The first folder of an "svg" path ("" for a file at the art's top).
std::string ArtFolder(const json& svg)
{
    const std::filesystem::path path(svg.get<std::string>());
    return path.has_parent_path() ? path.begin()->string() : std::string();
}

// The row's SVG drawn into the atlas list: one sprite, or one per frame of a
// sheet ("f0".."f{N-1}", named NAME-0..). Returns the size and the sprite the
// row's prefab shows.
std::pair<std::pair<int, int>, std::string> DrawSvgRow(const json& row, PackageBuild& build, const std::string& name,
                                                       const std::vector<std::string>& aliases)
{
    const std::filesystem::path file = ArtFile(build.artRoot, row.at("svg"));
    const SvgArt svg = SvgArt::Open(file);
    const auto size = row.contains("size") ? ReadSize(row.at("size")) : svg.Size();
    int frames = 0;
    if (const auto count = row.find("frames"); count != row.end()) {
        if (!count->is_number_integer() || count->get<int>() < 1 || count->get<int>() > 256)
            throw std::runtime_error("frames is a count of 1 to 256");
        frames = count->get<int>();
    }
    std::string group;
    if (const auto named = row.find("group"); named != row.end()) {
        // One look of a picture with several: its group drawn alone.
        if (!named->is_string() || named->get<std::string>().empty() || frames > 0)
            throw std::runtime_error("group is the id of one element, without frames");
        group = named->get<std::string>();
    }
    if (row.contains("border"))
        CheckBorder(row.at("border"), size.first, size.second, file.string() + ": ");
    const json entry = SpriteEntry(row, build.table);
    for (int frame = 0; frame < std::max(frames, 1); ++frame) {
        const std::string suffix = frames > 0 ? "-" + std::to_string(frame) : "";
        AtlasSprite sprite{{name + suffix}, entry, nullptr, ArtFolder(row.at("svg"))};
        for (const std::string& alias : aliases)
            sprite.names.push_back(alias + suffix);
        if (frames > 0)
            for (const std::string& frameName : sprite.names)
                Reserve(build, frameName, false);
        build.sprites.insert(sprite.names.begin(), sprite.names.end());
        sprite.picture = svg.Render(size.first, size.second, frames > 0 ? "f" + std::to_string(frame) : group);
        build.atlas.push_back(std::move(sprite));
    }
    return {size, frames > 0 ? name + "-0" : name};
}

std::pair<int, int> DrawPlaceholderRow(const json& row, PackageBuild& build, const std::string& name,
                                       const std::vector<std::string>& aliases)
{
    Engine::PlaceholderRequest request;
    request.name = name;
    request.shape = row.value("shape", "square");
    request.color
        = row.contains("color") ? Engine::EngineComponentReaders::ReadColor(row.at("color")) : Engine::Color::White();
    request.label = row.value("label", "");
    std::tie(request.width, request.height)
        = ReadSize(row.value("size", build.table.value("size", json::array({128, 128}))));
    if (!Engine::PlaceholderArt::IsShape(request.shape))
        throw std::runtime_error("unknown shape \"" + request.shape + "\"");
    if (row.contains("border"))
        CheckBorder(row.at("border"), request.width, request.height, "");
    const auto texture = build.art.Draw(request);
    const std::string file = "sprites/" + name + ".png";
    std::string error;
    if (!texture->SavePng((build.out / file).string(), &error))
        throw std::runtime_error("cannot write " + file + ": " + error);
    json sprite = SpriteEntry(row, build.table);
    sprite["file"] = file;
    for (const std::string& spriteName : aliases) {
        sprite["name"] = spriteName;
        build.manifest.push_back(sprite);
        build.sprites.insert(spriteName);
    }
    sprite["name"] = name;
    build.manifest.push_back(sprite);
    build.sprites.insert(name);
    return {request.width, request.height};
}

// The renderer of a sprite row: its layer, order and flips.
json Renderer(const json& row, const std::string& sprite)
{
    json renderer{{"type", "SpriteRenderer"}, {"sprite", sprite}};
    for (const char* key : {"sortingLayer", "order", "flipX", "flipY"})
        if (row.contains(key))
            renderer[key] = row.at(key);
    return renderer;
}

// The rows a whole prefab's nodes place, checked once every row is read.
void CollectPlacedRows(const json& node, const std::string& row, PackageBuild& build)
{
    if (const auto placed = node.find("prefab"); placed != node.end() && placed->is_string())
        build.placedRows.emplace_back(row, placed->get<std::string>());
    for (const json& child : node.value("children", json::array()))
        if (child.is_object())
            CollectPlacedRows(child, row, build);
}

// A child is a row's name, or {"prefab": row, "name", "transform"} placing it.
json ChildNode(const json& child)
{
    if (child.is_string())
        return {{"prefab", child.get<std::string>()}};
    if (!child.is_object() || !child.contains("prefab") || !child.at("prefab").is_string())
        throw std::runtime_error("a child is a row's name or {\"prefab\": name, \"name\", \"transform\"}");
    for (const auto& [key, value] : child.items())
        if (key != "prefab" && key != "name" && key != "transform")
            throw std::runtime_error("a child has no field \"" + key + "\"");
    return child;
}

std::string ChildRowName(const json& child)
{
    return child.is_string() ? child.get<std::string>() : child.at("prefab").get<std::string>();
}

void BuildRow(const json& row, PackageBuild& build)
{
    const std::string name = row.at("name").get<std::string>();
    Reserve(build, name, true);
    const std::vector<std::string> aliases = Aliases(row);
    for (const std::string& alias : aliases)
        Reserve(build, alias, false);
    if (row.value("type", "") == "renderTarget") {
        for (const std::string& target : aliases)
            build.manifest.push_back({{"name", target}, {"type", "renderTarget"}});
        build.manifest.push_back({{"name", name}, {"type", "renderTarget"}});
        return;
    }
    if (row.value("type", "") == "material") {
        build.manifest.push_back(MaterialEntry(name, row));
        return;
    }
    if (row.value("type", "") == "data") {
        // A JSON document read by name, as the listed packages' data assets.
        const auto document = row.find("document");
        if (document == row.end())
            throw std::runtime_error("a data row gives its JSON as \"document\"");
        std::filesystem::create_directories(build.out / "data");
        const std::string file = "data/" + name + ".json";
        WriteJson(build.out / file, *document);
        build.manifest.push_back({{"name", name}, {"type", "data"}, {"file", file}});
        return;
    }
    if (row.value("type", "") == "scene") {
        // A scene loaded by name: its root objects as the row writes them,
        // prefab nodes whose components the game's readers make.
        const auto roots = row.find("roots");
        if (roots == row.end() || !roots->is_array() || roots->empty())
            throw std::runtime_error("a scene row lists its root objects in \"roots\"");
        for (const json& root : *roots)
            if (!root.is_object())
                throw std::runtime_error("a scene's root is an object node");
        const std::string file = "scenes/" + name + ".json";
        WriteJson(build.out / file, {{"name", name}, {"children", *roots}});
        build.manifest.push_back({{"name", name}, {"type", "scene"}, {"file", file}});
        return;
    }
    if (row.value("type", "") == "prefab") {
        // A prefab written whole: a node of rect, components and children
        // (children may place other rows as {"prefab": name}).
        const auto node = row.find("node");
        if (node == row.end() || !node->is_object())
            throw std::runtime_error("a prefab row gives its object as \"node\"");
        json written = *node;
        written["name"] = name;
        CollectPlacedRows(written, name, build);
        const std::string file = "prefabs/" + name + ".json";
        WriteJson(build.out / file, written);
        build.manifest.push_back({{"name", name}, {"type", "prefab"}, {"file", file}});
        // An alias is a template of its own name drawn from the same node.
        for (const std::string& alias : aliases)
            build.manifest.push_back({{"name", alias}, {"type", "prefab"}, {"file", file}});
        return;
    }
    json prefab{{"name", name}, {"components", json::array()}};
    if (const auto active = row.find("active"); active != row.end()) {
        if (!active->is_boolean())
            throw std::runtime_error("active is true or false");
        prefab["active"] = *active;
    }
    const json spriteField = row.value("sprite", json(true));
    if (!spriteField.is_boolean() && !spriteField.is_string())
        throw std::runtime_error("sprite is false (none) or the name of a sprite another row draws");
    if (spriteField.is_string()) {
        // The picture of another row, shown in this row's own way (flipped).
        if (row.contains("svg") || row.contains("shape") || row.value("ui", false))
            throw std::runtime_error("a row showing another row's sprite draws nothing itself");
        build.spriteReferences.emplace_back(name, spriteField.get<std::string>());
        prefab["components"].push_back(Renderer(row, spriteField.get<std::string>()));
    } else if (spriteField.get<bool>()) {
        std::pair<int, int> size;
        std::string shown = name;
        if (row.contains("svg"))
            std::tie(size, shown) = DrawSvgRow(row, build, name, aliases);
        else
            size = DrawPlaceholderRow(row, build, name, aliases);
        const bool sliced = row.contains("border");
        if (row.value("ui", false)) {
            // A UI element: a rectangle of the sprite's size showing it.
            prefab["rect"] = {{"sizeDelta", {size.first, size.second}}};
            prefab["components"].push_back({{"type", "Image"}, {"sprite", shown}, {"sliced", sliced}});
            if (row.value("button", false))
                prefab["components"].push_back({{"type", "Button"}});
        } else {
            prefab["components"].push_back(Renderer(row, shown));
        }
    } else if (row.value("ui", false)) {
        // A UI holder of other rows' pictures: a rectangle of the row's size.
        prefab["rect"] = {{"sizeDelta", row.value("size", json::array({0, 0}))}};
    }
    if (const auto particles = row.find("particles"); particles != row.end()) {
        // A particle system; its sheet's frames are sprites of the package.
        if (!particles->is_object())
            throw std::runtime_error("particles are the settings of a particle system");
        json system = *particles;
        system["type"] = "ParticleSystem";
        for (const json& frame : system.value("textureSheet", json::array())) {
            if (!frame.is_string())
                throw std::runtime_error("a texture sheet lists sprite names");
            build.spriteReferences.emplace_back(name, frame.get<std::string>());
        }
        if (system.contains("sprite"))
            build.spriteReferences.emplace_back(name, system.at("sprite").get<std::string>());
        prefab["components"].push_back(system);
    }
    if (const auto line = row.find("line"); line != row.end()) {
        // A polyline the game fills with points (an outline drawn round cells).
        json renderer{{"type", "LineRenderer"}, {"width", line->value("width", 0.1)}};
        for (const char* key : {"color", "order", "sortingLayer", "loop"})
            if (line->contains(key))
                renderer[key] = line->at(key);
        prefab["components"].push_back(renderer);
    }
    if (const auto states = row.find("states"); states != row.end()) {
        const json controller = Controller(row, *states);
        // Read back as the game will: a broken state fails the build, not the game.
        Engine::AnimatorController::Parse(controller.dump(), name);
        const std::string file = "animators/" + name + ".json";
        WriteJson(build.out / file, controller);
        build.manifest.push_back({{"name", name}, {"type", "animator"}, {"file", file}});
        for (const std::string& alias : aliases)
            build.manifest.push_back({{"name", alias}, {"type", "animator"}, {"file", file}});
        prefab["components"].push_back({{"type", "Animator"}, {"controller", name}});
    }
    if (const auto children = row.find("children"); children != row.end()) {
        prefab["children"] = json::array();
        for (const json& child : *children)
            prefab["children"].push_back(ChildNode(child));
    }
    // An alias is a prefab of its own name showing the same things.
    for (const std::string& prefabName : aliases) {
        prefab["name"] = prefabName;
        WriteJson(build.out / ("prefabs/" + prefabName + ".json"), prefab);
        build.manifest.push_back(
            {{"name", prefabName}, {"type", "prefab"}, {"file", "prefabs/" + prefabName + ".json"}});
    }
    prefab["name"] = name;
    const std::string file = "prefabs/" + name + ".json";
    WriteJson(build.out / file, prefab);
    build.manifest.push_back({{"name", name}, {"type", "prefab"}, {"file", file}});
}

// The SVG sprites packed into pages "atlases/N.png", the pictures of one art
// folder kept together; each sprite's entry names its page and its rect
// there (pixels from the page's top-left corner). The padding round each
// picture repeats its edge pixels, so filtering at a sprite's edge never
// takes in a neighbour's.
void WriteAtlases(PackageBuild& build)
{
    if (build.atlas.empty())
        return;
    constexpr int PADDING = 2;
    std::vector<std::pair<int, int>> sizes;
    std::vector<int> groups;
    std::map<std::string, int> folders;
    for (const AtlasSprite& sprite : build.atlas) {
        sizes.emplace_back(sprite.picture->Width(), sprite.picture->Height());
        groups.push_back(folders.try_emplace(sprite.folder, static_cast<int>(folders.size())).first->second);
    }
    std::vector<std::pair<int, int>> pageSizes;
    const auto placements = PackAtlas(sizes, build.table.value("atlasSize", 2048), PADDING, pageSizes, groups);
    std::filesystem::create_directories(build.out / "atlases");
    for (std::size_t page = 0; page < pageSizes.size(); ++page) {
        Engine::Texture2D texture("atlas-" + std::to_string(page), pageSizes[page].first, pageSizes[page].second);
        texture.Fill({0, 0, 0, 0});
        std::vector<std::uint8_t>& pixels = texture.MutablePixels();
        const std::string file = "atlases/" + std::to_string(page) + ".png";
        for (std::size_t i = 0; i < build.atlas.size(); ++i) {
            if (placements[i].page != static_cast<int>(page))
                continue;
            const AtlasSprite& sprite = build.atlas[i];
            const int w = sprite.picture->Width();
            const int h = sprite.picture->Height();
            const std::uint8_t* from = sprite.picture->Pixels().data();
            std::uint8_t* to = pixels.data();
            for (int y = -PADDING; y < h + PADDING; ++y) {
                const std::uint8_t* row = from + static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w * 4;
                std::uint8_t* line
                    = to + (static_cast<std::size_t>(placements[i].y + y) * texture.Width() + placements[i].x) * 4;
                for (int x = -PADDING; x < w + PADDING; ++x)
                    std::memcpy(line + x * 4, row + std::clamp(x, 0, w - 1) * 4, 4);
            }
            json entry = sprite.entry;
            entry["file"] = file;
            entry["rect"] = {placements[i].x, placements[i].y, w, h};
            for (const std::string& name : sprite.names) {
                entry["name"] = name;
                build.manifest.push_back(entry);
            }
        }
        std::string error;
        if (!texture.SavePng((build.out / file).string(), &error))
            throw std::runtime_error("cannot write " + file + ": " + error);
    }
}

// A folder written beside its final place and moved there once whole, so a
// failed build never leaves a half-written package where the game looks.
std::filesystem::path StagingOf(const std::filesystem::path& folder)
{
    return folder.parent_path() / (folder.filename().string() + ".building");
}

// The folder is replaced whole: only an empty one or one of ours (holding its
// marker file, a package's manifest by default) may be.
void CheckReplaceable(const std::filesystem::path& folder, const char* marker = "manifest.json",
                      const char* kind = "a package")
{
    if (std::filesystem::exists(folder)
        && (!std::filesystem::is_directory(folder)
            || (!std::filesystem::is_empty(folder) && !std::filesystem::exists(folder / marker))))
        throw std::runtime_error(folder.string() + " is neither empty nor " + kind + ": not replacing it");
}

void MoveInPlace(const std::filesystem::path& staged, const std::filesystem::path& folder)
{
    CheckReplaceable(folder);
    std::filesystem::remove_all(folder);
    std::filesystem::rename(staged, folder);
}

// Absolute and without a trailing separator, so that "." or "out/" name the folder itself.
std::filesystem::path FolderPath(const std::filesystem::path& folder)
{
    const std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

} // namespace

int ContentBuilder::Build(const std::filesystem::path& tablePath, const std::filesystem::path& outFolder,
                          std::ostream& err, const std::filesystem::path& artRoot)
{
    std::string rowName = "(table)";
    const std::filesystem::path out = FolderPath(outFolder);
    const std::filesystem::path staging = StagingOf(out);
    try {
        const json table = ReadJson(tablePath);
        CheckReplaceable(out);
        std::filesystem::remove_all(staging);
        for (const char* folder : {"sprites", "prefabs", "animators", "scenes"})
            std::filesystem::create_directories(staging / folder);
        Engine::TextRasterizer rasterizer;
        Engine::PlaceholderArt art(rasterizer);
        PackageBuild build{table,
                           staging,
                           artRoot.empty() ? tablePath.parent_path().parent_path().parent_path() / "art" : artRoot,
                           art,
                           json::array(),
                           {},
                           {},
                           {},
                           {},
                           {}};
        for (const json& row : table.at("rows")) {
            rowName = row.value("name", "(unnamed)");
            BuildRow(row, build);
        }
        // Timelines of the table's "timelines" column, each {"name", "timeline"}.
        std::set<std::string> timelines;
        for (const json& timeline : table.value("timelines", json::array())) {
            rowName = timeline.value("name", "(unnamed timeline)");
            CheckName(rowName);
            // Both would be written to one file, the first lost.
            if (!timelines.insert(rowName).second)
                throw std::runtime_error("a second timeline of this name");
            CheckTimeline(rowName, timeline.at("timeline"));
            const std::string file = "timelines/" + rowName + ".json";
            std::filesystem::create_directories(staging / "timelines");
            WriteJson(staging / file, timeline.at("timeline"));
            build.manifest.push_back({{"name", rowName}, {"type", "timeline"}, {"file", file}});
        }
        rowName = "(children)";
        for (const json& row : table.at("rows"))
            for (const json& child : row.value("children", json::array()))
                if (!build.names.contains(ChildRowName(child)))
                    throw std::runtime_error("\"" + row.at("name").get<std::string>() + "\" names the unknown row \""
                                             + ChildRowName(child) + "\"");
        for (const auto& [row, placed] : build.placedRows)
            if (!build.names.contains(placed))
                throw std::runtime_error("\"" + row + "\" names the unknown row \"" + placed + "\"");
        rowName = "(sprites)";
        for (const auto& [row, sprite] : build.spriteReferences)
            if (!build.sprites.contains(sprite))
                throw std::runtime_error("\"" + row + "\" shows the sprite \"" + sprite + "\", which no row draws");
        rowName = "(atlas)";
        WriteAtlases(build);
        WriteJson(staging / "manifest.json",
                  {{"name", table.at("package")}, {"version", table.value("version", 1)}, {"assets", build.manifest}});
        MoveInPlace(staging, out);
        return 0;
    } catch (const std::exception& error) {
        std::error_code ignored;
        std::filesystem::remove_all(staging, ignored);
        err << "content-builder: " << tablePath.string() << ": row " << rowName << ": " << error.what() << '\n';
        return 1;
    }
}

namespace {

// A recipe drawn into a WAV; its errors name the recipe.
void DrawRecipe(const std::filesystem::path& recipe, const std::filesystem::path& wav)
{
    if (!std::filesystem::is_regular_file(recipe))
        throw std::runtime_error(recipe.string() + ": no such recipe");
    try {
        WriteWav(wav, RenderSound(ReadJson(recipe)));
    } catch (const std::exception& error) {
        throw std::runtime_error(recipe.string() + ": " + error.what());
    }
}

// An audio clip's recipe: a file of the audio folder, named without its ".json".
std::filesystem::path SoundFile(const std::filesystem::path& audioRoot, const json& asset)
{
    const json& sound = asset.at("sound");
    if (!sound.is_string() || !IsPlainName(sound.get<std::string>()))
        throw std::runtime_error("asset " + asset.at("name").dump() + ": sound " + sound.dump()
                                 + " is not the name of a recipe in the audio folder");
    return audioRoot / (sound.get<std::string>() + ".json");
}

// A package of fonts, data documents, shaders and audio clips, written as they are described.
void BuildListedPackage(const json& bundle, const std::filesystem::path& out, const std::filesystem::path& audioRoot)
{
    json assets = json::array();
    std::set<std::string> names;
    for (const json& asset : bundle.at("assets")) {
        const std::string name = asset.at("name").get<std::string>();
        const std::string type = asset.at("type").get<std::string>();
        if (!names.insert(type + "/" + name).second)
            throw std::runtime_error("a second " + type + " named \"" + name + "\"");
        if (type == "shader") {
            // A drawing program by name and draw mode: no file.
            json entry{{"name", name}, {"type", type}};
            if (asset.contains("drawMode"))
                entry["drawMode"] = asset.at("drawMode");
            assets.push_back(entry);
            continue;
        }
        // Asset names may hold blanks; the files get plain numbered names.
        const std::string file = type + "s/" + std::to_string(assets.size());
        std::filesystem::create_directories(out / (type + "s"));
        if (type == "font") {
            const std::filesystem::path source = asset.at("source").get<std::string>();
            std::filesystem::copy_file(source, out / (file + ".ttf"), std::filesystem::copy_options::overwrite_existing);
            assets.push_back({{"name", name}, {"type", type}, {"file", file + ".ttf"}});
        } else if (type == "data") {
            WriteJson(out / (file + ".json"), asset.at("document"));
            assets.push_back({{"name", name}, {"type", type}, {"file", file + ".json"}});
        } else if (type == "timeline") {
            CheckTimeline(name, asset.at("document"));
            WriteJson(out / (file + ".json"), asset.at("document"));
            assets.push_back({{"name", name}, {"type", type}, {"file", file + ".json"}});
        } else if (type == "audioClip") {
            DrawRecipe(SoundFile(audioRoot, asset), out / (file + ".wav"));
            assets.push_back({{"name", name}, {"type", type}, {"file", file + ".wav"}});
        } else {
            throw std::runtime_error("asset \"" + name + "\" has the unknown type \"" + type + "\"");
        }
    }
    WriteJson(out / "manifest.json",
        {{"name", bundle.at("package")}, {"version", bundle.value("version", 1)}, {"assets", assets}});
}

// Where a list's art and recipes are: the folders given, or "art" beside the
// description's folder and "audio" beside the art.
struct SourceFolders {
    std::filesystem::path art;
    std::filesystem::path audio;
};

SourceFolders SourcesOf(const std::filesystem::path& description, const std::filesystem::path& artRoot,
                        const std::filesystem::path& audioRoot)
{
    SourceFolders folders{artRoot.empty() ? description.parent_path().parent_path() / "art" : artRoot, audioRoot};
    if (folders.audio.empty()) {
        // "art/" names the folder as "art" does.
        const std::filesystem::path art = folders.art.lexically_normal();
        folders.audio = (art.has_filename() ? art : art.parent_path()).parent_path() / "audio";
    }
    return folders;
}

// One package of a list: drawn from its table, or written as its assets describe.
void BuildDescribedPackage(const json& bundle, const std::filesystem::path& description,
                           const std::filesystem::path& out, const SourceFolders& sources)
{
    if (bundle.contains("table")) {
        std::ostringstream tableErrors;
        const auto table = description.parent_path() / bundle.at("table").get<std::string>();
        if (ContentBuilder::Build(table, out, tableErrors, sources.art) != 0)
            throw std::runtime_error(tableErrors.str());
    } else {
        std::filesystem::create_directories(out);
        BuildListedPackage(bundle, out, sources.audio);
    }
}

// A list build that failed: nothing of it stays; 1 with the reason on err.
int FailListBuild(std::ostream& err, const std::filesystem::path& description, const std::string& bundleName,
                  const std::filesystem::path& staging, const std::exception& error)
{
    std::error_code ignored;
    std::filesystem::remove_all(staging, ignored);
    err << "content-builder: " << description.string() << ": package " << bundleName << ": " << error.what() << '\n';
    return 1;
}

// A package's file name on the host: a relative path that stays below the folder.
std::filesystem::path HostedFileName(const std::string& fileName)
{
    const std::filesystem::path path = std::filesystem::path(fileName).lexically_normal();
    if (fileName.empty() || path.is_absolute() || path.empty() || *path.begin() == ".." || path.filename().empty()
        || path.filename() == ".")
        throw std::runtime_error("the file name \"" + fileName + "\" is not a path below the host's folder");
    return path;
}

} // namespace

int ContentBuilder::BuildHosted(const std::filesystem::path& description, const std::filesystem::path& hostFolder,
                                std::ostream& err, const std::filesystem::path& artRoot,
                                const std::filesystem::path& audioRoot)
{
    std::string bundleName = "(description)";
    const std::filesystem::path host = FolderPath(hostFolder);
    const std::filesystem::path staging = StagingOf(host);
    try {
        const json hosted = ReadJson(description);
        CheckReplaceable(host, HOSTED_LIST, "a host folder");
        std::filesystem::remove_all(staging);
        const std::filesystem::path packages = staging / ".packages";
        std::filesystem::create_directories(packages);
        json list = json::array();
        std::set<std::int32_t> ids;
        std::set<std::filesystem::path> files;
        for (const json& bundle : hosted.at("bundles")) {
            const auto id = bundle.at("id").get<std::int32_t>();
            bundleName = std::to_string(id);
            if (!ids.insert(id).second)
                throw std::runtime_error("a second package of this id");
            const std::string fileName = bundle.at("fileName").get<std::string>();
            const std::filesystem::path file = HostedFileName(fileName);
            if (!files.insert(file).second)
                throw std::runtime_error("a second package at " + fileName);
            const std::filesystem::path folder = packages / std::to_string(id);
            BuildDescribedPackage(bundle, description, folder, SourcesOf(description, artRoot, audioRoot));
            const Engine::Crypto::Bytes bytes = Engine::PackageArchive::Pack(folder);
            std::filesystem::create_directories((staging / file).parent_path());
            std::ofstream out(staging / file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out)
                throw std::runtime_error("cannot write " + (staging / file).string());
            list.push_back({{"id", id},
                            {"fileName", file.generic_string()},
                            {"size", bytes.size()},
                            {"crc", Engine::Crc32::Of({bytes.data(), bytes.size()})}});
        }
        bundleName = "(list)";
        std::filesystem::remove_all(packages);
        WriteJson(staging / HOSTED_LIST, {{"bundles", list}});
        std::filesystem::remove_all(host);
        std::filesystem::rename(staging, host);
        return 0;
    } catch (const std::exception& error) {
        return FailListBuild(err, description, bundleName, staging, error);
    }
}

int ContentBuilder::BuildShipped(const std::filesystem::path& description, const std::filesystem::path& contentFolder,
                                 std::ostream& err, const std::filesystem::path& artRoot,
                                 const std::filesystem::path& audioRoot)
{
    std::string bundleName = "(description)";
    // Every package is built first; only then do they replace the shipped ones.
    const std::filesystem::path staging = contentFolder / ".building";
    try {
        const json shipped = ReadJson(description);
        json list = json::array();
        std::set<std::int32_t> ids;
        std::vector<std::string> folders;
        std::filesystem::remove_all(staging);
        std::filesystem::create_directories(staging);
        for (const json& bundle : shipped.at("bundles")) {
            const auto id = bundle.at("id").get<std::int32_t>();
            const std::string fileName = bundle.at("fileName").get<std::string>();
            bundleName = std::to_string(id);
            if (!ids.insert(id).second)
                throw std::runtime_error("a second package of this id");
            const std::string folder = Core::LocalAssetBundleLoader::GetLocalBundleFileName(fileName);
            // File names that differ only in their last "-" part share a folder: the second would be
            // built into the first and then remove it when moved in.
            if (std::find(folders.begin(), folders.end(), folder) != folders.end())
                throw std::runtime_error("a second package in the folder " + folder);
            BuildDescribedPackage(bundle, description, staging / folder, SourcesOf(description, artRoot, audioRoot));
            folders.push_back(folder);
            list.push_back({{"id", id}, {"fileName", fileName}});
        }
        bundleName = "(list)";
        WriteJson(staging / "BundlesCacheInfo.txt", {{"bundles", list}});
        for (const std::string& folder : folders)
            CheckReplaceable(contentFolder / folder);
        for (const std::string& folder : folders)
            MoveInPlace(staging / folder, contentFolder / folder);
        std::filesystem::rename(staging / "BundlesCacheInfo.txt", contentFolder / "BundlesCacheInfo.txt");
        std::filesystem::remove_all(staging);
        return 0;
    } catch (const std::exception& error) {
        return FailListBuild(err, description, bundleName, staging, error);
    }
}

int ContentBuilder::DrawSound(const std::filesystem::path& recipe, const std::filesystem::path& wav, std::ostream& err)
{
    try {
        DrawRecipe(recipe, wav);
        return 0;
    } catch (const std::exception& error) {
        err << "content-builder: " << error.what() << '\n';
        return 1;
    }
}

} // namespace Norvellan::Tools

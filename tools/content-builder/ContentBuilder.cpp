#include "ContentBuilder.h"

#include "Animation/AnimatorController.h"
#include "Assets/EngineComponentReaders.h"
#include "Assets/PlaceholderArt.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "Json/Json.h"
#include "Render/TextRasterizer.h"
#include "Render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Norvellan::Tools {

using nlohmann::json;

namespace {

void WriteJson(const std::filesystem::path& path, const json& value)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << value.dump(2) << '\n';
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

// A row's names become file names: keep them to plain characters.
void CheckName(const std::string& name)
{
    if (name.empty() || name.size() > 100)
        throw std::runtime_error("a row needs a name of 1 to 100 characters");
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            throw std::runtime_error("row name \"" + name + "\" may hold only letters, digits, '-', '_' and '.'");
    if (name == "." || name == "..")
        throw std::runtime_error("row name \"" + name + "\" is not a file name");
}

json Controller(const json& states)
{
    json controller{{"states", json::array()}};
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

void BuildRow(const json& row, const json& table, const std::filesystem::path& out, Engine::PlaceholderArt& art,
    json& manifest)
{
    const std::string name = row.at("name").get<std::string>();
    CheckName(name);
    if (row.value("type", "") == "renderTarget") {
        manifest.push_back({{"name", name}, {"type", "renderTarget"}});
        return;
    }
    if (row.value("type", "") == "material") {
        manifest.push_back(MaterialEntry(name, row));
        return;
    }
    json prefab{{"name", name}, {"components", json::array()}};
    if (row.value("sprite", true)) {
        Engine::PlaceholderRequest request;
        request.name = name;
        request.shape = row.value("shape", "square");
        request.color = row.contains("color") ? Engine::EngineComponentReaders::ReadColor(row.at("color"))
                                           : Engine::Color::White();
        request.label = row.value("label", "");
        const json size = row.value("size", table.value("size", json::array({128, 128})));
        request.width = size.at(0).get<int>();
        request.height = size.at(1).get<int>();
        if (!Engine::PlaceholderArt::IsShape(request.shape))
            throw std::runtime_error("unknown shape \"" + request.shape + "\"");
        const auto texture = art.Draw(request);
        const std::string file = "sprites/" + name + ".png";
        std::string error;
        if (!texture->SavePng((out / file).string(), &error))
            throw std::runtime_error("cannot write " + file + ": " + error);
        json sprite{{"name", name}, {"type", "sprite"}, {"file", file}, {"pivot", {0.5, 0.5}},
            {"pixelsPerUnit", row.value("pixelsPerUnit", table.value("pixelsPerUnit", 128.0))}};
        const bool sliced = row.contains("border");
        if (sliced) {
            const json& border = row.at("border");
            if (!border.is_array() || border.size() != 4)
                throw std::runtime_error("a border is [left, bottom, right, top]");
            sprite["border"] = border;
        }
        manifest.push_back(sprite);
        if (row.value("ui", false)) {
            // A UI element: a rectangle of the sprite's size showing it.
            prefab["rect"] = {{"sizeDelta", {request.width, request.height}}};
            prefab["components"].push_back({{"type", "Image"}, {"sprite", name}, {"sliced", sliced}});
            if (row.value("button", false))
                prefab["components"].push_back({{"type", "Button"}});
        } else {
            json renderer{{"type", "SpriteRenderer"}, {"sprite", name}};
            if (row.contains("sortingLayer"))
                renderer["sortingLayer"] = row.at("sortingLayer");
            if (row.contains("order"))
                renderer["order"] = row.at("order");
            prefab["components"].push_back(renderer);
        }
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
        const json controller = Controller(*states);
        // Read back as the game will: a broken state fails the build, not the game.
        Engine::AnimatorController::Parse(controller.dump(), name);
        const std::string file = "animators/" + name + ".json";
        WriteJson(out / file, controller);
        manifest.push_back({{"name", name}, {"type", "animator"}, {"file", file}});
        prefab["components"].push_back({{"type", "Animator"}, {"controller", name}});
    }
    if (const auto children = row.find("children"); children != row.end()) {
        prefab["children"] = json::array();
        for (const json& child : *children)
            prefab["children"].push_back({{"prefab", child.get<std::string>()}});
    }
    const std::string file = "prefabs/" + name + ".json";
    WriteJson(out / file, prefab);
    manifest.push_back({{"name", name}, {"type", "prefab"}, {"file", file}});
}

} // namespace

int ContentBuilder::Build(const std::filesystem::path& tablePath, const std::filesystem::path& out, std::ostream& err)
{
    std::string rowName = "(table)";
    try {
        const json table = ReadJson(tablePath);
        for (const char* folder : {"sprites", "prefabs", "animators"})
            std::filesystem::create_directories(out / folder);
        Engine::TextRasterizer rasterizer;
        Engine::PlaceholderArt art(rasterizer);
        json assets = json::array();
        std::set<std::string> names;
        for (const json& row : table.at("rows")) {
            rowName = row.value("name", "(unnamed)");
            if (!names.insert(rowName).second)
                throw std::runtime_error("a second row of this name");
            BuildRow(row, table, out, art, assets);
        }
        rowName = "(children)";
        for (const json& row : table.at("rows"))
            for (const json& child : row.value("children", json::array()))
                if (!names.contains(child.get<std::string>()))
                    throw std::runtime_error("\"" + row.at("name").get<std::string>() + "\" names the unknown row \""
                        + child.get<std::string>() + "\"");
        WriteJson(out / "manifest.json",
            {{"name", table.at("package")}, {"version", table.value("version", 1)}, {"assets", assets}});
        return 0;
    } catch (const std::exception& error) {
        err << "content-builder: " << tablePath.string() << ": row " << rowName << ": " << error.what() << '\n';
        return 1;
    }
}

namespace {

// A package of fonts, data documents and shaders, written as they are described.
void BuildListedPackage(const json& bundle, const std::filesystem::path& out)
{
    json assets = json::array();
    std::set<std::string> names;
    for (const json& asset : bundle.at("assets")) {
        const std::string name = asset.at("name").get<std::string>();
        const std::string type = asset.at("type").get<std::string>();
        if (!names.insert(type + "/" + name).second)
            throw std::runtime_error("a second " + type + " named \"" + name + "\"");
        if (type == "shader") {
            // A drawing program by name: no file.
            assets.push_back({{"name", name}, {"type", type}});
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
        } else {
            throw std::runtime_error("asset \"" + name + "\" has the unknown type \"" + type + "\"");
        }
    }
    WriteJson(out / "manifest.json",
        {{"name", bundle.at("package")}, {"version", bundle.value("version", 1)}, {"assets", assets}});
}

} // namespace

int ContentBuilder::BuildShipped(const std::filesystem::path& description, const std::filesystem::path& contentFolder,
    std::ostream& err)
{
    std::string bundleName = "(description)";
    try {
        const json shipped = ReadJson(description);
        json list = json::array();
        std::set<std::int32_t> ids;
        for (const json& bundle : shipped.at("bundles")) {
            const auto id = bundle.at("id").get<std::int32_t>();
            const std::string fileName = bundle.at("fileName").get<std::string>();
            bundleName = std::to_string(id);
            if (!ids.insert(id).second)
                throw std::runtime_error("a second package of this id");
            const std::filesystem::path out
                = contentFolder / Core::LocalAssetBundleLoader::GetLocalBundleFileName(fileName);
            std::filesystem::remove_all(out);
            std::filesystem::create_directories(out);
            if (bundle.contains("table")) {
                std::ostringstream tableErrors;
                const auto table = description.parent_path() / bundle.at("table").get<std::string>();
                if (Build(table, out, tableErrors) != 0)
                    throw std::runtime_error(tableErrors.str());
            } else {
                BuildListedPackage(bundle, out);
            }
            list.push_back({{"id", id}, {"fileName", fileName}});
        }
        WriteJson(contentFolder / "BundlesCacheInfo.txt", {{"bundles", list}});
        return 0;
    } catch (const std::exception& error) {
        err << "content-builder: " << description.string() << ": package " << bundleName << ": " << error.what()
            << '\n';
        return 1;
    }
}

} // namespace Norvellan::Tools

#pragma once

#include "Assets/PackageArchive.h"
#include "Crypto/Crc32.h"
#include "Render/Texture2D.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace TestSupport {

// A small content package on disk: the sprite "icons/coin.png" (4 x 4), the
// sprite atlas "icons" holding it, and the prefab "Ui/Panel" (an object named
// "Panel" with one child).
inline void WritePackage(const std::filesystem::path& folder, const std::string& name)
{
    std::filesystem::create_directories(folder / "sprites");
    std::filesystem::create_directories(folder / "prefabs");
    Engine::Texture2D texture("coin", 4, 4);
    std::string error;
    if (!texture.SavePng((folder / "sprites" / "coin.png").string(), &error))
        throw std::runtime_error("cannot write a test sprite: " + error);
    std::ofstream(folder / "prefabs" / "panel.json") << R"({"name": "Panel", "children": [{"name": "Child"}]})";
    std::ofstream(folder / "manifest.json") << R"({"name": ")" << name << R"(", "version": 1, "assets": [
        {"name": "icons/coin.png", "type": "sprite", "file": "sprites/coin.png"},
        {"name": "icons", "type": "spriteAtlas", "sprites": ["icons/coin.png"]},
        {"name": "Ui/Panel", "type": "prefab", "file": "prefabs/panel.json"}]})";
}

// The package as the one file the content host serves.
inline std::string PackedPackage(const std::filesystem::path& scratch, const std::string& name)
{
    const std::filesystem::path folder = scratch / ("pack-" + name);
    WritePackage(folder, name);
    const auto bytes = Engine::PackageArchive::Pack(folder);
    return std::string(bytes.begin(), bytes.end());
}

inline std::uint32_t CrcOf(const std::string& bytes)
{
    return Engine::Crc32::Of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

} // namespace TestSupport

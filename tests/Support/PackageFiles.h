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
// sprite atlas "icons" holding it, the prefab "Ui/Panel" (an object named
// "Panel" with one child), the half-transparent red material "fx/Glow.mat"
// (greyscale 0.25), the shader "Shaders/UnlitTransparent" and the animation
// clip "Anims/Pulse.anim" (0.5 s, looping, one scale track).
inline void WritePackage(const std::filesystem::path& folder, const std::string& name)
{
    std::filesystem::create_directories(folder / "sprites");
    std::filesystem::create_directories(folder / "prefabs");
    Engine::Texture2D texture("coin", 4, 4);
    std::string error;
    if (!texture.SavePng((folder / "sprites" / "coin.png").string(), &error))
        throw std::runtime_error("cannot write a test sprite: " + error);
    std::ofstream(folder / "prefabs" / "panel.json") << R"({"name": "Panel", "children": [{"name": "Child"}]})";
    std::filesystem::create_directories(folder / "clips");
    std::ofstream(folder / "clips" / "pulse.json") << R"({"length": 0.5, "loop": true, "tracks": [
        {"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 1]}]}]})";
    std::ofstream(folder / "manifest.json") << R"({"name": ")" << name << R"(", "version": 1, "assets": [
        {"name": "icons/coin.png", "type": "sprite", "file": "sprites/coin.png"},
        {"name": "icons", "type": "spriteAtlas", "sprites": ["icons/coin.png"]},
        {"name": "Ui/Panel", "type": "prefab", "file": "prefabs/panel.json"},
        {"name": "fx/Glow.mat", "type": "material", "color": [1, 0, 0, 0.5], "floats": {"greyscale": 0.25}},
        {"name": "Shaders/UnlitTransparent", "type": "shader"},
        {"name": "Anims/Pulse.anim", "type": "animationClip", "file": "clips/pulse.json"}]})";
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

#pragma once

#include "Helpers/LevelsCacheInfo.h"

#include <filesystem>
#include <string>

namespace Norvellan::Game {

class LibrariesData;

// The build's level index, "LevelsCacheInfo.txt", as the library and the
// level files beside it make it: every level and event level of the library
// whose file the build data folder holds, under the library's order. It is
// written into content/levels by "qm-data levels-index", and a test keeps
// the shipped copy equal to what the shipped library gives.
class ShippedLevelsIndex {
public:
    static Helpers::LevelsCacheInfo Build(const LibrariesData& library, const std::filesystem::path& buildDataFolder);
    // The index's text, one entry a line, ending with a line break.
    static std::string Write(const Helpers::LevelsCacheInfo& index);
};

} // namespace Norvellan::Game

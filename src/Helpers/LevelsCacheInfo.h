#pragma once

#include "Json/Json.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Norvellan::Helpers {

// The description of the level files the build ships, "LevelsCacheInfo.txt"
// in the content folder: {"levels":[{"level":1,"fileName":"..."}],"eventLevels":[...]}.
// A file name may contain "/"; the shipped copy has every "/" replaced by "_".
class LevelsCacheInfo {
public:
    static constexpr const char* FILE_NAME = "LevelsCacheInfo.txt";

    struct LevelInfo {
        int level = 0;
        std::string fileName;
    };

    std::vector<LevelInfo> levels;
    std::vector<LevelInfo> eventLevels;
    // Filled by Init, not stored in the file.
    std::unordered_set<std::string> levelsFilesHash;
    std::unordered_set<std::string> eventLevelsFilesHash;

    // Adds every entry's file name to its set; call once after reading.
    void Init();
};

QM_JSON_RECORD(LevelsCacheInfo::LevelInfo)
QM_JSON_RECORD(LevelsCacheInfo)

} // namespace Norvellan::Helpers

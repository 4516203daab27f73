#pragma once

#include "CommonCore/Debugging/Debug.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Norvellan::Game {

// Every non-empty scene path used again is reported against the first item
// that used it (the format takes the later id, then the first); paths are
// compared exactly. True when no path repeats.
template <typename TItem>
bool TestScenePathsAreUnique(const std::vector<TItem>& list, std::string_view format)
{
    bool valid = true;
    std::unordered_map<std::string, std::int32_t> firstByPath;
    for (const TItem& item : list) {
        if (item.scenePath.empty())
            continue;
        auto [found, added] = firstByPath.emplace(item.scenePath, item.id);
        if (!added) {
            Core::Debug::LogErrorFormat(format, item.id, found->second);
            valid = false;
        }
    }
    return valid;
}

} // namespace Norvellan::Game

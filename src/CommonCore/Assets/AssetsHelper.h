#pragma once

#include "CommonCore/Assets/BundlesCacheInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Norvellan::Core {

// The build's list of shipped packages, "BundlesCacheInfo.txt" in the root of
// the content folder, read once per process before any factory is asked for.
class AssetsHelper {
public:
    // Throws std::logic_error "AssetsHelper already initialized!" when called
    // again, also while the first call still runs. A missing or unreadable
    // list throws std::runtime_error where it is read, and onDone is not
    // called; given onError, the error is logged and handed to it instead.
    static void Init(std::function<void()> onDone, std::function<void(const std::string&)> onError = {});
    // Throws std::logic_error "AssetsHelper must be initialized before usage!" while no list is held.
    static void CheckReady();
    // Whether some shipped entry has exactly this file name.
    static bool CheckUrlInStreamingAssets(const std::string& url);
    static bool TryGetUrlInStreamingAssets(std::int32_t bundleId, std::string& url);
    // The text of a content file (or an https address); none when it cannot be read.
    static void LoadTextFile(const std::string& url, std::function<void(std::optional<std::string>)> onDone);

    // Tests only: as if never initialized.
    static void ResetForTests();
};

} // namespace Norvellan::Core

#pragma once

#include "CommonCore/Library/BundleLibItem.h"

#include <functional>
#include <vector>

namespace Norvellan::Game {

class LibrariesData;

// Brings the packages a library needs at start into the device cache before
// the library is used, showing a byte counter on the welcome screen, and
// drops from the cache what a rejected or replaced library needed. Keeps no
// state between calls. Main thread only.
class LocalBundlesHelper {
public:
    using Done = std::function<void(bool success)>;

    static constexpr const char* PROCESS_TAG = "LocalBundlesHelper.TryUpdateLocalBundles";

    LocalBundlesHelper() = delete;

    // Neither cached (always so on web builds) nor shipped under its file.binary.
    static bool CheckLocalBundleNeedUpdate(const Core::BundleLibItem& bundle);

    // onDone(true) when every package is there, false offline or after the
    // first failed download (the others are aborted). Called at most once;
    // not at all when the application closes meanwhile.
    static void CheckAndUpdateLocalBundles(const std::vector<Core::BundleLibItem*>& bundles, Done onDone);

    // Drops the cached packages of the rejected document that the current one
    // lacks or lists with another crc.
    static void CleanupAfterReject(LibrariesData& rejectedLibrariesData);
    // Drops the cached packages of the previous document (the one the accepted
    // document replaced; by now the accepted one is current) that the accepted
    // one lacks or lists with another crc, then, when the control value
    // bundlesManualDeleteEnabled is set, every cached package folder the
    // accepted document does not name.
    static void CleanupAfterAccept(LibrariesData& previousLibrariesData, LibrariesData& acceptedLibrariesData);
};

} // namespace Norvellan::Game

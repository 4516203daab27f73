#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The device's cache of downloaded content packages, kept between runs: one
// folder per package name under the cache folder, in it one unpacked folder
// per cached version. Main thread only.
class AssetBundleCache {
public:
    // The largest package accepted when its size is not known.
    static constexpr std::uint64_t DEFAULT_MAX_BYTES = 256ull * 1024 * 1024;
    // Seconds a cached version may go unused before ClearExpired removes it (150 days).
    static constexpr std::int64_t DEFAULT_EXPIRATION_DELAY = 150ll * 24 * 3600;

    // "BundlesCache" under the persistent data folder unless set.
    static std::filesystem::path Folder();
    static void SetFolder(const std::filesystem::path& folder);

    // Whether the cache can be used: its folder exists or could be made, and
    // it is not held (Hold stands for a storage that is still being mounted).
    static bool IsReady();
    static void Hold(bool held);

    // One plain path component: not empty, no "/" or "\", not "." or "..".
    static bool IsPlainName(std::string_view name);

    static bool IsVersionCached(std::string_view name, std::uint32_t version);
    static bool HasAnyVersion(std::string_view name);
    static std::vector<std::uint32_t> GetCachedVersions(std::string_view name);
    // Removes every cached version of the name but one an open package still
    // reads from; false when that failed or such a one was kept.
    static bool ClearAllCachedVersions(std::string_view name);
    // The folder of a cached version (whether it exists or not).
    static std::filesystem::path VersionFolder(std::string_view name, std::uint32_t version);

    // Checks a downloaded package file (size when expectedSize is not 0, CRC-32
    // when crc is not 0), unpacks it and puts it in place of every other
    // version of the name (one still open stays beside it until a later
    // clearing). The file is removed either way. Empty on success,
    // else the reason; nothing is stored on failure.
    static std::string Store(const std::filesystem::path& downloaded, std::string_view name, std::uint32_t version,
                             std::uint32_t crc, std::uint64_t expectedSize);
    // A fresh file name inside the cache folder for a download in progress.
    static std::filesystem::path NewTempFile(std::string_view name);
    // Marks a version as used now.
    static void Touch(std::string_view name, std::uint32_t version);

    static std::int64_t ExpirationDelay();
    static void SetExpirationDelay(std::int64_t seconds);
    // Removes the versions not used for longer than the expiration delay and
    // not open, and what earlier runs' downloads left unfinished.
    static void ClearExpired();
};

} // namespace Engine

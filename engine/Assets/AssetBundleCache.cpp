#include "Assets/AssetBundleCache.h"

#include "Assets/AssetBundle.h"
#include "Assets/PackageArchive.h"
#include "Core/Log.h"
#include "Crypto/Crc32.h"
#include "Storage/DataPaths.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <system_error>

namespace Engine {

namespace {

constexpr const char* TEMP_FOLDER = ".downloads";
// A file of the downloads folder untouched this long was left by an earlier run.
constexpr std::chrono::hours TEMP_LEFTOVER_AGE{24};

struct CacheState {
    std::optional<std::filesystem::path> folder;
    bool held = false;
    std::int64_t expirationDelay = AssetBundleCache::DEFAULT_EXPIRATION_DELAY;
    std::uint64_t tempCounter = 0;
};

CacheState& State()
{
    static CacheState state;
    return state;
}

std::optional<std::uint32_t> ParseVersion(const std::string& text)
{
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::string Hex(std::uint32_t value)
{
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    (void)ec;
    return std::string(buffer, end);
}

} // namespace

std::filesystem::path AssetBundleCache::Folder()
{
    CacheState& state = State();
    return state.folder ? *state.folder : DataPaths::PersistentDataPath() / "BundlesCache";
}

void AssetBundleCache::SetFolder(const std::filesystem::path& folder)
{
    State().folder = folder;
}

bool AssetBundleCache::IsReady()
{
    if (State().held)
        return false;
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    return !ec;
}

void AssetBundleCache::Hold(bool held)
{
    State().held = held;
}

bool AssetBundleCache::IsPlainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
           && name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos
           && name != TEMP_FOLDER;
}

std::filesystem::path AssetBundleCache::VersionFolder(std::string_view name, std::uint32_t version)
{
    return Folder() / std::filesystem::path(std::string(name)) / std::to_string(version);
}

bool AssetBundleCache::IsVersionCached(std::string_view name, std::uint32_t version)
{
    if (!IsPlainName(name))
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(VersionFolder(name, version) / "manifest.json", ec);
}

std::vector<std::uint32_t> AssetBundleCache::GetCachedVersions(std::string_view name)
{
    std::vector<std::uint32_t> versions;
    if (!IsPlainName(name))
        return versions;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder() / std::string(name), ec))
        if (const auto version = ParseVersion(entry.path().filename().string());
            version && IsVersionCached(name, *version))
            versions.push_back(*version);
    std::sort(versions.begin(), versions.end());
    return versions;
}

bool AssetBundleCache::HasAnyVersion(std::string_view name)
{
    return !GetCachedVersions(name).empty();
}

namespace {

// Removes the name's versions except keep and those an open package reads
// from (a package reads its files when first asked: removing them under it
// would lose its assets for the rest of the run). False when a removal failed;
// keptOpen tells whether an open one stayed.
bool RemoveVersionsNotOpen(const std::filesystem::path& nameFolder, bool& keptOpen,
                           const std::filesystem::path& keep = {})
{
    keptOpen = false;
    std::error_code ec;
    if (keep.empty() && !AssetBundle::IsReadingUnder(nameFolder)) {
        std::filesystem::remove_all(nameFolder, ec);
        return !ec;
    }
    std::vector<std::filesystem::path> versions;
    for (const auto& entry : std::filesystem::directory_iterator(nameFolder, ec))
        versions.push_back(entry.path());
    bool removed = !ec;
    for (const std::filesystem::path& version : versions) {
        if (version == keep)
            continue;
        if (AssetBundle::IsReadingUnder(version)) {
            keptOpen = true;
            continue;
        }
        std::filesystem::remove_all(version, ec);
        removed = removed && !ec;
    }
    return removed;
}

} // namespace

bool AssetBundleCache::ClearAllCachedVersions(std::string_view name)
{
    if (!IsPlainName(name))
        return false;
    bool keptOpen = false;
    return RemoveVersionsNotOpen(Folder() / std::string(name), keptOpen) && !keptOpen;
}

std::filesystem::path AssetBundleCache::NewTempFile(std::string_view name)
{
    const std::filesystem::path folder = Folder() / TEMP_FOLDER;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The counter starts again each run while an earlier run's leftovers stay
    // for a day: unpacking into one of them would mix its files in.
    std::filesystem::path path;
    do
        path = folder / (std::string(name) + "." + std::to_string(++State().tempCounter) + ".part");
    while (std::filesystem::exists(std::filesystem::symlink_status(path, ec)));
    return path;
}

std::string AssetBundleCache::Store(const std::filesystem::path& downloaded, std::string_view name,
                                    std::uint32_t version, std::uint32_t crc, std::uint64_t expectedSize)
{
    std::error_code ec;
    struct RemoveOnExit {
        const std::filesystem::path& path;
        ~RemoveOnExit()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } removeDownload{downloaded};
    if (!IsPlainName(name))
        return "invalid bundle name: " + std::string(name);
    const auto size = std::filesystem::file_size(downloaded, ec);
    if (ec)
        return "downloaded package is missing";
    if (expectedSize != 0 && size != expectedSize)
        return "package size " + std::to_string(size) + " differs from the expected " + std::to_string(expectedSize);
    if (crc != 0) {
        const auto actual = Crc32::OfFile(downloaded);
        if (!actual)
            return "downloaded package cannot be read";
        if (*actual != crc)
            return "package CRC " + Hex(*actual) + " differs from the expected " + Hex(crc);
    }
    const std::filesystem::path unpacked = NewTempFile(name);
    RemoveOnExit removeUnpacked{unpacked};
    if (std::string error = PackageArchive::Unpack(downloaded, unpacked); !error.empty())
        return error;
    if (!std::filesystem::is_regular_file(unpacked / "manifest.json", ec))
        return "package has no manifest";
    // The old versions go only once the new one is in place: a failed rename
    // must leave the cache with what it had.
    const std::filesystem::path target = VersionFolder(name, version);
    std::filesystem::create_directories(target.parent_path(), ec);
    // A same version already there (not open) is moved aside, and back if the
    // new one cannot take its place.
    std::filesystem::path aside;
    if (std::filesystem::exists(target, ec) && !AssetBundle::IsReadingUnder(target)) {
        aside = NewTempFile(name);
        std::filesystem::rename(target, aside, ec);
        if (ec)
            return "cannot replace the cached versions of " + std::string(name);
    }
    std::filesystem::rename(unpacked, target, ec);
    std::error_code ignored;
    if (ec) {
        if (!aside.empty())
            std::filesystem::rename(aside, target, ignored);
        return "cannot store the package: " + ec.message();
    }
    if (!aside.empty())
        std::filesystem::remove_all(aside, ignored);
    // A version still open stays beside the new one until a later clearing.
    bool keptOpen = false;
    if (!RemoveVersionsNotOpen(target.parent_path(), keptOpen, target))
        Log::Warning("content cache: cannot remove the older versions of " + std::string(name));
    return {};
}

void AssetBundleCache::Touch(std::string_view name, std::uint32_t version)
{
    std::error_code ec;
    std::filesystem::last_write_time(VersionFolder(name, version), std::filesystem::file_time_type::clock::now(), ec);
}

std::int64_t AssetBundleCache::ExpirationDelay()
{
    return State().expirationDelay;
}

void AssetBundleCache::SetExpirationDelay(std::int64_t seconds)
{
    State().expirationDelay = std::max<std::int64_t>(0, seconds);
}

void AssetBundleCache::ClearExpired()
{
    const auto now = std::filesystem::file_time_type::clock::now();
    const auto delay = std::chrono::seconds(ExpirationDelay());
    std::error_code ec;
    for (const auto& package : std::filesystem::directory_iterator(Folder(), ec)) {
        const std::string name = package.path().filename().string();
        if (!IsPlainName(name))
            continue;
        for (std::uint32_t version : GetCachedVersions(name)) {
            std::error_code timeError;
            const auto used = std::filesystem::last_write_time(VersionFolder(name, version), timeError);
            // In seconds: the delay (days from the control) would overflow the clock's finer ticks.
            if (!timeError && std::chrono::duration_cast<std::chrono::seconds>(now - used) > delay
                && !AssetBundle::IsReadingUnder(VersionFolder(name, version))) {
                std::filesystem::remove_all(VersionFolder(name, version), timeError);
                Log::Info("content cache: expired " + name + " version " + std::to_string(version));
            }
        }
    }
    // What a download or an unpacking cut short by the end of a run left: a
    // transfer in progress writes to its file all the time.
    for (const auto& left : std::filesystem::directory_iterator(Folder() / TEMP_FOLDER, ec)) {
        std::error_code timeError;
        const auto written = std::filesystem::last_write_time(left.path(), timeError);
        if (!timeError && now - written > TEMP_LEFTOVER_AGE)
            std::filesystem::remove_all(left.path(), timeError);
    }
}

} // namespace Engine

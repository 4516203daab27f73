/*
 * Decides where saves and content live. A path set by the caller wins; otherwise environment
 * variables are tried, then built-in defaults. The persistent default is worked out anew on each
 * call, while the content default is searched for once and kept.
 */
#include "Storage/DataPaths.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Engine::DataPaths {

namespace {

std::optional<std::filesystem::path>& PersistentOverride()
{
    static std::optional<std::filesystem::path> path;
    return path;
}

std::optional<std::filesystem::path>& ContentOverride()
{
    static std::optional<std::filesystem::path> path;
    return path;
}

// An unset variable and an empty one both give an empty path, which the callers take as not set.
std::filesystem::path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path DefaultPersistentPath()
{
    if (auto dir = FromEnvironment("QM_DATA_DIR"); !dir.empty())
        return dir;
    // The base directory rules take only an absolute XDG_DATA_HOME: a relative
    // one would put the save wherever the game happens to be started from.
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute())
        return xdg / "quillmere";
    if (auto home = FromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / "quillmere";
    return std::filesystem::current_path() / "quillmere-data";
}

std::filesystem::path DefaultContentPath()
{
    if (auto dir = FromEnvironment("QM_CONTENT_DIR"); !dir.empty())
        return dir;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path dir = exe.parent_path();
        // Looks beside the executable, then up to three folders above: for /a/b/c/d/game it tries
        // d, c, b and a.
        for (int up = 0; up <= 3 && !dir.empty(); ++up) {
            if (std::filesystem::is_directory(dir / "content", ec))
                return dir / "content";
            // The root is its own parent, so climbing further would only repeat it.
            if (dir == dir.parent_path())
                break;
            dir = dir.parent_path();
        }
    }
    return std::filesystem::current_path() / "content";
}

} // namespace

std::filesystem::path PersistentDataPath()
{
    std::filesystem::path path = PersistentOverride() ? *PersistentOverride() : DefaultPersistentPath();
    // A failure to create the folder is not reported here; the path is returned all the same.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return path;
}

void SetPersistentDataPath(const std::filesystem::path& path) { PersistentOverride() = path; }

std::filesystem::path ContentPath()
{
    // The found path fills the override's slot, so later changes to the environment have no
    // effect, but SetContentPath still replaces it.
    if (!ContentOverride())
        ContentOverride() = DefaultContentPath();
    return *ContentOverride();
}

void SetContentPath(const std::filesystem::path& path) { ContentOverride() = path; }

std::filesystem::path ContentFile(const std::filesystem::path& relative)
{
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        throw std::invalid_argument("content path must be relative: " + relative.string());
    // Normalizing first lets "a/../b" through as "b", while "a/../../b" becomes "../b" and throws.
    for (const auto& part : relative.lexically_normal())
        if (part == "..")
            throw std::invalid_argument("content path leaves the content folder: " + relative.string());
    return ContentPath() / relative;
}

} // namespace Engine::DataPaths

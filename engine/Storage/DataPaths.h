#pragma once

#include <filesystem>

// Where the game keeps its own data and where it finds the data it ships with.
namespace Engine::DataPaths {

// The persistent data folder of this user: the preferences store, the key file,
// downloaded levels and library. Defaults to $XDG_DATA_HOME/quillmere (or
// ~/.local/share/quillmere when that is unset or relative); QM_DATA_DIR
// overrides it, and so does SetPersistentDataPath (tests point it at a
// temporary folder). The folder is created on first use.
std::filesystem::path PersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& path);

// The shipped, read-only content/ folder (levels, library, packages, cache descriptions).
// QM_CONTENT_DIR overrides it; otherwise the first "content" folder found beside the
// executable or in one of its three parent folders.
std::filesystem::path ContentPath();
void SetContentPath(const std::filesystem::path& path);

// A file below the content folder. The relative path comes from data (cache
// descriptions, library lists), so one that is absolute or climbs out with ".."
// is refused with std::invalid_argument.
std::filesystem::path ContentFile(const std::filesystem::path& relative);

} // namespace Engine::DataPaths

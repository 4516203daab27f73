#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// One process's claim on a data folder: an exclusive lock on the lock file
// in it, so that a second copy of the game does not play the same save and
// overwrite the first one's progress. The kernel drops the lock when the
// process ends, however it ends, so none is ever left stale.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "quillmere.lock";

    // The folder's lock, or none when another holder has it. A lock file that
    // cannot be opened throws IOException.
    static std::optional<DataFolderLock> TryTake(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    void Release();

    int _fd = -1;
};

} // namespace Engine

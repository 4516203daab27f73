#include "Storage/DataFolderLock.h"

#include "Core/Log.h"
#include "Storage/File.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

std::optional<DataFolderLock> DataFolderLock::TryTake(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / FILE_NAME;
    // The lock is on this open file: a started child must not carry it on.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        throw IOException("cannot open the lock file '" + path.string() + "': " + std::strerror(error), error);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            ::close(fd);
            return std::nullopt;
        }
        // A file system without locks must not keep the game from starting.
        Log::Warning("the data folder cannot be locked (" + std::string(std::strerror(error))
                     + "): a second copy of the game on it would not be kept out");
    }
    return DataFolderLock(fd);
}

DataFolderLock::~DataFolderLock()
{
    Release();
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _fd(std::exchange(other._fd, -1))
{
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept
{
    if (this != &other) {
        Release();
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

void DataFolderLock::Release()
{
    // Closing the only descriptor of the open file drops its lock.
    if (_fd >= 0)
        ::close(_fd);
    _fd = -1;
}

} // namespace Engine

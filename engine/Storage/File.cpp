/*
 * Reads, writes, replaces and deletes whole files through POSIX calls, and turns their failures
 * into IOException. The helpers that build the exceptions take the error number as an argument, so
 * it is captured before later calls can change errno. Failed opens and deletes go through one
 * helper that tells a missing file from a missing folder, a difference HResult later reports as
 * two codes. Both ways of writing share one write loop; the replacing one fills a temporary file
 * first and renames it last.
 */
#include "Storage/File.h"

#include "Core/Utf8.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

// The literals do not fit a signed 32-bit integer, so each cast wraps to a negative value with the
// same bits.
constexpr std::int32_t HR_DISK_FULL = static_cast<std::int32_t>(0x80070070u);
constexpr std::int32_t HR_FILE_NOT_FOUND = static_cast<std::int32_t>(0x80070002u);
constexpr std::int32_t HR_PATH_NOT_FOUND = static_cast<std::int32_t>(0x80070003u);
constexpr std::int32_t HR_ACCESS_DENIED = static_cast<std::int32_t>(0x80070005u);
constexpr std::int32_t HR_IO = static_cast<std::int32_t>(0x80131620u);

[[noreturn]] void ThrowErrno(const char* what, const std::filesystem::path& path, int errorNumber)
{
    throw IOException(std::string(what) + " '" + path.string() + "': " + std::strerror(errorNumber), errorNumber);
}

// Not-found on the last part of the path is a missing file; anywhere else, a missing folder.
bool FolderIsMissing(const std::filesystem::path& path)
{
    // A bare file name has an empty parent and counts as having its folder. With the error_code
    // form a parent that cannot be examined gives false instead of throwing, and so counts as
    // missing.
    std::error_code ec;
    std::filesystem::path parent = path.parent_path();
    return !parent.empty() && !std::filesystem::is_directory(parent, ec);
}

// ENOTDIR stands in for the system's ENOENT here, so that HResult gives the path-not-found code
// and not the file-not-found one.
[[noreturn]] void ThrowMissingFolder(const char* what, const std::filesystem::path& path)
{
    throw IOException(std::string(what) + " '" + path.string() + "': could not find a part of the path", ENOTDIR);
}

[[noreturn]] void ThrowOpenFailure(const char* what, const std::filesystem::path& path, int errorNumber)
{
    if (errorNumber == ENOENT && FolderIsMissing(path))
        ThrowMissingFolder(what, path);
    ThrowErrno(what, path, errorNumber);
}

// On failure this closes fd before throwing, so callers must close it only after a normal return.
// A write may take fewer bytes than asked: if 4 of 10 are taken, data moves on by 4 and the loop
// goes round for the other 6.
void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const std::filesystem::path& path)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Saved first because close may overwrite errno.
            int error = errno;
            ::close(fd);
            ThrowErrno("cannot write", path, error);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// A file of its own beside the path, open for writing: the process's id and
// a count of its own name it, and one an earlier process left is passed over.
int CreateBeside(const std::filesystem::path& path, std::filesystem::path& created)
{
    static std::atomic<std::uint64_t> count{0};
    for (;;) {
        created = path.string() + "." + std::to_string(::getpid()) + "." + std::to_string(++count) + ".tmp";
        // O_EXCL makes the open fail with EEXIST when the name is taken, and the loop then tries
        // the next count. Any other failure is returned as a negative fd with errno for the caller
        // to report.
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

std::string Utf16ToUtf8(const std::vector<std::uint8_t>& bytes, std::size_t start, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) -> std::uint32_t {
        return bigEndian ? (bytes[i] << 8 | bytes[i + 1]) : (bytes[i + 1] << 8 | bytes[i]);
    };
    // Stops when fewer than two bytes are left, so an odd last byte is dropped.
    for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
        std::uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
            std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For the pair D83D DE00: 0x3D shifted left by 10 is 0xF400, the low half adds
                // 0x200, and with 0x10000 the result is 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // Only the unpaired high half is replaced. The unit after it is not skipped, so
                // D800 0041 gives the replacement character and then "A".
                cp = 0xFFFD;
            }
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, static_cast<char32_t>(cp));
    }
    return out;
}

} // namespace

IOException::IOException(const std::string& message, int errorNumber)
    : std::runtime_error(message)
    , _errorNumber(errorNumber)
{
}

std::int32_t IOException::HResult() const
{
    switch (_errorNumber) {
    case ENOSPC:
    case EDQUOT: return HR_DISK_FULL;
    case ENOENT: return HR_FILE_NOT_FOUND;
    case ENOTDIR: return HR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS: return HR_ACCESS_DENIED;
    default: return HR_IO;
    }
}

bool IOException::IsDiskFull() const { return HResult() == HR_DISK_FULL; }

namespace File {

void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        ThrowOpenFailure("cannot open for writing", path, errno);
    WriteFully(fd, bytes.data(), bytes.size(), path);
    // Close can be the first call to report a failed write, so its result counts as one.
    if (::close(fd) != 0)
        ThrowErrno("cannot write", path, errno);
}

void WriteAllText(const std::filesystem::path& path, std::string_view text)
{
    WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void WriteReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::filesystem::path temporary;
    const int fd = CreateBeside(path, temporary);
    if (fd < 0)
        ThrowOpenFailure("cannot open for writing", temporary, errno);
    try {
        WriteFully(fd, bytes.data(), bytes.size(), temporary);
        if (::close(fd) != 0)
            ThrowErrno("cannot write", temporary, errno);
        // The temporary file is in the same folder, so the rename stays on one file system and
        // swaps the name in one step. It comes after the close, so a late write error still leaves
        // the old file in place.
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            ThrowErrno("cannot replace", path, errno);
    } catch (const IOException&) {
        // A failed clean-up is ignored so that the caller gets the first error.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

void WriteReplacing(const std::filesystem::path& path, std::string_view text)
{
    WriteReplacing(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowOpenFailure("cannot open for reading", path, errno);
    std::vector<std::uint8_t> out;
    struct stat info {};
    // Opening a folder for reading succeeds, so it has to be refused here.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        ThrowErrno("cannot read", path, EISDIR);
    }
    // The size is only a hint for the reservation; the loop below reads until read returns 0, so a
    // file that grows or reports no size is still read to its end.
    if (info.st_size > 0)
        out.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int error = errno;
            ::close(fd);
            ThrowErrno("cannot read", path, error);
        }
        if (n == 0)
            break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return out;
}

std::string ReadAllText(const std::filesystem::path& path)
{
    std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return std::string(bytes.begin() + 3, bytes.end());
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        return Utf16ToUtf8(bytes, 2, false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        return Utf16ToUtf8(bytes, 2, true);
    // Without a mark the bytes are returned unchanged and are not checked to be UTF-8.
    return std::string(bytes.begin(), bytes.end());
}

void Delete(const std::filesystem::path& path)
{
    if (::unlink(path.c_str()) == 0)
        return;
    int error = errno;
    // ENOENT alone does not say which part is missing. With the folder present the file is already
    // gone, which is the wanted result; otherwise the call below reports the missing folder.
    if (error == ENOENT && !FolderIsMissing(path))
        return;
    ThrowOpenFailure("cannot delete", path, error);
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code ec;
    // Links are followed; a folder or a path that cannot be examined gives false.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void CreateDirectories(const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        ThrowErrno("cannot create directory", path, ec.value());
    // A folder that already exists is no error, so this confirms that what stands at the path is
    // one.
    if (!std::filesystem::is_directory(path, ec))
        ThrowErrno("cannot create directory", path, EEXIST);
}

} // namespace File

} // namespace Engine

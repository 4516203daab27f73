#pragma once

#include "Core/Event.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Core {

// The file helper for the game's own files (downloaded levels and library,
// log dumps), with one treatment of a full disk: a write or a directory
// creation that fails for lack of space raises OnDiskFull (the shell answers
// with its out-of-space alert). Writes and directory creation log their
// failures and return false; reads, deletion and the existence test pass the
// platform's failure (Engine::IOException) to the caller.
class UniversalFile {
public:
    // The platform result codes of an I/O failure for a full disk.
    static constexpr std::int32_t HR_ERROR_HANDLE_DISK_FULL = -2147024857; // 0x80070027
    static constexpr std::int32_t HR_ERROR_DISK_FULL = -2147024784;        // 0x80070070

    // Raised inside the failing Save or CreateDirectory call.
    static Engine::Event<>& OnDiskFull();

    // Creates or truncates the file and writes the bytes, nothing before or after them.
    static bool Save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // The text as UTF-8 without a byte-order mark.
    static bool Save(const std::filesystem::path& path, std::string_view data);

    // Writes a temporary file of its own beside the path and renames it into
    // place, so a failure or a crash leaves the previous file whole, and two
    // writers at once each put theirs whole.
    static bool SaveReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static bool SaveReplacing(const std::filesystem::path& path, std::string_view data);

    static std::string LoadText(const std::filesystem::path& path);
    static std::vector<std::uint8_t> LoadBytes(const std::filesystem::path& path);
    static void Delete(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder with any missing parents.
    static bool CreateDirectory(const std::filesystem::path& path);

    static void NotifyDiskFull();

private:
    template <typename Operation>
    static bool Guard(const char* operationName, Operation&& operation);
};

} // namespace Norvellan::Core

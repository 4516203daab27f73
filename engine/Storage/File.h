#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// An I/O failure with the operating system's error number and the platform
// result code the game's file utility classifies failures by.
class IOException : public std::runtime_error {
public:
    IOException(const std::string& message, int errorNumber);

    int ErrorNumber() const { return _errorNumber; }
    // Result codes in the usual 0x8007xxxx form: 0x80070070 for a full disk,
    // 0x80070002 file not found, 0x80070003 path not found, 0x80070005 access
    // denied, 0x80131620 any other I/O failure.
    std::int32_t HResult() const;
    bool IsDiskFull() const;

private:
    int _errorNumber;
};

// Whole-file access on the local file system. Every failure throws IOException.
namespace File {

// Creates the file or truncates an existing one and writes the bytes as they are.
void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// The text's bytes (UTF-8), without a byte-order mark.
void WriteAllText(const std::filesystem::path& path, std::string_view text);
// Writes the bytes to a temporary file beside the path, of a name no other
// writer uses, and renames it over the path: a failure or a crash leaves the
// previous file whole, and writers of one file at once each put theirs whole.
// What a failed write left of the temporary file is removed.
void WriteReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteReplacing(const std::filesystem::path& path, std::string_view text);

std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
// UTF-8 text; a UTF-8 byte-order mark is dropped and UTF-16 text with a
// byte-order mark is converted to UTF-8.
std::string ReadAllText(const std::filesystem::path& path);

// Deletes a file; a file that is not there is no failure, a missing folder is.
void Delete(const std::filesystem::path& path);
// Whether a regular file is at the path.
bool Exists(const std::filesystem::path& path);
// Creates the folder and any missing parents.
void CreateDirectories(const std::filesystem::path& path);

} // namespace File

} // namespace Engine

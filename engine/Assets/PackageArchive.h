#pragma once

#include "Crypto/Crypto.h"

#include <filesystem>
#include <string>

namespace Engine {

// A content package as one file, for download: "QMPK1\n", then per file its
// relative path (u32 length, UTF-8 bytes with "/" separators) and its contents
// (u64 length, bytes), lengths little-endian.
class PackageArchive {
public:
    static constexpr const char* MAGIC = "QMPK1\n";

    // Every regular file below folder, in path order. Throws std::runtime_error
    // when the folder cannot be read.
    static Crypto::Bytes Pack(const std::filesystem::path& folder);
    // Writes the files into folder (created). The archive comes from outside:
    // an entry that climbs out of the folder, a truncated entry or a bad magic
    // fails the whole unpacking. Empty on success, else the reason.
    static std::string Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder);
};

} // namespace Engine

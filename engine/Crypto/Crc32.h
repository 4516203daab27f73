#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

// CRC-32 (IEEE 802.3, as zlib and zip compute it) over zlib.
namespace Engine::Crc32 {

std::uint32_t Of(std::span<const std::uint8_t> data);
// Of a whole file, read in blocks; none when it cannot be read.
std::optional<std::uint32_t> OfFile(const std::filesystem::path& path);

} // namespace Engine::Crc32

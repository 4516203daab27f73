/*
 * Computes a CRC-32 by chaining zlib calls, each continuing from the value before, so the way the
 * data is split does not change the result.
 */
#include "Crypto/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace Engine::Crc32 {

std::uint32_t Of(std::span<const std::uint8_t> data)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt: feed large spans in parts.
    constexpr std::size_t STEP = 1u << 30;
    for (std::size_t at = 0; at < data.size(); at += STEP) {
        const std::size_t n = std::min(STEP, data.size() - at);
        crc = crc32(crc, data.data() + at, static_cast<uInt>(n));
    }
    return static_cast<std::uint32_t>(crc);
}

std::optional<std::uint32_t> OfFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    uLong crc = crc32(0L, Z_NULL, 0);
    std::array<char, 64 * 1024> block{};
    while (in) {
        in.read(block.data(), block.size());
        // The last read usually comes up short and fails the stream, yet its bytes still count, so
        // they are added before the loop tests the stream again.
        const std::streamsize n = in.gcount();
        if (n > 0)
            crc = crc32(crc, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(n));
    }
    // End of file also ends the loop; only bad() marks a read error. An empty file gives 0, not
    // none.
    if (in.bad())
        return std::nullopt;
    return static_cast<std::uint32_t>(crc);
}

} // namespace Engine::Crc32

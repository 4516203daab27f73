/*
 * Packs and unpacks whole gzip streams in memory through zlib. Compress can bound its output in
 * advance and finishes in one call, while Decompress cannot know the size and grows its buffer
 * chunk by chunk. Both end the zlib stream by hand, so a new error exit has to do the same.
 */
#include "Crypto/Gzip.h"

#include <zlib.h>

namespace Engine::Gzip {

namespace {
constexpr int GZIP_WINDOW_BITS = 15 + 16; // 15-bit window, gzip header and trailer
constexpr std::size_t CHUNK = 16384;
} // namespace

Crypto::Bytes Compress(std::span<const std::uint8_t> data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Crypto::CryptoException("gzip: deflate initialisation failed");
    // The bound depends on the compression settings, so it is asked for after the initialisation;
    // a buffer of that size lets a single Z_FINISH call complete.
    Crypto::Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&stream, Z_FINISH);
    std::size_t total = stream.total_out;
    deflateEnd(&stream);
    if (rc != Z_STREAM_END)
        throw Crypto::CryptoException("gzip: compression failed");
    out.resize(total);
    return out;
}

Crypto::Bytes Decompress(std::span<const std::uint8_t> data)
{
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK)
        throw Crypto::CryptoException("gzip: inflate initialisation failed");
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());

    Crypto::Bytes out;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        std::size_t used = out.size();
        out.resize(used + CHUNK);
        // Set again in each round because the resize may have moved the buffer.
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(CHUNK);
        rc = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the unfilled part: for 40000 bytes of output the size goes 16384, 32768, 40000.
        out.resize(used + (CHUNK - stream.avail_out));
        if (rc == Z_STREAM_END)
            break;
        // Z_BUF_ERROR with input left means the output was full: go round again.
        if (rc != Z_OK && !(rc == Z_BUF_ERROR && stream.avail_in > 0)) {
            inflateEnd(&stream);
            throw Crypto::CryptoException("gzip: data is not a complete gzip stream");
        }
        // Input used up with room left in the output means the stream was cut short. With no room
        // left zlib may still hold output, so the loop goes on.
        if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            throw Crypto::CryptoException("gzip: data is not a complete gzip stream");
        }
    }
    inflateEnd(&stream);
    return out;
}

} // namespace Engine::Gzip

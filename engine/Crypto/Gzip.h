#pragma once

#include "Crypto/Crypto.h"

// gzip streams (RFC 1952) over zlib.
namespace Engine::Gzip {

Crypto::Bytes Compress(std::span<const std::uint8_t> data);

// Throws Engine::Crypto::CryptoException for data that is not a complete gzip stream.
Crypto::Bytes Decompress(std::span<const std::uint8_t> data);

} // namespace Engine::Gzip

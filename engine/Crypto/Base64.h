#pragma once

#include "Crypto/Crypto.h"

namespace Engine::Base64 {

// Standard alphabet, "=" padding, no line breaks.
std::string Encode(std::span<const std::uint8_t> data);

// Accepts what Encode writes, with white space anywhere ignored. Anything else
// (a character outside the alphabet, a length that is not a multiple of four,
// "=" before the end) throws Engine::Crypto::CryptoException.
Crypto::Bytes Decode(std::string_view text);

} // namespace Engine::Base64

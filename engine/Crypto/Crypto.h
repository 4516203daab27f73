#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Hashes, key derivation and the AES block cipher over OpenSSL libcrypto.
namespace Engine::Crypto {

using Bytes = std::vector<std::uint8_t>;

// Raised for malformed cipher text, bad padding, bad key sizes and library failures.
// The text names what failed, never the data.
class CryptoException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class EHashAlgorithm { Sha1, Sha256 };

constexpr std::size_t AES256_KEY_SIZE = 32;
constexpr std::size_t AES_BLOCK_SIZE = 16;

// The bytes of a text as they are (UTF-8 in, UTF-8 out).
Bytes ToBytes(std::string_view text);
std::string ToText(std::span<const std::uint8_t> bytes);

Bytes Sha256(std::span<const std::uint8_t> data);
Bytes Md5(std::span<const std::uint8_t> data);

// PBKDF2 (RFC 2898) with HMAC over the given hash as its pseudo-random function.
Bytes Pbkdf2(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt, int iterations,
             std::size_t length, EHashAlgorithm prf);

// AES with a 256-bit key in CBC mode with PKCS#7 padding.
Bytes Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv);
// Throws CryptoException when the length is not a whole number of blocks or the padding is wrong.
Bytes Aes256CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv);

// Bytes from the operating system's secure generator.
Bytes RandomBytes(std::size_t count);

// Lower-case hexadecimal, two digits a byte.
std::string ToHex(std::span<const std::uint8_t> bytes);
// Upper or lower case; throws CryptoException on an odd length or a non-hex digit.
Bytes FromHex(std::string_view hex);

} // namespace Engine::Crypto

/*
 * Converts bytes to Base64 text and back with OpenSSL's block functions. Decode strips white space
 * and checks length, alphabet and padding itself before the call, because the final size depends
 * on a padding count that OpenSSL does not return. Empty input is handled apart in both directions
 * and gives an empty result.
 */
#include "Crypto/Base64.h"

#include <openssl/evp.h>

namespace Engine::Base64 {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Encode(std::span<const std::uint8_t> data)
{
    // Four characters for every three bytes begun, plus one for the NUL that EVP_EncodeBlock adds:
    // 5 bytes need 8 + 1. The returned count leaves the NUL out, so the resize drops it.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int written = data.empty() ? 0 : EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                                     static_cast<int>(data.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

Crypto::Bytes Decode(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c))
            clean.push_back(c);

    if (clean.size() % 4 != 0)
        throw Crypto::CryptoException("invalid Base64 text: length is not a multiple of four");
    std::size_t padding = 0;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        char c = clean[i];
        if (c == '=') {
            // Padding only in the last one or two places of the last quantum.
            if (i + 2 < clean.size() || (i + 2 == clean.size() && clean[i + 1] != '='))
                throw Crypto::CryptoException("invalid Base64 text: misplaced padding");
            ++padding;
        } else if (!IsAlphabet(c)) {
            throw Crypto::CryptoException("invalid Base64 text: character outside the alphabet");
        }
    }
    if (clean.empty())
        return {};

    Crypto::Bytes out(clean.size() / 4 * 3);
    int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (written < 0)
        throw Crypto::CryptoException("invalid Base64 text");
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

} // namespace Engine::Base64

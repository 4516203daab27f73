/*
 * Wraps OpenSSL's digest, key derivation, cipher and random calls so that they take spans, return
 * new byte vectors and report failure as CryptoException. The hashes share Digest, and both AES
 * directions share RunCipher, told apart by a flag. No results are kept between calls, and the
 * OpenSSL contexts belong to smart pointers, so they are freed even when a step throws.
 */
#include "Crypto/Crypto.h"

#include "Core/HexDigit.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Engine::Crypto {

namespace {

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

Bytes Digest(const EVP_MD* md, std::span<const std::uint8_t> data)
{
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int length = 0;
    // The null test comes first, so the short-circuit keeps a failed allocation out of the OpenSSL
    // calls.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1
        || EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1
        || EVP_DigestFinal_ex(ctx.get(), out.data(), &length) != 1)
        throw CryptoException("digest failed");
    out.resize(length);
    return out;
}

// OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the spans hold, so the
// sizes must be checked before the cipher is initialised.
void CheckKey(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
{
    if (key.size() != AES256_KEY_SIZE)
        throw CryptoException("AES-256 needs a 32-byte key");
    if (iv.size() != AES_BLOCK_SIZE)
        throw CryptoException("AES-CBC needs a 16-byte initialisation vector");
}

Bytes RunCipher(bool encrypt, std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                std::span<const std::uint8_t> iv)
{
    CheckKey(key, iv);
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptoException("AES initialisation failed");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16 become
    // 32.
    Bytes out(input.size() + AES_BLOCK_SIZE);
    int written = 0;
    // Empty input skips the update and leaves written at 0; encrypting it still yields one full
    // block of padding from the final step.
    if (!input.empty()
        && EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw CryptoException(encrypt ? "AES encryption failed" : "AES decryption failed");
    int last = 0;
    // When encrypting, this writes the padded last block; when decrypting, it checks and strips
    // the padding. It must therefore follow the update and write on from where that stopped.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        throw CryptoException(encrypt ? "AES encryption failed" : "AES decryption failed: bad length or padding");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

} // namespace

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string ToText(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes Sha256(std::span<const std::uint8_t> data) { return Digest(EVP_sha256(), data); }

Bytes Md5(std::span<const std::uint8_t> data) { return Digest(EVP_md5(), data); }

Bytes Pbkdf2(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt, int iterations,
             std::size_t length, EHashAlgorithm prf)
{
    if (iterations < 1)
        throw CryptoException("PBKDF2 needs at least one iteration");
    Bytes out(length);
    // Any value other than Sha1 selects SHA-256.
    const EVP_MD* md = prf == EHashAlgorithm::Sha1 ? EVP_sha1() : EVP_sha256();
    // OpenSSL wants non-null pointers even for empty inputs.
    static const std::uint8_t empty = 0;
    const char* pass = password.empty() ? reinterpret_cast<const char*>(&empty)
                                        : reinterpret_cast<const char*>(password.data());
    const unsigned char* saltData = salt.empty() ? &empty : salt.data();
    if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()),
                          iterations, md, static_cast<int>(length), out.data())
        != 1)
        throw CryptoException("PBKDF2 failed");
    return out;
}

Bytes Aes256CbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv)
{
    return RunCipher(true, plain, key, iv);
}

Bytes Aes256CbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv)
{
    // Padding makes every valid cipher text at least one block long, so empty input is refused
    // just as 24 bytes would be.
    if (cipher.empty() || cipher.size() % AES_BLOCK_SIZE != 0)
        throw CryptoException("AES decryption failed: length is not a whole number of blocks");
    return RunCipher(false, cipher, key, iv);
}

Bytes RandomBytes(std::size_t count)
{
    Bytes out(count);
    // RAND_bytes reports success with 1 alone, so both 0 and -1 count as failure and the buffer is
    // not handed out.
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw CryptoException("secure random generator failed");
    return out;
}

std::string ToHex(std::span<const std::uint8_t> bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high half goes first: 0x3F splits into 3 and 15 and is written as "3f".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

Bytes FromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        throw CryptoException("hex text has an odd length");
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            throw CryptoException("hex text has a character that is not a hex digit");
        // The reverse of ToHex: "3F" gives 3 * 16 + 15 = 63.
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

} // namespace Engine::Crypto

#pragma once

#include "CommonCore/Security/ICrypter.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Norvellan::Core {

// The save crypter. Key material = SHA-256 of the pass phrase's UTF-8 bytes;
// PBKDF2 (RFC 2898, HMAC-SHA1) over it with the salt gives 48 bytes: the
// AES-256 key, then the initialisation vector; AES-256-CBC with PKCS#7 padding;
// the stored text is the Base64 of the cipher text alone. Saves already on
// players' devices are in this form, so it never changes: equal texts under one
// configuration give equal strings.
class Aes : public ICrypter {
public:
    class AesConfig {
    public:
        AesConfig(std::string password, std::vector<std::uint8_t> salt, int iterations)
            : _password(std::move(password))
            , _salt(std::move(salt))
            , _iterations(iterations)
        {
        }
        const std::string& password() const { return _password; }
        const std::vector<std::uint8_t>& salt() const { return _salt; }
        int iterations() const { return _iterations; }

    private:
        std::string _password;
        std::vector<std::uint8_t> _salt;
        int _iterations;
    };

    explicit Aes(AesConfig config);

    std::string Encrypt(std::string_view input) override;
    // Throws Engine::Crypto::CryptoException for text that is not Base64, not a
    // whole number of blocks, or badly padded.
    std::string Decrypt(std::string_view input) override;

    static std::string Encrypt(std::string_view input, std::string_view password, std::span<const std::uint8_t> salt,
                               int iterations);
    static std::string Decrypt(std::string_view input, std::string_view password, std::span<const std::uint8_t> salt,
                               int iterations);
    // The byte forms take the key material (the pass phrase's digest) directly.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> input, std::span<const std::uint8_t> password,
                                             std::span<const std::uint8_t> salt, int iterations);
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> input, std::span<const std::uint8_t> password,
                                             std::span<const std::uint8_t> salt, int iterations);

private:
    AesConfig _config;
};

} // namespace Norvellan::Core

#include "CommonCore/Security/Aes.h"

#include "Crypto/Base64.h"
#include "Crypto/Crypto.h"

namespace Norvellan::Core {

namespace {

constexpr std::size_t DERIVED_BYTES = Engine::Crypto::AES256_KEY_SIZE + Engine::Crypto::AES_BLOCK_SIZE;

struct KeyAndIv {
    std::span<const std::uint8_t> key;
    std::span<const std::uint8_t> iv;
};

KeyAndIv Split(const Engine::Crypto::Bytes& derived)
{
    std::span<const std::uint8_t> all(derived);
    return {all.first(Engine::Crypto::AES256_KEY_SIZE), all.subspan(Engine::Crypto::AES256_KEY_SIZE)};
}

Engine::Crypto::Bytes Derive(std::span<const std::uint8_t> keyMaterial, std::span<const std::uint8_t> salt,
                             int iterations)
{
    return Engine::Crypto::Pbkdf2(keyMaterial, salt, iterations, DERIVED_BYTES, Engine::Crypto::EHashAlgorithm::Sha1);
}

Engine::Crypto::Bytes KeyMaterial(std::string_view password)
{
    return Engine::Crypto::Sha256(Engine::Crypto::ToBytes(password));
}

} // namespace

Aes::Aes(AesConfig config)
    : _config(std::move(config))
{
}

std::string Aes::Encrypt(std::string_view input)
{
    return Encrypt(input, _config.password(), _config.salt(), _config.iterations());
}

std::string Aes::Decrypt(std::string_view input)
{
    return Decrypt(input, _config.password(), _config.salt(), _config.iterations());
}

std::string Aes::Encrypt(std::string_view input, std::string_view password, std::span<const std::uint8_t> salt,
                         int iterations)
{
    return Engine::Base64::Encode(Encrypt(Engine::Crypto::ToBytes(input), KeyMaterial(password), salt, iterations));
}

std::string Aes::Decrypt(std::string_view input, std::string_view password, std::span<const std::uint8_t> salt,
                         int iterations)
{
    return Engine::Crypto::ToText(Decrypt(Engine::Base64::Decode(input), KeyMaterial(password), salt, iterations));
}

std::vector<std::uint8_t> Aes::Encrypt(std::span<const std::uint8_t> input, std::span<const std::uint8_t> password,
                                       std::span<const std::uint8_t> salt, int iterations)
{
    Engine::Crypto::Bytes derived = Derive(password, salt, iterations);
    KeyAndIv parts = Split(derived);
    return Engine::Crypto::Aes256CbcEncrypt(input, parts.key, parts.iv);
}

std::vector<std::uint8_t> Aes::Decrypt(std::span<const std::uint8_t> input, std::span<const std::uint8_t> password,
                                       std::span<const std::uint8_t> salt, int iterations)
{
    Engine::Crypto::Bytes derived = Derive(password, salt, iterations);
    KeyAndIv parts = Split(derived);
    return Engine::Crypto::Aes256CbcDecrypt(input, parts.key, parts.iv);
}

} // namespace Norvellan::Core

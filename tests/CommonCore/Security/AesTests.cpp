#include "CommonCore/Security/Aes.h"

#include "Crypto/Crypto.h"

#include <gtest/gtest.h>

namespace AesTests {

namespace {

using Norvellan::Core::Aes;

// Known answers from the openssl tool, for the pass phrase and salt below and 4 iterations:
//   K = printf '%s' 5F3A9C0E71B24D68A0C3E59F17D28B46 | openssl dgst -sha256
//     = da81164b5999330a50c69ac4f7283cb5bc793e61d4e2f3376137d66232b1b3fa
//   openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt hexpass:$K -kdfopt hexsalt:a1b2c3d4e5f60718
//       -kdfopt iter:4 PBKDF2
//     = key 9e3771cf18980264c5c464ddf8b98002bae82a90ac55dcf582bd7294891b63d7, iv 620c97d58f48dffe4b8df5da0a9dce8c
//   printf '%s' "$TEXT" | openssl enc -aes-256-cbc -K $key -iv $iv | base64 -w0
const char* const PASS_PHRASE = "5F3A9C0E71B24D68A0C3E59F17D28B46";
const std::vector<std::uint8_t> SALT = {0xa1, 0xb2, 0xc3, 0xd4, 0xe5, 0xf6, 0x07, 0x18};
constexpr int ITERATIONS = 4;

struct KnownAnswer {
    const char* plain;
    const char* cipher;
};
const KnownAnswer KNOWN[] = {
    {"", "/DpwJRQBjeD7CFBiWVeKlA=="},
    {"0123456789abcdef", "pfAqLVyoM453zexI6SXQ2mu577/1rKtCmpeGXH40rzo="},
    {"{\"level\":12,\"name\":\"Zo\xC3\xAB \xE2\x80\x94 \xE2\x9C\x93\"}",
     "kZyv+aoeP1hZghcsDc5oIzQALPSsXQndoRI8/tqf9NESYSk0p6fqZp4AmkjYhkDM"},
};

TEST(AesTests, MatchesTheOpensslToolBitForBit)
{
    Aes aes(Aes::AesConfig(PASS_PHRASE, SALT, ITERATIONS));
    for (const KnownAnswer& k : KNOWN) {
        EXPECT_EQ(aes.Encrypt(k.plain), k.cipher);
        EXPECT_EQ(Aes::Encrypt(k.plain, PASS_PHRASE, SALT, ITERATIONS), k.cipher);
        EXPECT_EQ(aes.Decrypt(k.cipher), k.plain);
    }
    // "" is one block of padding: 24 characters ending "=="; 16 bytes give 44 ending in one "=".
    std::string empty = aes.Encrypt("");
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_TRUE(empty.ends_with("==")) << empty;
    std::string block = aes.Encrypt("0123456789abcdef");
    EXPECT_EQ(block.size(), 44u);
    EXPECT_TRUE(block.ends_with("=") && !block.ends_with("==")) << block;
    // No salt or IV travels with the text: equal texts give equal strings.
    EXPECT_EQ(aes.Encrypt("same"), aes.Encrypt("same"));
}

TEST(AesTests, ByteFormTakesTheKeyMaterial)
{
    auto material = Engine::Crypto::Sha256(Engine::Crypto::ToBytes(PASS_PHRASE));
    EXPECT_EQ(Engine::Crypto::ToHex(material), "da81164b5999330a50c69ac4f7283cb5bc793e61d4e2f3376137d66232b1b3fa");
    auto cipher = Aes::Encrypt(Engine::Crypto::ToBytes("0123456789abcdef"), material, SALT, ITERATIONS);
    EXPECT_EQ(Engine::Crypto::ToHex(cipher), Engine::Crypto::ToHex(Engine::Crypto::Aes256CbcEncrypt(
                                                 Engine::Crypto::ToBytes("0123456789abcdef"),
                                                 Engine::Crypto::FromHex("9e3771cf18980264c5c464ddf8b98002bae82a90ac55dcf582bd7294891b63d7"),
                                                 Engine::Crypto::FromHex("620c97d58f48dffe4b8df5da0a9dce8c"))));
    EXPECT_EQ(Engine::Crypto::ToText(Aes::Decrypt(cipher, material, SALT, ITERATIONS)), "0123456789abcdef");
}

TEST(AesTests, UnreadableTextThrows)
{
    Aes aes(Aes::AesConfig(PASS_PHRASE, SALT, ITERATIONS));
    for (const char* bad : {"abc!", "AAAA", "", "pfAqLVyoM453zexI6SXQ2mu577/1rKtCmpeGXH40rzo"})
        EXPECT_THROW(aes.Decrypt(bad), Engine::Crypto::CryptoException) << bad;
    Aes wrong(Aes::AesConfig("00000000000000000000000000000000", SALT, ITERATIONS));
    EXPECT_THROW(wrong.Decrypt(KNOWN[2].cipher), Engine::Crypto::CryptoException);
    Aes wrongSalt(Aes::AesConfig(PASS_PHRASE, {1, 2, 3, 4, 5, 6, 7, 8}, ITERATIONS));
    EXPECT_THROW(wrongSalt.Decrypt(KNOWN[2].cipher), Engine::Crypto::CryptoException);
}

} // namespace

} // namespace AesTests

/*
 * Checks hashing, key derivation, AES, Base64 and gzip against answers from outside tools and the
 * RFC 4648 vectors, then by round trips. The known answers catch a mistake that both directions
 * share, which a round trip alone would let through. Malformed or wrongly sized input has to
 * surface as CryptoException.
 */
#include "Crypto/Base64.h"
#include "Crypto/Crypto.h"
#include "Crypto/Gzip.h"

#include <gtest/gtest.h>

namespace CryptoTests {

namespace {

using Engine::Crypto::Bytes;
using Engine::Crypto::CryptoException;
using Engine::Crypto::FromHex;
using Engine::Crypto::ToBytes;
using Engine::Crypto::ToHex;

TEST(CryptoTests, DigestsMatchKnownAnswers)
{
    // printf 'abc' | openssl dgst -sha256 / -md5
    EXPECT_EQ(ToHex(Engine::Crypto::Sha256(ToBytes("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Engine::Crypto::Md5(ToBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Engine::Crypto::Md5(ToBytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(CryptoTests, Pbkdf2HmacSha1MatchesOpenssl)
{
    // openssl kdf -keylen 48 -kdfopt digest:SHA1
    //   -kdfopt hexpass:da81164b5999330a50c69ac4f7283cb5bc793e61d4e2f3376137d66232b1b3fa
    //   -kdfopt hexsalt:a1b2c3d4e5f60718 -kdfopt iter:4 PBKDF2
    Bytes derived = Engine::Crypto::Pbkdf2(FromHex("da81164b5999330a50c69ac4f7283cb5bc793e61d4e2f3376137d66232b1b3fa"),
                                           FromHex("a1b2c3d4e5f60718"), 4, 48, Engine::Crypto::EHashAlgorithm::Sha1);
    // SHA-1 yields 20 bytes a block, so 48 bytes take three blocks with the last cut to 8. The
    // first 32 bytes and the last 16 serve as key and IV in the AES test below.
    EXPECT_EQ(ToHex(derived), "9e3771cf18980264c5c464ddf8b98002bae82a90ac55dcf582bd7294891b63d7"
                              "620c97d58f48dffe4b8df5da0a9dce8c");
    EXPECT_THROW(Engine::Crypto::Pbkdf2(ToBytes("p"), ToBytes("s"), 0, 16, Engine::Crypto::EHashAlgorithm::Sha1),
                 CryptoException);
}

TEST(CryptoTests, AesCbcWithPkcs7MatchesOpensslAndRoundTrips)
{
    const Bytes key = FromHex("9e3771cf18980264c5c464ddf8b98002bae82a90ac55dcf582bd7294891b63d7");
    const Bytes iv = FromHex("620c97d58f48dffe4b8df5da0a9dce8c");
    // printf '0123456789abcdef' | openssl enc -aes-256-cbc -K <key> -iv <iv> | base64
    Bytes cipher = Engine::Crypto::Aes256CbcEncrypt(ToBytes("0123456789abcdef"), key, iv);
    // The text fills exactly one 16-byte block, so PKCS#7 adds a whole block of padding: 32 bytes
    // of cipher, 44 characters of Base64.
    EXPECT_EQ(Engine::Base64::Encode(cipher), "pfAqLVyoM453zexI6SXQ2mu577/1rKtCmpeGXH40rzo=");
    EXPECT_EQ(Engine::Crypto::ToText(Engine::Crypto::Aes256CbcDecrypt(cipher, key, iv)), "0123456789abcdef");

    // A full block of padding for the empty text.
    EXPECT_EQ(Engine::Crypto::Aes256CbcEncrypt({}, key, iv).size(), 16u);
    EXPECT_TRUE(Engine::Crypto::Aes256CbcDecrypt(Engine::Crypto::Aes256CbcEncrypt({}, key, iv), key, iv).empty());
}

TEST(CryptoTests, AesRejectsBadInputWithoutCrashing)
{
    const Bytes key(32, 7);
    const Bytes iv(16, 9);
    Bytes cipher = Engine::Crypto::Aes256CbcEncrypt(ToBytes("some text"), key, iv);

    EXPECT_THROW(Engine::Crypto::Aes256CbcDecrypt({}, key, iv), CryptoException);
    // Nine bytes of text pad to one 16-byte block; without its last byte the length is no longer a
    // multiple of the block size.
    EXPECT_THROW(Engine::Crypto::Aes256CbcDecrypt(Bytes(cipher.begin(), cipher.end() - 1), key, iv), CryptoException);
    Bytes wrongKey(32, 8);
    // A wrong key almost always breaks the padding; when it happens not to, the text differs.
    try {
        Bytes plain = Engine::Crypto::Aes256CbcDecrypt(cipher, wrongKey, iv);
        EXPECT_NE(Engine::Crypto::ToText(plain), "some text");
    } catch (const CryptoException&) {
    }
    // AES-256 takes a 32-byte key and a 16-byte IV; other sizes must throw rather than be padded
    // or cut.
    EXPECT_THROW(Engine::Crypto::Aes256CbcEncrypt(ToBytes("x"), Bytes(16, 1), iv), CryptoException);
    EXPECT_THROW(Engine::Crypto::Aes256CbcEncrypt(ToBytes("x"), key, Bytes(8, 1)), CryptoException);
}

TEST(CryptoTests, HexAndRandomBytes)
{
    EXPECT_EQ(FromHex("00fFa1"), (Bytes{0x00, 0xFF, 0xA1}));
    EXPECT_THROW(FromHex("abc"), CryptoException);
    EXPECT_THROW(FromHex("zz"), CryptoException);
    Bytes a = Engine::Crypto::RandomBytes(32);
    Bytes b = Engine::Crypto::RandomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two random 32-byte draws are equal with a chance of about 2^-256, so a match means the
    // generator repeats itself.
    EXPECT_NE(a, b);
}

TEST(Base64Tests, EncodesAndDecodesRfc4648Vectors)
{
    // Lengths 0 to 6 run through each remainder modulo 3, which decides between no, two and one
    // padding characters.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Engine::Base64::Encode(ToBytes(plain)), encoded);
        EXPECT_EQ(Engine::Crypto::ToText(Engine::Base64::Decode(encoded)), plain);
    }
    // Line breaks inside the text are skipped.
    EXPECT_EQ(Engine::Crypto::ToText(Engine::Base64::Decode("Zm9v\r\nYmFy")), "foobar");
    EXPECT_EQ(Engine::Base64::Decode("//79"), (Bytes{0xFF, 0xFE, 0xFD}));
}

TEST(Base64Tests, RejectsTextThatIsNotBase64)
{
    // In order: a character outside the alphabet, a short final group, too much padding, padding
    // in front, data after padding, missing padding, padding inside a group, and the minus of the
    // URL-safe alphabet.
    for (const char* bad : {"abc!", "Zg=", "Z===", "=Zg=", "Zg==Zg==", "Zm9", "Zm=v", "Zm9v-A=="})
        EXPECT_THROW(Engine::Base64::Decode(bad), CryptoException) << bad;
}

TEST(GzipTests, RoundTripsAndReadsTheGzipTool)
{
    // printf 'hello, hello, hello' | gzip -n -9
    const Bytes fromTool = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xcb, 0x48, 0xcd, 0xc9, 0xc9,
                            0xd7, 0x51, 0xc8, 0x40, 0xa2, 0x00, 0x9f, 0xa1, 0xca, 0x09, 0x13, 0x00, 0x00, 0x00};
    EXPECT_EQ(Engine::Crypto::ToText(Engine::Gzip::Decompress(fromTool)), "hello, hello, hello");

    std::string large(100000, 'x');
    // Steps of 7 give a, h, o and so on, repeating every 182 characters, so the text varies yet
    // still packs well below its own size.
    for (std::size_t i = 0; i < large.size(); i += 7)
        large[i] = static_cast<char>('a' + i % 26);
    Bytes packed = Engine::Gzip::Compress(ToBytes(large));
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_LT(packed.size(), large.size());
    EXPECT_EQ(Engine::Crypto::ToText(Engine::Gzip::Decompress(packed)), large);
    EXPECT_TRUE(Engine::Gzip::Decompress(Engine::Gzip::Compress({})).empty());
}

TEST(GzipTests, RejectsTruncatedOrForeignData)
{
    Bytes packed = Engine::Gzip::Compress(ToBytes("some text to pack"));
    // A gzip stream ends in an 8-byte trailer of checksum and length. Cutting 5 bytes leaves the
    // packed text whole but the trailer incomplete, and that alone must be refused.
    EXPECT_THROW(Engine::Gzip::Decompress(Bytes(packed.begin(), packed.end() - 5)), CryptoException);
    EXPECT_THROW(Engine::Gzip::Decompress(ToBytes("plain text")), CryptoException);
    EXPECT_THROW(Engine::Gzip::Decompress({}), CryptoException);
}

} // namespace

} // namespace CryptoTests

/*
 * Tests a storage that keeps plain and encrypted values in a preferences store backed by a file.
 * Each test opens a store on the fixture's own path and puts a storage over it, with or without a
 * crypter. Values are then read through the storage's callbacks, or straight from the store to see
 * what was really written. Plain and secure loads differ for an absent key: the plain one succeeds
 * with no data, the secure one fails.
 */
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Security/Aes.h"
#include "CommonCore/Storage/ISerializableData.h"
#include "CommonCore/Storage/PlayerPrefsStorage.h"
#include "Storage/PrefsStore.h"

#include "Support/LogCapture.h"
#include "Support/SqliteFaultVfs.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace PlayerPrefsStorageTests {

namespace {

using Norvellan::Core::Aes;
using Norvellan::Core::PlayerPrefsStorage;
using Norvellan::Core::ReadResult;
using TestSupport::LogCapture;

// Start of the error text that secure loads give when the stored text cannot be turned back into a
// value.
const char* const CANT_DECRYPT = "PlayerPrefsStorage -> LoadSecure: can't decrypt: ";

// The storage takes ownership of its crypter, so each one gets a new object. Only the pass phrase
// varies, so two crypters made from the same phrase can read each other's text.
std::unique_ptr<Aes> MakeAes(const char* passPhrase)
{
    return std::make_unique<Aes>(Aes::AesConfig(passPhrase, {0xa1, 0xb2, 0xc3, 0xd4, 0xe5, 0xf6, 0x07, 0x18}, 4));
}

// Loads through the storage and returns the one result its callback got.
std::vector<ReadResult> LoadAll(PlayerPrefsStorage& storage, const char* key, bool secure, std::string_view user = {})
{
    // The callback writes into this local by reference, so the helper relies on the storage
    // calling it before the load returns. Keeping a list also lets tests notice a second call.
    std::vector<ReadResult> results;
    auto onDone = [&results](ReadResult r) { results.push_back(std::move(r)); };
    if (secure)
        storage.LoadSecure(key, onDone, user);
    else
        storage.Load(key, onDone, user);
    return results;
}

struct Settings : Norvellan::Core::ISerializableData {
    std::string Serialize() const override { return R"({"music":true})"; }
};

class PlayerPrefsStorageTests : public ::testing::Test {
protected:
    // The same path on each call within a test, which is what lets a test close the store and open
    // it again.
    std::filesystem::path File() const { return _dir / "prefs.sqlite"; }

    TestSupport::TempDir _dir;
    LogCapture _log;
};

TEST_F(PlayerPrefsStorageTests, PlainAndSecureValuesSurviveReopeningTheStore)
{
    {
        // This store is closed at the end of the block, so the values checked afterwards have to
        // come from the file.
        Engine::PrefsStore store(File());
        PlayerPrefsStorage storage(MakeAes("5F3A9C0E71B24D68A0C3E59F17D28B46"), &store);
        EXPECT_TRUE(storage.Save("PlayerSettings", Settings()));
        EXPECT_TRUE(storage.SaveSecure("PlayerData", "0123456789abcdef"));
        // The stored text is the crypter's, the openssl answer for this configuration.
        EXPECT_EQ(store.GetString("PlayerData"), "pfAqLVyoM453zexI6SXQ2mu577/1rKtCmpeGXH40rzo=");
    }
    Engine::PrefsStore store(File());
    PlayerPrefsStorage storage(MakeAes("5F3A9C0E71B24D68A0C3E59F17D28B46"), &store);
    auto plain = LoadAll(storage, "PlayerSettings", false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_TRUE(plain[0].IsSuccess());
    EXPECT_EQ(plain[0].Data(), R"({"music":true})");
    auto secure = LoadAll(storage, "PlayerData", true);
    ASSERT_EQ(secure.size(), 1u);
    EXPECT_TRUE(secure[0].IsSuccess());
    EXPECT_EQ(secure[0].Error(), std::nullopt);
    EXPECT_EQ(secure[0].Data(), "0123456789abcdef");
}

TEST_F(PlayerPrefsStorageTests, TheUserIdIsAppendedToTheKey)
{
    Engine::PrefsStore store(File());
    PlayerPrefsStorage storage(nullptr, &store);
    // Key "a" and user "u" are joined without a separator, giving "au".
    storage.Save("a", "value", "u");
    EXPECT_EQ(store.GetString("au"), "value");

    auto missing = LoadAll(storage, "a", false);
    ASSERT_EQ(missing.size(), 1u);
    // An absent key is not an error for a plain load: the result is a success whose data is
    // nullopt.
    EXPECT_TRUE(missing[0].IsSuccess());
    EXPECT_EQ(missing[0].Data(), std::nullopt);
    // A warning only where developers read it; information in the player's build.
    const Engine::LogType level
        = Norvellan::Core::Debug::isDebugBuild() ? Engine::LogType::Warning : Engine::LogType::Log;
    EXPECT_EQ(_log.Count(level, "Key with id a not found"), 1);
    EXPECT_EQ(LoadAll(storage, "a", false, "u")[0].Data(), "value");
}

TEST_F(PlayerPrefsStorageTests, RemoveLeavesNoValueToLoad)
{
    Engine::PrefsStore store(File());
    PlayerPrefsStorage storage(MakeAes("pass"), &store);
    storage.SaveSecure("PlayerData", "{}", "7");
    storage.Save("notification_id", "1,2,3");
    EXPECT_TRUE(storage.Remove("PlayerData", "7"));
    EXPECT_TRUE(storage.Remove("notification_id"));
    // The logged id is the joined key: "PlayerData" and "7" give "PlayerData7".
    EXPECT_EQ(_log.Count(Engine::LogType::Log, "Clean PlayerPrefs with id : PlayerData7"), 1);

    auto plain = LoadAll(storage, "notification_id", false);
    EXPECT_TRUE(plain[0].IsSuccess());
    // Accepts either no value or an empty one after removal.
    EXPECT_EQ(plain[0].Data().value_or(""), "");
    auto secure = LoadAll(storage, "PlayerData", true, "7");
    ASSERT_EQ(secure.size(), 1u);
    // With nothing left to decrypt, the secure load fails, unlike the plain one above.
    EXPECT_FALSE(secure[0].IsSuccess());
    EXPECT_TRUE(secure[0].Error()->starts_with(CANT_DECRYPT));
}

TEST_F(PlayerPrefsStorageTests, SecureLoadFailuresUseTheirTextsAndNeverTheStoredSave)
{
    Engine::PrefsStore store(File());
    PlayerPrefsStorage writer(MakeAes("5F3A9C0E71B24D68A0C3E59F17D28B46"), &store);
    writer.SaveSecure("PlayerData", R"({"coins":100})");
    // Copied now, so the checks below can search messages and log for the encrypted text.
    const std::string stored = *store.GetString("PlayerData");
    store.SetString("garbage", "abc!");

    // A second storage over the same store, differing only in its pass phrase.
    PlayerPrefsStorage wrongPass(MakeAes("00000000000000000000000000000000"), &store);
    auto wrong = LoadAll(wrongPass, "PlayerData", true);
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_FALSE(wrong[0].IsSuccess());
    EXPECT_EQ(wrong[0].Data(), std::nullopt);
    EXPECT_TRUE(wrong[0].Error()->starts_with(CANT_DECRYPT)) << *wrong[0].Error();
    EXPECT_EQ(wrong[0].Error()->find(stored), std::string::npos);
    // The message may give the length of the stored text, but not the text itself.
    EXPECT_NE(wrong[0].Error()->find("stored text of " + std::to_string(stored.size()) + " characters"),
              std::string::npos)
        << *wrong[0].Error();

    auto notBase64 = LoadAll(writer, "garbage", true);
    EXPECT_FALSE(notBase64[0].IsSuccess());
    EXPECT_TRUE(notBase64[0].Error()->starts_with(CANT_DECRYPT));
    EXPECT_EQ(notBase64[0].Error()->find("abc!"), std::string::npos);

    auto missing = LoadAll(writer, "never-stored", true);
    ASSERT_EQ(missing.size(), 1u);
    // For a key that was not stored, the reason after the prefix is the word "null".
    EXPECT_EQ(missing[0].Error(), std::string(CANT_DECRYPT) + "null");
    // The plain load of the same key is a success with no data.
    EXPECT_TRUE(LoadAll(writer, "never-stored", false)[0].IsSuccess());
    EXPECT_FALSE(_log.Mentions(stored));
}

// The callback's own exception has to leave LoadSecure as it is. Were it treated as a decryption
// failure, the callback would be called a second time with an error, and its owner might take a
// readable save for a lost one.
TEST_F(PlayerPrefsStorageTests, ACallbackThatFailsOnTheSaveIsNotToldTheSaveIsUnreadable)
{
    Engine::PrefsStore store(File());
    PlayerPrefsStorage storage(MakeAes("pass"), &store);
    storage.SaveSecure("PlayerData", "{broken json");
    int calls = 0;
    bool sawFailure = false;
    auto onDone = [&](ReadResult result) {
        ++calls;
        // Keeps a failure once seen, whatever later calls bring.
        sawFailure = sawFailure || !result.IsSuccess();
        throw std::runtime_error("player record could not parse its save");
    };
    EXPECT_THROW(storage.LoadSecure("PlayerData", onDone), std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sawFailure);
    // The save is still there for the next attempt.
    EXPECT_EQ(LoadAll(storage, "PlayerData", true)[0].Data(), "{broken json");
}

TEST_F(PlayerPrefsStorageTests, WithoutACrypterSecureOperationsAreRefused)
{
    Engine::PrefsStore store(File());
    PlayerPrefsStorage storage(nullptr, &store);
    EXPECT_TRUE(storage.Save("plain", "ok"));
    EXPECT_EQ(LoadAll(storage, "plain", false)[0].Data(), "ok");

    EXPECT_FALSE(storage.SaveSecure("PlayerData", "secret"));
    // The refusal comes before any write, so the secret is not stored as plain text either.
    EXPECT_FALSE(store.HasKey("PlayerData"));
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "Can't save secure, ICrypter is null"), 1);

    // The key "plain" does hold a value, so the failure comes from the absent crypter and not from
    // an absent key.
    auto secure = LoadAll(storage, "plain", true);
    ASSERT_EQ(secure.size(), 1u);
    EXPECT_EQ(secure[0].Error(), "Can't load secure, ICrypter is null");
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "Can't load secure, ICrypter is null"), 1);
    // Both paths accept a null callback: the refused secure load and the successful plain one.
    EXPECT_NO_THROW(storage.LoadSecure("plain", nullptr));
    EXPECT_NO_THROW(storage.Load("plain", nullptr));
}

TEST_F(PlayerPrefsStorageTests, StoreFailuresAreReportedAndKeepThePreviousValue)
{
    // SQLite picks its file layer when a database is opened, so the fault layer goes in before the
    // store is made.
    TestSupport::SqliteFaultVfs::Install();
    Engine::PrefsStore store(File());
    PlayerPrefsStorage storage(MakeAes("pass"), &store);
    ASSERT_TRUE(storage.SaveSecure("PlayerData", "first"));

    // The fault is armed after "first" is safely stored, so it strikes the overwrite; it is armed
    // again for the removal.
    TestSupport::SqliteFaultVfs::Arm(1, TestSupport::SqliteFaultVfs::EAction::Fail, SQLITE_FULL);
    EXPECT_FALSE(storage.SaveSecure("PlayerData", "second"));
    TestSupport::SqliteFaultVfs::Arm(1, TestSupport::SqliteFaultVfs::EAction::Fail, SQLITE_IOERR_WRITE);
    EXPECT_FALSE(storage.Remove("PlayerData"));
    TestSupport::SqliteFaultVfs::Disarm();

    EXPECT_EQ(_log.Count(Engine::LogType::Warning, "PlayerPrefs with key : PlayerDatacan't saved"), 1);
    EXPECT_GE(_log.Count(Engine::LogType::Error, "preferences store"), 2);
    // Neither the failed overwrite nor the failed removal may have touched the stored value.
    EXPECT_EQ(LoadAll(storage, "PlayerData", true)[0].Data(), "first");
}

} // namespace

} // namespace PlayerPrefsStorageTests

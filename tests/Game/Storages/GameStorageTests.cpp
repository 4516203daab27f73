#include "Game/Storages/GamePrefsStorage.h"
#include "Game/Storages/GameStorageController.h"
#include "Game/Storages/StorageKeyFile.h"

#include "CommonCore/Security/ICrypter.h"
#include "Json/JsonRecord.h"
#include "Storage/DataPaths.h"
#include "Storage/File.h"
#include "Storage/PrefsStore.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace GameStorageTests {
// While set, fsync fails as a failing disk's does, and keeps the descriptor it was given.
std::atomic<bool> fsyncFails{false};
std::atomic<int> failedFsync{-1};
} // namespace GameStorageTests

// This executable's fsync: the system's, unless a test makes it fail.
extern "C" int fsync(int fd)
{
    if (GameStorageTests::fsyncFails) {
        GameStorageTests::failedFsync = fd;
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace GameStorageTests {

namespace {

using Norvellan::Core::ReadResult;
using Norvellan::Game::AesKeySettings;
using Norvellan::Game::GamePrefsStorage;
using Norvellan::Game::GameStorageController;
using Norvellan::Game::StorageKeyFile;

std::optional<std::string> LoadSecure(Norvellan::Core::IStorage& storage, const char* key)
{
    std::optional<std::string> data;
    storage.LoadSecure(key, [&data](ReadResult r) {
        if (r.IsSuccess())
            data = r.Data();
    });
    return data;
}

unsigned Mode(const std::filesystem::path& file)
{
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

class GameStorageTests : public ::testing::Test {
protected:
    void SetUp() override { Engine::DataPaths::SetPersistentDataPath(_dir.Path()); }
    void TearDown() override
    {
        GameStorageController::SetLocalStorage(nullptr);
        Engine::PrefsStore::CloseDefault();
    }

    std::filesystem::path KeyFile() const { return _dir / StorageKeyFile::FILE_NAME; }

    TestSupport::TempDir _dir;
    TestSupport::LogCapture _log;
};

TEST_F(GameStorageTests, ConfiguredKeysGiveTheCrypterFormatOfEarlierBuilds)
{
    // The pass phrase and salt of the openssl known answer (see the crypter's tests).
    auto keys = StorageKeyFile::FromConfig("5F3A9C0E71B24D68A0C3E59F17D28B46", "a1b2c3d4e5f60718");
    ASSERT_TRUE(keys.has_value());
    GameStorageController::Initialize(keys);
    GamePrefsStorage* storage = GameStorageController::LocalStorage();
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(storage->SaveSecure("PlayerData", "0123456789abcdef"));
    EXPECT_EQ(Engine::PrefsStore::Default().GetString("PlayerData"), "pfAqLVyoM453zexI6SXQ2mu577/1rKtCmpeGXH40rzo=");
    EXPECT_EQ(LoadSecure(*storage, "PlayerData"), "0123456789abcdef");
    EXPECT_FALSE(std::filesystem::exists(KeyFile())) << "configured keys need no key file";

    EXPECT_FALSE(StorageKeyFile::FromConfig("p", "not-hex").has_value());
}

TEST_F(GameStorageTests, WithoutConfiguredKeysAnOwnerOnlyKeyFileIsMadeOnceAndReused)
{
    GameStorageController::Initialize();
    ASSERT_TRUE(std::filesystem::exists(KeyFile()));
    EXPECT_EQ(Mode(KeyFile()), 0600u);
    const std::string keyText = Engine::File::ReadAllText(KeyFile());
    GameStorageController::LocalStorage()->SaveSecure("PlayerData", R"({"coins":5})");
    GameStorageController::LocalStorage()->Save("PlayerSettings", R"({"music":false})");

    // The next run: a fresh store connection and a fresh storage read the same key.
    GameStorageController::SetLocalStorage(nullptr);
    Engine::PrefsStore::CloseDefault();
    GameStorageController::Initialize();
    EXPECT_EQ(Engine::File::ReadAllText(KeyFile()), keyText);
    EXPECT_EQ(LoadSecure(*GameStorageController::LocalStorage(), "PlayerData"), R"({"coins":5})");
    EXPECT_FALSE(_log.Mentions(keyText));

    AesKeySettings keys = StorageKeyFile::LoadOrCreate(KeyFile());
    EXPECT_EQ(keys.password.size(), 32u);
    EXPECT_EQ(keys.password.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(keys.salt.size(), 8u);

    // Another user data folder has its own key.
    TestSupport::TempDir other;
    EXPECT_NE(StorageKeyFile::LoadOrCreate(other / StorageKeyFile::FILE_NAME).password, keys.password);
}

TEST_F(GameStorageTests, KeyFileRepairs)
{
    AesKeySettings first = StorageKeyFile::LoadOrCreate(KeyFile());
    ::chmod(KeyFile().c_str(), 0644);
    EXPECT_EQ(StorageKeyFile::LoadOrCreate(KeyFile()).password, first.password);
    EXPECT_EQ(Mode(KeyFile()), 0600u);

    Engine::File::WriteAllText(KeyFile(), "{not a key");
    AesKeySettings second = StorageKeyFile::LoadOrCreate(KeyFile());
    EXPECT_NE(second.password, first.password);
    EXPECT_EQ(Engine::File::ReadAllText(KeyFile().string() + ".corrupt"), "{not a key");
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "storage key file cannot be read"), 1);
    // The first damaged key stays kept: it is the key of the first save kept aside.
    Engine::File::WriteAllText(KeyFile(), "{damaged again");
    EXPECT_NE(StorageKeyFile::LoadOrCreate(KeyFile()).password, second.password);
    EXPECT_EQ(Engine::File::ReadAllText(KeyFile().string() + ".corrupt"), "{not a key");

    // A key that cannot be kept is refused rather than used for one run.
    Engine::File::WriteAllText(_dir / "plain", "x");
    EXPECT_THROW(StorageKeyFile::LoadOrCreate(_dir / "plain" / StorageKeyFile::FILE_NAME), std::runtime_error);
}

// A key file is replaced only when it holds no key and is kept aside first:
// a file that cannot be read, or cannot be moved aside, stays as it is.
TEST_F(GameStorageTests, AKeyFileThatCannotBeReadOrKeptAsideStaysInPlace)
{
    // Reading this file from its start fails with EIO.
    const std::filesystem::path failingRead = "/proc/self/mem";
    std::filesystem::create_symlink(failingRead, KeyFile());
    EXPECT_THROW(StorageKeyFile::LoadOrCreate(KeyFile()), std::runtime_error);
    EXPECT_EQ(std::filesystem::read_symlink(KeyFile()), failingRead);
    EXPECT_FALSE(std::filesystem::exists(KeyFile().string() + ".corrupt"));
    std::filesystem::remove(KeyFile());

    Engine::File::WriteAllText(KeyFile(), "{not a key");
    std::filesystem::create_directories(KeyFile().string() + ".corrupt/in-the-way");
    EXPECT_THROW(StorageKeyFile::LoadOrCreate(KeyFile()), std::runtime_error);
    EXPECT_EQ(Engine::File::ReadAllText(KeyFile()), "{not a key");
}

// A new key the disk fails to flush is refused, and leaves neither its file
// nor its descriptor open behind it.
TEST_F(GameStorageTests, AKeyTheDiskFailsToFlushLeavesNothingBehind)
{
    fsyncFails = true;
    EXPECT_THROW(StorageKeyFile::LoadOrCreate(KeyFile()), std::runtime_error);
    fsyncFails = false;
    ASSERT_GE(failedFsync.load(), 0);
    EXPECT_EQ(::fcntl(failedFsync, F_GETFD), -1) << "the key's descriptor is still open";
    EXPECT_TRUE(std::filesystem::is_empty(_dir.Path()));
}

// The game started twice at once on a fresh folder: each start makes a key,
// and every one of them must end up using the one on disk, or the saves of
// the others can never be read again.
TEST_F(GameStorageTests, StartsMakingTheirKeyAtOnceAllUseTheKeyOnDisk)
{
    constexpr int STARTS = 6;
    constexpr int ROUNDS = 20;
    for (int round = 0; round < ROUNDS; ++round) {
        TestSupport::TempDir dir;
        const std::filesystem::path file = dir / StorageKeyFile::FILE_NAME;
        std::vector<std::optional<AesKeySettings>> used(STARTS);
        std::vector<std::string> failures(STARTS);
        std::latch ready(STARTS);
        std::vector<std::thread> starts;
        for (int i = 0; i < STARTS; ++i)
            starts.emplace_back([&, i] {
                ready.arrive_and_wait();
                try {
                    used[i] = StorageKeyFile::LoadOrCreate(file);
                } catch (const std::exception& failure) {
                    failures[i] = failure.what();
                }
            });
        for (std::thread& start : starts)
            start.join();
        const AesKeySettings onDisk = StorageKeyFile::LoadOrCreate(file);
        for (int i = 0; i < STARTS; ++i) {
            EXPECT_EQ(failures[i], "") << "round " << round;
            ASSERT_TRUE(used[i].has_value()) << "round " << round;
            EXPECT_EQ(used[i]->password, onDisk.password) << "round " << round << ", start " << i;
            EXPECT_EQ(used[i]->salt, onDisk.salt) << "round " << round << ", start " << i;
        }
        // Nothing is left beside the key.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "round " << round;
    }
}

class UnbuiltStorage : public Norvellan::Game::GameStorage {
protected:
    std::unique_ptr<Norvellan::Core::ICrypter> CreateCrypter() override { return nullptr; }
    std::unique_ptr<Norvellan::Core::IStorage> CreateStorageImplementation(
        std::unique_ptr<Norvellan::Core::ICrypter>) override
    {
        return nullptr;
    }
};

TEST_F(GameStorageTests, AFacadeThatWasNeverBuiltRefusesToWork)
{
    UnbuiltStorage storage;
    EXPECT_THROW(storage.Save("k", "v"), std::logic_error);
}

} // namespace

} // namespace GameStorageTests

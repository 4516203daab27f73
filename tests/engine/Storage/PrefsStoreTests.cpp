#include "Storage/DataPaths.h"
#include "Storage/PrefsStore.h"

#include "Support/LogCapture.h"
#include "Support/SqliteFaultVfs.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace PrefsStoreTests {

namespace {

using Engine::PrefsStore;
using TestSupport::SqliteFaultVfs;

TEST(PrefsStoreTests, KeepsEachKindAndSurvivesReopening)
{
    TestSupport::TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
        PrefsStore store(file);
        store.SetString("name", "Zoë ✓");
        store.SetString("empty", "");
        store.SetInt("coins", -42);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "second");
    }
    PrefsStore store(file);
    EXPECT_EQ(store.GetString("name"), "second");
    EXPECT_EQ(store.GetString("empty"), std::optional<std::string>(""));
    EXPECT_EQ(store.GetInt("coins"), -42);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetString("missing"), std::nullopt);
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
}

// The store keeps the player's server ids in the clear: others on the machine
// may not read it, whether the file is new or an older build left it (or the
// damaged copy it kept) open.
TEST(PrefsStoreTests, OnlyItsOwnerMayReadTheStoreFile)
{
    TestSupport::TempDir dir;
    const mode_t umaskBefore = ::umask(022);
    const auto fresh = dir / "fresh.sqlite";
    const auto older = dir / "older.sqlite";
    for (const auto& file : {fresh, older}) {
        PrefsStore store(file);
        store.SetString("pid", "p1");
    }
    std::filesystem::permissions(older, std::filesystem::perms(0664));
    // A damaged store an older build put aside holds the same ids.
    const auto keptAside = dir / "older.sqlite.corrupt";
    std::filesystem::copy_file(older, keptAside);
    std::filesystem::permissions(keptAside, std::filesystem::perms(0644));
    {
        PrefsStore store(older);
        EXPECT_EQ(store.GetString("pid"), "p1");
        store.SetString("pid", "p2");
    }
    ::umask(umaskBefore);
    for (const auto& file : {fresh, older, keptAside}) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
    EXPECT_EQ(PrefsStore(older).GetString("pid"), "p2");
}

TEST(PrefsStoreTests, ReadingAKeyAsAnotherKindGivesTheDefault)
{
    TestSupport::TempDir dir;
    PrefsStore store(dir / "prefs.sqlite");
    store.SetInt("n", 5);
    store.SetString("s", "7");
    EXPECT_EQ(store.GetString("n"), std::nullopt);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_FLOAT_EQ(store.GetFloat("n", 1.5f), 1.5f);
    // Keys are data, not SQL.
    store.SetString("'); DROP TABLE prefs; --", "x");
    EXPECT_EQ(store.GetInt("n"), 5);

    store.DeleteKey("n");
    EXPECT_FALSE(store.HasKey("n"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("s"));
}

TEST(PrefsStoreTests, DefaultStoreLivesInThePersistentDataFolder)
{
    TestSupport::TempDir first;
    TestSupport::TempDir second;
    Engine::DataPaths::SetPersistentDataPath(first.Path());
    PrefsStore::Default().SetString("k", "first");
    EXPECT_TRUE(std::filesystem::exists(first / PrefsStore::FILE_NAME));

    Engine::DataPaths::SetPersistentDataPath(second.Path());
    EXPECT_FALSE(PrefsStore::Default().HasKey("k"));
    PrefsStore::Default().SetString("k", "second");

    Engine::DataPaths::SetPersistentDataPath(first.Path());
    EXPECT_EQ(PrefsStore::Default().GetString("k"), "first");
    PrefsStore::CloseDefault();
}

TEST(PrefsStoreTests, AFailedWriteThrowsTheStoreFailureAndKeepsThePreviousValue)
{
    SqliteFaultVfs::Install();
    TestSupport::TempDir dir;
    PrefsStore store(dir / "prefs.sqlite");
    store.SetString("save", "old");

    SqliteFaultVfs::Arm(1, SqliteFaultVfs::EAction::Fail, SQLITE_FULL);
    try {
        store.SetString("save", "new");
        ADD_FAILURE() << "the write should have failed";
    } catch (const Engine::PrefsException& error) {
        EXPECT_TRUE(error.IsDiskFull()) << error.what();
    }
    SqliteFaultVfs::Disarm();
    EXPECT_EQ(store.GetString("save"), "old");
    store.SetString("save", "after");
    EXPECT_EQ(store.GetString("save"), "after");
}

// A save the player cannot write (a file left read-only, a full disk) stops
// the game with this text: it says which file it is.
TEST(PrefsStoreTests, AFailureNamesTheStoreFile)
{
    SqliteFaultVfs::Install();
    TestSupport::TempDir dir;
    const auto file = dir / "Spieler Müller" / "prefs.sqlite";
    PrefsStore store(file);
    store.SetString("save", "old");

    struct Case {
        const char* name;
        void (*arm)();
        void (*act)(PrefsStore&);
    };
    const Case cases[] = {
        {"a write to a read-only file", [] { SqliteFaultVfs::Arm(1, SqliteFaultVfs::EAction::Fail, SQLITE_READONLY); },
         [](PrefsStore& s) { s.SetString("save", "new"); }},
        {"a delete on a full disk", [] { SqliteFaultVfs::Arm(1, SqliteFaultVfs::EAction::Fail, SQLITE_FULL); },
         [](PrefsStore& s) { s.DeleteKey("save"); }},
        {"a read error", [] { SqliteFaultVfs::ArmRead(1, SQLITE_IOERR_READ, 1000); },
         [](PrefsStore& s) { (void)s.GetString("save"); }},
        {"clearing a read-only file", [] { SqliteFaultVfs::Arm(1, SqliteFaultVfs::EAction::Fail, SQLITE_READONLY); },
         [](PrefsStore& s) { s.DeleteAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arm();
        try {
            c.act(store);
            ADD_FAILURE() << "the store did not fail";
        } catch (const Engine::PrefsException& error) {
            EXPECT_NE(std::string(error.what()).find("'" + file.string() + "'"), std::string::npos) << error.what();
        }
        SqliteFaultVfs::Disarm();
    }
    EXPECT_EQ(store.GetString("save"), "old");
}

// Kills a writer at every file operation of one write in turn: each time, the
// store opened afterwards holds the old or the new value whole, and the other
// keys are untouched.
TEST(PrefsStoreTests, AWriterKilledAtAnyPointLeavesTheOldOrTheNewValueWhole)
{
    SqliteFaultVfs::Install();
    TestSupport::TempDir dir;
    const auto file = dir / "prefs.sqlite";
    // Larger than a page, so the value spans several pages of the file.
    const std::string oldValue(10000, 'o');
    const std::string newValue(12000, 'n');
    {
        PrefsStore store(file);
        store.SetString("other", "kept");
        store.SetString("save", oldValue);
    }

    int killed = 0;
    int oldSeen = 0;
    bool finished = false;
    for (int point = 1; point < 200 && !finished; ++point) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PrefsStore store(file);
            SqliteFaultVfs::Arm(point, SqliteFaultVfs::EAction::Kill);
            store.SetString("save", newValue);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) {
            ASSERT_EQ(WTERMSIG(status), SIGKILL);
            ++killed;
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 0);
            finished = true;
        }

        PrefsStore store(file);
        std::optional<std::string> value = store.GetString("save");
        ASSERT_TRUE(value.has_value()) << "point " << point;
        ASSERT_TRUE(*value == oldValue || *value == newValue) << "torn value at point " << point;
        EXPECT_EQ(store.GetString("other"), "kept");
        if (*value == oldValue)
            ++oldSeen;
        if (finished) {
            EXPECT_EQ(*value, newValue);
        }
        // Back to the old value for the next round.
        if (*value != oldValue)
            store.SetString("save", oldValue);
    }
    EXPECT_TRUE(finished);
    EXPECT_GE(killed, 3);
    EXPECT_GT(oldSeen, 0);
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

constexpr int DAMAGED_STORE_KEYS = 50;

// The bytes of a store of DAMAGED_STORE_KEYS keys made at file, its last page scrambled.
std::string DamagedStore(const std::filesystem::path& file)
{
    {
        PrefsStore store(file);
        for (int i = 0; i < DAMAGED_STORE_KEYS; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    std::string damaged = ReadAll(file);
    constexpr std::size_t PAGE = 4096;
    EXPECT_GT(damaged.size(), 2 * PAGE);
    for (std::size_t i = damaged.size() - PAGE; i < damaged.size(); i += 7)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    return damaged;
}

// How many of DamagedStore's keys a start on path finds.
int KeysIn(const std::filesystem::path& path)
{
    TestSupport::LogCapture log;
    PrefsStore store(path);
    int keys = 0;
    for (int i = 0; i < DAMAGED_STORE_KEYS; ++i)
        keys += store.HasKey("key" + std::to_string(i)) ? 1 : 0;
    return keys;
}

// A damaged store in a folder of its own, with the keys a start salvages of it.
struct DamagedStoreFile {
    TestSupport::TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite";
    std::string damaged = DamagedStore(file);
    int salvaged = (WriteAll(file, damaged), KeysIn(file));
};

// A store file found damaged at the start is kept aside and the game goes on
// with the keys it still gives, instead of failing at every start. A journal
// left beside it harms neither.
TEST(PrefsStoreTests, ADamagedFileIsKeptAsideAndANewStoreTakesWhatItStillGives)
{
    enum class EDamage { NotADatabase, EveryPage, LastPage };
    struct Case {
        const char* name;
        EDamage damage;
        bool withJournal;
        int keysBack; // of the 200 stored, in key order
    };
    constexpr std::size_t PAGE = 4096;
    for (const Case& c : {Case{"not a database", EDamage::NotADatabase, false, 0},
             Case{"not a database, a journal beside", EDamage::NotADatabase, true, 0},
             Case{"every page after the first overwritten", EDamage::EveryPage, false, 0},
             Case{"the last page overwritten", EDamage::LastPage, false, -1}}) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        const auto file = dir / "prefs.sqlite";
        if (c.damage == EDamage::NotADatabase) {
            WriteAll(file, std::string(3000, 'x'));
        } else {
            {
                PrefsStore store(file);
                for (int i = 0; i < 200; ++i)
                    store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                store.SetInt("coins", 7);
            }
            std::string bytes = ReadAll(file);
            ASSERT_GT(bytes.size(), 3 * PAGE);
            // The header stays whole; the table's pages after it do not.
            const std::size_t from = c.damage == EDamage::EveryPage ? PAGE : bytes.size() - PAGE;
            for (std::size_t i = from; i < bytes.size(); i += 7)
                bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
            WriteAll(file, bytes);
        }
        if (c.withJournal)
            WriteAll(dir / "prefs.sqlite-journal", std::string(600, 'j'));
        const std::string damaged = ReadAll(file);

        TestSupport::LogCapture log;
        int back = 0;
        {
            PrefsStore store(file);
            for (int i = 0; i < 200; ++i)
                back += store.GetString("key" + std::to_string(i)) == std::string(100, 'v') ? 1 : 0;
            // First in key order, and kept as the kind it was.
            if (c.damage == EDamage::LastPage) {
                EXPECT_EQ(store.GetInt("coins", -1), 7);
            }
            store.SetString("fresh", "yes");
        }
        if (c.keysBack >= 0)
            EXPECT_EQ(back, c.keysBack);
        else
            EXPECT_TRUE(back > 0 && back < 200) << back << " keys came back";
        EXPECT_EQ(log.Count(Engine::LogType::Error, "kept as '" + (dir / "prefs.sqlite.corrupt").string()), 1);
        EXPECT_EQ(ReadAll(dir / "prefs.sqlite.corrupt"), damaged);
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite-journal"));
        PrefsStore reopened(file);
        EXPECT_EQ(reopened.GetString("fresh"), "yes");
    }
}

// A full disk or a crash while the new store is being built from a damaged
// one must not lose what the damaged one still gives: the next start reads it
// again and gets the same keys back.
TEST(PrefsStoreTests, AFailureWhileReplacingADamagedFileLosesNoKeyItGives)
{
    SqliteFaultVfs::Install();
    const DamagedStoreFile damagedStore;
    ASSERT_GT(damagedStore.salvaged, 0);

    for (const SqliteFaultVfs::EAction action : {SqliteFaultVfs::EAction::Fail, SqliteFaultVfs::EAction::Kill}) {
        int failed = 0;
        bool finished = false;
        for (int point = 1; point < 200 && !finished; ++point) {
            SCOPED_TRACE((action == SqliteFaultVfs::EAction::Kill ? "killed at " : "failed at ")
                         + std::to_string(point));
            WriteAll(damagedStore.file, damagedStore.damaged);
            TestSupport::LogCapture log;
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                SqliteFaultVfs::Arm(point, action);
                try {
                    PrefsStore store(damagedStore.file);
                } catch (const Engine::PrefsException&) {
                    ::_exit(1);
                }
                ::_exit(SqliteFaultVfs::Operations() < point ? 0 : 2);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            failed += WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 1) ? 1 : 0;
            ASSERT_EQ(KeysIn(damagedStore.file), damagedStore.salvaged);
        }
        EXPECT_TRUE(finished);
        EXPECT_GT(failed, 0);
        EXPECT_FALSE(std::filesystem::exists(damagedStore.file.string() + ".rebuilt"));
    }
}

// A read that fails for another reason than the damage while the damaged
// file is salvaged leaves it in place: the next start gets every key again.
TEST(PrefsStoreTests, AReadErrorWhileSalvagingADamagedFileLosesNoKey)
{
    SqliteFaultVfs::Install();
    const DamagedStoreFile damagedStore;
    ASSERT_GT(damagedStore.salvaged, 0);

    int refused = 0;
    bool finished = false;
    for (int read = 1; read < 400 && !finished; ++read) {
        SCOPED_TRACE("read " + std::to_string(read) + " failed");
        WriteAll(damagedStore.file, damagedStore.damaged);
        std::filesystem::remove(damagedStore.file.string() + ".corrupt");
        SqliteFaultVfs::ArmRead(read);
        try {
            TestSupport::LogCapture log;
            PrefsStore store(damagedStore.file);
            finished = SqliteFaultVfs::Reads() < read;
        } catch (const Engine::PrefsException&) {
            ++refused;
        }
        SqliteFaultVfs::Disarm();
        ASSERT_EQ(KeysIn(damagedStore.file), damagedStore.salvaged);
    }
    EXPECT_TRUE(finished);
    EXPECT_GT(refused, 0);
}

// The first damaged file kept aside holds what the store that replaced it
// could not take (the player's save among it): a later damage of that store
// goes without replacing it.
TEST(PrefsStoreTests, ALaterDamagedFileLeavesTheFirstKeptCopy)
{
    const DamagedStoreFile damagedStore;
    const std::filesystem::path kept = damagedStore.file.string() + ".corrupt";
    ASSERT_EQ(ReadAll(kept), damagedStore.damaged);

    WriteAll(damagedStore.file, std::string(3000, 'x'));
    TestSupport::LogCapture log;
    {
        PrefsStore store(damagedStore.file);
        store.SetString("fresh", "yes");
    }
    EXPECT_EQ(ReadAll(kept), damagedStore.damaged);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "'" + kept.string() + "' is kept from before"), 1);
    PrefsStore reopened(damagedStore.file);
    EXPECT_EQ(reopened.GetString("fresh"), "yes");
}

// Only damage moves a file aside: a store that cannot be opened for another
// reason still fails, and nothing is moved.
TEST(PrefsStoreTests, AStoreThatCannotBeOpenedForAnotherReasonStillFails)
{
    TestSupport::TempDir dir;
    const auto file = dir / "prefs.sqlite";
    std::filesystem::create_directory(file);
    EXPECT_THROW(PrefsStore store(file), Engine::PrefsException);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite.corrupt"));
}

} // namespace

} // namespace PrefsStoreTests

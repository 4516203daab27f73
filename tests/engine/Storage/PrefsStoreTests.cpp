#include "Storage/DataPaths.h"
#include "Storage/PrefsStore.h"

#include "Support/SqliteFaultVfs.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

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

} // namespace

} // namespace PrefsStoreTests

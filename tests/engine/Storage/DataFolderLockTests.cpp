#include "Storage/DataFolderLock.h"
#include "Storage/File.h"

#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace DataFolderLockTests {

namespace {

using Engine::DataFolderLock;

// Each take opens the lock file anew, so two takes in one process conflict
// as two copies of the game do.
TEST(DataFolderLockTests, OneHolderAtATimeUntilReleased)
{
    TestSupport::TempDir dir;
    TestSupport::TempDir other;
    std::optional<DataFolderLock> first = DataFolderLock::TryTake(dir.Path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(DataFolderLock::TryTake(dir.Path()));
    // Another folder is another save.
    EXPECT_TRUE(DataFolderLock::TryTake(other.Path()));

    // A moved lock is still held, and the emptied one releases nothing.
    std::optional<DataFolderLock> moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(DataFolderLock::TryTake(dir.Path()));

    // The lock file stays behind; what it held is gone with its holder.
    moved.reset();
    EXPECT_TRUE(Engine::File::Exists(dir / DataFolderLock::FILE_NAME));
    EXPECT_TRUE(DataFolderLock::TryTake(dir.Path()));
}

TEST(DataFolderLockTests, AFolderThatCannotHoldTheLockFileThrows)
{
    TestSupport::TempDir dir;
    EXPECT_THROW(DataFolderLock::TryTake(dir / "missing"), Engine::IOException);
}

} // namespace

} // namespace DataFolderLockTests

/*
 * Tests saving, loading and replacing files, with real files in a temporary folder. The fixture
 * counts disk-full events through a handler that it adds before each test and removes after it.
 * Full disks are produced in two ways: by writing to /dev/full, and by this executable's own write
 * function, which fails for files directly inside the folder that fullDisk points to. The second
 * way is needed for replacing, where a temporary file is written beside the target.
 */
#include "CommonCore/Storage/IO.h"
#include "CommonCore/Storage/UniversalFile.h"

#include "Json/JsonRecord.h"
#include "Storage/File.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace UniversalFileTests {
// While set, a write to a file in this folder fails as on a full disk.
std::atomic<const std::filesystem::path*> fullDisk{nullptr};
} // namespace UniversalFileTests

// This executable's write: the system's, but for files on the full disk.
extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    if (const std::filesystem::path* folder = UniversalFileTests::fullDisk.load()) {
        // Room enough: "/proc/self/fd/" takes 14 characters, an int at most 11, and the terminator
        // 1, which makes 26.
        char link[32];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(link, target, sizeof target);
        // readlink adds no terminating zero, so the string is built from its length. If it fails,
        // the length is negative and the write goes ahead normally.
        if (length > 0
            && std::filesystem::path(std::string(target, static_cast<std::size_t>(length))).parent_path() == *folder) {
            // The same pair that the system's write gives for a full disk: errno set and -1
            // returned.
            errno = ENOSPC;
            return -1;
        }
    }
    // Goes to the kernel directly, since calling write here would call this function again. On
    // failure syscall also sets errno and returns -1.
    return ::syscall(SYS_write, fd, data, size);
}

namespace UniversalFileTests {

namespace UniversalFileTestRecords {
struct Item {
    int id = 0;
    std::vector<std::string> tags;
};
QM_JSON_RECORD(Item)
QM_JSON_RECORD_FIELDS(Item, id, tags)
} // namespace UniversalFileTestRecords

namespace {

using Norvellan::Core::UniversalFile;
using TestSupport::LogCapture;

class UniversalFileTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        _handle = UniversalFile::OnDiskFull().Add([this] { ++_diskFull; });
    }
    // The handler captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { UniversalFile::OnDiskFull().Remove(_handle); }

    TestSupport::TempDir _dir;
    LogCapture _log;
    int _diskFull = 0;
    Engine::EventHandle _handle = 0;
};

TEST_F(UniversalFileTests, SavesExactlyTheBytesGiven)
{
    const auto path = _dir / "Levels" / "1.json";
    ASSERT_TRUE(UniversalFile::CreateDirectory(path.parent_path()));
    // The long text goes first: if the next save did not cut the file, 47 of the 50 bytes would
    // remain after "abc".
    ASSERT_TRUE(UniversalFile::Save(path, std::string(50, 'z')));
    ASSERT_TRUE(UniversalFile::Save(path, "abc"));
    EXPECT_EQ(UniversalFile::LoadBytes(path), (std::vector<std::uint8_t>{0x61, 0x62, 0x63}));
    EXPECT_EQ(UniversalFile::LoadText(path), "abc");
    ASSERT_TRUE(UniversalFile::Save(path, std::vector<std::uint8_t>{}));
    // Saving no bytes empties the file but does not delete it.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_TRUE(UniversalFile::Exists(path));
    UniversalFile::Delete(path);
    EXPECT_FALSE(UniversalFile::Exists(path));
    EXPECT_TRUE(_log.entries.empty());
}

TEST_F(UniversalFileTests, AFullDiskRaisesOnDiskFullAndIsReportedAsAFailure)
{
    // /dev/full is a Linux device on which each write fails with ENOSPC.
    EXPECT_FALSE(UniversalFile::Save("/dev/full", "abc"));
    EXPECT_EQ(_diskFull, 1);
    EXPECT_FALSE(UniversalFile::Save("/dev/full", std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(_diskFull, 2);
    // A full disk is logged as a warning, not as an error like the other write failures.
    EXPECT_EQ(_log.Count(Engine::LogType::Warning, "/dev/full"), 2);
    EXPECT_EQ(_log.Count(Engine::LogType::Error, ""), 0);
}

TEST_F(UniversalFileTests, OtherWriteFailuresNameTheirOperation)
{
    // Save does not create the missing folder.
    EXPECT_FALSE(UniversalFile::Save(_dir / "missing" / "Library.txt", "x"));
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "Save ex message:"), 1);
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "HResult=-2147024893"), 1);

    UniversalFile::Save(_dir / "file", "x");
    // "file" is an ordinary file, so no folder can be made beneath it.
    EXPECT_FALSE(UniversalFile::CreateDirectory(_dir / "file" / "sub"));
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "CreateDirectory ex message:"), 1);
    EXPECT_EQ(_diskFull, 0);
}

TEST_F(UniversalFileTests, ReplacingWritesTheWholeFileOrKeepsThePreviousOne)
{
    const auto path = _dir / "Library.txt";
    ASSERT_TRUE(UniversalFile::SaveReplacing(path, "first"));
    ASSERT_TRUE(UniversalFile::SaveReplacing(path, "second"));
    EXPECT_EQ(UniversalFile::LoadText(path), "second");

    // A rename that cannot happen (a folder stands in the way) leaves the folder and no temporary file.
    const auto blocked = _dir / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(UniversalFile::SaveReplacing(blocked, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_EQ(TestSupport::FileNames(_dir.Path()), (std::set<std::string>{"Library.txt", "blocked"}));
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "SaveReplacing ex message:"), 1);

    // A write that fails keeps the previous file untouched.
    EXPECT_FALSE(UniversalFile::SaveReplacing(_dir / "missing" / "Library.txt", "x"));
    EXPECT_EQ(UniversalFile::LoadText(path), "second");

    // A temporary file the full disk cuts short is not left to take its space.
    const std::filesystem::path folder = std::filesystem::canonical(_dir.Path());
    // Points to a local, so it must be cleared before the test ends. The check in between is an
    // EXPECT, which lets the test go on to that line even when it fails.
    fullDisk = &folder;
    EXPECT_FALSE(UniversalFile::SaveReplacing(path, "third"));
    fullDisk = nullptr;
    // The count is still one after all the failures above, so those did not raise the event.
    EXPECT_EQ(_diskFull, 1);
    EXPECT_EQ(UniversalFile::LoadText(path), "second");
    EXPECT_EQ(TestSupport::FileNames(_dir.Path()), (std::set<std::string>{"Library.txt", "blocked"}));
}

// Two writers of one file at once (a level tool beside the game): every
// write succeeds, the file is always one of them whole, and no temporary
// file is left.
TEST_F(UniversalFileTests, WritersReplacingOneFileAtOnceEachPutTheirsWhole)
{
    constexpr int WRITERS = 4;
    constexpr int ROUNDS = 40;
    const auto path = _dir / "Library.txt";
    std::vector<std::string> texts;
    // Each text repeats one letter 200000 times, so a file that is cut short or mixes two writers
    // equals none of them.
    for (int i = 0; i < WRITERS; ++i)
        texts.emplace_back(200000, static_cast<char>('a' + i));
    const std::set<std::string> whole(texts.begin(), texts.end());
    std::atomic<int> failed{0};
    std::atomic<int> torn{0};
    std::vector<std::thread> writers;
    for (int i = 0; i < WRITERS; ++i)
        writers.emplace_back([&, i] {
            for (int round = 0; round < ROUNDS; ++round) {
                // Another writer may have replaced the file in the meantime, so the text read back
                // may be any of the four, but it must be whole.
                if (!UniversalFile::SaveReplacing(path, texts[i]))
                    ++failed;
                else if (!whole.contains(UniversalFile::LoadText(path)))
                    ++torn;
            }
        });
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(whole.contains(UniversalFile::LoadText(path)));
    EXPECT_EQ(TestSupport::FileNames(_dir.Path()), std::set<std::string>{"Library.txt"});
}

TEST_F(UniversalFileTests, ReadFailuresReachTheCaller)
{
    EXPECT_THROW(UniversalFile::LoadText(_dir / "missing.txt"), Engine::IOException);
    EXPECT_THROW(UniversalFile::LoadBytes(_dir / "missing.txt"), Engine::IOException);
    EXPECT_FALSE(UniversalFile::Exists(_dir / "missing.txt"));
    // The folder itself is missing here, and Delete reports that by throwing.
    EXPECT_THROW(UniversalFile::Delete(_dir / "no-dir" / "x"), Engine::IOException);
}

TEST_F(UniversalFileTests, NotifyDiskFullCallsCurrentHandlersOnly)
{
    int other = 0;
    Engine::EventHandle handle = UniversalFile::OnDiskFull().Add([&other] { ++other; });
    UniversalFile::NotifyDiskFull();
    UniversalFile::OnDiskFull().Remove(handle);
    UniversalFile::NotifyDiskFull();
    // The added handler saw the first notification only, while the fixture's handler saw both.
    EXPECT_EQ(other, 1);
    EXPECT_EQ(_diskFull, 2);
}

TEST(IOTests, RecordsRoundTripThroughBytes)
{
    UniversalFileTestRecords::Item item{7, {"a", "b"}};
    auto bytes = Norvellan::Core::IO::ToByteArray(item);
    auto back = Norvellan::Core::IO::FromByteArray<UniversalFileTestRecords::Item>(bytes);
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.tags, item.tags);
}

} // namespace

} // namespace UniversalFileTests

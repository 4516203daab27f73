#include "CommonCore/Storage/IO.h"
#include "CommonCore/Storage/UniversalFile.h"

#include "Json/JsonRecord.h"
#include "Storage/File.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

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
    ASSERT_TRUE(UniversalFile::Save(path, std::string(50, 'z')));
    ASSERT_TRUE(UniversalFile::Save(path, "abc"));
    EXPECT_EQ(UniversalFile::LoadBytes(path), (std::vector<std::uint8_t>{0x61, 0x62, 0x63}));
    EXPECT_EQ(UniversalFile::LoadText(path), "abc");
    ASSERT_TRUE(UniversalFile::Save(path, std::vector<std::uint8_t>{}));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_TRUE(UniversalFile::Exists(path));
    UniversalFile::Delete(path);
    EXPECT_FALSE(UniversalFile::Exists(path));
    EXPECT_TRUE(_log.entries.empty());
}

TEST_F(UniversalFileTests, AFullDiskRaisesOnDiskFullAndIsReportedAsAFailure)
{
    EXPECT_FALSE(UniversalFile::Save("/dev/full", "abc"));
    EXPECT_EQ(_diskFull, 1);
    EXPECT_FALSE(UniversalFile::Save("/dev/full", std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(_diskFull, 2);
    EXPECT_EQ(_log.Count(Engine::LogType::Warning, "/dev/full"), 2);
    EXPECT_EQ(_log.Count(Engine::LogType::Error, ""), 0);
}

TEST_F(UniversalFileTests, OtherWriteFailuresNameTheirOperation)
{
    EXPECT_FALSE(UniversalFile::Save(_dir / "missing" / "Library.txt", "x"));
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "Save ex message:"), 1);
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "HResult=-2147024893"), 1);

    UniversalFile::Save(_dir / "file", "x");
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
    EXPECT_FALSE(std::filesystem::exists(_dir / "blocked.tmp"));
    EXPECT_EQ(_log.Count(Engine::LogType::Error, "SaveReplacing ex message:"), 1);

    // A write that fails keeps the previous file untouched.
    EXPECT_FALSE(UniversalFile::SaveReplacing(_dir / "missing" / "Library.txt", "x"));
    EXPECT_EQ(UniversalFile::LoadText(path), "second");

    // A temporary file the full disk cuts short is not left to take its space.
    std::filesystem::create_symlink("/dev/full", _dir / "Library.txt.tmp");
    EXPECT_FALSE(UniversalFile::SaveReplacing(path, "third"));
    EXPECT_EQ(_diskFull, 1);
    EXPECT_EQ(UniversalFile::LoadText(path), "second");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(_dir / "Library.txt.tmp")));
}

TEST_F(UniversalFileTests, ReadFailuresReachTheCaller)
{
    EXPECT_THROW(UniversalFile::LoadText(_dir / "missing.txt"), Engine::IOException);
    EXPECT_THROW(UniversalFile::LoadBytes(_dir / "missing.txt"), Engine::IOException);
    EXPECT_FALSE(UniversalFile::Exists(_dir / "missing.txt"));
    EXPECT_THROW(UniversalFile::Delete(_dir / "no-dir" / "x"), Engine::IOException);
}

TEST_F(UniversalFileTests, NotifyDiskFullCallsCurrentHandlersOnly)
{
    int other = 0;
    Engine::EventHandle handle = UniversalFile::OnDiskFull().Add([&other] { ++other; });
    UniversalFile::NotifyDiskFull();
    UniversalFile::OnDiskFull().Remove(handle);
    UniversalFile::NotifyDiskFull();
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

/*
 * Writes, reads and deletes real files in temporary folders and checks the bytes, the decoded text
 * and the error codes that come back. It also checks that DataPaths keeps content names inside the
 * content folder and creates the folder for persistent data. The DataPaths folders are
 * process-wide settings, so a test sets them before asking for a path.
 */
#include "Storage/DataPaths.h"
#include "Storage/File.h"

#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace FileTests {

namespace {

using Engine::IOException;
namespace File = Engine::File;

TEST(FileTests, WritesExactlyTheBytesAndTruncates)
{
    TestSupport::TempDir dir;
    const auto path = dir / "a.txt";
    File::WriteAllText(path, "a much longer text than the next one");
    File::WriteAllText(path, "abc");
    // The codes of "abc" and nothing more: the second write must not leave the tail of the longer
    // text.
    EXPECT_EQ(File::ReadAllBytes(path), (std::vector<std::uint8_t>{0x61, 0x62, 0x63}));
    File::WriteAllBytes(path, {});
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(File::ReadAllText(path), "");
}

TEST(FileTests, ReadsTextWithOrWithoutByteOrderMark)
{
    TestSupport::TempDir dir;
    const auto path = dir / "t.txt";
    // The three leading bytes are the UTF-8 mark, which is not part of the text.
    File::WriteAllBytes(path, std::vector<std::uint8_t>{0xEF, 0xBB, 0xBF, 'h', 'i'});
    EXPECT_EQ(File::ReadAllText(path), "hi");
    // UTF-16LE "hé" and a surrogate pair (U+1F600).
    File::WriteAllBytes(path, std::vector<std::uint8_t>{0xFF, 0xFE, 'h', 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE});
    // The pair D83D DE00 gives U+1F600, four bytes in UTF-8; é takes two.
    EXPECT_EQ(File::ReadAllText(path), "h\xC3\xA9\xF0\x9F\x98\x80");
    // The big-endian mark, so the high byte of a character comes first.
    File::WriteAllBytes(path, std::vector<std::uint8_t>{0xFE, 0xFF, 0, 'o', 0, 'k'});
    EXPECT_EQ(File::ReadAllText(path), "ok");
}

TEST(FileTests, FailuresCarryTheirResultCodes)
{
    TestSupport::TempDir dir;
    try {
        File::ReadAllText(dir / "missing.txt");
        // Reached only if the call returned instead of throwing.
        ADD_FAILURE();
    } catch (const IOException& e) {
        // The low half is the Windows error number: 2 for a missing file, 3 below for a missing
        // folder. The cast is needed as the literal does not fit a signed 32-bit integer.
        EXPECT_EQ(e.HResult(), static_cast<std::int32_t>(0x80070002u));
        EXPECT_FALSE(e.IsDiskFull());
    }
    try {
        File::WriteAllText(dir / "no" / "such" / "dir.txt", "x");
        ADD_FAILURE();
    } catch (const IOException& e) {
        EXPECT_EQ(e.HResult(), static_cast<std::int32_t>(0x80070003u));
    }
    // The device that is always full.
    try {
        File::WriteAllText("/dev/full", "abc");
        ADD_FAILURE();
    } catch (const IOException& e) {
        EXPECT_TRUE(e.IsDiskFull());
        // The same form as above, 0x80070070 written as a signed number.
        EXPECT_EQ(e.HResult(), -2147024784);
    }
    EXPECT_THROW(File::ReadAllBytes(dir.Path()), IOException);
}

TEST(FileTests, ExistsDeleteAndCreateDirectories)
{
    TestSupport::TempDir dir;
    const auto nested = dir / "Library" / "deep";
    File::CreateDirectories(nested);
    // A folder that already exists is no error.
    File::CreateDirectories(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_FALSE(File::Exists(nested));

    const auto path = nested / "Library.txt";
    EXPECT_FALSE(File::Exists(path));
    File::WriteAllText(path, "x");
    EXPECT_TRUE(File::Exists(path));
    File::Delete(path);
    EXPECT_FALSE(File::Exists(path));
    // A file already gone counts as deleted, but a missing folder on the way to it is an error.
    EXPECT_NO_THROW(File::Delete(path));
    EXPECT_THROW(File::Delete(dir / "gone" / "x.txt"), IOException);

    File::WriteAllText(dir / "plain", "x");
    // A plain file stands where a folder should go, as the last part of the path and then in the
    // middle.
    EXPECT_THROW(File::CreateDirectories(dir / "plain"), IOException);
    EXPECT_THROW(File::CreateDirectories(dir / "plain" / "sub"), IOException);
}

TEST(DataPathsTests, ContentFilesStayInsideTheContentFolder)
{
    TestSupport::TempDir dir;
    Engine::DataPaths::SetContentPath(dir.Path());
    EXPECT_EQ(Engine::DataPaths::ContentFile("levels/1.json"), dir / "levels/1.json");
    EXPECT_THROW(Engine::DataPaths::ContentFile("../secret"), std::invalid_argument);
    // Goes down one folder and up two, so it ends outside although it starts inside.
    EXPECT_THROW(Engine::DataPaths::ContentFile("levels/../../x"), std::invalid_argument);
    EXPECT_THROW(Engine::DataPaths::ContentFile("/etc/passwd"), std::invalid_argument);
    EXPECT_THROW(Engine::DataPaths::ContentFile(""), std::invalid_argument);

    TestSupport::TempDir data;
    // Neither folder exists yet; setting the path makes both.
    Engine::DataPaths::SetPersistentDataPath(data / "user" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(Engine::DataPaths::PersistentDataPath()));
}

} // namespace

} // namespace FileTests

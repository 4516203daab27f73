/*
 * Checks how the test server takes in built packages and announces them. Each test gives a server
 * its own temporary directory, writes a package tree with a HostedPackages.txt list, and has the
 * server copy the listed files to its static directory. What was hosted then decides which library
 * records the server rewrites when it serves a library, so hosting has to come first. Two further
 * tests make a disk write fail and expect an exception instead of a silently short file.
 */
#include "Crypto/Crc32.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Storage/File.h"
#include "Support/FileSizeLimit.h"
#include "Support/TempDir.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace TestServerHostedPackagesTests {

namespace {

// Makes the parent directories first, so that a test can name a nested file such as ui/pass-01
// before its folder exists.
void HostedWrite(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    Engine::File::WriteAllText(path, text);
}

TEST(TestServerHostedPackagesTest, ListedFilesGoOnTheStaticHostAndAFileOutsideItIsRefused)
{
    TestSupport::TempDir dir;
    QmTest::TestServer::Options options;
    options.dir = dir / "server";
    QmTest::TestServer server(options);
    const std::filesystem::path built = dir / "hosted";
    HostedWrite(built / "ui" / "pass-01", "ui bytes");
    HostedWrite(built / "artdes" / "pass-02", "art bytes");
    HostedWrite(built / "HostedPackages.txt", R"({"bundles": [{"id": 1, "fileName": "ui/pass-01"},
                                                             {"id": 2, "fileName": "artdes/pass-02"}]})");
    // The result counts the hosted packages, and the second argument names the folder below the
    // static directory that keeps their relative paths.
    EXPECT_EQ(server.PutHostedPackages(built, "quillmere"), 2u);
    EXPECT_EQ(Engine::File::ReadAllText(server.StaticDir() / "quillmere" / "ui" / "pass-01"), "ui bytes");
    EXPECT_EQ(Engine::File::ReadAllText(server.StaticDir() / "quillmere" / "artdes" / "pass-02"), "art bytes");

    // In order: a name that climbs out of the tree, an absolute name, a listed file that was not
    // built, a bundles value that is no array, and text that does not parse.
    const char* refused[] = {
        R"({"bundles": [{"id": 3, "fileName": "../../outside"}]})",
        R"({"bundles": [{"id": 3, "fileName": "/etc/passwd"}]})",
        R"({"bundles": [{"id": 3, "fileName": "ui/missing"}]})",
        R"({"bundles": 3})",
        "not json",
    };
    for (const char* list : refused) {
        SCOPED_TRACE(list);
        HostedWrite(built / "HostedPackages.txt", list);
        EXPECT_THROW(server.PutHostedPackages(built), std::runtime_error);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "outside"));
    // An absolute name must not be re-rooted below the static directory either, which would leave
    // an etc folder there.
    EXPECT_FALSE(std::filesystem::exists(server.StaticDir() / "etc"));
    EXPECT_THROW(server.PutHostedPackages(dir / "nothing-built"), std::runtime_error);
}

TEST(TestServerHostedPackagesTest, AStaticFileThatCannotReachTheDiskIsAnError)
{
    // /dev/full accepts an open but fails writes with a no-space error, and not every system has
    // it.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no full device here";
    TestSupport::TempDir dir;
    QmTest::TestServer::Options options;
    options.dir = dir / "server";
    QmTest::TestServer server(options);
    std::filesystem::create_directories(server.StaticDir());
    // The link sits at the very path PutStatic writes to, so the bytes go to the full device.
    std::filesystem::create_symlink("/dev/full", server.StaticDir() / "full");
    // A few bytes stay in the stream's buffer until it closes.
    EXPECT_THROW(server.PutStatic("full", "a few bytes"), std::runtime_error);
}

TEST(TestServerHostedPackagesTest, ACertificateThatCannotReachTheDiskIsAnErrorNamingIt)
{
    TestSupport::TempDir dir;
    QmTest::TestServer::Options options;
    options.dir = dir / "server";
    QmTest::TestServer server(options);
    std::string error;
    {
        // The certificate is short enough to stay in the stream until it closes.
        const TestSupport::FileSizeLimit full(64);
        // The message itself is needed, so the exception is caught by hand and kept outside the
        // block that holds the size limit. If nothing is thrown, the text stays empty and the
        // search below fails.
        try {
            server.Start();
        } catch (const std::runtime_error& thrown) {
            error = thrown.what();
        }
    }
    EXPECT_NE(error.find("cannot write " + (options.dir / "test-server-ca.pem").string()), std::string::npos) << error;
}

// The library the server announces gives the packages it hosts their real
// size and CRC, so that the game's download check has something to check;
// rows in the build, packages it does not host and documents that are not
// libraries are left as they are.
TEST(TestServerHostedPackagesTest, TheServedLibraryCarriesTheHostedPackagesSizesAndCrcs)
{
    TestSupport::TempDir dir;
    QmTest::TestServer::Options options;
    options.dir = dir / "server";
    QmTest::TestServer server(options);
    // One record for each case: id 1 is hosted and not in the build, id 2 is hosted but in the
    // build, id 3 is not hosted at all.
    const std::string library = R"({"bundle": [
        {"id": 1, "title": "hosted", "file": {"version": 1, "crc": "0", "binary": "ui/pass-01", "size": 0},
         "crc": 0, "inBuild": false},
        {"id": 2, "title": "shipped", "file": {"version": 1, "crc": "3f1c0a27", "binary": "ui/main", "size": 4424},
         "crc": 0, "inBuild": true},
        {"id": 3, "title": "elsewhere", "file": {"version": 1, "crc": "0", "binary": "ui/other", "size": 0},
         "crc": 0, "inBuild": false}]})";
    EXPECT_EQ(server.ServedLibrary(library), library) << "nothing hosted yet";

    const std::filesystem::path built = dir / "hosted";
    const std::string bytes = "ui bytes";
    HostedWrite(built / "ui" / "pass-01", bytes);
    HostedWrite(built / "ui" / "main", "main bytes");
    HostedWrite(built / "HostedPackages.txt", R"({"bundles": [{"id": 1, "fileName": "ui/pass-01"},
                                                             {"id": 2, "fileName": "ui/main"}]})");
    ASSERT_EQ(server.PutHostedPackages(built), 2u);
    const auto served = Norvellan::Game::LibrariesData::FromJson(server.ServedLibrary(library));
    ASSERT_NE(served, nullptr);
    // Fatal, because the checks below index the first three records.
    ASSERT_EQ(served->bundle.size(), 3u);
    // As the library reads a record: the CRC from its file's hex text.
    for (auto& record : served->bundle)
        record.PostLoad();
    EXPECT_EQ(served->bundle[0].crc,
              Engine::Crc32::Of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    // The text "ui bytes" gives a size of 8 in place of the 0 in the source record.
    EXPECT_EQ(served->bundle[0].file.size, bytes.size());
    EXPECT_EQ(served->bundle[1].file.crc, "3f1c0a27") << "a package in the build keeps its record";
    // The hosted ui/main holds 10 bytes, yet the record keeps 4424 because inBuild is true.
    EXPECT_EQ(served->bundle[1].file.size, 4424u);
    EXPECT_EQ(served->bundle[2].crc, 0u);
    EXPECT_EQ(served->bundle[2].file.size, 0u);
    // The last two are valid JSON of the wrong shape, so parsing alone is not enough to accept a
    // document.
    for (const char* other : {"not json", R"({"bundle": 3})", "[]"})
        EXPECT_EQ(server.ServedLibrary(other), other);
}

} // namespace

} // namespace TestServerHostedPackagesTests

#include "Storage/File.h"
#include "Support/TempDir.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace TestServerHostedPackagesTests {

namespace {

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
    EXPECT_EQ(server.PutHostedPackages(built, "quillmere"), 2u);
    EXPECT_EQ(Engine::File::ReadAllText(server.StaticDir() / "quillmere" / "ui" / "pass-01"), "ui bytes");
    EXPECT_EQ(Engine::File::ReadAllText(server.StaticDir() / "quillmere" / "artdes" / "pass-02"), "art bytes");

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
    EXPECT_FALSE(std::filesystem::exists(server.StaticDir() / "etc"));
    EXPECT_THROW(server.PutHostedPackages(dir / "nothing-built"), std::runtime_error);
}

} // namespace

} // namespace TestServerHostedPackagesTests

/*
 * Checks how configuration JSON turns into library, server and advertising settings, and which
 * rules those settings follow when they are read. The library and server tests build their objects
 * directly, while the others parse text with FromJson or load the content folder through the
 * shared instance. That instance and the content path belong to the whole process. Tests that use
 * them set the path first, then call ResetForTests so that the next Instance call loads again.
 */
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "Json/Json.h"
#include "Storage/DataPaths.h"
#include "Storage/PrefsStore.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

namespace GameConfigurationTests {

namespace {

using Norvellan::Core::ConfigurationData;
using Norvellan::Core::LibraryData;
using Norvellan::Core::ServerData;

TEST(LibraryDataTest, LibversCompareWithProductionAsTheEmptyText)
{
    struct Case {
        LibraryData::Libver a;
        LibraryData::Libver b;
        bool equal;
    };
    // "production" and the empty text name the same libver, so they must match in either order;
    // other names match by their text.
    for (const Case& c : {Case{"production", "", true}, Case{"", "production", true}, Case{"try", "preprod", false},
                          Case{"try", "try", true}, Case{"", "", true}})
        EXPECT_EQ(LibraryData::AreLibversEqual(c.a, c.b), c.equal) << *c.a << " / " << *c.b;
    // Null is not the same as empty: empty stands for production, whereas null is refused with an
    // exception on either side.
    EXPECT_THROW(LibraryData::AreLibversEqual(std::nullopt, ""), std::invalid_argument);
    EXPECT_THROW(LibraryData::AreLibversEqual("", std::nullopt), std::invalid_argument);

    EXPECT_EQ(LibraryData::GetLibverForShow(std::string()), "production");
    // The form for display accepts null and prints it as a word, while the form for data below
    // throws.
    EXPECT_EQ(LibraryData::GetLibverForShow(std::nullopt), "null");
    EXPECT_EQ(LibraryData::GetLibverForShow(std::string("try")), "try");
    // The two conversions mirror each other: display turns the empty text into "production", and
    // data turns "production" back into the empty text.
    EXPECT_EQ(LibraryData::GetLibverForData(std::string("production")), "");
    EXPECT_EQ(LibraryData::GetLibverForData(std::string("preprod")), "preprod");
    EXPECT_THROW(LibraryData::GetLibverForData(std::nullopt), std::invalid_argument);
    EXPECT_TRUE(LibraryData::IsProductionLibver(std::string("production")));
    EXPECT_TRUE(LibraryData::IsTryLibver(std::string("try")));

    const LibraryData library("emb", "main", "hd");
    EXPECT_TRUE(library.IsEmbeddedLibver(std::string("emb")));
    EXPECT_TRUE(library.IsMainLibver(std::string("main")));
    // A null libver simply does not match here; unlike AreLibversEqual, this check does not throw.
    EXPECT_FALSE(library.IsMainLibver(std::nullopt));
}

TEST(ServerDataTest, TheDebugHostPreferenceWinsWhileItIsSet)
{
    TestSupport::TempDir dir;
    Engine::PrefsStore prefs(dir / "prefs.db");
    ServerData server("current.test", "dev.test", "prod.test");
    // The same ServerData is asked again after each change to the preference, so the host has to
    // be looked up on each call and not remembered from the first.
    EXPECT_EQ(server.GetHostUrl(prefs), "current.test");
    prefs.SetString("DEBUG_HOST", "127.0.0.1:8443");
    EXPECT_EQ(server.GetHostUrl(prefs), "127.0.0.1:8443");
    EXPECT_EQ(server.DebugHostUrl, "127.0.0.1:8443");
    // A preference that holds the empty text counts as not set.
    prefs.SetString("DEBUG_HOST", "");
    EXPECT_EQ(server.GetHostUrl(prefs), "current.test");
    // Set once more so that DeleteKey has a value to remove; otherwise the check after it would
    // pass without testing the deletion.
    prefs.SetString("DEBUG_HOST", "x.test");
    prefs.DeleteKey("DEBUG_HOST");
    EXPECT_EQ(server.GetHostUrl(prefs), "current.test");

    EXPECT_TRUE(server.IsValid("prod.test"));
    EXPECT_TRUE(server.IsValid("dev.test"));
    EXPECT_FALSE(server.IsValid("other.test"));
    EXPECT_TRUE(server.IsDevServer("dev.test"));
    // With no hosts configured, a bare comparison would find the empty text equal to an empty
    // host, so emptiness has to be ruled out separately.
    EXPECT_FALSE(ServerData().IsValid(""));
    // Offline with nothing configured: the start must not mark a development server.
    EXPECT_FALSE(ServerData().IsDevServer(""));
}

TEST(ServerDataTest, TheSigningKeyIsReadOnlyFromAPrivateFile)
{
    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
    const auto keyFile = dir / "server-key";
    { std::ofstream(keyFile) << "0123456789abcdef01234567\n"; }
    ServerData server;
    // With no file named, the result is the empty text, the same answer as for a refused or
    // missing file further down.
    EXPECT_EQ(server.ReadServerKey(), "");
    server.serverKeyFile = keyFile.string();
    // The mode of a new file depends on the process umask, so 0600 is set explicitly before the
    // read that should succeed.
    std::filesystem::permissions(keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The newline that ends the file is not part of the result.
    EXPECT_EQ(server.ReadServerKey(), "0123456789abcdef01234567");
    // perm_options::add keeps the owner bits, so the mode goes from 0600 to 0604. The owner can
    // still read the file, which leaves the mode as the sole reason for the empty result.
    std::filesystem::permissions(keyFile, std::filesystem::perms::others_read, std::filesystem::perm_options::add);
    EXPECT_EQ(server.ReadServerKey(), "");
    EXPECT_EQ(log.Count(Engine::LogType::Error, "wants mode 0600"), 1);
    server.serverKeyFile = (dir / "missing").string();
    EXPECT_EQ(server.ReadServerKey(), "");
}

TEST(ConfigurationDataTest, TheShippedConfigurationLeavesTheClientOffline)
{
    Engine::DataPaths::SetContentPath(std::filesystem::path(QM_SOURCE_DIR) / "content");
    // Drops an instance that an earlier test may have loaded, so that the next call reads from the
    // path just set.
    ConfigurationData::ResetForTests();
    ConfigurationData& data = ConfigurationData::Instance();
    EXPECT_EQ(&data, &ConfigurationData::Instance());
    EXPECT_EQ(data.ProjectName(), "quillmere");
    EXPECT_EQ(data.Server().CurrentHostUrl(), "");
    EXPECT_EQ(data.Server().ReadServerKey(), "");
    EXPECT_EQ(data.Server().requestSettings.requestTimeout, 10.0f);
    EXPECT_EQ(data.Server().requestSettings.watchdogTimeout, 11.0f);
    EXPECT_EQ(data.Server().requestSettings.PROXY, "");
    // Leaves no loaded instance behind for the tests that follow.
    ConfigurationData::ResetForTests();
}

TEST(ConfigurationDataTest, ReadsEveryBlockAndRejectsBadValues)
{
    // FromJson returns an object of its own, so this test needs neither the content path nor a
    // reset.
    const auto data = ConfigurationData::FromJson(R"({"projectName":"p",
        "library":{"embeddedLibver":"e","mainLibver":"m","assetVariant":"v"},
        "server":{"currentHostUrl":"c","devHostUrl":"d","productionHostUrl":"r","apiDomain":"api.test",
                  "PROXY":"http://proxy.test:3128","requestTimeout":2.5},
        "ads":{"platforms":[{"guid":"g","name":"n","networkFlags":3}]}})");
    EXPECT_EQ(data->Library().MainLibver(), "m");
    EXPECT_EQ(data->Library().AssetVariant(), "v");
    EXPECT_EQ(data->Server().DevHostUrl(), "d");
    EXPECT_EQ(data->Server().requestSettings.apiDomain, "api.test");
    EXPECT_EQ(data->Server().requestSettings.PROXY, "http://proxy.test:3128");
    EXPECT_EQ(data->Server().requestSettings.requestTimeout, 2.5f);
    // The JSON gives no watchdogTimeout, so the default of 11 stays, even beside a requestTimeout
    // of 2.5.
    EXPECT_EQ(data->Server().requestSettings.watchdogTimeout, 11.0f);
    ASSERT_EQ(data->Ads().Platforms().size(), 1u);
    EXPECT_EQ(data->Ads().Platforms()[0].Name(), "n");

    // The three cases are a root that is not an object, a timeout of zero, and a number where text
    // is expected.
    for (const char* bad : {"[]", R"({"server":{"requestTimeout":0}})", R"({"server":{"currentHostUrl":5}})"})
        EXPECT_THROW(ConfigurationData::FromJson(bad), Engine::Json::JsonException) << bad;
}

TEST(ConfigurationDataTest, ATimeOutPastWhatAFloatHoldsReadsAsTheLongest)
{
    // The largest float is about 3.4028e38. The first two values fit a double but not a float; the
    // third is 2 to the power 128, just past the float range and too long for a 64-bit integer.
    // Converting a double outside that range to float is undefined in C++, so the value must be
    // capped before it is narrowed.
    for (const char* huge : {"1e39", "1e300", "340282366920938463463374607431768211456"}) {
        SCOPED_TRACE(huge);
        const auto data
            = ConfigurationData::FromJson(std::string(R"({"server":{"requestTimeout":)") + huge
                                          + R"(,"connectTimeout":)" + huge + R"(,"watchdogTimeout":)" + huge + "}}");
        const auto& settings = data->Server().requestSettings;
        EXPECT_EQ(settings.requestTimeout, std::numeric_limits<float>::max());
        EXPECT_EQ(settings.connectTimeout, std::numeric_limits<float>::max());
        EXPECT_EQ(settings.watchdogTimeout, std::numeric_limits<float>::max());
    }
}

TEST(ConfigurationDataTest, AMissingFileFailsWithItsMessage)
{
    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
    Engine::DataPaths::SetContentPath(dir.Path());
    // Without the reset, an instance loaded earlier would be returned and the empty folder would
    // not be consulted.
    ConfigurationData::ResetForTests();
    try {
        ConfigurationData::Instance();
        // ADD_FAILURE lets the test run on to the line that restores the content path; FAIL would
        // return first and leave the path at a deleted folder.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can't load game configuration asset");
    }
    Engine::DataPaths::SetContentPath(std::filesystem::path(QM_SOURCE_DIR) / "content");
}

} // namespace

} // namespace GameConfigurationTests

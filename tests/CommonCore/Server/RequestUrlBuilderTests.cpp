/*
 * Pins the addresses and signatures built from a session, and the checks that guard the session's
 * values. One AuthData is shared between the test and the builder, so a change of pid, host or
 * locale shows in the next string built. Host changes go through Redirect or the server switches,
 * which report to OnHostChanged listeners, while values that are not plain are turned away with an
 * error in the log and leave the session as it was.
 */
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/GameConfiguration/ServerData.h"
#include "CommonCore/Server/AuthData.h"
#include "CommonCore/Server/RequestLogger.h"
#include "CommonCore/Server/RequestUrlBuilder.h"
#include "CommonCore/Server/Requests/PingRequest.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace RequestUrlBuilderTests {

namespace {

using namespace Norvellan::Core;

constexpr const char* KEY = "0123456789abcdef01234567";

class ArgsRequest final : public Request<Response> {
public:
    ArgsRequest() : Request("ping", false) {}
};

// Members are initialised in the order they are declared, not in the order of the constructor's
// list. auth refers into shared and builder takes both shared and logger, so builder has to stay
// last.
class RequestUrlBuilderTest : public ::testing::Test {
protected:
    RequestUrlBuilderTest()
        : shared(std::make_shared<AuthData>("quillmere", KEY, "123", "and", "127.0.0.1:8443")), auth(*shared),
          builder(shared, logger, "")
    {
        auth.SetLocale("en");
        auth.SetOrigin("quillmere");
    }

    std::shared_ptr<AuthData> shared;
    AuthData& auth;
    RequestLogger logger;
    RequestUrlBuilder builder;
};

TEST_F(RequestUrlBuilderTest, PingMatchesTheServersGoldenUrl)
{
    PingRequest ping;
    // The whole address is compared, so the escaping, the order of the parts and the signature are
    // all fixed here. A change to any of them fails this test.
    EXPECT_EQ(builder.BuildURL(ping),
              "https://127.0.0.1:8443/quillmere-and/ping?format%3D%7B%22serialize%22%3A%22json%22%7D&origin=quillmere"
              "&authvars%3D%7B%22platformId%22%3A%22123%22%2C%22locale%22%3A%22en%22%7D"
              "&sig=8dbb8cbc63dd917dc0b231e4322edf52");
}

TEST_F(RequestUrlBuilderTest, ArgumentsKeepTheirOrderAndAreSignedUnescaped)
{
    ArgsRequest ordered;
    ordered.AddArgument("b", "2");
    ordered.AddArgument("a", "1");
    const std::string url = builder.BuildURL(ordered);
    // Arguments go between format and origin in the order they were added; b stays ahead of a, so
    // they are not sorted.
    EXPECT_NE(url.find("%7D&b=2&a=1&origin="), std::string::npos) << url;
    EXPECT_EQ(builder.GetSignature(ordered), "6b1911f4324367019a09465f94356605");

    ArgsRequest list;
    list.AddArgument("ids", "[12]");
    EXPECT_NE(builder.BuildURL(list).find("&ids=%5B12%5D&origin="), std::string::npos);
    // The brackets are escaped in the address, so this argument reads differently there and in its
    // raw form. That makes this hash change if signing moves from one form to the other.
    EXPECT_EQ(builder.GetSignature(list), "6a74183ad8fb65eaca05957e43cf121f");
}

TEST_F(RequestUrlBuilderTest, AnArgumentKeyIsAddedOnce)
{
    ArgsRequest request;
    request.AddArgument("a", "1");
    // A repeated key throws even though the value differs, instead of replacing the first one.
    EXPECT_THROW(request.AddArgument("a", "2"), std::invalid_argument);
}

TEST_F(RequestUrlBuilderTest, MethodPathFollowsHostAndPid)
{
    EXPECT_EQ(builder.GetMethodString("ping"), "127.0.0.1:8443/quillmere-and/ping?");
    // With no pid the path goes straight from quillmere-and to the method; a pid adds its own
    // segment between them.
    ASSERT_TRUE(auth.SetPid("42"));
    EXPECT_EQ(builder.GetMethodString("ping"), "127.0.0.1:8443/quillmere-and/42/ping?");

    auto noHost = std::make_shared<AuthData>("quillmere", KEY, "", "and", "");
    RequestUrlBuilder withDomain(noHost, logger, "api.example.test");
    // An empty session host makes the builder fall back to its domain, with the game's name put in
    // front. With neither a host nor a domain there is no server.
    EXPECT_EQ(withDomain.GetMethodString("initV3"), "quillmere.api.example.test/quillmere-and/initV3/?");
    EXPECT_TRUE(withDomain.HasServer());
    RequestUrlBuilder withoutDomain(noHost, logger, "");
    EXPECT_FALSE(withoutDomain.HasServer());
}

TEST_F(RequestUrlBuilderTest, EscapedQuotesInSessionValuesBecomeQuotes)
{
    auth.SetPlatformId("1%222");
    // In 1%222 the escape is %22 and the last 2 is data, which gives 1"2. A locale that was not
    // set is still written, as an empty string.
    EXPECT_EQ(builder.GetAuthvars(), "authvars={\"platformId\":\"1\"2\",\"locale\":\"en\"}");
    auto unsetLocale = std::make_shared<AuthData>("quillmere", KEY, "7", "and", "h");
    RequestUrlBuilder other(unsetLocale, logger, "");
    EXPECT_EQ(other.GetAuthvars(), "authvars={\"platformId\":\"7\",\"locale\":\"\"}");
}

TEST_F(RequestUrlBuilderTest, RedirectToTheCurrentHostChangesNothing)
{
    int fired = 0;
    auth.OnHostChanged.Add([&fired] { ++fired; });
    // The host is the current one and the pid is still empty, so nothing would change: the call
    // returns false and no listener runs.
    EXPECT_FALSE(auth.Redirect("", "127.0.0.1:8443"));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(auth.Redirect("9", "10.0.0.2:443"));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(auth.apiUrl(), "10.0.0.2:443");
    EXPECT_EQ(auth.pid(), "9");
}

TEST_F(RequestUrlBuilderTest, ServerSwitchesTakeTheConfiguredHostsAndTellTheListeners)
{
    int fired = 0;
    auth.OnHostChanged.Add([&fired] { ++fired; });
    ASSERT_TRUE(auth.SetPid("42"));
    // The second host is the one for development and the third the one for production. Neither
    // switch below takes the first.
    const ServerData server("10.0.0.1:443", "dev.quillmere.test:8443", "api.quillmere.test");

    EXPECT_TRUE(auth.SwitchToDevServer(server));
    EXPECT_EQ(auth.apiUrl(), "dev.quillmere.test:8443");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(builder.GetMethodString("ping"), "dev.quillmere.test:8443/quillmere-and/42/ping?") << "the pid stays";
    EXPECT_TRUE(auth.SwitchToProdServer(server));
    EXPECT_EQ(auth.apiUrl(), "api.quillmere.test");
    EXPECT_EQ(fired, 2);
    // A switch to the host already in use is still a switch.
    EXPECT_TRUE(auth.SwitchToProdServer(server));
    // Redirect stays silent for an unchanged host, but a switch reports each success, so the count
    // still rises from 2 to 3.
    EXPECT_EQ(fired, 3);

    TestSupport::LogCapture log;
    const ServerData bad("", "dev.test/path?x=", "");
    EXPECT_FALSE(auth.SwitchToDevServer(bad));
    // A refused host leaves the previous one in place and fires nothing.
    EXPECT_EQ(auth.apiUrl(), "api.quillmere.test");
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "refused"), 1);

    // Without a configuration named, the build's own.
    const ServerData& build = ConfigurationData::Instance().Server();
    EXPECT_TRUE(auth.SwitchToDevServer());
    EXPECT_EQ(auth.apiUrl(), build.DevHostUrl());
    EXPECT_TRUE(auth.SwitchToProdServer());
    EXPECT_EQ(auth.apiUrl(), build.ProductionHostUrl());
    EXPECT_EQ(fired, 5);
}

TEST_F(RequestUrlBuilderTest, SessionValuesThatAreNotPlainAreRefused)
{
    TestSupport::LogCapture log;
    struct Case {
        const char* host;
        const char* pid;
    };
    // Host and pid are accepted together or not at all. The last two cases pair a good host with a
    // bad pid, and the host must still stay unchanged.
    for (const Case& bad : {Case{"evil.test/path?x=", "1"}, Case{"a.test:99999999", "1"}, Case{"user@a.test", "1"},
                            Case{"a.test", "1/../x"}, Case{"a.test", "1&sig=0"}}) {
        EXPECT_FALSE(auth.Redirect(bad.pid, bad.host)) << bad.host << " " << bad.pid;
        EXPECT_EQ(auth.apiUrl(), "127.0.0.1:8443");
        EXPECT_EQ(auth.pid(), "");
    }
    EXPECT_FALSE(auth.SetOrigin("a&sig=1"));
    EXPECT_FALSE(auth.SetApiUrl("https://a.test"));
    EXPECT_EQ(auth.origin(), "quillmere");
    // Five redirects, one origin and one address were refused, each with one log entry.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "refused"), 7);
}

TEST(AuthDataHostTest, AHostIsANameWithAtMostAValidPort)
{
    struct Case {
        const char* host;
        bool plain;
    };
    // Ports run up to 65535. A colon needs a name before it and digits alone after it, and a
    // second colon is refused.
    for (const Case& c : {Case{"a.test", true}, Case{"10.0.0.2:443", true}, Case{"a-b.test:65535", true},
                          Case{"a.test:65536", false}, Case{"a.test:99999", false}, Case{"a.test:", false},
                          Case{":443", false}, Case{"a.test:44a", false}, Case{"a.test:1:2", false}})
        EXPECT_EQ(AuthData::IsPlainHost(c.host), c.plain) << c.host;
}

} // namespace

} // namespace RequestUrlBuilderTests

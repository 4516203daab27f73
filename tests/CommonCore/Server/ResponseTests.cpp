/*
 * Covers a request's life around its reply: numbering, form fields, reading the JSON envelope,
 * turning it into a RequestResult and wording the errors. FromJson fills an envelope of response,
 * system, error and redirect blocks, and FromResponse makes the result from it. Text that does not
 * fit the envelope's types throws a JsonException, whereas absent blocks keep their defaults.
 * RequestSendSteps builds a RequestError for each kind of failure, and its exact texts are fixed
 * here.
 */
#include "CommonCore/Json/JsonUtility.h"
#include "CommonCore/Server/RequestResult.h"
#include "CommonCore/Server/RequestSendSteps.h"
#include "CommonCore/Server/Requests/PingRequest.h"
#include "CommonCore/Server/StatResponse.h"
#include "Json/JsonRecord.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace ResponseTests {

namespace Probe {

// The reply record for ItemsRequest. The two macros below make it readable from JSON, and a field
// has to be listed there by name to take part.
struct ItemsData {
    std::vector<int> items;
    std::string name;
};
QM_JSON_RECORD(ItemsData)
QM_JSON_RECORD_FIELDS(ItemsData, items, name)

struct OtherData {
    // The field's content plays no part in the tests; the record is there as a second reply type
    // with its own run of ids.
    int value = 0;
};
QM_JSON_RECORD(OtherData)
QM_JSON_RECORD_FIELDS(OtherData, value)

} // namespace Probe

namespace {

using namespace Norvellan::Core;

class ItemsRequest final : public Request<Probe::ItemsData> {
public:
    explicit ItemsRequest(bool details = false) : Request("items", details) {}
};
class OtherRequest final : public Request<Probe::OtherData> {
public:
    OtherRequest() : Request("other", false) {}
};
// Shares its reply type, Response, with other requests, which lets the test show that ids follow
// the reply type and not the request class.
class TakeRewardsProbe final : public Request<Response> {
public:
    TakeRewardsProbe() : Request("takeRewards", false) {}
};

TEST(RequestIdTest, IdsAreCountedPerReplyRecord)
{
    ItemsRequest first;
    OtherRequest other;
    ItemsRequest second;
    // The OtherRequest made in between does not use up a number. Ids are compared as differences
    // because the counters may already have moved before this test, and the order of construction
    // matters.
    EXPECT_EQ(second.Id(), first.Id() + 1);
    OtherRequest otherAgain;
    EXPECT_EQ(otherAgain.Id(), other.Id() + 1);

    PingRequest ping;
    TakeRewardsProbe rewards;
    PingRequest ping2;
    EXPECT_EQ(rewards.Id(), ping.Id() + 1);
    // ping, rewards and ping2 draw on one counter, so the second ping is two after the first.
    EXPECT_EQ(ping2.Id(), ping.Id() + 2);
}

TEST(RequestIdTest, FormFieldsGoToTheLogCopyOnlyWithDetails)
{
    ItemsRequest plain(false);
    plain.AddWWWArgument("game", "{}");
    // Adding a form field is what makes a request a post, with or without log details.
    EXPECT_TRUE(plain.IsPost());
    EXPECT_TRUE(plain.WwwArgs().empty());

    ItemsRequest detailed(true);
    detailed.AddWWWArgument("k", "1");
    detailed.AddWWWArgument("k", "2");
    ASSERT_EQ(detailed.WwwArgs().size(), 1u);
    // A repeated key is kept twice in the form data that is sent, but the log copy holds just the
    // first value.
    EXPECT_EQ(detailed.WwwArgs()[0].second, "1");
    EXPECT_EQ(detailed.WwwFormData().size(), 2u);
    EXPECT_FALSE(ItemsRequest().IsPost());
}

TEST(ResponseEnvelopeTest, BlocksAreReadAndPresenceFollowsTheirFields)
{
    using Envelope = Response::ResponseData<Probe::ItemsData>;
    struct Case {
        const char* json;
        bool error;
        bool redirect;
    };
    // A block counts as present when its fields say something, not because its key appears: an
    // empty error is absent, while code 0 with a message is present. A null response and unknown
    // keys are accepted.
    for (const Case& c : {Case{"{}", false, false},
                          Case{R"({"response":{"items":[1,2]},"system":{"time":5}})", false, false},
                          Case{R"({"error":{"code":0,"message":"m"}})", true, false},
                          Case{R"({"error":{"code":7}})", true, false},
                          Case{R"({"error":{}, "redirect":{}})", false, false},
                          Case{R"({"redirect":{"pid":"3"},"error":{"code":4}})", true, true},
                          Case{R"({"response":null,"unknown":[1]})", false, false}}) {
        const Envelope envelope = JsonUtility::FromJson<Envelope>(c.json);
        EXPECT_EQ(envelope.error.IsPresent(), c.error) << c.json;
        EXPECT_EQ(envelope.redirect.IsPresent(), c.redirect) << c.json;
    }

    const Envelope full = JsonUtility::FromJson<Envelope>(
        R"({"response":{"items":[1,2],"name":"n"},"system":{"host":"h","pid":3,"time":1700000000123,"generation":0.25,"origin":"o"}})");
    const RequestResult<Probe::ItemsData> result = RequestResult<Probe::ItemsData>::FromResponse(full);
    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ(result.data.items, (std::vector<int>{1, 2}));
    // This time is beyond 32 bits, so the field must stay 64 bits wide.
    EXPECT_EQ(result.system.time, 1700000000123ULL);
    EXPECT_EQ(result.system.pid, 3);
    EXPECT_EQ(result.system.origin, "o");
    EXPECT_TRUE(result.error.Code.empty());

    const auto empty = RequestResult<Probe::ItemsData>::FromResponse(JsonUtility::FromJson<Envelope>("{}"));
    // An empty envelope has no error block and so counts as a success, with default values
    // throughout.
    EXPECT_TRUE(empty.isSuccess);
    EXPECT_EQ(empty.system.time, 0u);
}

TEST(ResponseEnvelopeTest, TextsThatAreNoEnvelopeFail)
{
    TestSupport::LogCapture log;
    using Envelope = Response::ResponseData<Response>;
    // Types are strict: a code sent as a string fails, as do a negative time and numbers too large
    // for their field, such as 4294967296 for a code. Broken JSON and a list in place of an object
    // fail too.
    for (const std::string& text : {std::string("[]"), std::string("{\"error\":{\"code\":\"4\"}}"),
                                   std::string("{\"response\":"), std::string("\"x\""),
                                   std::string("{\"system\":{\"pid\":1e99}}"), std::string("{\"system\":{\"time\":-1}}"),
                                   std::string("{\"system\":{\"generation\":1e300}}"),
                                   std::string("{\"error\":{\"code\":4294967296}}"), std::string("{\"system\":[]}"),
                                   "{\"response\":" + std::string(300, '[') + std::string(300, ']') + "}"})
        EXPECT_THROW(JsonUtility::FromJson<Envelope>(text), Engine::Json::JsonException) << text.substr(0, 40);
}

TEST(ResponseEnvelopeTest, WholeNumbersSentAsFloatsReadUpToTheEndsOfTheirRange)
{
    TestSupport::LogCapture log;
    using Envelope = Response::ResponseData<Response>;
    const struct {
        const char* json;
        int pid;
    } inRange[] = {
        {R"({"system":{"pid":2147483647.0}})", 2147483647},
        {R"({"system":{"pid":-2147483648.0}})", -2147483647 - 1},
        {R"({"system":{"pid":12.0}})", 12},
    };
    for (const auto& c : inRange)
        EXPECT_EQ(JsonUtility::FromJson<Envelope>(c.json).system.pid, c.pid) << c.json;
    // This is 2^64 - 2048, the largest double below 2^64. The next double is 2^64 itself, which
    // the list below expects to be refused.
    EXPECT_EQ(JsonUtility::FromJson<Envelope>(R"({"system":{"time":18446744073709549568.0}})").system.time,
              18446744073709549568ULL);
    for (const char* beyond : {R"({"system":{"pid":2147483648.0}})", R"({"system":{"pid":-2147483649.0}})",
                               R"({"system":{"time":18446744073709551616.0}})"})
        EXPECT_THROW(JsonUtility::FromJson<Envelope>(beyond), Engine::Json::JsonException) << beyond;
}

TEST(RequestErrorTest, KindsCarryTheirCodesAndTexts)
{
    const RequestError timeout = RequestSendSteps::TimeOutError("id: 7 method: ping", 10.0f);
    // The limit is passed as 10.0f but printed without decimals.
    EXPECT_EQ(timeout.Message, "Request id: 7 method: ping takes more than 10 seconds.");
    EXPECT_EQ(timeout.Code, "RequestTimeout");
    EXPECT_EQ(timeout.Type, "client");
    EXPECT_TRUE(timeout.IsInternal);

    Response::ErrorData block;
    block.code = 4;
    block.message = "bad";
    block.stack = {"a", "b"};
    const RequestError server = RequestSendSteps::ServerError(block);
    EXPECT_EQ(server.Code, "4");
    EXPECT_EQ(server.Type, "server");
    EXPECT_EQ(server.Title, "Server error");
    // Each stack entry ends with a newline, the last one included. ToString relies on that for its
    // own final line break.
    EXPECT_EQ(server.Stack, "a\nb\n");
    EXPECT_FALSE(server.IsInternal);
    EXPECT_EQ(server.ToString(),
              "RequestError:\nIsInternal=False\nCode=4\nType=server\nTitle=Server error\nMessage=bad\nContext=\nStack: a\nb\n");

    const RequestError http = RequestSendSteps::HttpError("id: 1 method: m", "HTTP 500");
    EXPECT_EQ(http.Message, "Request id: 1 method: m handled http error HTTP 500");
    const RequestError network = RequestSendSteps::NetworkError("id: 1 method: m", "refused");
    EXPECT_EQ(network.Code, "NetworkError");
    EXPECT_EQ(network.Message, "Request id: 1 method: m handled network error refused");
}

TEST(RequestErrorTest, ParseErrorsShowTheBodyOnlyWithLogDetails)
{
    const std::string body(3000, 'z');
    const RequestError hidden = RequestSendSteps::ParseError("id: 2 method: m", body, false, "trace");
    // Without log details the message gives just the body's size, while the trace is still kept in
    // Stack.
    EXPECT_EQ(hidden.Message, "Can't parse request id: 2 method: m response: <redacted 3000 bytes>");
    EXPECT_EQ(hidden.Code, "ParseError");
    EXPECT_EQ(hidden.Stack, "trace");
    const RequestError shown = RequestSendSteps::ParseError("id: 2 method: m", body, true, "trace");
    // The limit is 1024 bytes, and 3000 - 1024 leaves 1976 cut. The search for 1025 letters below
    // proves that not one more gets through.
    EXPECT_NE(shown.Message.find(std::string(1024, 'z') + "... <cut 1976 bytes>"), std::string::npos);
    EXPECT_EQ(shown.Message.find(std::string(1025, 'z')), std::string::npos);
}

} // namespace

} // namespace ResponseTests

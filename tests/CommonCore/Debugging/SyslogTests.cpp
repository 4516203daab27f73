/*
 * Compares the lines Syslog writes to its application and request logs, with time held still so
 * that whole lines can be checked. The fixture installs a fixed clock, steps an App to 2.5 s
 * before a test, and puts the clock and the line limits back afterwards. Syslog is reached through
 * static calls, so text and counters carry over from one test to the next. Tests that depend on a
 * count therefore first write lines until the log truncates, which gives them a known start.
 */
#include "CommonCore/Debugging/Syslog.h"

#include "App/App.h"
#include "CommonCore/Utils/DateTime.h"
#include "CommonCore/Utils/ITimeSource.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Support/TimeZone.h"

#include <gtest/gtest.h>

#include <sstream>

namespace SyslogTests {

namespace {

using Norvellan::Core::Syslog;

// std::getline yields no extra empty entry after a closing newline, so "a\nb\n" gives two lines
// and an empty log gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The device clock at 2024-03-05 10:04:56 UTC in a zone 2 h 30 min ahead: 12:34:56 local.
class FixedClock : public Norvellan::Core::ITimeSource {
public:
    std::int64_t UtcNowMilliseconds() const override { return 1709633096000; }
    // The instant is ignored, so no daylight saving shift can occur. 10:04:56 is 36296 s into the
    // day; adding 9000 s gives 45296 s, which is 12:34:56.
    std::int32_t UtcOffsetSeconds(std::int64_t) const override { return 9000; }
};

std::size_t LineCount(const std::string& text) { return Lines(text).size(); }

std::string LastLine(const std::string& text)
{
    auto lines = Lines(text);
    // Calling back() on an empty vector is undefined, so an empty log yields an empty string and
    // the comparison fails normally.
    return lines.empty() ? std::string() : lines.back();
}

// A fixed local clock of 12:34:56 and 2.5 s since start-up.
class SyslogTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        Norvellan::Core::TimeUtil::SetTimeSource(&_clock);
        // Two frames of 1.25 s give the 2.5 s shown as "[2.50s]"; both numbers are exact in
        // binary, so rounding cannot disturb the text.
        _app.StepFrames(2, 1.25f);
    }
    void TearDown() override
    {
        // The clock is a member of the fixture, so the pointer to it has to be withdrawn before
        // the fixture is destroyed.
        Norvellan::Core::TimeUtil::SetTimeSource(nullptr);
        // Tests lower the limits to 1 or 5; left in place, those values would truncate the logs of
        // later tests too early.
        Syslog::UpdateLogsLimit(Syslog::DEFAULT_LOGS_LIMIT, Syslog::DEFAULT_LOGS_LIMIT);
    }

    // Writes lines until the application log has just been emptied: its counter then stands at 1.
    void SyncAppLogToTruncation()
    {
        // The bound turns a log that does not truncate into a failure instead of an endless loop.
        for (int i = 0; i < Syslog::DEFAULT_LOGS_LIMIT + 1; ++i) {
            std::size_t before = LineCount(Syslog::AppLog());
            Syslog::LogInfo("sync");
            // An ordinary call adds exactly one line. A lower count means the log was emptied, as
            // when 1000 lines drop to 2.
            if (LineCount(Syslog::AppLog()) < before + 1)
                return;
        }
        // FAIL returns from this helper alone; the calling test carries on with its own checks.
        FAIL() << "the application log never truncated";
    }
    // The same for the request log: its counter then stands at 0.
    void SyncRequestLogToTruncation()
    {
        Syslog::RequestInfo request{"GET", "https://example.test/ping", std::nullopt};
        for (int i = 0; i < Syslog::DEFAULT_LOGS_LIMIT + 1; ++i) {
            std::size_t before = LineCount(Syslog::RequestsLog());
            Syslog::LogRequest(1, &request);
            // This log leaves no notice, so after truncation the new line stands alone.
            if (LineCount(Syslog::RequestsLog()) < before + 1)
                return;
        }
        FAIL() << "the request log never truncated";
    }

    FixedClock _clock;
    Engine::App _app;
};

// Looks at the last lines alone, because the log may still hold text from earlier tests.
TEST_F(SyslogTests, ApplicationLogLineFormats)
{
    Syslog::LogInfo("hello");
    EXPECT_EQ(LastLine(Syslog::AppLog()), "[i] 12:34:56 [2.50s] hello");
    Syslog::LogWarning("careful");
    EXPECT_EQ(LastLine(Syslog::AppLog()), "[w] 12:34:56 [2.50s] careful");
    Syslog::LogError("Error:broken");
    EXPECT_EQ(LastLine(Syslog::AppLog()), "[e] 12:34:56 [2.50s] Error:broken");
    EXPECT_EQ(Syslog::AppLog().back(), '\n');

    Syslog::LogAppState("starting");
    Syslog::LogAppState("scenePlaying");
    auto lines = Lines(Syslog::AppLog());
    ASSERT_GE(lines.size(), 2u);
    // The state to the left of the arrow depends on what was logged before this test, so the first
    // line is checked by its start and end. The second has a known predecessor and is compared
    // whole.
    EXPECT_TRUE(lines[lines.size() - 2].ends_with("=>starting")) << lines[lines.size() - 2];
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("[s] 12:34:56 [2.50s] "));
    EXPECT_EQ(lines.back(), "[s] 12:34:56 [2.50s] starting=>scenePlaying");
    // An empty state leaves the right side blank, while the left still shows the state from the
    // previous call.
    Syslog::LogAppState({});
    EXPECT_EQ(LastLine(Syslog::AppLog()), "[s] 12:34:56 [2.50s] scenePlaying=>");
}

TEST_F(SyslogTests, TheLimitLineEmptiesTheApplicationLogBehindANotice)
{
    SyncAppLogToTruncation();
    auto lines = Lines(Syslog::AppLog());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[i] 12:34:56 [2.50s] log has been truncated");
    EXPECT_EQ(lines[1], "[i] 12:34:56 [2.50s] sync");

    // The counter stands at 1: 998 more lines fill the log to 1000 lines...
    for (int i = 0; i < 998; ++i)
        Syslog::LogInfo("line " + std::to_string(i));
    // The notice is not counted: 1 + 998 counted lines plus the notice make 1000 lines of text,
    // with the counter at 999. The next call is the thousandth and empties the log.
    EXPECT_EQ(LineCount(Syslog::AppLog()), 1000u);
    // ...and the next one empties it again.
    Syslog::LogError("trigger");
    lines = Lines(Syslog::AppLog());
    ASSERT_EQ(lines.size(), 2u);
    // The notice keeps its own "[i]" mark even when an error line caused the truncation.
    EXPECT_EQ(lines[0], "[i] 12:34:56 [2.50s] log has been truncated");
    EXPECT_EQ(lines[1], "[e] 12:34:56 [2.50s] trigger");
}

// A limit of 1 (the configuration's to give) keeps the notice and the line
// that emptied the log: the notice does not empty it again.
TEST_F(SyslogTests, ALimitOfOneKeepsTheNoticeAndTheNewLine)
{
    // The 0 leaves the request limit as it was. With a limit of 1, "second" empties the log and
    // removes "first", yet two lines remain because the notice is not counted.
    Syslog::UpdateLogsLimit(1, 0);
    Syslog::LogInfo("first");
    Syslog::LogWarning("second");
    const auto lines = Lines(Syslog::AppLog());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[i] 12:34:56 [2.50s] log has been truncated");
    EXPECT_EQ(lines[1], "[w] 12:34:56 [2.50s] second");
    Syslog::UpdateLogsLimit(1000, 0);
}

TEST_F(SyslogTests, TheRequestLogTruncatesSilently)
{
    SyncRequestLogToTruncation();
    // The counter stands at 0 beside this one line. 999 calls bring the counter to 999 and the
    // text to 1000 lines; call 5000 is then the thousandth and remains alone.
    EXPECT_EQ(LineCount(Syslog::RequestsLog()), 1u);
    Syslog::RequestInfo request{"POST", "https://example.test/api", std::nullopt};
    for (int i = 0; i < 999; ++i)
        Syslog::LogRequest(i, &request);
    EXPECT_EQ(LineCount(Syslog::RequestsLog()), 1000u);
    Syslog::LogRequest(5000, &request);
    EXPECT_EQ(Syslog::RequestsLog(), "[5000] [12:34:56] [POST] [https://example.test/api]\n");
}

TEST_F(SyslogTests, UpdateLogsLimitReplacesOnlyPositiveLimits)
{
    SyncRequestLogToTruncation();
    Syslog::RequestInfo request{"GET", "u", std::nullopt};
    for (int i = 0; i < 19; ++i)
        Syslog::LogRequest(i, &request);
    ASSERT_EQ(LineCount(Syslog::RequestsLog()), 20u);

    Syslog::UpdateLogsLimit(0, 5);
    EXPECT_EQ(LineCount(Syslog::RequestsLog()), 20u) << "changing the limit touches no text";
    // The counter already stands at 19, far past the new limit of 5, so the limit check has to
    // catch a counter above the limit and not just one equal to it.
    Syslog::LogRequest(99, &request);
    EXPECT_EQ(Syslog::RequestsLog(), "[99] [12:34:56] [GET] [u]\n");
    // The text grows from 1 line to 5, falls back to 1 at the fifth call and again at the tenth,
    // so the loop crosses two truncations.
    for (int i = 0; i < 10; ++i) {
        Syslog::LogRequest(i, &request);
        EXPECT_LE(LineCount(Syslog::RequestsLog()), 5u);
    }

    // The application limit stayed at 1000.
    SyncAppLogToTruncation();
    // Reaching 1000 lines is possible only if the 0 passed above was ignored.
    for (int i = 0; i < 998; ++i)
        Syslog::LogInfo("x");
    EXPECT_EQ(LineCount(Syslog::AppLog()), 1000u);
}

TEST_F(SyslogTests, RequestAndResponseLines)
{
    Syslog::RequestInfo request{"POST", "https://example.test/api?x=1", std::string()};
    Syslog::FormFields empty;
    // An empty form adds no fourth block to the line, just as if no form had been passed.
    Syslog::LogRequest(7, &request, &empty);
    EXPECT_EQ(LastLine(Syslog::RequestsLog()), "[7] [12:34:56] [POST] [https://example.test/api?x=1]");

    // The fields keep their order inside "wwwArgs", and quotes within a value are escaped so that
    // the block stays valid JSON.
    Syslog::FormFields fields{{"method", "sync.getData"}, {"doc", "{\"a\":1}"}};
    Syslog::LogRequest(8, &request, &fields);
    EXPECT_EQ(LastLine(Syslog::RequestsLog()),
              R"([8] [12:34:56] [POST] [https://example.test/api?x=1] [{"wwwArgs":[{"key":"method","value":"sync.getData"},)"
              R"({"key":"doc","value":"{\"a\":1}"}]}])");

    // With the last argument true, the final block holds the body, blank when it is empty or
    // absent. With it false, the body stays out of the log and the third argument picks "error" or
    // "done".
    Syslog::LogResponse(8, &request, false, true);
    EXPECT_EQ(LastLine(Syslog::RequestsLog()), "[8] [12:34:56] [POST] []");
    Syslog::RequestInfo noHandler{"GET", "u", std::nullopt};
    Syslog::LogResponse(9, &noHandler, true, true);
    EXPECT_EQ(LastLine(Syslog::RequestsLog()), "[9] [12:34:56] [GET] []");
    Syslog::RequestInfo withBody{"GET", "u", std::string("{\"ok\":true}")};
    Syslog::LogResponse(10, &withBody, false, true);
    EXPECT_EQ(LastLine(Syslog::RequestsLog()), "[10] [12:34:56] [GET] [{\"ok\":true}]");
    Syslog::LogResponse(11, &withBody, false, false);
    EXPECT_EQ(LastLine(Syslog::RequestsLog()), "[11] [12:34:56] [GET] [done]");
    Syslog::LogResponse(12, &withBody, true, false);
    EXPECT_EQ(LastLine(Syslog::RequestsLog()), "[12] [12:34:56] [GET] [error]");

    std::string before = Syslog::RequestsLog();
    // A null request makes both calls return without touching the log.
    Syslog::LogRequest(13, nullptr, &fields);
    Syslog::LogResponse(13, nullptr, false, true);
    EXPECT_EQ(Syslog::RequestsLog(), before);
}

TEST_F(SyslogTests, TheClockTextIsTheDeviceLocalTimeWhateverTheProcessTimeZone)
{
    using Norvellan::Core::DateTime;
    EXPECT_EQ(Syslog::LongTimeText(DateTime(2024, 1, 1, 1, 1, 1)), "01:01:01");
    EXPECT_EQ(Syslog::LongTimeText(DateTime(2024, 1, 1, 23, 59, 9)), "23:59:09");

    TestSupport::TimeZone zones("UTC0");
    // POSIX zone text counts westward: "XYZ-5:30" is 5 h 30 min ahead of UTC and "ABC+10" is 10 h
    // behind. Process local time would read 15:34:56 and 00:04:56 there; the expected 12:34:56
    // comes from the offset of FixedClock.
    for (const char* zone : {"UTC0", "XYZ-5:30", "ABC+10"}) {
        zones.Set(zone);
        Syslog::LogInfo("clock");
        EXPECT_EQ(LastLine(Syslog::AppLog()), "[i] 12:34:56 [2.50s] clock") << zone;
    }
}

} // namespace

} // namespace SyslogTests

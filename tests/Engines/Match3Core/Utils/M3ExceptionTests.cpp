/*
 * Checks how an engine fault builds its text and how the reporter logs it. M3Exception turns its
 * sender, which may be an object, a pointer, a string or a grid cell, into a title inside the
 * message. M3FaultReporter writes a full report for its first fault, made of level, details and
 * replay, and a single line for a later one. The tests read the result through a LogCapture, which
 * has to exist before Report is called.
 */
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3FaultReporter.h"

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace M3ExceptionTests {

namespace {

using namespace Norvellan::Match3Core;

// Returns the captured messages in log order, and fails the running test for an entry that is not
// of type Error, so callers need to compare text only.
std::vector<std::string> Lines(const TestSupport::LogCapture& log)
{
    std::vector<std::string> lines;
    for (const auto& entry : log.entries) {
        EXPECT_EQ(entry.type, Engine::LogType::Error) << entry.message;
        lines.push_back(entry.message);
    }
    return lines;
}

// A sender needs no base class here: having GetM3SenderTitle is enough for the exception to take
// it by reference or by pointer.
struct FakeMech {
    std::string GetM3SenderTitle() const { return "m:board"; }
};

TEST(M3ExceptionTest, MessageNamesTheSender)
{
    const FakeMech mech;
    // A typed null pointer and a bare nullptr must both give an empty title, not a call through
    // null.
    const FakeMech* noMech = nullptr;
    struct Case {
        M3Exception fault;
        const char* expected;
    };
    const Case cases[] = {
        {M3Exception(mech, "no cells"), "M3 Error! [m:board] no cells"},
        {M3Exception(&mech, "no cells"), "M3 Error! [m:board] no cells"},
        {M3Exception(noMech, "x"), "M3 Error! [] x"},
        {M3Exception(nullptr, "x"), "M3 Error! [] x"},
        {M3Exception("JsonLevelImporter", "bad project", "", 4), "M3 Error! [JsonLevelImporter] bad project"},
        {M3Exception(GridCell(2, 5), "invalid dir"), "M3 Error! [(2,5)] invalid dir"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.fault.what(), c.expected);
    EXPECT_EQ(cases[4].fault.Code(), 4);
    EXPECT_EQ(cases[4].fault.SenderTitle(), "JsonLevelImporter");
    EXPECT_EQ(cases[4].fault.Message(), "bad project");
}

TEST(M3FaultReporterTest, FirstFaultWritesTheReport)
{
    TestSupport::LogCapture log;
    M3FaultReporter reporter;
    reporter.SetCurrentLevelInfo("id123");
    const std::string replay(491, 'A'); // 500 characters with the prefix
    reporter.SetCurrentLevelRound([&replay] { return replay; });

    const M3Exception fault(FakeMech(), "broken", "cell (1,1)", 0);
    EXPECT_TRUE(reporter.Report(fault));

    // Five lines are level, details and three pieces of replay; the fault's own message is not
    // among them.
    const std::vector<std::string> lines = Lines(log);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "!LEVEL: id123");
    EXPECT_EQ(lines[1], "!DETAILS: cell (1,1)");
    EXPECT_EQ(lines[2].substr(0, 9), "!REPLAY: ");
    // The 500 characters are cut every 240: 240 + 240 + 20. The prefix counts towards the first
    // piece, and joining the pieces gives the text back unchanged.
    EXPECT_EQ(lines[2].size(), 240u);
    EXPECT_EQ(lines[3].size(), 240u);
    EXPECT_EQ(lines[4].size(), 20u);
    EXPECT_EQ(lines[2] + lines[3] + lines[4], "!REPLAY: " + replay);
}

TEST(M3FaultReporterTest, LaterFaultsKeepTheirMessageAndCode)
{
    TestSupport::LogCapture log;
    M3FaultReporter reporter;
    reporter.SetCurrentLevelInfo("id7");
    EXPECT_TRUE(reporter.Report(M3Exception(nullptr, "first")));
    // Drops the first fault's lines so that the comparison below sees the second fault alone.
    log.entries.clear();

    const M3Exception second("LevelImporterFactory", "Can't read level file: a.json!", "details", 1);
    EXPECT_FALSE(reporter.Report(second));
    EXPECT_STREQ(second.what(), "M3 Error! [LevelImporterFactory] Can't read level file: a.json!");
    EXPECT_EQ(second.Code(), 1);
    // A later fault logs just its message: neither its details nor the level set above is written
    // again.
    EXPECT_EQ(Lines(log), std::vector<std::string>{std::string("M3 Subsequent error! ") + second.what()});
    EXPECT_TRUE(reporter.FirstErrorOccured());

    // A second host keeps its own first fault.
    M3FaultReporter otherHost;
    EXPECT_TRUE(otherHost.Report(second));
}

TEST(M3FaultReporterTest, ReportSurvivesAFailingReplayAndSkipsEmptyParts)
{
    TestSupport::LogCapture log;
    M3FaultReporter reporter;
    // The replay callback runs while a fault is being reported, so its own exception must end
    // inside Report and become a log line.
    reporter.SetCurrentLevelRound([]() -> std::string { throw std::runtime_error("encoder broke"); });
    EXPECT_TRUE(reporter.Report(M3Exception(nullptr, "x")));
    // No level was set and the fault has no details, so those two lines are left out instead of
    // being written empty.
    EXPECT_EQ(Lines(log), std::vector<std::string>{"!REPLAY: failed to get replay!"});

    TestSupport::LogCapture quiet;
    M3FaultReporter empty;
    empty.SetCurrentLevelRound([] { return std::string(); });
    EXPECT_TRUE(empty.Report(M3Exception(nullptr, "x")));
    EXPECT_TRUE(quiet.entries.empty());
    M3FaultReporter::LogReplayWithSmartSplitting("");
    EXPECT_TRUE(quiet.entries.empty());
}

} // namespace

} // namespace M3ExceptionTests

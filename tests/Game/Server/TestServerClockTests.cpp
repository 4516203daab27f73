/*
 * Checks that a test server keeps the configured time unless told to run, when it adds the
 * milliseconds elapsed since its construction.
 */
#include "TestServer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace TestServerClockTests {

namespace {

TEST(TestServerClockTest, AGivenTimeStaysFixedUnlessItRunsFromTheStart)
{
    std::uint64_t elapsed = 5000;
    QmTest::TestServer::Options options;
    options.serverTime = 1799582400000ULL;
    options.elapsedMs = [&elapsed] { return elapsed; };

    const QmTest::TestServer fixed(options);
    options.serverTimeRuns = true;
    const QmTest::TestServer running(options);
    EXPECT_EQ(running.ServerTime(), 1799582400000ULL);

    // One day is 86400000 ms, and 1799582400000 + 86400000 = 1799668800000; the 5000 already
    // elapsed counts for nothing.
    elapsed += 86400000;
    EXPECT_EQ(fixed.ServerTime(), 1799582400000ULL);
    EXPECT_EQ(running.ServerTime(), 1799668800000ULL);
}

} // namespace

} // namespace TestServerClockTests

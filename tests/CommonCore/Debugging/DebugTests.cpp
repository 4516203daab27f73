/*
 * Checks how the debug logger formats its lines, and that information and warnings leave no entry
 * while errors and exceptions do.
 */
#include "CommonCore/Debugging/Debug.h"

#include "App/App.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace DebugTests {

namespace {

using Norvellan::Core::Debug;
using TestSupport::LogCapture;

TEST(DebugTests, ErrorsCarryTheRealTimePrefixAndInfoIsCompiledOut)
{
    ASSERT_FALSE(Debug::LOG_ENABLED) << "the game is built without NV_LOG_ENABLE";
    Engine::App app;
    // Five frames of 0.25 s put the clock at the 1.25 s seen in the prefixes.
    app.StepFrames(5, 0.25f);
    LogCapture log;

    int evaluated = 0;
    Debug::Log("information");
    Debug::LogWarning("warning");
    Debug::LogFormat("{0}", ++evaluated);
    Debug::LogError("boom");
    // One decimal turns 2.25 into 2.3, so a half rounds up, and doubled braces come out as single
    // ones.
    Debug::LogErrorFormat("{0} of {1:0.0} {{x}}", "a", 2.25f);
    Debug::LogException(std::runtime_error("raw failure"));

    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[0].type, Engine::LogType::Error);
    EXPECT_EQ(log.entries[0].message, "[1.25s] boom");
    EXPECT_EQ(log.entries[1].message, "[1.25s] a of 2.3 {x}");
    EXPECT_EQ(log.entries[2].type, Engine::LogType::Exception);
    // Exceptions are logged with their bare message, without the time prefix.
    EXPECT_EQ(log.entries[2].message, "raw failure");
    EXPECT_EQ(std::string(Debug::LOG_SYMBOL), "NV_LOG_ENABLE");
}

TEST(DebugTests, PrefixWithoutAnAppStartsAtZero)
{
    EXPECT_EQ(Debug::Prefix("x"), "[0.00s] x");
    Engine::App app;
    // The prefix has two decimals, so 0.005 s shows as 0.01.
    app.StepFrame(0.005f);
    EXPECT_EQ(Debug::Prefix("y"), "[0.01s] y");
}

TEST(DebugTests, GltLineLayout)
{
    EXPECT_EQ(Debug::GltText("hi"), "<color=#006666><b>#GLT > hi</b></color>");
    EXPECT_EQ(Debug::GltText("hi", "", false), "#GLT > hi");
    // An extra text goes on its own lines between dashes, in a second colour tag.
    EXPECT_EQ(Debug::GltText("hi", "#ff0000", false, "more"),
              "<color=#ff0000>#GLT > hi</color>\n<color=#ff0000>- - - - - - - - - -\nmore\n- - - - - - - - - -</color>");
}

} // namespace

} // namespace DebugTests

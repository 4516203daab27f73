/*
 * Registers handlers under owner addresses, presses skip and records which handler ran. The tests
 * pin the limit of ten, the rule that the newest handler answers, and what a throwing handler does
 * to the press.
 */
#include "Game/Debugging/SkipperWidget.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace SkipperWidgetTests {

namespace {

using Norvellan::Game::ISkipperWidget;
using Norvellan::Game::SkipperWidget;

TEST(SkipperWidgetTest, HoldsAtMostTenHandlersAndAPressCallsTheNewest)
{
    TestSupport::LogCapture log;
    SkipperWidget skipper;
    EXPECT_EQ(ISkipperWidget::Instance(), &skipper);
    // Only the addresses matter here: each element is a distinct owner key.
    std::array<int, 12> owners{};
    std::vector<int> calls;
    skipper.OnSkipClick(); // nothing registered: nothing happens
    for (int i = 0; i < 12; ++i)
        skipper.AddSkipHandler(&owners[i], [&calls, i] { calls.push_back(i); });
    // Handlers 10 and 11 are refused with a warning each, so handler 9 is the newest.
    EXPECT_EQ(skipper.HandlerCount(), SkipperWidget::MAX_HANDLERS);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "more than 10 handlers"), 2);
    skipper.OnSkipClick();
    skipper.OnSkipClick(); // a press leaves the handler registered
    // The same owner again takes the new handler and becomes the newest.
    skipper.AddSkipHandler(&owners[0], [&calls] { calls.push_back(100); });
    skipper.OnSkipClick();
    skipper.RemoveSkipHandler(&owners[0]);
    skipper.RemoveSkipHandler(&owners[9]);
    skipper.OnSkipClick();
    // Two presses reach 9, then owner 0's replacement gives 100. With owners 0 and 9 removed, 1 to
    // 8 remain and 8 answers.
    EXPECT_EQ(calls, (std::vector<int>{9, 9, 100, 8}));
    // Room again after a removal.
    skipper.AddSkipHandler(&owners[10], [] {});
    EXPECT_EQ(skipper.HandlerCount(), 9u);
}

TEST(SkipperWidgetTest, AFailingHandlerFailsThePressAsSkipperFail)
{
    SkipperWidget skipper;
    int owner = 0;
    skipper.AddSkipHandler(&owner, [] { throw std::runtime_error("no level"); });
    try {
        skipper.OnSkipClick();
        FAIL() << "the press did not fail";
    } catch (const std::runtime_error& error) {
        // The handler's own text, "no level", does not reach the caller; the press replaces it.
        EXPECT_STREQ(error.what(), "skipper fail!");
    }
    EXPECT_EQ(skipper.HandlerCount(), 1u);
}

} // namespace

} // namespace SkipperWidgetTests

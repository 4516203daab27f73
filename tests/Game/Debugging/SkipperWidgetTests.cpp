#include "Game/Debugging/SkipperWidget.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace SkipperWidgetTests {

namespace {

using Norvellan::Game::ISkipperWidget;
using Norvellan::Game::SkipperWidget;

TEST(SkipperWidgetTest, HoldsAtMostTenHandlersAndCallsThemInOrder)
{
    TestSupport::LogCapture log;
    SkipperWidget skipper;
    EXPECT_EQ(ISkipperWidget::Instance(), &skipper);
    std::array<int, 12> owners{};
    std::vector<int> calls;
    for (int i = 0; i < 12; ++i)
        skipper.AddSkipHandler(&owners[i], [&calls, i] { calls.push_back(i); });
    EXPECT_EQ(skipper.HandlerCount(), SkipperWidget::MAX_HANDLERS);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "more than 10 handlers"), 2);
    // The same owner again takes the new handler in its old place.
    skipper.AddSkipHandler(&owners[0], [&calls] { calls.push_back(100); });
    skipper.RemoveSkipHandler(&owners[5]);
    skipper.OnSkipClick();
    EXPECT_EQ(calls, (std::vector<int>{100, 1, 2, 3, 4, 6, 7, 8, 9}));
    // Room again after a removal.
    skipper.AddSkipHandler(&owners[10], [] {});
    EXPECT_EQ(skipper.HandlerCount(), SkipperWidget::MAX_HANDLERS);
}

TEST(SkipperWidgetTest, AHandlerRemovingAnotherDuringAPressStopsItBeingCalled)
{
    SkipperWidget skipper;
    int first = 0, second = 0;
    skipper.AddSkipHandler(&first, [&] {
        ++first;
        skipper.RemoveSkipHandler(&first);
        skipper.RemoveSkipHandler(&second);
    });
    skipper.AddSkipHandler(&second, [&] { ++second; });
    skipper.OnSkipClick();
    skipper.OnSkipClick();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(skipper.HandlerCount(), 0u);
}

} // namespace

} // namespace SkipperWidgetTests

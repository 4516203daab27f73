/*
 * Checks that a settings change is stored with or without listeners, and that a handler is called
 * for changes made between its Add and its Remove.
 */
#include "CommonCore/Settings/BaseSettingsController.h"
#include "Support/FakeSettings.h"

#include <gtest/gtest.h>

namespace BaseSettingsControllerTests {

namespace {

using Settings = TestSupport::FakeSettings;

TEST(BaseSettingsControllerTests, ChangesReachTheHandlersSubscribedAtTheTime)
{
    Settings settings;
    settings.SetIsMusicEnabled(false); // no handlers: nothing happens
    int calls = 0;
    Engine::EventHandle handle = settings.OnChanged().Add([&] { ++calls; });
    settings.SetIsSoundsEnabled(false);
    EXPECT_EQ(calls, 1);
    // Removal needs the handle that Add returned, so it has to be kept.
    settings.OnChanged().Remove(handle);
    settings.SetIsSoundsEnabled(true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(settings.IsMusicEnabled());
    EXPECT_TRUE(settings.IsSoundsEnabled());
}

} // namespace

} // namespace BaseSettingsControllerTests

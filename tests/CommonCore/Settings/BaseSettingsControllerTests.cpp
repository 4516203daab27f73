#include "CommonCore/Settings/BaseSettingsController.h"

#include <gtest/gtest.h>

namespace {

class Settings : public Norvellan::Core::BaseSettingsController {
public:
    bool IsMusicEnabled() const override { return _music; }
    void SetIsMusicEnabled(bool value) override
    {
        _music = value;
        CallOnChanged();
    }
    bool IsSoundsEnabled() const override { return _sounds; }
    void SetIsSoundsEnabled(bool value) override
    {
        _sounds = value;
        CallOnChanged();
    }

private:
    bool _music = true;
    bool _sounds = true;
};

TEST(BaseSettingsControllerTests, ChangesReachTheHandlersSubscribedAtTheTime)
{
    Settings settings;
    settings.SetIsMusicEnabled(false); // no handlers: nothing happens
    int calls = 0;
    Engine::EventHandle handle = settings.OnChanged().Add([&] { ++calls; });
    settings.SetIsSoundsEnabled(false);
    EXPECT_EQ(calls, 1);
    settings.OnChanged().Remove(handle);
    settings.SetIsSoundsEnabled(true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(settings.IsMusicEnabled());
    EXPECT_TRUE(settings.IsSoundsEnabled());
}

} // namespace

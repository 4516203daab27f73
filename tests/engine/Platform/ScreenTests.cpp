/*
 * Checks the static Screen state with and without a window host. Headless, a setter changes the
 * stored size and flag directly; with a host, the request goes to the host, whose reports bring
 * the new values back. Screen is shared by all tests here, so the fixture resets it before and
 * after each.
 */
#include "Platform/Screen.h"

#include <gtest/gtest.h>

namespace ScreenTests {

namespace {

using Engine::EScreenOrientation;
using Engine::Screen;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

// A host that records what it is asked and reports it back as a window would.
class RecordingHost final : public Engine::IScreenHost {
public:
    void ResizeWindow(int width, int height) override
    {
        ++resizes;
        // Reported inside the call, so Screen knows the new size by the time SetResolution()
        // returns.
        Screen::OnHostResized(width, height);
    }
    void SwitchFullScreen(bool fullScreen) override
    {
        switches.push_back(fullScreen);
        Screen::OnHostFullScreen(fullScreen);
    }
    Engine::ScreenResolution DisplayResolution() const override { return {2560, 1440}; }

    int resizes = 0;
    std::vector<bool> switches;
};

TEST_F(ScreenTest, HeadlessTheSizeAndFlagAreWhatWasSetAndOrientationFollowsTheSides)
{
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_FALSE(Screen::FullScreen());
    Screen::SetResolution(1080, 1920, true);
    EXPECT_EQ(Screen::CurrentResolution(), (Engine::ScreenResolution{1080, 1920}));
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_EQ(Screen::Orientation(), EScreenOrientation::Portrait);
    // The flag passed here is dropped along with the bad width: full screen stays on.
    Screen::SetResolution(0, 500, false);
    EXPECT_EQ(Screen::Width(), 1080) << "a side below 1 is ignored";
    EXPECT_TRUE(Screen::FullScreen());
    Screen::SetResolution(900, 900, false);
    EXPECT_EQ(Screen::Orientation(), EScreenOrientation::LandscapeLeft) << "a square counts as landscape";
    Screen::SetFullScreen(true);
    EXPECT_TRUE(Screen::FullScreen());
}

TEST_F(ScreenTest, WithAHostChangesGoThroughItAndTheScreenFollowsItsReports)
{
    RecordingHost host;
    Screen::SetHost(&host);
    // With a host this is the display's resolution, not the size last set as in the headless test.
    EXPECT_EQ(Screen::CurrentResolution(), (Engine::ScreenResolution{2560, 1440}));
    Screen::SetResolution(800, 600, false);
    // Reset() left the screen windowed, yet the host is still asked to switch, once.
    EXPECT_EQ(host.switches, std::vector<bool>{false}) << "windowed before the resize";
    EXPECT_EQ(Screen::Width(), 800);
    Screen::SetResolution(2560, 1440, true);
    EXPECT_EQ(host.switches, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_EQ(host.resizes, 2);
    // The host is a local and dies before TearDown() runs, so Screen must let go of its pointer
    // here.
    Screen::SetHost(nullptr);
}

} // namespace

} // namespace ScreenTests

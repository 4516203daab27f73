#include "AppHost.h"

#include "Input/SdlAppBackend.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace AppHostTests {

using Engine::SdlAppBackend;
using Norvellan::Quillmere::AppHost;

// Records the boxes asked for instead of showing SDL's, and gives back the
// video driver the test run was started with.
class AppHostFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER"))
            _driver = driver;
        SdlAppBackend::SetErrorBox(
            [this](const std::string& title, const std::string& text) { shown.push_back(title + ": " + text); });
    }
    void TearDown() override
    {
        SdlAppBackend::SetErrorBox(nullptr);
        AskDriver(_driver ? _driver->c_str() : nullptr);
    }
    static void AskDriver(const char* driver)
    {
        if (driver)
            setenv("SDL_VIDEODRIVER", driver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }

    std::vector<std::string> shown;

private:
    std::optional<std::string> _driver;
};

// A start that fails before any window opens: a player who started the game
// from the desktop reads the reason in a box; a headless run, or one on a
// display nobody sees, must never wait on one. Standard error tells it always.
TEST_F(AppHostFaultTest, AFaultShowsInABoxOnlyWhereAPlayerCanDismissIt)
{
    const std::string reason = "engine fault: cannot open preferences store '/dev/null/x/prefs.sqlite': unable to"
                               " open database file";
    struct Case {
        bool headless;
        const char* driver;
        bool boxed;
    };
    for (const Case& c : {Case{false, nullptr, true}, Case{false, "x11", true}, Case{true, nullptr, false},
                          Case{true, "x11", false}, Case{false, "dummy", false}, Case{false, "Offscreen", false}}) {
        SCOPED_TRACE(std::string(c.headless ? "headless, " : "windowed, ") + (c.driver ? c.driver : "no driver asked"));
        shown.clear();
        AskDriver(c.driver);
        std::ostringstream err;
        AppHost::TellFault(c.headless, reason, err);
        EXPECT_EQ(err.str(), "quillmere: " + reason + "\n");
        EXPECT_EQ(shown, c.boxed ? std::vector<std::string>{"Quillmere: The game had to stop.\n\n" + reason}
                                 : std::vector<std::string>{});
    }
}

} // namespace AppHostTests

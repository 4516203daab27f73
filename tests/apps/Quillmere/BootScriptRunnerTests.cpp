#include "BootScriptRunner.h"
#include "GameBoot.h"
#include "GameWindow.h"
#include "engine/Ui/UiTestScene.h"

#include "App/App.h"
#include "Input/Input.h"
#include "Ui/EventHandlers.h"
#include "Ui/EventSystem.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace BootScriptRunnerTests {

namespace {

using namespace Engine;
using Norvellan::Quillmere::BootScriptRunner;
using Norvellan::Quillmere::GameBoot;
using Norvellan::Quillmere::GameWindow;

constexpr float FRAME = 1.0f / 60.0f;

// Throws from the press or from the click, counting the throws.
class Faulty : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override
    {
        if (onDown)
            Throw("the press broke");
    }
    void OnPointerClick(PointerEventData&) override
    {
        if (!onDown)
            Throw("the click broke");
    }

    bool onDown = false;
    int throws = 0;

private:
    void Throw(const char* what)
    {
        ++throws;
        throw std::runtime_error(what);
    }
};

class BootScriptRunnerTest : public UiTestSupport::UiTest {
protected:
    static GameBoot::Options Script(const std::string& text)
    {
        std::istringstream lines(text);
        GameBoot::Options options;
        options.headless = true;
        options.scripted = true;
        options.script = GameWindow::ParseScript(lines);
        return options;
    }

    struct Outcome {
        bool failed = false;
        std::string told;
    };

    // Plays the script's lines for at most the frames or until the app
    // quits; then, when asked, quits the app as the game itself would.
    // What the runner told on standard error comes back with its verdict.
    static Outcome Play(App& app, Input& input, const GameBoot::Options& options, int frames, bool quitAfter)
    {
        BootScriptRunner runner(
            app, input, &input, options, [](const std::string&) { return true; }, "");
        app.AddListener(runner);
        testing::internal::CaptureStderr();
        for (int frame = 0; frame < frames && !app.IsQuitting(); ++frame)
            app.StepFrame(FRAME);
        if (quitAfter)
            app.Quit();
        Outcome outcome{runner.Failed(), testing::internal::GetCapturedStderr()};
        app.RemoveListener(runner);
        return outcome;
    }
};

// A line whose action throws fails the run at once, naming the line and the
// fault, instead of being played again every frame.
TEST_F(BootScriptRunnerTest, ALineWhoseActionThrowsFailsAtOnceNamingTheLine)
{
    const struct {
        const char* name;
        bool onDown;
        const char* fault;
    } cases[] = {
        {"click", false, "the click broke"},
        {"press", true, "the press broke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        App app(nullptr);
        Input input;
        Canvas* canvas = MakeCanvas("canvas", {1280, 720});
        GameObject::Create("events")->AddComponent<EventSystem>(input);
        auto* faulty
            = MakeImage("faulty", canvas->GetTransform(), {}, {200, 100})->GetGameObject().AddComponent<Faulty>();
        faulty->onDown = c.onDown;
        const Outcome outcome = Play(app, input, Script("wait 0.05\nclick faulty\nwait 1\n"), 20, false);
        EXPECT_TRUE(outcome.failed);
        EXPECT_TRUE(app.IsQuitting());
        EXPECT_EQ(faulty->throws, 1);
        EXPECT_NE(outcome.told.find("script line 2"), std::string::npos) << outcome.told;
        EXPECT_NE(outcome.told.find(c.fault), std::string::npos) << outcome.told;
        // The event system lets go of the input before the input goes.
        SceneManager::Reset();
    }
}

// The game quitting by itself (an alert whose button quits, a start that
// stops) before the script's last line fails the run, naming the line that
// was not played; a script played to its end still ends the run as passed.
TEST_F(BootScriptRunnerTest, AQuitBeforeTheScriptsEndFailsTheRun)
{
    const struct {
        const char* name;
        const char* script;
        bool failed;
    } cases[] = {
        {"quit mid-script", "wait 0.05\nwait 1\n", true},
        {"played through", "wait 0.05\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        App app(nullptr);
        Input input;
        const Outcome outcome = Play(app, input, Script(c.script), 10, true);
        EXPECT_EQ(outcome.failed, c.failed);
        EXPECT_EQ(outcome.told.find("quit before script line 2") != std::string::npos, c.failed) << outcome.told;
        SceneManager::Reset();
    }
}

} // namespace

} // namespace BootScriptRunnerTests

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
        const GameBoot::Options options = Script("wait 0.05\nclick faulty\nwait 1\n");
        BootScriptRunner runner(
            app, input, &input, options, [](const std::string&) { return true; }, "");
        app.AddListener(runner);
        testing::internal::CaptureStderr();
        for (int frame = 0; frame < 20 && !runner.Failed(); ++frame)
            app.StepFrame(FRAME);
        const std::string told = testing::internal::GetCapturedStderr();
        app.RemoveListener(runner);
        EXPECT_TRUE(runner.Failed());
        EXPECT_TRUE(app.IsQuitting());
        EXPECT_EQ(faulty->throws, 1);
        EXPECT_NE(told.find("script line 2"), std::string::npos) << told;
        EXPECT_NE(told.find(c.fault), std::string::npos) << told;
        // The event system lets go of the input before the input goes.
        SceneManager::Reset();
    }
}

} // namespace

} // namespace BootScriptRunnerTests

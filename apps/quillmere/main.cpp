#include "GameWindow.h"

#include "App/App.h"
#include "App/HeadlessBackend.h"
#include "App/IAppListener.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommandLine/CommandLine.h"
#include "Core/Log.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Input/Input.h"
#include "Input/SdlAppBackend.h"
#include "Render/Texture2D.h"
#include "Scene/SceneDriver.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Norvellan::Match3::M3Host;
using Norvellan::Quillmere::GameWindow;

constexpr float HEADLESS_DELTA = 1.0f / 60.0f;
// A scripted round that has not come to rest after this many frames (an
// hour of play at 60 a second) is a fault, not a hang.
constexpr int MAX_SCRIPT_FRAMES = 60 * 60 * 60;
// Frames shown headless when neither a script nor --frames says.
constexpr int DEFAULT_HEADLESS_FRAMES = 60;

struct Options {
    GameWindow::Options window;
    bool headless = false;
    std::string scriptFile;
    std::optional<int> frames;
    std::string shotFile;
};

Options ParseOptions(const std::vector<std::string>& args)
{
    Options options;
    options.window.levelFile = std::string(QM_SOURCE_DIR) + "/content/levels/reference-9x9.json";
    int frames = 0;
    const auto parser = Engine::CommandLine::CreateParser("quillmere");
    parser->add_option("level", options.window.levelFile, "level file (the reference level by default)");
    Engine::CommandLine::AddWholeNumber(*parser, "--seed", options.window.seed, 0);
    parser->add_flag("--headless", options.headless, "render offscreen, with no window");
    parser->add_option("--script", options.scriptFile,
                       "\"swap r c r c\", \"tap r c\" and \"down|move|up SECONDS X Y\" lines to play");
    const CLI::Option* framesOption = Engine::CommandLine::AddWholeNumber(*parser, "--frames", frames, 1);
    parser->add_option("--shot", options.shotFile, "PNG of the last frame");
    parser->add_flag("--debug", options.window.debug, "the developer's keyboard aid");
    Engine::CommandLine::Parse(*parser, args);
    if (framesOption->count() > 0)
        options.frames = frames;
    return options;
}

// Runs the window's frames until the script has played and the board rests,
// the frame count is reached, or the player closes the window.
class FrameLoop final : public Engine::IAppListener {
public:
    FrameLoop(Engine::App& app, GameWindow& window, Engine::Input* ownInput, const Options& options)
        : _app(app), _window(window), _ownInput(ownInput), _options(options)
    {
    }
    void OnUpdate() override
    {
        if (_ownInput)
            _ownInput->BeginFrame();
        _window.Update(_app.DeltaTime());
        ++_frames;
        const bool scripted = !_options.scriptFile.empty();
        if (_window.Left())
            _app.Quit();
        else if (scripted && _window.ScriptDone() && _window.Settled() && !_options.frames)
            _app.Quit();
        else if (_options.frames && _frames >= *_options.frames)
            _app.Quit();
        else if (!scripted && !_options.frames && _ownInput && _frames >= DEFAULT_HEADLESS_FRAMES)
            _app.Quit();
        else if (scripted && _frames >= MAX_SCRIPT_FRAMES) {
            _timedOut = true;
            _app.Quit();
        }
    }
    bool TimedOut() const { return _timedOut; }

private:
    Engine::App& _app;
    GameWindow& _window;
    Engine::Input* _ownInput;
    const Options& _options;
    int _frames = 0;
    bool _timedOut = false;
};

int Play(const Options& options)
{
    std::vector<GameWindow::ScriptStep> script;
    if (!options.scriptFile.empty()) {
        std::ifstream file(options.scriptFile);
        if (!file)
            throw Engine::CommandLine::UsageError("script file cannot be read: " + options.scriptFile);
        script = GameWindow::ParseScript(file);
    }
    std::unique_ptr<Engine::SdlAppBackend> window;
    std::string error;
    if (!options.headless) {
        window = Engine::SdlAppBackend::Create({}, &error);
        if (!window)
            std::cerr << "quillmere: no window (" << error << "), rendering offscreen\n";
    }
    Engine::Input headlessInput;
    Engine::Input& input = window ? window->GetInput() : headlessInput;
    Engine::SdlAppBackend* windowBackend = window.get();
    Engine::App app(window ? std::unique_ptr<Engine::IAppBackend>(std::move(window))
                           : std::make_unique<Engine::HeadlessBackend>(HEADLESS_DELTA));
    // The frame driver advances the round, before the window's own frame work.
    Norvellan::Core::Juggler juggler(app);
    Norvellan::Core::Juggler::Execute();
    // The animators of the views (tile states, hint highlights) step with the frame.
    const Engine::SceneDriver sceneDriver(app);
    GameWindow game(options.window, input);
    if (windowBackend)
        windowBackend->Scenes().AddOverlay(game.Overlay());
    try {
        game.Start();
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        std::cerr << "quillmere: level does not load: " << fault.what() << '\n';
        return M3Host::EXIT_LEVEL_NOT_LOADED;
    } catch (const std::runtime_error& fault) {
        std::cerr << "quillmere: level does not load: " << fault.what() << '\n';
        return M3Host::EXIT_LEVEL_NOT_LOADED;
    }
    game.SetScript(std::move(script));
    FrameLoop loop(app, game, windowBackend ? nullptr : &headlessInput, options);
    app.AddListener(loop);
    app.Run();
    app.RemoveListener(loop);
    if (loop.TimedOut()) {
        std::cerr << "quillmere: engine fault: the round did not come to rest\n";
        return M3Host::EXIT_ENGINE_FAULT;
    }
    if (!options.scriptFile.empty())
        std::cout << game.RoundJsonLine() << '\n';
    if (!options.shotFile.empty()) {
        const auto pixels = game.Snapshot(error);
        if (!pixels || !pixels->SavePng(options.shotFile, &error)) {
            std::cerr << "quillmere: cannot write \"" << options.shotFile << "\": " << error << '\n';
            return M3Host::EXIT_ENGINE_FAULT;
        }
    }
    return M3Host::EXIT_OK;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Standard output carries only the round's JSON line: the log goes to
    // standard error.
    Engine::Log::SetEcho(false);
    Engine::Log::MessageReceived().Add([](const std::string& message, const std::string&, Engine::LogType type) {
        std::cerr << Engine::Log::TypeName(type) << ": " << message << '\n';
    });
    try {
        const Norvellan::Match3::M3 engine;
        return Play(ParseOptions(args));
    } catch (const Engine::CommandLine::UsageError& usage) {
        std::cerr << "quillmere: " << usage.what() << '\n';
        return M3Host::EXIT_USAGE;
    } catch (const std::invalid_argument& bad) {
        std::cerr << "quillmere: " << bad.what() << '\n';
        return M3Host::EXIT_USAGE;
    } catch (const std::exception& error) {
        std::cerr << "quillmere: engine fault: " << error.what() << '\n';
        return M3Host::EXIT_ENGINE_FAULT;
    }
}

#pragma once

#include "GameBoot.h"
#include "GameWindow.h"

#include "App/IAppListener.h"
#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Scene/Object.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Core {
class ScriptedPurchaseStore;
}

namespace Norvellan::Game {
class Match3Scene;
}

namespace Engine {
class App;
class Input;
} // namespace Engine

namespace Norvellan::Quillmere {

class ScriptBot;

// Plays the script's lines, one at a time, each frame before the game's work.
class BootScriptRunner final : public Engine::IAppListener {
public:
    // earlierSave: the data folder when it already held a save as the run
    // started, else empty.
    BootScriptRunner(Engine::App& app, Engine::Input& input, Engine::Input* ownInput, const GameBoot::Options& options,
                     std::function<bool(const std::string&)> shot, std::string earlierSave);
    ~BootScriptRunner() override;

    void OnUpdate() override;
    // The game quitting by itself (an alert whose button quits, a start that
    // stops) before the script's end fails the run: its lines were not played.
    void OnApplicationQuit() override;

    bool Failed() const { return _failed; }
    bool Ended() const { return _ended; }
    // Why start-up stopped, when it did; then the run failed.
    const std::string& StartupError() const { return _startupError; }

    // The type of the application's current state; "none" before there is one.
    static std::string StateType();
    // The debug store of the running purchasing service, while --test-store made one.
    static Core::ScriptedPurchaseStore*& TestStore();

private:
    using Step = GameWindow::ScriptStep;

    // Each round that ends prints its line, as "m3 run" prints it, when its
    // scene is left (back to the location, or to the level again): the
    // round is still whole then.
    void WatchRounds();
    void Next();
    void Fail(const std::string& message);
    // The way the player's device ends the game: a pause, then the quit.
    void End();
    void PlayStep(const Step& step);

    Engine::App& _app;
    Engine::Input& _input;
    Engine::Input* _ownInput;
    const GameBoot::Options& _options;
    std::deque<Step> _script;
    std::function<bool(const std::string&)> _shot;
    std::string _earlierSave;
    int _frames = 0;
    float _waited = 0.0f;
    int _phase = 0;
    Engine::Vector2 _clickAt;
    Engine::Vector2 _gestureCentre;
    bool _failed = false;
    bool _ended = false;
    std::string _startupError;
    std::optional<std::chrono::steady_clock::time_point> _lastFrame;
    std::unique_ptr<ScriptBot> _bot;
    Engine::Ref<Game::Match3Scene> _watchedScene;
    Engine::EventSubscription _roundLeft;
};
} // namespace Norvellan::Quillmere

#pragma once

#include "GameWindow.h"

#include "App/App.h"
#include "App/IAppListener.h"
#include "Input/Input.h"

namespace Norvellan::Quillmere {

// A window's frame for a host that plays one level: the feeding half, added
// before the frame driver, starts the headless input's frame and plays the
// script's input; the other half, added last, does the window's own frame
// work after the round has advanced, in the order of the game's loop.
class WindowFrames final : public Engine::IAppListener {
public:
    // input: the host's headless input, none with a real window.
    WindowFrames(Engine::App& app, Engine::Input* input, bool feeds) : _app(app), _input(input), _feeds(feeds) {}
    void SetWindow(GameWindow* window) { _window = window; }
    void OnUpdate() override
    {
        if (_feeds && _input)
            _input->BeginFrame();
        if (_window && _feeds)
            _window->FeedInput(_app.DeltaTime());
        else if (_window)
            _window->Update(_app.DeltaTime());
    }

private:
    Engine::App& _app;
    Engine::Input* _input;
    bool _feeds;
    GameWindow* _window = nullptr;
};

} // namespace Norvellan::Quillmere

#pragma once

#include "Input/Input.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace Engine {
class App;
class SdlAppBackend;
} // namespace Engine

namespace Norvellan::Quillmere {

// The engine's host loop on a window, with sound, or offscreen (headless, or
// when no window can be had: said on standard error) on a screen of the size
// asked, silent.
class AppHost {
public:
    AppHost(bool headless, int width, int height, float headlessDelta);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    Engine::App& App() { return *_app; }
    // The window's input, or the headless one.
    Engine::Input& Input() { return _window ? *_windowInput : _headlessInput; }
    // The headless input, whose frames the host's owner begins; null on a window.
    Engine::Input* OwnInput() { return _window ? nullptr : &_headlessInput; }
    // Null offscreen.
    Engine::SdlAppBackend* Window() const { return _window; }

    // A run that ends on a fault: the reason on err and, unless headless, in
    // a message box too, for a player who started the game from the desktop
    // and sees no standard error. Any window is gone by then.
    static void TellFault(bool headless, const std::string& reason, std::ostream& err);

private:
    Engine::Input _headlessInput;
    Engine::Input* _windowInput = nullptr;
    Engine::SdlAppBackend* _window = nullptr;
    std::unique_ptr<Engine::App> _app;
};

} // namespace Norvellan::Quillmere

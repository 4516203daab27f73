#include "Input/SdlAppBackend.h"

#include "App/App.h"
#include "Audio/AudioSystem.h"
#include "Core/Log.h"
#include "Input/Input.h"
#include "Platform/UrlOpener.h"
#include "Render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// The leak check of sanitized builds leaves out what system libraries keep
// for good: the D-Bus connection SDL's video start opens. Leaks through SDL
// itself, and all of ours, are still reported.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
#endif

namespace Engine {

namespace {

std::optional<int> PointerOfButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return std::nullopt;
    }
}

// Touches take the lowest free pointer while they last, so several fingers
// are told apart; one beyond the pointers the input knows is left out.
std::optional<int> PointerOfFinger(SdlAppBackend::Fingers& fingers, SDL_FingerID finger, EInputEventType type)
{
    auto it = std::find(fingers.begin(), fingers.end(), finger);
    if (it == fingers.end() && type == EInputEventType::PointerDown)
        it = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (it == fingers.end())
        return std::nullopt;
    *it = type == EInputEventType::PointerUp ? std::nullopt : std::optional<std::int64_t>(finger);
    return static_cast<int>(it - fingers.begin());
}

std::optional<InputEvent> Translate(const SDL_Event& e, int width, int height, SdlAppBackend::Fingers& fingers)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return std::nullopt; // the touch itself arrives as a finger event
        const auto pointer = PointerOfButton(e.button.button);
        if (!pointer)
            return std::nullopt;
        return InputEvent::Pointer(
            e.type == SDL_MOUSEBUTTONDOWN ? EInputEventType::PointerDown : EInputEventType::PointerUp,
            {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, *pointer);
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return InputEvent::Pointer(EInputEventType::PointerMove,
            {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const EInputEventType type = e.type == SDL_FINGERDOWN
            ? EInputEventType::PointerDown
            : (e.type == SDL_FINGERUP ? EInputEventType::PointerUp : EInputEventType::PointerMove);
        const auto pointer = PointerOfFinger(fingers, e.tfinger.fingerId, type);
        if (!pointer)
            return std::nullopt;
        return InputEvent::Pointer(type, {e.tfinger.x * width, e.tfinger.y * height}, *pointer);
    }
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        return InputEvent::Wheel({sign * static_cast<float>(e.wheel.x), sign * static_cast<float>(e.wheel.y)},
            {static_cast<float>(x), static_cast<float>(y)});
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return InputEvent::Key(e.type == SDL_KEYDOWN ? EInputEventType::KeyDown : EInputEventType::KeyUp,
            SDL_GetKeyName(e.key.keysym.sym));
    case SDL_TEXTINPUT:
        return InputEvent::Typed(e.text.text);
    default:
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<SdlAppBackend> SdlAppBackend::Create(const Options& options, std::string* error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to its offscreen driver: a window
    // nobody sees, waiting for input that never comes. Only asked for by its
    // name alone is it a window.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && SDL_strcasecmp(driver, "offscreen") == 0 && !(asked && SDL_strcasecmp(asked, "offscreen") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (error)
            *error = "no display to open it on";
        return nullptr;
    }
    std::unique_ptr<SdlAppBackend> backend(new SdlAppBackend());
    // The dummy and offscreen drivers' windows are seen by no one.
    backend->_seen = driver && SDL_strcasecmp(driver, "dummy") != 0 && SDL_strcasecmp(driver, "offscreen") != 0;
    // A centred window opens on the first display.
    const ScreenResolution size = backend->FittedToDisplay({options.width, options.height}, 0);
    Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    backend->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, flags);
    if (backend->_window)
        backend->_renderer = SdlRenderBackend::CreateForWindow(backend->_window, options.software, error);
    else if (error)
        *error = SDL_GetError();
    if (!backend->_renderer)
        return nullptr;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(backend->_window);
    const int rate = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0
        ? mode.refresh_rate
        : options.maxFramesPerSecond;
    backend->_framePeriod = rate > 0 ? 1.0 / rate : 0.0;
    Screen::SetHost(backend.get());
    Screen::OnHostFullScreen(false);
    backend->ReportSize();
    // On a display someone sees, links go to the desktop's handler.
    if (backend->_seen)
        Platform::SetUrlHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    return backend;
}

ScreenResolution SdlAppBackend::FitWindow(ScreenResolution asked, ScreenResolution usable)
{
    if (asked.width < 1 || asked.height < 1 || usable.width < 1 || usable.height < 1
        || (asked.width <= usable.width && asked.height <= usable.height))
        return asked;
    // Whichever side is the tighter fit takes the display's length; the
    // other keeps the asked shape (in integers, rounded down).
    const std::int64_t w = asked.width;
    const std::int64_t h = asked.height;
    if (usable.width * h <= usable.height * w)
        return {usable.width, std::max(1, static_cast<int>(h * usable.width / w))};
    return {std::max(1, static_cast<int>(w * usable.height / h)), usable.height};
}

ScreenResolution SdlAppBackend::FittedToDisplay(ScreenResolution wanted, int display) const
{
    SDL_Rect usable{};
    if (!_seen || SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0)
        return wanted;
    const ScreenResolution size = FitWindow(wanted, {usable.w, usable.h});
    if (size != wanted)
        Log::Info("The window is " + std::to_string(size.width) + "x" + std::to_string(size.height)
                  + ", to fit the screen");
    return size;
}

namespace {

SdlAppBackend::ErrorBox& ReplacedErrorBox()
{
    static SdlAppBackend::ErrorBox box;
    return box;
}

void ShowErrorBox(const std::string& title, const std::string& text, SDL_Window* window)
{
    if (const SdlAppBackend::ErrorBox& box = ReplacedErrorBox())
        box(title, text);
    else if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window) != 0)
        Log::Warning(std::string("no error box: ") + SDL_GetError());
}

} // namespace

void SdlAppBackend::ShowError(const std::string& title, const std::string& text)
{
    ShowErrorBox(title, text, _window);
}

void SdlAppBackend::ShowErrorWithoutWindow(const std::string& title, const std::string& text)
{
    // Without a parent window SDL tries the X11 box whatever driver is asked
    // for, and a test run on the dummy driver would wait on it for ever.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && (SDL_strcasecmp(asked, "dummy") == 0 || SDL_strcasecmp(asked, "offscreen") == 0))
        return;
    ShowErrorBox(title, text, nullptr);
}

void SdlAppBackend::SetErrorBox(ErrorBox box)
{
    ReplacedErrorBox() = std::move(box);
}

SdlAppBackend::~SdlAppBackend()
{
    // Closed while minimised: what sounds after it is not kept quiet.
    if (_minimised)
        AudioSystem::SetMuted(false);
    // Both were set only once the window was whole.
    if (_renderer) {
        if (_seen)
            Platform::SetUrlHandler(nullptr);
        Screen::SetHost(nullptr);
    }
    _renderer.reset();
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

float SdlAppBackend::BeginFrame(App& app)
{
    if (_lastCounter != 0 && _framePeriod > 0.0) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _lastCounter) / frequency;
        const double delay = FrameCapDelay(elapsed, _framePeriod);
        if (delay > 0.0)
            SDL_Delay(static_cast<Uint32>(delay * 1e3));
    }
    _input.BeginFrame();
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            app.Quit();
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                app.SetFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // SDL gives up its hold on the mouse with the focus: a button
                // let go outside the window from then on never reaches it, and
                // its press would stay held, a list or the location's view
                // following the bare mouse once back. The buttons' presses are
                // let go where they were last seen; fingers still report their
                // lifts.
                for (int pointer = 0; pointer < Input::POINTERS; ++pointer)
                    if (!_fingers[static_cast<std::size_t>(pointer)])
                        _input.ReleaseHeldPointer(pointer);
                app.SetFocused(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                _minimised = true;
                // Out of sight the window hears no more of the pointer: a
                // button or finger lifted meanwhile never reaches it, and a
                // press would stay held, dragging with the bare mouse once
                // back. It is let go where it was last seen.
                _fingers.fill(std::nullopt);
                _input.ReleaseHeldPointers();
                // As a phone's game put away, it goes quiet until it is back.
                AudioSystem::SetMuted(true);
                app.SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (_minimised)
                    AudioSystem::SetMuted(false);
                _minimised = false;
                app.SetPaused(false);
                _renderer->ForgetKeptFrame();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                ReportSize();
                SDL_GetWindowSize(_window, &width, &height);
                _renderer->ForgetKeptFrame();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
                // What the window showed is gone: draw the next frame.
                _renderer->ForgetKeptFrame();
                break;
            default:
                break;
            }
        } else if (const auto event = Translate(e, width, height, _fingers)) {
            _input.Feed(*event);
        }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const float seconds = _lastCounter == 0
        ? 0.0f
        : static_cast<float>(static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency()));
    _lastCounter = now;
    return std::clamp(seconds, 0.0f, MAX_FRAME_SECONDS);
}

void SdlAppBackend::ReportSize()
{
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(SDL_GetRenderer(_window), &width, &height) != 0)
        SDL_GetWindowSize(_window, &width, &height);
    Screen::OnHostResized(width, height);
}

void SdlAppBackend::ResizeWindow(int width, int height)
{
    const ScreenResolution size = FittedToDisplay({width, height}, SDL_GetWindowDisplayIndex(_window));
    SDL_SetWindowSize(_window, size.width, size.height);
    ReportSize();
}

void SdlAppBackend::SwitchFullScreen(bool fullScreen)
{
    if (SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        Screen::OnHostFullScreen(fullScreen);
    ReportSize();
}

ScreenResolution SdlAppBackend::DisplayResolution() const
{
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0)
        return {Screen::Width(), Screen::Height()};
    return {mode.w, mode.h};
}

void SdlAppBackend::EndFrame(App& app)
{
    (void)app;
    // Nobody sees a minimised window: its frames would be drawn for nothing.
    if (!_minimised)
        _scenes.Render(*_renderer);
}

} // namespace Engine

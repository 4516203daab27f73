#pragma once

#include "App/IAppBackend.h"
#include "Input/Input.h"
#include "Platform/Screen.h"
#include "Render/SceneRenderer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Engine {

class SdlRenderBackend;

// The host loop on a real window: each frame pumps SDL's events (quit,
// focus, minimise as pause, pointer and keys into Input), measures the
// frame on the wall clock, and at its end draws the loaded scenes and
// presents them (not while the window is minimised). Minimised, the game
// is paused: it lets go of what was pressed and is muted until restored.
// With SDL_VIDEODRIVER=dummy it runs without a display.
// While it lives it is the screen's host: the window can be resized by the
// player or the game and switched to full screen (the desktop's mode), and
// the screen follows its size.
class SdlAppBackend final : public IAppBackend, public IScreenHost {
public:
    struct Options {
        std::string title = "Quillmere";
        int width = 1280;
        int height = 720;
        bool software = false; // SDL's software renderer instead of the GPU
        bool hidden = false;
        bool resizable = true;
        // Frames a second at most when the display tells no rate; 0: uncapped.
        int maxFramesPerSecond = 60;
    };
    // A frame never counts longer than this, so a stall does not jump the game.
    static constexpr float MAX_FRAME_SECONDS = 0.25f;

    // Seconds to sleep before a frame that starts elapsedSeconds after the
    // last one began, so frames come no faster than one a periodSeconds.
    static double FrameCapDelay(double elapsedSeconds, double periodSeconds)
    {
        return periodSeconds > elapsedSeconds ? periodSeconds - elapsedSeconds : 0.0;
    }

    // The window's size for one asked for on a display of usable size: the
    // asked size, or where that is larger, the largest of its shape inside,
    // so no part of the game lies beyond the screen's edge.
    static ScreenResolution FitWindow(ScreenResolution asked, ScreenResolution usable);

    // Null, with the reason in error, when SDL has no video or window. The
    // window, and any size it is later given, is fitted to its display.
    static std::unique_ptr<SdlAppBackend> Create(const Options& options, std::string* error = nullptr);
    ~SdlAppBackend() override;

    const char* Name() const override { return "sdl2"; }
    float BeginFrame(App& app) override;
    void EndFrame(App& app) override;

    void ResizeWindow(int width, int height) override;
    void SwitchFullScreen(bool fullScreen) override;
    ScreenResolution DisplayResolution() const override;

    // A modal error box over the window, for a failure the player must read
    // before the window closes; returns once it is dismissed.
    void ShowError(const std::string& title, const std::string& text);
    // The same box for a failure before any window opened (SDL shows one
    // even before its start). None where SDL_VIDEODRIVER asks for a display
    // nobody sees (dummy, offscreen): no one could dismiss it.
    static void ShowErrorWithoutWindow(const std::string& title, const std::string& text);
    // Takes the place of SDL's box for both (a test's recorder); none: SDL's.
    using ErrorBox = std::function<void(const std::string& title, const std::string& text)>;
    static void SetErrorBox(ErrorBox box);

    Input& GetInput() { return _input; }
    // The touch (SDL's finger id) on each pointer, while it lasts.
    using Fingers = std::array<std::optional<std::int64_t>, Input::POINTERS>;
    SceneRenderer& Scenes() { return _scenes; }
    // Its CaptureNextFrame and TakeCapture give screenshots.
    SdlRenderBackend& Renderer() { return *_renderer; }

private:
    SdlAppBackend() = default;
    // The screen takes the window's drawable size.
    void ReportSize();
    // The wanted size, fitted to the display's usable area if someone sees it.
    ScreenResolution FittedToDisplay(ScreenResolution wanted, int display) const;

    SDL_Window* _window = nullptr;
    std::unique_ptr<SdlRenderBackend> _renderer;
    SceneRenderer _scenes;
    Input _input;
    Fingers _fingers;
    unsigned long long _lastCounter = 0;
    // The display's refresh period (or the options' cap): an idle window
    // sleeps out the rest of each frame instead of spinning.
    double _framePeriod = 0.0;
    // Someone sees the window (not the dummy or offscreen driver's): links
    // go to the desktop's handler and the window keeps inside its display.
    bool _seen = false;
    // From minimised until restored, frames are stepped but not drawn, and
    // the sound is muted.
    bool _minimised = false;
};

} // namespace Engine

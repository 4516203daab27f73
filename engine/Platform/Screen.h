#pragma once

#include "Core/Vector.h"

namespace Engine {

enum class EScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// A screen or display size in pixels.
struct ScreenResolution {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenResolution&) const = default;
};

// The window a host opens: the screen asks it to change, it reports what it
// became (Screen::OnHostResized, OnHostFullScreen).
class IScreenHost {
public:
    virtual ~IScreenHost() = default;
    virtual void ResizeWindow(int width, int height) = 0;
    virtual void SwitchFullScreen(bool fullScreen) = 0;
    // The main display's mode.
    virtual ScreenResolution DisplayResolution() const = 0;
};

// The screen the game draws to: its size in pixels, full-screen flag and
// orientation. With no host (headless) the size is whatever was set and the
// full-screen flag is only recorded. Main thread only.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    Screen() = delete;

    static int Width();
    static int Height();
    static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    static bool FullScreen();
    // Through the host when there is one; the flag follows what it reports.
    static void SetFullScreen(bool fullScreen);
    // The main display's resolution; headless, the screen's size.
    static ScreenResolution CurrentResolution();
    // A size below 1 on either side is ignored.
    static void SetResolution(int width, int height, bool fullScreen);
    // Landscape while the screen is at least as wide as tall.
    static EScreenOrientation Orientation();

    // Null detaches the host (it must do so before it goes).
    static void SetHost(IScreenHost* host);
    static void OnHostResized(int width, int height);
    static void OnHostFullScreen(bool fullScreen);
    // Back to 1280x720, windowed, no host.
    static void Reset();
};

} // namespace Engine

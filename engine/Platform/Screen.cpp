/*
 * Keeps the screen's size and full-screen flag in one static record. With a host attached, the
 * setters only pass requests on, and the record changes when the host reports back through
 * OnHostResized and OnHostFullScreen. Without one they write the record directly.
 */
#include "Platform/Screen.h"

namespace Engine {

namespace {

struct ScreenState {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    bool fullScreen = false;
    IScreenHost* host = nullptr;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}

} // namespace

int Screen::Width() { return State().width; }

int Screen::Height() { return State().height; }

bool Screen::FullScreen() { return State().fullScreen; }

void Screen::SetFullScreen(bool fullScreen)
{
    ScreenState& state = State();
    // The flag is left alone here, so FullScreen keeps its old value until the host reports the
    // switch.
    if (state.host)
        state.host->SwitchFullScreen(fullScreen);
    else
        state.fullScreen = fullScreen;
}

ScreenResolution Screen::CurrentResolution()
{
    const ScreenState& state = State();
    return state.host ? state.host->DisplayResolution() : ScreenResolution{state.width, state.height};
}

void Screen::SetResolution(int width, int height, bool fullScreen)
{
    if (width < 1 || height < 1)
        return;
    ScreenState& state = State();
    if (state.host) {
        // Windowed first, so the window takes the size it is given.
        if (!fullScreen)
            state.host->SwitchFullScreen(false);
        state.host->ResizeWindow(width, height);
        if (fullScreen)
            state.host->SwitchFullScreen(true);
        return;
    }
    state.width = width;
    state.height = height;
    state.fullScreen = fullScreen;
}

EScreenOrientation Screen::Orientation()
{
    // A square screen, such as 720 by 720, counts as landscape.
    return Width() >= Height() ? EScreenOrientation::LandscapeLeft : EScreenOrientation::Portrait;
}

void Screen::SetHost(IScreenHost* host) { State().host = host; }

void Screen::OnHostResized(int width, int height)
{
    // The last good size stands, so Width and Height never fall below 1.
    if (width < 1 || height < 1)
        return;
    State().width = width;
    State().height = height;
}

void Screen::OnHostFullScreen(bool fullScreen) { State().fullScreen = fullScreen; }

// The host is forgotten without being told.
void Screen::Reset() { State() = ScreenState{}; }

} // namespace Engine

#pragma once

namespace Engine {

class App;

// The platform under the host loop: headless now, an SDL2 window later. App::Run
// asks it for each frame; tests skip it and call App::StepFrames directly.
class IAppBackend {
public:
    virtual ~IAppBackend() = default;

    virtual const char* Name() const = 0;
    // Before each frame: pumps the platform's events, forwarding pause, focus and
    // quit to the app (App::SetPaused, SetFocused, Quit), and returns the frame's
    // unscaled duration in seconds.
    virtual float BeginFrame(App& app) = 0;
    // After each frame: presents what the frame drew.
    virtual void EndFrame(App& app) = 0;
};

} // namespace Engine

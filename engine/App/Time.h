#pragma once

namespace Engine {

// Frame timing of the live App, for code that has no App at hand. All zero
// (time scale 1) when no App exists; SetTimeScale then does nothing.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int FrameCount();
    static double GameTime();
    static double RealtimeSinceStartup();
};

} // namespace Engine

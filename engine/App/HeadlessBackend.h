#pragma once

#include "App/IAppBackend.h"

namespace Engine {

// No window, no wall clock: every frame lasts the same fixed delta, so a run is
// reproducible. With a frame limit the app quits after that many frames.
class HeadlessBackend final : public IAppBackend {
public:
    static constexpr float DEFAULT_DELTA = 1.0f / 60.0f;

    explicit HeadlessBackend(float fixedDelta = DEFAULT_DELTA, int frameLimit = -1);

    const char* Name() const override { return "headless"; }
    float BeginFrame(App& app) override;
    void EndFrame(App& app) override;

    float FixedDelta() const { return _fixedDelta; }

private:
    float _fixedDelta;
    int _frameLimit;
    int _framesRun = 0;
};

} // namespace Engine

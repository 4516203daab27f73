/*
 * Feeds the host loop a constant frame duration and quits the app once the frame limit is used up.
 */
#include "App/HeadlessBackend.h"

#include "App/App.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

HeadlessBackend::HeadlessBackend(float fixedDelta, int frameLimit) : _fixedDelta(fixedDelta), _frameLimit(frameLimit)
{
    if (!std::isfinite(fixedDelta) || fixedDelta < 0.0f)
        throw std::invalid_argument("Frame duration must be finite and not negative");
}

float HeadlessBackend::BeginFrame(App& app)
{
    // Under App::Run a limit of 2 quits on the third call, 0 on the first; a negative one never
    // quits.
    if (_frameLimit >= 0 && _framesRun >= _frameLimit)
        app.Quit();
    return _fixedDelta;
}

void HeadlessBackend::EndFrame(App& app)
{
    (void)app;
    ++_framesRun;
}

} // namespace Engine

/*
 * Drives the round, the timeline and the per-frame views from one frame time. StepRound moves them
 * in that order, and Step wraps it with fault reporting and the stepped hook. Only the round is
 * limited to whole milliseconds.
 */
#include "Game/Scenes/Match3/M3EngineUpdater.h"

#include "App/Time.h"
#include "Engines/Match3Core/Models/BaseLevelRound.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3FaultReporter.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Norvellan::Game {

namespace {
M3EngineUpdater* g_engineUpdater = nullptr;
}

M3EngineUpdater::M3EngineUpdater(Match3Core::BaseLevelRound& levelRound, M3TimeLineScheduler& timeLineScheduler,
                                 M3Juggler& m3juggler)
    : _levelRound(levelRound)
    , _timeLineScheduler(timeLineScheduler)
    , _m3juggler(m3juggler)
{
    g_engineUpdater = this;
}

M3EngineUpdater::~M3EngineUpdater()
{
    // A newer updater may have taken the pointer, and it must stay.
    if (g_engineUpdater == this)
        g_engineUpdater = nullptr;
}

M3EngineUpdater* M3EngineUpdater::Instance()
{
    return g_engineUpdater;
}

void M3EngineUpdater::Update()
{
    Step(Engine::Time::DeltaTime());
}

void M3EngineUpdater::Step(double deltaSeconds)
{
    try {
        StepRound(deltaSeconds);
    } catch (const Match3Core::M3Exception& fault) {
        if (faultReporter)
            faultReporter->Report(fault);
        // The rethrow ends the frame here, so stepped does not run after a fault.
        throw;
    }
    if (stepped)
        stepped();
}

void M3EngineUpdater::StepRound(double deltaSeconds)
{
    passedTime += deltaSeconds * 1000.0;
    // The round stops its clock at its own limit, so the step never needs
    // more than an int.
    const auto wholeMs = static_cast<std::int64_t>(std::trunc(std::min(passedTime, 2147483647.0)));
    // Measured against the round's own clock, so fractions carry over: at 16.7 ms a frame, totals
    // of 16.7 and 33.4 give steps of 16 and then 17.
    const std::int64_t step = wholeMs - _levelRound.PassedTime();
    if (step > 0)
        _levelRound.Update(static_cast<int>(step));
    _timeLineScheduler.Update(passedTime / 1000.0);
    _m3juggler.Update(static_cast<float>(deltaSeconds));
}

} // namespace Norvellan::Game

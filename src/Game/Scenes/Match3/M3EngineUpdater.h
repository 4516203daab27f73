#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"

#include <functional>

namespace Norvellan::Match3Core {
class BaseLevelRound;
class M3FaultReporter;
} // namespace Norvellan::Match3Core

namespace Norvellan::Game {

class M3Juggler;
class M3TimeLineScheduler;

// Turns the game's frame time into round milliseconds. Once per frame, as an
// update handler of the frame driver: the round is advanced to the whole
// milliseconds accumulated since the level started, then the view timeline
// gets that time, then the per-frame views run. The total is kept in double:
// a float total loses whole milliseconds within an hour of play.
class M3EngineUpdater final : public Core::IUpdateHandler {
public:
    // Uses (does not own) the round, the scheduler and the juggler; becomes Instance.
    M3EngineUpdater(Match3Core::BaseLevelRound& levelRound, M3TimeLineScheduler& timeLineScheduler,
                    M3Juggler& m3juggler);
    ~M3EngineUpdater() override;
    M3EngineUpdater(const M3EngineUpdater&) = delete;
    M3EngineUpdater& operator=(const M3EngineUpdater&) = delete;

    static M3EngineUpdater* Instance();

    // One frame with the engine's scaled frame time.
    void Update() override;
    // One frame of deltaSeconds (scaled); Update passes the engine's frame time.
    void Step(double deltaSeconds);

    // Back to 0, when a level ends or restarts.
    void Clear() { passedTime = 0.0; }

    // Milliseconds accumulated since the level started.
    double passedTime = 0.0;
    // Told of an engine fault of a step before the fault goes on; not owned, may be null.
    Match3Core::M3FaultReporter* faultReporter = nullptr;
    // Runs after each frame's step, before the player's next touch can reach
    // the round; may be empty.
    std::function<void()> stepped;

private:
    void StepRound(double deltaSeconds);

    Match3Core::BaseLevelRound& _levelRound;
    M3TimeLineScheduler& _timeLineScheduler;
    M3Juggler& _m3juggler;
};

} // namespace Norvellan::Game

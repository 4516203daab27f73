#pragma once

#include "App/RoutineHandle.h"
#include "App/Wait.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class RoutineHost;

// Steps the routines of every host, in the order they were started. The App
// owns one and drives it each frame; game code starts routines through a
// RoutineHost, never on the runner directly.
//
// Frame phases (see App::StepFrame):
//   ResumeFrameWaits    - after the listeners' update: NextFrame, Seconds and
//                         RealtimeSeconds waits set in an earlier frame
//   ResumeEndOfFrameWaits - after late update: EndOfFrame waits set before
//                         this phase began (so one set during it waits a frame)
// A routine whose step yields a nested routine runs that routine's first step
// at once and resumes when it ends; a routine whose nested routine ends resumes
// at once too, in the same phase.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // The clock the waits are measured against; the App sets it at the start
    // of every frame.
    void AdvanceClock(int frameCount, double gameTime, double realtime);

    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    // Routines still running on all hosts.
    std::size_t RunningCount() const;

private:
    friend class RoutineHost;
    struct Entry;

    RoutineHandle Start(RoutineHost* host, RoutinePtr routine);
    void Stop(const RoutineHost* host, RoutineHandle handle);
    void Stop(const RoutineHost* host, const IRoutine* routine);
    void StopAll(const RoutineHost* host);
    bool IsRunning(const RoutineHost* host, RoutineHandle handle) const;
    std::size_t RunningCount(const RoutineHost* host) const;
    void Attach(RoutineHost* host);
    void Detach(RoutineHost* host);

    // Steps the entry until it waits or ends; returns false once it has ended.
    bool Step(Entry& entry);
    void Arm(Entry& entry, const Wait& wait);
    void Resume(EWaitKind phase);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<RoutineHost*> _hosts;
    std::uint64_t _lastId = 0;
    std::uint64_t _endOfFramePhase = 0;
    int _frameCount = 0;
    double _gameTime = 0.0;
    double _realtime = 0.0;
    int _resumeDepth = 0;
    bool _hasFinished = false;
};

} // namespace Engine

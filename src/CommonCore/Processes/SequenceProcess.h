#pragma once

#include "CommonCore/Processes/Process.h"
#include "Tween/Sequence.h"

namespace Norvellan::Core {

// Plays a tween sequence as a step. The sequence is paused when the process
// is made (unless it has already completed), so it does not play before the
// process starts; the process completes when the sequence does, or at once
// inside Execute for a sequence that has already completed. Starting it
// replaces the sequence's on-complete callback. Aborting it, or destroying it
// while it runs, kills the sequence without completing it. A sequence killed
// by someone else leaves the process in progress until it is aborted.
class SequenceProcess final : public Process {
public:
    explicit SequenceProcess(Engine::SequencePtr sequence);
    ~SequenceProcess() override;

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    void PerformProgressionAbort() override;

private:
    Engine::SequencePtr _sequence;
};

} // namespace Norvellan::Core

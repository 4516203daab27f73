/*
 * Puts a tween sequence under the process life cycle: paused on construction, played on execute,
 * killed on abort or when destroyed in progress.
 */
#include "CommonCore/Processes/SequenceProcess.h"

namespace Norvellan::Core {

SequenceProcess::SequenceProcess(Engine::SequencePtr sequence) : _sequence(std::move(sequence))
{
    if (_sequence && !_sequence->IsComplete())
        _sequence->Pause();
}

SequenceProcess::~SequenceProcess()
{
    if (_sequence && CurrentState() == State::InProgress)
        _sequence->Kill(false);
}

void SequenceProcess::PerformExecute()
{
    // No sequence means nothing to wait for.
    if (!_sequence || _sequence->IsComplete()) {
        SetComplete();
        return;
    }
    // Set before Play, so that a sequence finishing inside Play still reports its completion.
    _sequence->OnComplete(MakeCompletionCallback());
    _sequence->Play();
}

void SequenceProcess::PerformCleanup() { _sequence.reset(); }

void SequenceProcess::PerformProgressionAbort()
{
    if (_sequence)
        _sequence->Kill(false);
}

} // namespace Norvellan::Core

/*
 * Forwards calls to the runner together with this host's address, which is how the runner tells
 * one host's routines from another's. The host is attached for its whole life. When the runner
 * goes first it clears _runner, after which a start yields an empty handle and the other calls
 * find nothing to do.
 */
#include "App/RoutineHost.h"

#include "App/IRoutine.h"
#include "App/RoutineRunner.h"

#include <utility>

namespace Engine {

RoutineHost::RoutineHost(RoutineRunner& runner) : _runner(&runner)
{
    _runner->Attach(this);
}

RoutineHost::~RoutineHost()
{
    if (_runner)
        _runner->Detach(this);
}

RoutineHandle RoutineHost::StartRoutine(RoutinePtr routine)
{
    if (!_runner)
        return {};
    return _runner->Start(this, std::move(routine));
}

void RoutineHost::StopRoutine(RoutineHandle handle)
{
    if (_runner)
        _runner->Stop(this, handle);
}

void RoutineHost::StopRoutine(const RoutinePtr& routine)
{
    if (_runner)
        _runner->Stop(this, routine.get());
}

void RoutineHost::StopAllRoutines()
{
    if (_runner)
        _runner->StopAll(this);
}

bool RoutineHost::IsRunning(RoutineHandle handle) const
{
    return _runner && _runner->IsRunning(this, handle);
}

std::size_t RoutineHost::RunningCount() const
{
    return _runner ? _runner->RunningCount(this) : 0;
}

} // namespace Engine

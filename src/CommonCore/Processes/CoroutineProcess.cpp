#include "CommonCore/Processes/CoroutineProcess.h"

#include "App/IRoutine.h"
#include "CommonCore/Juggler/Juggler.h"

#include <optional>
#include <utility>

namespace Norvellan::Core {

// Two steps: run the process's routine to its end, then complete the process.
// It holds the process weakly, so a routine outliving its process just ends.
class CoroutineProcess::Wrapper final : public Engine::IRoutine {
public:
    explicit Wrapper(CoroutineProcess& owner) : _owner(&owner), _alive(owner.WatchLife()) {}

    std::optional<Engine::Wait> MoveNext() override
    {
        if (_alive.expired())
            return std::nullopt;
        switch (_step++) {
        case 0: {
            CoroutineMethod method = std::exchange(_owner->_coroutineMethod, nullptr);
            return Engine::Wait::For(method());
        }
        case 1:
            _owner->SetComplete();
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

private:
    CoroutineProcess* _owner;
    std::weak_ptr<const void> _alive;
    int _step = 0;
};

CoroutineProcess::CoroutineProcess(CoroutineMethod coroutineMethod) : _coroutineMethod(std::move(coroutineMethod)) {}

CoroutineProcess::~CoroutineProcess()
{
    if (!_startedCoroutine || CurrentState() != State::InProgress)
        return;
    // What the process started ends with it; the wrapper would only notice at
    // its next step, after the routine had gone on doing its work.
    try {
        if (Juggler::IsStarted())
            Juggler::StopCoroutine(_startedCoroutine);
    } catch (...) {
    }
}

void CoroutineProcess::PerformExecute()
{
    auto alive = WatchLife();
    Engine::RoutineHandle handle = Juggler::StartCoroutine(std::make_shared<Wrapper>(*this));
    // The routine may have run to its end inside the start, completing (and
    // cleaning up) this process already. Its first step may also have aborted
    // or dropped this process before the handle was known: it stops here then.
    if (!alive.expired() && CurrentState() == State::InProgress)
        _startedCoroutine = handle;
    else if (alive.expired() || CurrentState() == State::Aborted)
        Juggler::StopCoroutine(handle);
}

void CoroutineProcess::PerformCleanup()
{
    _coroutineMethod = nullptr;
    _startedCoroutine = {};
}

void CoroutineProcess::PerformProgressionAbort()
{
    Juggler::StopCoroutine(_startedCoroutine);
}

} // namespace Norvellan::Core

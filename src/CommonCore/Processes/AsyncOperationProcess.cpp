/*
 * Runs the creation method once, then completes at once if the operation is already done, or else
 * when its completion event fires. The event handler captures this, so the subscription is dropped
 * both at cleanup and on destruction.
 */
#include "CommonCore/Processes/AsyncOperationProcess.h"

#include "App/AsyncOperation.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Core {

AsyncOperationProcess::AsyncOperationProcess(CreationMethod asyncOperationCreationMethod)
    : _asyncOperationCreationMethod(std::move(asyncOperationCreationMethod))
{
}

AsyncOperationProcess::~AsyncOperationProcess()
{
    Unsubscribe();
}

void AsyncOperationProcess::PerformExecute()
{
    // Moved to a local so the callable survives if running it destroys this process.
    CreationMethod create = std::exchange(_asyncOperationCreationMethod, nullptr);
    auto alive = WatchLife();
    std::shared_ptr<Engine::AsyncOperation> operation = create();
    // Past this point members are touched, so a destroyed process must leave here.
    if (alive.expired())
        return;
    if (!operation)
        throw std::invalid_argument("AsyncOperationProcess: the creation method returned no operation");
    _asyncOperation = std::move(operation);
    if (_asyncOperation->IsDone()) {
        SetComplete();
        return;
    }
    // The handler ignores the operation it is given: completion is all it needs.
    _completedSubscription = _asyncOperation->Completed().Subscribe([this](Engine::AsyncOperation&) { SetComplete(); });
}

void AsyncOperationProcess::PerformCleanup()
{
    // The operation pointer is kept on purpose; only the subscription and the creation method go.
    Unsubscribe();
    _asyncOperationCreationMethod = nullptr;
}

float AsyncOperationProcess::PerformGetInProgressRatio()
{
    return _asyncOperation ? _asyncOperation->Progress() : 0.0f;
}

void AsyncOperationProcess::Unsubscribe()
{
    _completedSubscription.Reset();
}

} // namespace Norvellan::Core

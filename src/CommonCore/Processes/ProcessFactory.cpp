/*
 * Wraps each callable or object in its matching process and hands ownership to the caller. Nothing
 * passed in is called here; that waits for Execute.
 */
#include "CommonCore/Processes/ProcessFactory.h"

#include "CommonCore/Processes/SequenceProcess.h"

#include "CommonCore/Processes/EmptyProcess.h"

namespace Norvellan::Core {

std::unique_ptr<Process> ProcessFactory::CreateEmpty()
{
    return std::make_unique<EmptyProcess>();
}

std::unique_ptr<Process> ProcessFactory::CreateLazy(LazyProcess::CreationMethod innerProcessCreationMethod)
{
    // The creation method runs at the start of the lazy process, so whatever it captures by
    // reference must live until then.
    return std::make_unique<LazyProcess>(std::move(innerProcessCreationMethod));
}

std::unique_ptr<Process> ProcessFactory::FromSyncAction(std::function<void()> action)
{
    return std::make_unique<ActionProcess>(std::move(action));
}

std::unique_ptr<Process> ProcessFactory::FromAsyncAction(std::function<void(Process::DoneCallback)> asyncAction)
{
    return std::make_unique<AsyncActionProcess>(std::move(asyncAction));
}

std::unique_ptr<Process> ProcessFactory::FromCoroutine(CoroutineProcess::CoroutineMethod coroutineMethod)
{
    // The method is likewise called at the start, when the wrapper takes its first step.
    return std::make_unique<CoroutineProcess>(std::move(coroutineMethod));
}

std::unique_ptr<Process> ProcessFactory::FromAsyncOperation(AsyncOperationProcess::CreationMethod asyncOperationCreationMethod)
{
    return std::make_unique<AsyncOperationProcess>(std::move(asyncOperationCreationMethod));
}

std::unique_ptr<Process> ProcessFactory::FromSequence(Engine::SequencePtr sequence)
{
    // The pointer is shared, so other holders of the sequence keep their own claim on it.
    return std::make_unique<SequenceProcess>(std::move(sequence));
}

} // namespace Norvellan::Core

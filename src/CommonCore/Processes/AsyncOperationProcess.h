#pragma once

#include "CommonCore/Processes/Process.h"
#include "Core/Event.h"

#include <functional>
#include <memory>

namespace Engine {
class AsyncOperation;
}

namespace Norvellan::Core {

// Starts an asynchronous engine operation (a scene or asset load) and completes
// when the operation does; its progress while running is the operation's. An
// abort leaves the operation alone, and a later completion is not seen.
class AsyncOperationProcess final : public Process {
public:
    // Starts the operation and returns it; null throws std::invalid_argument.
    using CreationMethod = std::function<std::shared_ptr<Engine::AsyncOperation>()>;

    explicit AsyncOperationProcess(CreationMethod asyncOperationCreationMethod);
    ~AsyncOperationProcess() override;

    // The started operation, null before the start; still readable after cleanup.
    const std::shared_ptr<Engine::AsyncOperation>& AsyncOperation() const { return _asyncOperation; }

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    float PerformGetInProgressRatio() override;

private:
    void Unsubscribe();

    CreationMethod _asyncOperationCreationMethod;
    std::shared_ptr<Engine::AsyncOperation> _asyncOperation;
    Engine::EventSubscription _completedSubscription;
};

} // namespace Norvellan::Core

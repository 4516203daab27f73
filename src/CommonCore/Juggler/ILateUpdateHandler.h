#pragma once

namespace Norvellan::Core {

// Called once per frame in the engine's late phase, after every component's
// per-frame work.
class ILateUpdateHandler {
public:
    virtual ~ILateUpdateHandler() = default;
    virtual void LateUpdate() = 0;
};

} // namespace Norvellan::Core

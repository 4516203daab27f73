#pragma once

namespace Norvellan::Core {

// Called once per frame, before the animate handlers.
class IUpdateHandler {
public:
    virtual ~IUpdateHandler() = default;
    virtual void Update() = 0;
};

} // namespace Norvellan::Core

#pragma once

namespace Norvellan::Core {

// Called once per frame after all update handlers; dt is the frame's delta in
// seconds of scaled game time.
class IAnimateHandler {
public:
    virtual ~IAnimateHandler() = default;
    virtual void AdvanceTime(float dt) = 0;
};

} // namespace Norvellan::Core

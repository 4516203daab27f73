#pragma once

namespace Norvellan::Core {

class IPauseHandler {
public:
    virtual ~IPauseHandler() = default;
    // true when the application is paused, false when it resumes.
    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

} // namespace Norvellan::Core

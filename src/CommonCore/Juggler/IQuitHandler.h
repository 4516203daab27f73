#pragma once

namespace Norvellan::Core {

class IQuitHandler {
public:
    virtual ~IQuitHandler() = default;
    virtual void OnApplicationQuit() = 0;
};

} // namespace Norvellan::Core

#pragma once

namespace Norvellan::Core {

class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    // true when the application gains focus, false when it loses it.
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

} // namespace Norvellan::Core

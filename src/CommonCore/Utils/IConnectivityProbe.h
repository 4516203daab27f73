#pragma once

namespace Norvellan::Core {

// One reachability check. It may block (name lookup, connect); the
// connectivity monitor calls it off the main thread.
class IConnectivityProbe {
public:
    virtual ~IConnectivityProbe() = default;
    virtual bool IsReachable() = 0;
};

} // namespace Norvellan::Core

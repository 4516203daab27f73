#pragma once

#include <cstdint>

namespace Norvellan::Core {

class EventData;

// One analytics service behind the router: its own channel value, whether
// it takes events now, and what it does with one.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual bool IsInitialized() const = 0;
    virtual std::int32_t BroadcastChannel() const = 0;
    // Called once, when the service joins the controller.
    virtual void Initialize() = 0;
    virtual void LogEvent(EventData& eventData) = 0;
};

} // namespace Norvellan::Core

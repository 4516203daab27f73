#pragma once

#include "CommonCore/Analytics/AnalyticsService.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvellan::Core {

class EventData;

// Owns the analytics services in the order they were added and hands each
// event to those it targets.
class AnalyticsController {
public:
    static constexpr std::int32_t DEFAULT_CHANNEL = 1;

    explicit AnalyticsController(std::vector<std::unique_ptr<AnalyticsService>> services);

    // A service of a class already present is dropped; otherwise it is
    // initialised, then appended.
    void AddService(std::unique_ptr<AnalyticsService> service);
    bool ContainsService(const AnalyticsService& service) const;
    const std::vector<std::unique_ptr<AnalyticsService>>& Services() const { return _services; }

    // To every initialised service, in order, when the targets hold the
    // default channel or the service's own.
    void LogEvent(const std::vector<std::int32_t>& targetChannels, EventData& eventData);

private:
    std::vector<std::unique_ptr<AnalyticsService>> _services;
};

} // namespace Norvellan::Core

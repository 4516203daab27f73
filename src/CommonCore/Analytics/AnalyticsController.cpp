/*
 * Routes each event to the initialised services whose channel is among its targets. Services given
 * to the constructor also join through AddService, so the null and same-class checks hold for them
 * too.
 */
#include "CommonCore/Analytics/AnalyticsController.h"

#include "CommonCore/Analytics/EventData.h"

#include <algorithm>
#include <typeinfo>

namespace Norvellan::Core {

AnalyticsController::AnalyticsController(std::vector<std::unique_ptr<AnalyticsService>> services)
{
    for (auto& service : services)
        AddService(std::move(service));
}

void AnalyticsController::AddService(std::unique_ptr<AnalyticsService> service)
{
    if (!service || ContainsService(*service))
        return;
    service->Initialize();
    _services.push_back(std::move(service));
}

bool AnalyticsController::ContainsService(const AnalyticsService& service) const
{
    return std::any_of(_services.begin(), _services.end(), [&service](const auto& held) {
        // typeid gives the dynamic class only for an expression of polymorphic class type, so it
        // needs the object, not the pointer.
        const AnalyticsService& present = *held;
        return typeid(present) == typeid(service);
    });
}

void AnalyticsController::LogEvent(const std::vector<std::int32_t>& targetChannels, EventData& eventData)
{
    // Targets {4, 8} reach the services whose channel equals 4 or 8, compared as whole values, not
    // bits; {4, 1} reaches all.
    const bool toAll
        = std::find(targetChannels.begin(), targetChannels.end(), DEFAULT_CHANNEL) != targetChannels.end();
    for (const auto& service : _services) {
        if (!service->IsInitialized())
            continue;
        if (toAll
            || std::find(targetChannels.begin(), targetChannels.end(), service->BroadcastChannel())
                   != targetChannels.end())
            service->LogEvent(eventData);
    }
}

} // namespace Norvellan::Core

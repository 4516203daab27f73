#pragma once

#include "CommonCore/Analytics/AnalyticsService.h"
#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/GameAnalyticsController.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TestSupport {

// The one analytics service of a test, on the default channel: every event
// routed to it goes to the callback, which picks the payloads it reads.
class AnalyticsRecorder final : public Norvellan::Core::AnalyticsService {
public:
    using Callback = std::function<void(Norvellan::Core::EventData&)>;

    // Default events reach every service; a service of another channel hears its own as well.
    explicit AnalyticsRecorder(Callback onEvent, std::int32_t channel = 1)
        : _onEvent(std::move(onEvent)), _channel(channel)
    {
    }
    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return _channel; }
    void Initialize() override {}
    void LogEvent(Norvellan::Core::EventData& eventData) override { _onEvent(eventData); }

    // Makes a recorder with the callback the game's only analytics service.
    static void Install(Callback onEvent, std::int32_t channel = 1)
    {
        std::vector<std::unique_ptr<Norvellan::Core::AnalyticsService>> services;
        services.push_back(std::make_unique<AnalyticsRecorder>(std::move(onEvent), channel));
        Norvellan::Game::GameAnalyticsController::InitializeServices(std::move(services));
    }

private:
    Callback _onEvent;
    std::int32_t _channel;
};

} // namespace TestSupport

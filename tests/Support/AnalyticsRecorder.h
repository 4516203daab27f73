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

    explicit AnalyticsRecorder(Callback onEvent) : _onEvent(std::move(onEvent)) {}
    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return 1; }
    void Initialize() override {}
    void LogEvent(Norvellan::Core::EventData& eventData) override { _onEvent(eventData); }

    // Makes a recorder with the callback the game's only analytics service.
    static void Install(Callback onEvent)
    {
        std::vector<std::unique_ptr<Norvellan::Core::AnalyticsService>> services;
        services.push_back(std::make_unique<AnalyticsRecorder>(std::move(onEvent)));
        Norvellan::Game::GameAnalyticsController::InitializeServices(std::move(services));
    }

private:
    Callback _onEvent;
};

} // namespace TestSupport

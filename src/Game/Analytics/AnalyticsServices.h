#pragma once

#include "CommonCore/Analytics/AnalyticsService.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <string>

namespace Norvellan::Game {

// What the game's analytics services share on this platform: none of their
// outside SDKs exists here, so each is initialised at once and hands what
// it gets to the player's hooks (dropped without a player), where tests and
// a later SDK binding can see it.
class SinkAnalyticsService : public Core::AnalyticsService {
public:
    bool IsInitialized() const override { return _initialized; }
    std::int32_t BroadcastChannel() const override { return ToInt(_channel); }
    void Initialize() override { _initialized = true; }
    void LogEvent(Core::EventData& eventData) override;
    const std::string& ServiceName() const { return _serviceName; }

protected:
    SinkAnalyticsService(std::string serviceName, EBroadcastChannel channel)
        : _serviceName(std::move(serviceName)), _channel(channel)
    {
    }

private:
    std::string _serviceName;
    EBroadcastChannel _channel;
    bool _initialized = false;
};

class FacebookAnalyticsService final : public SinkAnalyticsService {
public:
    FacebookAnalyticsService() : SinkAnalyticsService("Facebook", EBroadcastChannel::Facebook) {}
};

// The engine's own analytics.
class VantryAnalyticsService final : public SinkAnalyticsService {
public:
    VantryAnalyticsService() : SinkAnalyticsService("Vantry", EBroadcastChannel::Vantry) {}
};

// The install attribution's service. Here no attribution ever arrives.
class AppsFlyerAnalyticsService final : public SinkAnalyticsService {
public:
    AppsFlyerAnalyticsService() : SinkAnalyticsService("AppsFlyer", EBroadcastChannel::AppsFlyer) {}
};

class FirebaseAnalyticsService final : public SinkAnalyticsService {
public:
    FirebaseAnalyticsService() : SinkAnalyticsService("Firebase", EBroadcastChannel::Firebase) {}

    // The SDK's user properties; without the SDK it only checks its
    // arguments: false for an empty key.
    static bool SetUserMetadata(const std::string& key, const std::string& value);
};

// The game's own statistics service. Its rows are not posted to the game
// server yet: they go to the hooks like the others'.
class NorvellanAnalyticsService final : public SinkAnalyticsService {
public:
    NorvellanAnalyticsService() : SinkAnalyticsService("Norvellan", EBroadcastChannel::Norvellan) {}
};

} // namespace Norvellan::Game

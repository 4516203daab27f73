#pragma once

#include "CommonCore/Utils/BoundedRecord.h"
#include "Game/Analytics/DownloadsBundlesData.h"
#include "Game/Analytics/FtueData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

// The outside services the player talks to that this platform does not have
// (consent, debug HUD, analytics, crash reporter): each call is recorded, so
// the services can be plugged in behind it and tests can see what was asked.
// The size of the icons a drop flies to the HUD with.
enum class PreviewType : std::int32_t { size67x67 = 0, size100x100 = 1, size150x150 = 2, size256x256 = 3, size350x350 = 4 };

class PlayerHooks {
public:
    // A drop handed to the HUD to fly in, as the HUD would be asked. There is
    // no HUD flight of drops yet: the flight counts as landed at once.
    struct HudDropFlight {
        int transactionId = 0;
        float fromX = 0.0f;
        float fromY = 0.0f;
        float fromZ = 0.0f;
        int dropCountPerPart = 0;
        float duration = 0.0f;
        PreviewType previewType = PreviewType::size150x150;
        bool fadeImmediately = false;
        bool extendStartPositions = false;
        bool hardCurrencySound = false;
    };

    // An event as one analytics service received it.
    struct AnalyticsEvent {
        std::string service;
        std::string name;
        std::int32_t channel = 0;
        bool operator==(const AnalyticsEvent&) const = default;
    };

    // The records below that grow with play keep this many of their newest
    // entries at most: they stand in for services a long session would
    // otherwise fill memory with.
    static constexpr std::size_t RECORD_LIMIT = 1024;
    // Appends to such a record, dropping its older half once it is full.
    template <typename T, typename... Args>
    static void Record(std::vector<T>& record, Args&&... args)
    {
        Core::AppendBounded(record, RECORD_LIMIT, std::forward<Args>(args)...);
    }

    // Consent requests with their test device ids. With no consent service the
    // answer is a failure, delivered on the next main-thread update.
    std::vector<std::vector<std::string>> consentRequests;
    // Privacy options forms asked for; there is no consent form here.
    int consentFormShows = 0;
    // Tracking prompts asked for, each with its answer (a status code) still
    // to give: there is no tracking prompt here, so nothing answers them.
    std::vector<std::function<void(std::int32_t)>> trackingAuthorizationRequests;
    int debugHudShows = 0;
    // Session events ("enter_ab", "exit_ab") on the default channel.
    std::vector<std::string> sessionEvents;
    std::vector<std::pair<std::string, std::string>> crashReporterMetadata;
    std::vector<std::string> analyticsUserIds;
    std::vector<std::pair<std::string, std::string>> analyticsUserMetadata;
    // Package download rows ("downloads_bundles"), in the order they were logged.
    std::vector<DownloadsBundlesData> downloadsBundlesEvents;
    // First-time-experience milestones ("FTUE"), in the order they were logged.
    std::vector<FtueData> ftueEvents;
    // What the analytics services were given, in delivery order.
    std::vector<AnalyticsEvent> analyticsEvents;
    std::vector<HudDropFlight> hudDropFlights;
};

} // namespace Norvellan::Game

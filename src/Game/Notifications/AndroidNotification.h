#pragma once

#include "Core/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace Norvellan::Game {

// How insistently a channel's notifications are shown.
enum class EImportance : std::int32_t {
    None = 0,
    Low = 2,
    Default = 3,
    High = 4,
};

// A notification channel of the device, with lights and vibration on.
struct AndroidNotificationChannel {
    static constexpr std::array<std::int32_t, 9> VIBRATION_PATTERN{100, 200, 300, 400, 500, 400, 300, 200, 400};

    AndroidNotificationChannel(std::string id, std::string name, EImportance importance)
        : id(std::move(id)), name(std::move(name)), importance(importance)
    {
    }

    std::string id;
    std::string name;
    EImportance importance;
    bool enableLights = true;
    bool enableVibration = true;
    std::array<std::int32_t, 9> vibrationPattern = VIBRATION_PATTERN;
};

// One notification as the device's notification centre takes it: each field
// goes to the plug-in as the named extra of the same name.
struct AndroidNotification {
    std::int32_t id = 0;
    std::string channelId;
    std::string title;
    std::string textContent;
    std::string smallIcon;
    std::string largeIcon;
    // Seconds from now until it is shown, and its repeat interval (0: once).
    std::int32_t timeToWait = 0;
    std::int32_t showInterval = 0;
    bool enableLog = false;
    bool noClearFlag = false;
    Engine::Color color;
    bool useCustomSmallView = false;
    bool useTextWithCustomSmallView = false;
    bool useLargeIconWithCustomSmallView = false;
    std::string smallView;
    std::string smallViewBackground;
    std::string smallViewBackgroundElement;
    std::string smallViewIconElement;
    std::string smallViewTitleElement;
    std::string smallViewDescriptionElement;

    // The colour as the plug-in takes it: 0xAARRGGBB.
    std::uint32_t PackedColor() const;
};

} // namespace Norvellan::Game

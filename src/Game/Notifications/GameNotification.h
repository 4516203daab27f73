#pragma once

#include "Core/Color.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

enum class NotificationType : std::int32_t {
    Default = 0,
    // Keeps its time when a day's notifications are spaced out.
    Lives = 1,
};

// One reminder the game schedules while the player is away.
struct GameNotification {
    NotificationType Type = NotificationType::Default;
    std::int32_t Id = 0;
    std::string Title;
    std::string TextContent;
    // Seconds from now until it is shown; the repeat interval (0: once).
    std::int32_t TimeToWait = 0;
    std::int32_t ShowInterval = 0;
    // Decides which notifications survive a day's cap.
    std::int32_t Priority = 0;
    bool EnableLog = false;
    std::string ChannelId;
    std::string SmallIcon;
    std::string LargeIcon;
    bool ClearFlag = false;
    bool UseCustomSmallView = false;
    bool UseTextWithCustomSmallView = false;
    bool UseLargeIconWithCustomSmallView = false;
    std::string SmallView;
    std::string SmallViewBackground;
    std::string SmallViewBackgroundElement;
    std::string SmallViewIconElement;
    std::string SmallViewTitleElement;
    std::string SmallViewDescriptionElement;
    Engine::Color Color;
};

} // namespace Norvellan::Game

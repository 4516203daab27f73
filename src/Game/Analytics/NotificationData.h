#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Norvellan::Game {

// A local notification the device reported: its id and what happened to it.
class NotificationData : public Core::EventData {
public:
    std::int32_t id;
    std::string type;

protected:
    NotificationData(std::int32_t id, std::string type, std::string name, EBroadcastChannel channel)
        : EventData(std::move(name), ToInt(channel)), id(id), type(std::move(type))
    {
    }
};

// The device showed the notification.
class SendNotificationData final : public NotificationData {
public:
    static constexpr const char* TYPE = "send";

    SendNotificationData(std::int32_t id, std::string name, EBroadcastChannel channel = EBroadcastChannel::Default)
        : NotificationData(id, TYPE, std::move(name), channel)
    {
    }
};

// The player tapped the notification.
class ClickNotificationData final : public NotificationData {
public:
    static constexpr const char* TYPE = "click";

    ClickNotificationData(std::int32_t id, std::string name, EBroadcastChannel channel = EBroadcastChannel::Default)
        : NotificationData(id, TYPE, std::move(name), channel)
    {
    }
};

} // namespace Norvellan::Game

#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// The game's own window before the tracking prompt ("idfa_window_our"):
// "open", "next" or "close".
class IDFAWindowOurMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "IDFA_OUR_WINDOW_META";

    IDFAWindowOurMetaData(std::string windowStatus, std::int32_t id, std::string name = EVENT_NAME,
                          EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(std::move(name), ToInt(channel)), status(std::move(windowStatus)), counter(id)
    {
    }

    std::string type = "idfa_window_our";
    std::string status;
    // The window's id.
    std::int32_t counter = 0;
};

// The system's tracking prompt ("idfa_window"): "open", then "accept" or "refused".
class IDFAWindowMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "IDFA_WINDOW_META";

    explicit IDFAWindowMetaData(std::string promptStatus, std::string name = EVENT_NAME,
                                EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(std::move(name), ToInt(channel)), status(std::move(promptStatus))
    {
    }

    std::string type = "idfa_window";
    std::string status;
};

// A step of the Facebook connection ("fb_connection"): "reward" or "error".
class CheckInMeta final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "CHECK_IN__META";

    explicit CheckInMeta(std::string checkInStatus, std::string name = EVENT_NAME,
                         EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(std::move(name), ToInt(channel)), status(std::move(checkInStatus))
    {
    }

    std::string type = "fb_connection";
    std::string status;
};

} // namespace Norvellan::Game

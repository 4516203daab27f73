#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <string>

namespace Norvellan::Game {

// How far the start-up had come when one of its steps ended.
class LoadingProgressData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "LOADING_PROGRESS";

    LoadingProgressData(std::string name = EVENT_NAME, EBroadcastChannel channel = EBroadcastChannel::Yandex)
        : EventData(std::move(name), ToInt(channel))
    {
    }

    std::string ProcessName;
    float GlobalProgress = 0.0f;
    bool IsComplete = false;
};

// A game session beginning: "start" at launch, "return" after a long pause
// or a restart.
class SessionsData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "SESSIONS";
    static constexpr const char* TABLE = "sessions";
    static constexpr const char* START = "start";
    static constexpr const char* RETURN = "return";

    SessionsData(std::string type, EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(EVENT_NAME, ToInt(channel)), type(std::move(type))
    {
    }

    std::string type;
};

} // namespace Norvellan::Game

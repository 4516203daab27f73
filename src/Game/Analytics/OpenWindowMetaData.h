/*
 * Builds the analytics record for an opened window, filled completely by its constructor and ready
 * to be logged.
 */
#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// A window opened ("OPEN_WINDOW_META" by default): its type, place and counter, status "open".
class OpenWindowMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "OPEN_WINDOW_META";

    // The place argument comes before the counter, while the members are declared the other way
    // round; initialisation follows the declarations.
    OpenWindowMetaData(std::string windowType, std::string windowPlace, std::int32_t windowCounter,
                       std::string name = EVENT_NAME, EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(std::move(name), ToInt(channel)), type(std::move(windowType)), counter(windowCounter),
          place(std::move(windowPlace))
    {
    }

    std::string type;
    std::string status = "open";
    std::int32_t counter = 0;
    std::string place;
};

} // namespace Norvellan::Game

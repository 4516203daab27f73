#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The player's choice between two copies of the save ("SYNC_PROGRESS_META"):
// status "set_local" or "set_remote", and each side as [stamp (seconds),
// level order, second currency count, first currency count].
class SyncProgressMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "SYNC_PROGRESS_META";

    SyncProgressMetaData(std::string status, std::vector<std::uint32_t> progressLocal,
                         std::vector<std::uint32_t> progressRemote)
        : EventData(EVENT_NAME, ToInt(EBroadcastChannel::Default)), status(std::move(status)),
          progress_local(std::move(progressLocal)), progress_remote(std::move(progressRemote))
    {
    }

    std::string type = "progress";
    std::string status;
    std::vector<std::uint32_t> progress_local;
    std::vector<std::uint32_t> progress_remote;
};

} // namespace Norvellan::Game

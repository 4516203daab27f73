#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Scenes/Match3/LevelStatistics.h"

#include <cstdint>

namespace Norvellan::Game {

// A won level: the round's collection counters, whether the magic time was
// skipped, and the attempt (the fail streak before this result).
class CompleteLevelData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "COMPLETE_LEVEL";

    CompleteLevelData(const LevelStatistics& statistics, unsigned magicTimeSkip, std::uint32_t attempt,
                      EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(EVENT_NAME, ToInt(channel)), statistics(statistics), magic_time_skip(magicTimeSkip),
          attempt(attempt)
    {
    }

    const char* type = "complete";
    LevelStatistics statistics;
    unsigned magic_time_skip;
    std::uint32_t attempt;
};

// A lost or abandoned level: the counters and the attempt.
class FailedLevelData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "FAILED_LEVEL";

    FailedLevelData(const LevelStatistics& statistics, std::uint32_t attempt,
                    EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(EVENT_NAME, ToInt(channel)), statistics(statistics), attempt(attempt)
    {
    }

    const char* type = "failed";
    LevelStatistics statistics;
    std::uint32_t attempt;
};

} // namespace Norvellan::Game

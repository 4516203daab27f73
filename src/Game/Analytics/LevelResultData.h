#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Scenes/Match3/LevelStatistics.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// The texts every level record carries, and a level place's payment row.
class LevelRecordTexts {
public:
    // The current level's kind: "level", "exhibition_level" or
    // "snowboard_level"; empty without a level of the level library.
    static std::string GetCurrentType();
    // "winstreak_garden" while that event shows, else empty.
    static std::string GetCurrentSubtype();
};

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

    std::string type = LevelRecordTexts::GetCurrentType();
    std::string subtype = LevelRecordTexts::GetCurrentSubtype();
    const char* status = "complete";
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

    std::string type = LevelRecordTexts::GetCurrentType();
    std::string subtype = LevelRecordTexts::GetCurrentSubtype();
    const char* status = "failed";
    LevelStatistics statistics;
    std::uint32_t attempt;
};

} // namespace Norvellan::Game

#pragma once

#include "Game/Library/Items/LevelLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game::PlayerController {

// The player's level progress ("levels" of the save).
class LevelData {
public:
    // A level chosen in advance for the next start.
    struct PlannedLevelInfo {
        std::uint32_t LevelId = 0;
        Game::LevelType LevelType = Game::LevelType::Usual;
    };

    // A level was started and not finished.
    bool isPlayingLevel = false;
    std::int32_t lastPlayedSeed = 0;
    Game::LevelType levelType = Game::LevelType::Usual;
    bool isPlayingEventLevel = false;
    // Order of the next usual level.
    std::uint32_t currentLevelOrder = 1;
    std::uint32_t winStreak = 0;
    std::uint32_t failStreak = 0;
    std::uint32_t usualFailStreak = 0;
    // The last difficulty ease applied to a usual level.
    std::string lastUsualEaseName;
    // None until set; a document always holds it (0 and 0 when never set).
    std::optional<PlannedLevelInfo> plannedLevel;
    std::vector<std::int32_t> playedRecommendedSeeds;
};
QM_ORDERED_RECORD(LevelData::PlannedLevelInfo)
QM_ORDERED_RECORD(LevelData)

} // namespace Norvellan::Game::PlayerController

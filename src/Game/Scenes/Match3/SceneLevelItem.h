#pragma once

#include "Game/Library/Items/LevelLibItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// One level of the configuration library, as far as the match-3 scene reads
// it, until the scene reads the library's `LevelLibItem` itself. The library
// fills them; the scene only sorts `complexity`.
struct SceneLevelItem {
    struct ColorData {
        int color = 0;
        float value = 0.0f;
    };

    // A difficulty correction for players who keep failing the level.
    struct ComplexityData {
        std::string logName;
        // Targeting rules, matched by the player.
        std::vector<std::string> targeting;
        // Consecutive usual-level failures from which the entry applies.
        int count = 0;
        std::vector<ColorData> colors;
        // Replaces the level's turn count when above 0.
        int steps = 0;
    };

    int id = 0;
    int order = 0;
    // Relative file name, such as "level/12/level_12.json".
    std::string file;
    // The file's bytes as the library lists them: a download larger than this
    // is refused. 0 when the record gives none.
    std::uint32_t size = 0;
    LevelType Type = LevelType::Usual;
    LevelLibraryType LibraryType = LevelLibraryType::Usual;
    std::vector<int> recommendedSeeds;
    std::vector<ComplexityData> complexity;
    LevelDifficulty Difficulty = LevelDifficulty::Easy;
    // The boosts a win of the level unlocks.
    std::vector<int> dropBoostIds;
    // The battle-pass ticket multiplier of the level's hardness drops.
    int bpTicketMultiplierDrop = 0;
    // The title of the level's background bundle ("Backgrounds/….png"); empty without one.
    std::string backgroundTitle;

    // logName, or "index{position}" when it is empty.
    static std::string GetComplexityName(const ComplexityData& item, int position);
};

} // namespace Norvellan::Game

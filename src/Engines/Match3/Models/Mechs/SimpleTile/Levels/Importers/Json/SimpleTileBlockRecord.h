#pragma once

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of the simple tile block; each block version reads the ones it has.
struct SimpleTileBlockRecord {
    struct TileData {
        // Cell index into the board area.
        int p = 0;
        // Colour id; 0 or less: no colour.
        int c = 0;
    };
    // A legacy colour goal (versions 20 and 44; version 20 also stores an id
    // that nothing reads).
    struct GoalData {
        int id = 0;
        int cnt = 0;
        int clr = 0;
    };

    std::vector<TileData> tiles;
    std::vector<int> noTiles;
    std::vector<GoalData> goals;

    // Raises LevelFormatError; goals are read only when hasGoals.
    void ReadFields(std::string_view text, bool hasGoals);
};

} // namespace Norvellan::Match3

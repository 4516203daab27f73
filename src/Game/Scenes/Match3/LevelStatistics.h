#pragma once

namespace Norvellan::Game {

// What the player's level controller counts of the current level: boosters
// and gems taken. While tiles may not be logged yet (loggingTilesIsAllowed
// false) the counts go to the temp_ twins, which LogTempStatistics adds in.
struct LevelStatistics {
    void AddRocket(unsigned count) { Counter(rocket_collected, temp_rocket_collected) += count; }
    void AddBomb(unsigned count) { Counter(bomb_collected, temp_bomb_collected) += count; }
    void AddBee(unsigned count) { Counter(bee_collected, temp_bee_collected) += count; }
    void AddSpinner(unsigned count) { Counter(spinner_collected, temp_spinner_collected) += count; }
    // Colour ids 1 to 6; any other is not a gem and is ignored.
    void AddGem(int colorId, unsigned count);
    void LogTempStatistics();

    bool loggingTilesIsAllowed = true;
    // 1 when the level's magic time was skipped, else 0.
    unsigned magicTimeSkipped = 0;

    unsigned bee_collected = 0;
    unsigned rocket_collected = 0;
    unsigned bomb_collected = 0;
    unsigned spinner_collected = 0;
    unsigned red_gem_collected = 0;
    unsigned yellow_gem_collected = 0;
    unsigned green_gem_collected = 0;
    unsigned blue_gem_collected = 0;
    unsigned purple_gem_collected = 0;
    unsigned orange_gem_collected = 0;

    unsigned temp_bee_collected = 0;
    unsigned temp_rocket_collected = 0;
    unsigned temp_bomb_collected = 0;
    unsigned temp_spinner_collected = 0;
    unsigned temp_red_gem_collected = 0;
    unsigned temp_yellow_gem_collected = 0;
    unsigned temp_green_gem_collected = 0;
    unsigned temp_blue_gem_collected = 0;
    unsigned temp_purple_gem_collected = 0;
    unsigned temp_orange_gem_collected = 0;

private:
    unsigned& Counter(unsigned& logged, unsigned& temp) { return loggingTilesIsAllowed ? logged : temp; }
};

} // namespace Norvellan::Game

/*
 * Adds gem counts and folds the temp_ counters into the logged ones, both through one table of
 * member pointers. A counter without a row in that table would be left out of the merge.
 */
#include "Game/Scenes/Match3/LevelStatistics.h"

#include <array>
#include <utility>

namespace Norvellan::Game {

namespace {
using CounterPair = std::pair<unsigned LevelStatistics::*, unsigned LevelStatistics::*>;

// Each counter with its temp_ twin: the gems by colour id 1 to 6 first.
constexpr std::array<CounterPair, 10> COUNTERS{{
    {&LevelStatistics::red_gem_collected, &LevelStatistics::temp_red_gem_collected},
    {&LevelStatistics::orange_gem_collected, &LevelStatistics::temp_orange_gem_collected},
    {&LevelStatistics::yellow_gem_collected, &LevelStatistics::temp_yellow_gem_collected},
    {&LevelStatistics::green_gem_collected, &LevelStatistics::temp_green_gem_collected},
    {&LevelStatistics::blue_gem_collected, &LevelStatistics::temp_blue_gem_collected},
    {&LevelStatistics::purple_gem_collected, &LevelStatistics::temp_purple_gem_collected},
    {&LevelStatistics::bee_collected, &LevelStatistics::temp_bee_collected},
    {&LevelStatistics::rocket_collected, &LevelStatistics::temp_rocket_collected},
    {&LevelStatistics::bomb_collected, &LevelStatistics::temp_bomb_collected},
    {&LevelStatistics::spinner_collected, &LevelStatistics::temp_spinner_collected},
}};
constexpr int GEM_COLOR_COUNT = 6;
} // namespace

void LevelStatistics::AddGem(int colorId, unsigned count)
{
    // The id becomes a table index below, so this also keeps it within the six gem rows.
    if (colorId < 1 || colorId > GEM_COLOR_COUNT)
        return;
    // Rows follow the colour ids, not the field order of the struct: id 2 gives index 1, the
    // orange pair. Reordering them would count gems under the wrong colour.
    const auto& [logged, temp] = COUNTERS[static_cast<std::size_t>(colorId - 1)];
    Counter(this->*logged, this->*temp) += count;
}

void LevelStatistics::LogTempStatistics()
{
    for (const auto& [logged, temp] : COUNTERS)
        this->*logged += this->*temp;
}

} // namespace Norvellan::Game

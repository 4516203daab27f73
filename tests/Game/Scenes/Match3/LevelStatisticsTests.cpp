/*
 * Checks how LevelStatistics sorts colour ids into per-colour counters, and how Add calls go to
 * the temp_ twins while loggingTilesIsAllowed is false, until LogTempStatistics adds them to the
 * real counters.
 */
#include "Game/Scenes/Match3/LevelStatistics.h"

#include <gtest/gtest.h>

namespace LevelStatisticsTests {

namespace {

using Norvellan::Game::LevelStatistics;

TEST(LevelStatisticsTest, GemsCountByColourAndWaitInTheTempTwinsUntilTilesMayBeLogged)
{
    LevelStatistics statistics;
    statistics.AddGem(1, 2);
    statistics.AddGem(6, 1);
    // 0 and 7 sit just outside the two ends of the id range; neither may change a counter.
    statistics.AddGem(0, 5);
    statistics.AddGem(7, 5);
    statistics.AddBee(1);
    EXPECT_EQ(statistics.red_gem_collected, 2u);
    EXPECT_EQ(statistics.purple_gem_collected, 1u);
    EXPECT_EQ(statistics.bee_collected, 1u);
    EXPECT_EQ(statistics.orange_gem_collected + statistics.yellow_gem_collected + statistics.green_gem_collected
                  + statistics.blue_gem_collected,
              0u)
        << "colour ids outside 1..6 are no gems";

    statistics.loggingTilesIsAllowed = false;
    statistics.AddGem(3, 4);
    statistics.AddRocket(2);
    EXPECT_EQ(statistics.yellow_gem_collected, 0u);
    EXPECT_EQ(statistics.temp_yellow_gem_collected, 4u);
    EXPECT_EQ(statistics.temp_rocket_collected, 2u);
    // The flag is still false here, so merging does not depend on it: yellow goes from 0 to 4, red
    // keeps its 2.
    statistics.LogTempStatistics();
    EXPECT_EQ(statistics.yellow_gem_collected, 4u);
    EXPECT_EQ(statistics.rocket_collected, 2u);
    EXPECT_EQ(statistics.red_gem_collected, 2u);
}

} // namespace

} // namespace LevelStatisticsTests

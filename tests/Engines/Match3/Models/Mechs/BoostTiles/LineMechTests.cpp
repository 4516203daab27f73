/*
 * Checks how a fired line spreads over the board in simulated time: when each cell is hit, how
 * long cells stay locked, where a wave stops, how one line sets off another, and how matches and
 * generators choose an orientation. Each timed test builds a round from a picture and a list of
 * lines, starts it, triggers a line, then moves the clock with RunTo and reads hits, locks and
 * stability. RunTo takes absolute round time, so a trigger made later shifts the expected values
 * by its own time.
 */
#include "BoostRoundKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Norvellan::Match3::Testing::BoostKit::LineMechTests {
namespace {

using Times = std::map<int, std::vector<std::string>>;

TEST(LineMechTest, TwoWavesRunFromTheLineToTheEdgesIn20msSteps)
{
    struct Case {
        const char* name;
        int rows, cols;
        GridCell pos;
        GridOrient orient;
        Times hits;
        // The first moment the line is stable again, 20 ms after the last hit: 370 + 20 = 390, 290
        // + 20 = 310 and 280 + 20 = 300 in the cases below.
        int end;
    };
    // The first wave (right, up) hits the epicentre at +210, then a cell
    // every 40 ms; the second (left, down) its first neighbour at +240.
    const std::vector<Case> cases = {
        {"horizontal, 9 columns, from column 4", 3, 9, {1, 4}, GridOrient::HOR,
         {{210, {"1,4"}}, {240, {"1,3"}}, {250, {"1,5"}}, {280, {"1,2"}}, {290, {"1,6"}},
          {320, {"1,1"}}, {330, {"1,7"}}, {360, {"1,0"}}, {370, {"1,8"}}},
         390},
        {"vertical", 5, 3, {2, 1}, GridOrient::VER,
         {{210, {"2,1"}}, {240, {"3,1"}}, {250, {"1,1"}}, {280, {"4,1"}}, {290, {"0,1"}}}, 310},
        {"no orientation fires up and down", 3, 3, {0, 0}, GridOrient::NONE,
         {{210, {"0,0"}}, {240, {"1,0"}}, {280, {"2,0"}}}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture leaves a hole at the line's cell, which the list after it fills with the
        // line.
        BoostRound round(WithHoles(PlainPicture(c.rows, c.cols), {c.pos}), {{{c.pos, c.orient}}, {}});
        round.Start();
        round.Line().TryTriggerTile(*round.TileAt(c.pos.row, c.pos.col));
        // The line leaves the list as soon as it is triggered, 200 ms before its waves start, so
        // an empty list does not mean that nothing is pending.
        EXPECT_TRUE(round.Line().Tiles.empty());
        round.RunTo(199);
        EXPECT_TRUE(round.Line().IsStable()) << "the waves start 200 ms after the firing";
        round.RunTo(200);
        EXPECT_FALSE(round.Line().IsStable());
        round.RunTo(c.end - 1);
        EXPECT_FALSE(round.Line().IsStable());
        round.RunTo(c.end);
        EXPECT_TRUE(round.Line().IsStable()) << "the last wave ends at its edge step";
        // The whole map is compared, so a hit too many fails as surely as one missing or late.
        EXPECT_EQ(round.times->byTime, c.hits);
    }
}

TEST(LineMechTest, ACellTheFrontReachesStaysLocked500ms)
{
    BoostRound round(WithHoles(PlainPicture(3, 5), {{1, 0}}), {{{{1, 0}, GridOrient::HOR}}, {}});
    round.Start();
    // Triggering at 100 instead of 0 shows that the delays count from the trigger. The right-hand
    // neighbour is reached at 100 + 210 + 40 = 350 and released 500 ms later, at 850.
    round.RunTo(100);
    round.Line().TryTriggerTile(*round.TileAt(1, 0));
    round.RunTo(100 + 249);
    EXPECT_EQ(round.FixLocks(1, 1), 0);
    round.RunTo(100 + 250);
    EXPECT_EQ(round.FixLocks(1, 1), 1) << "the front reached the cell";
    round.RunTo(100 + 749);
    EXPECT_EQ(round.FixLocks(1, 1), 1);
    round.RunTo(100 + 750);
    EXPECT_EQ(round.FixLocks(1, 1), 0);
}

TEST(LineMechTest, ALineFiredByAHitAlsoLocksItsCell700ms)
{
    // The epicentre is hit at +210 and stays locked to +710; a hit adds
    // its own lock of the tile's cell to +700.
    struct Case {
        const char* name;
        bool byHit;
        int locksAt600;
    };
    for (const Case& c : {Case{"fired by a hit", true, 2}, Case{"fired by a double tap", false, 1}}) {
        SCOPED_TRACE(c.name);
        BoostRound other(WithHoles(PlainPicture(3, 3), {{1, 1}}), {{{{1, 1}, GridOrient::VER}}, {}});
        other.Start();
        if (c.byHit) {
            HitWaveHandle wave = HitWave::GetInstance(other.Api(), HitStrength::Strong, 0, 1, false, false);
            Hit hit = wave->GetNextHit();
            other.Hits().HitTile(*other.TileAt(1, 1), hit);
        } else {
            ASSERT_TRUE(other.Line().TryPerformBoostTriggerAction(*other.Cell(1, 1)));
        }
        other.RunTo(600);
        // Only here do the two cases differ: both locks overlap after a hit, while a double tap
        // leaves just the epicentre's. From 700 on they must agree.
        EXPECT_EQ(other.FixLocks(1, 1), c.locksAt600);
        other.RunTo(700);
        EXPECT_EQ(other.FixLocks(1, 1), 1);
        other.RunTo(710);
        EXPECT_EQ(other.FixLocks(1, 1), 0);
    }
}

TEST(LineMechTest, AWaveStoppedAtAnEdgeLeavesTheCellsBehindIt)
{
    BoostRound round(WithHoles(PlainPicture(3, 9), {{1, 4}}), {{{{1, 4}, GridOrient::HOR}}, {}});
    round.Start();
    // The edge lies between columns 6 and 7, so (1,6) is still hit, at 290, and the right wave
    // ends there while the left one runs on to column 0.
    round.Stopper().edges = {{{1, 6}, {1, 7}}};
    // Kept to prove later that the very same tile is still there, not a new one in its place.
    Tile* behind = round.TileAt(1, 7);
    round.Line().TryTriggerTile(*round.TileAt(1, 4));
    round.RunTo(400);

    std::vector<std::string> hit;
    // The map is ordered by time, so flattening it gives the cells in the order they were hit.
    for (const auto& [time, cells] : round.times->byTime)
        hit.insert(hit.end(), cells.begin(), cells.end());
    EXPECT_EQ(hit, (std::vector<std::string>{"1,4", "1,3", "1,5", "1,2", "1,6", "1,1", "1,0"}));
    EXPECT_EQ(round.TileAt(1, 7), behind);
    EXPECT_NE(round.TileAt(1, 8), nullptr);
    EXPECT_EQ(round.TileAt(1, 6), nullptr);
    EXPECT_TRUE(round.Line().IsStable());
}

TEST(LineMechTest, ALineHitByALineWaveFiresAcrossIt)
{
    // Both horizontal; the second fires vertically when the first's right
    // wave reaches it at +330, its waves 200 ms later.
    BoostRound round(WithHoles(PlainPicture(5, 7), {{2, 1}, {2, 4}}),
                     {{{{2, 1}, GridOrient::HOR}, {{2, 4}, GridOrient::HOR}}, {}});
    round.Start();
    round.Line().TryTriggerTile(*round.TileAt(2, 1));
    // The second line is three columns from the first, so the right wave gets there at 210 + 3 *
    // 40 = 330. Its own hits then follow from that moment: 330 + 210 = 540 for its cell, 330 + 240
    // = 570 below it and 330 + 250 = 580 above it.
    round.RunTo(330);
    EXPECT_EQ(round.Line().Tiles.size(), 0u) << "the second line fired when the front reached it";
    round.RunTo(1000);

    EXPECT_EQ(round.times->byTime[540], std::vector<std::string>{"2,4"});
    EXPECT_EQ(round.times->byTime[570], std::vector<std::string>{"3,4"});
    EXPECT_EQ(round.times->byTime[580], std::vector<std::string>{"1,4"});
    EXPECT_EQ(round.times->byTime[610], std::vector<std::string>{"4,4"});
    EXPECT_EQ(round.times->byTime[620], std::vector<std::string>{"0,4"});
    // Cell (2,4) counts twice, once in the first line's row at 330 and again as the second's
    // epicentre at 540.
    EXPECT_EQ(round.times->count, 7 + 5) << "the first's row, then the second's column";
    EXPECT_TRUE(round.Line().IsStable());
}

TEST(LineMechTest, ARowOfFourMakesALineAcrossIt)
{
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        GridCell from, to;
        GridOrient expected;
    };
    // Each swap completes a row of four 1s: moving (1,2) up turns 1121 into 1111, and moving (2,1)
    // left fills column 0. The line must lie across the row that made it.
    for (const Case& c : {Case{"horizontal row", {"1121", "2313", "3132", "2323"}, {1, 2}, {0, 2}, GridOrient::VER},
                          Case{"vertical row", {"1232", "1313", "2132", "1323"}, {2, 1}, {2, 0}, GridOrient::HOR}}) {
        SCOPED_TRACE(c.name);
        BoostRound round(c.picture, {});
        round.Start();
        round.SwapIntoMatch(c.from.row, c.from.col, c.to.row, c.to.col);
        round.RunTo(300);
        ASSERT_EQ(round.Line().Tiles.size(), 1u);
        EXPECT_EQ(round.Line().Tiles[0]->orient, c.expected);
        EXPECT_NE(round.Line().Tiles[0]->fixedCell, nullptr);
        EXPECT_EQ(round.Bomb().Tiles.size(), 0u);
    }
}

TEST(LineMechTest, GeneratorVariantsNameTheOrientation)
{
    BoostRound round(PlainPicture(3, 3), {});
    round.Start();
    LineMech& line = round.Line();
    for (const auto& [subId, orient] : {std::pair{1, GridOrient::HOR}, std::pair{2, GridOrient::VER}}) {
        Tile& tile = line.GetOwnTileGenerationSource(subId)->CreateTile();
        EXPECT_EQ(static_cast<LineTile&>(tile).orient, orient);
        EXPECT_EQ(line.GetOwnTileSubId(tile), subId);
    }
    // A line without orientation reports the horizontal sub id, so the mapping does not run both
    // ways: sub id 1 gives back a horizontal tile.
    Tile& none = line.CreateTile(GridOrient::NONE);
    EXPECT_EQ(line.GetOwnTileSubId(none), 1);
    // Two tiles came from the generators and one from CreateTile; all are listed without being put
    // on a cell.
    EXPECT_EQ(line.Tiles.size(), 3u);
}

} // namespace
} // namespace Norvellan::Match3::Testing::BoostKit::LineMechTests

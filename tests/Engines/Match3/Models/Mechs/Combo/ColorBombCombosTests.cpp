#include "ComboRoundKit.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/DoubleColorBombComboProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace ColorBombCombosTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::ComboKit;
using Norvellan::Match3Core::GridOrient;

int Key(const GridCell& pos)
{
    return pos.row * 100 + pos.col;
}

// A board of empty cells with the given coloured tiles.
std::vector<std::string> SparseBoard(int rows, int cols, const std::vector<std::pair<GridCell, char>>& tiles)
{
    std::vector<std::string> picture(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '_'));
    for (const auto& [pos, color] : tiles)
        picture[static_cast<std::size_t>(pos.row)][static_cast<std::size_t>(pos.col)] = color;
    return picture;
}

// The whole board is locked; the to-cell is hit at 950, ring R at 950 + 24 R,
// every cell once, until the first ring with nothing on the page; 400 ms
// after that ring the board is unlocked and the process ends.
TEST(DoubleColorBombComboTest, RingsOverThePageAndTheEnd)
{
    struct Case {
        GridCell to;
        GridCell from;
        int endTime;
    };
    // 9 x 11: from the corner the farthest cell is 18 away, ring 19 at 1406
    // is empty; from (4,5) the farthest is 9 away, ring 10 at 1190.
    for (const Case& c : {Case{{0, 0}, {0, 1}, 1806}, Case{{4, 5}, {5, 5}, 1590}}) {
        SCOPED_TRACE(c.to.ToString());
        std::vector<std::string> picture(9, "12121212121");
        for (std::size_t r = 1; r < 9; r += 2)
            picture[r] = "34343434343";
        picture[static_cast<std::size_t>(c.to.row)][static_cast<std::size_t>(c.to.col)] = '_';
        picture[static_cast<std::size_t>(c.from.row)][static_cast<std::size_t>(c.from.col)] = '_';
        ComboRound round(picture, {{c.to, MechId::COLOR_BOMB}, {c.from, MechId::COLOR_BOMB}});
        ASSERT_EQ(round.Load(), 0);
        int doneTime = -1;
        round.Combos().ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { doneTime = round.Now(); });
        ASSERT_TRUE(round.Swipe(c.from, c.to));
        EXPECT_EQ(round.Events("44 kill").size(), 2u);
        BoardCell& far = round.Cell(8, 10);
        EXPECT_GT(far.tileFixLockCount, 0) << "every enabled cell is locked";

        round.AdvanceTo(c.endTime - 1);
        EXPECT_EQ(doneTime, -1);
        EXPECT_GT(far.tileFixLockCount, 0);
        round.AdvanceTo(c.endTime);
        EXPECT_EQ(doneTime, c.endTime);
        EXPECT_EQ(far.tileFixLockCount, 0);
        EXPECT_EQ(far.tileMovingLockCount, 0);

        const auto hits = round.Events("combo cell");
        EXPECT_EQ(hits.size(), 99u);
        std::set<int> seen;
        for (const TimedEvent& hit : hits) {
            EXPECT_EQ(hit.time, 950 + 24 * Manhattan(hit.pos, c.to)) << hit.pos.ToString();
            EXPECT_TRUE(seen.insert(Key(hit.pos)).second) << "twice: " << hit.pos.ToString();
        }
        EXPECT_EQ(round.Events("tile hit").size(), 97u) << "every plain tile once";
    }
}

// The rings as positions and edges: ring R has 4R positions at distance R,
// joined to ring R - 1 by 8R - 4 edges, each once.
TEST(DoubleColorBombComboTest, RingPositionsAndEdges)
{
    const GridCell center(10, 10);
    for (int radius = 1; radius <= 5; ++radius) {
        SCOPED_TRACE(radius);
        const auto poses = DoubleColorBombComboProcess::EnumerateWaveCellPoses(center, radius);
        ASSERT_EQ(poses.size(), static_cast<std::size_t>(4 * radius));
        EXPECT_EQ(poses[0], GridCell(10 - radius, 10)) << "starts at the top tip";
        EXPECT_EQ(poses[1], GridCell(10, 10 + radius));
        std::set<int> unique;
        for (const GridCell& pos : poses) {
            EXPECT_EQ(Manhattan(pos, center), radius);
            unique.insert(Key(pos));
        }
        EXPECT_EQ(unique.size(), poses.size());

        const auto edges = DoubleColorBombComboProcess::EnumerateWaveCellEdges(center, radius);
        ASSERT_EQ(edges.size(), static_cast<std::size_t>(8 * radius - 4));
        std::set<std::pair<int, int>> uniqueEdges;
        for (const auto& edge : edges) {
            EXPECT_EQ(Manhattan(edge.inner, center), radius - 1);
            EXPECT_EQ(Manhattan(edge.outer, center), radius);
            EXPECT_EQ(Manhattan(edge.inner, edge.outer), 1);
            uniqueEdges.insert(std::make_pair(Key(edge.inner), Key(edge.outer)));
        }
        EXPECT_EQ(uniqueEdges.size(), edges.size());
    }
}

// The colour bomb and a (fake) jet: the most common colour's tiles are
// targets; each turns into a jet (the old tile is hit), then the jets fire;
// the swiped tiles go at the end.
TEST(ColorBombAndBoostTileComboTest, TransformAndTriggerTimings)
{
    struct Case {
        int targets;
        int firstTransform;
        int transformGap;
        int firstTrigger;
        int triggerGap;
        int endTime;
    };
    const GridCell colorBomb(5, 4);
    const GridCell jet(5, 5);
    // Seven tiles of colour 1 and two of colour 2, none in a row of three.
    const std::vector<GridCell> ones = {{0, 0}, {0, 2}, {0, 4}, {2, 0}, {2, 2}, {2, 4}, {4, 0}};
    for (const Case& c : {Case{7, 1140, 40, 1620, 20, 1820}, Case{3, 1140, 60, 1520, 40, 1700}, Case{0, 0, 0, 0, 0, 1390}}) {
        SCOPED_TRACE(c.targets);
        std::vector<std::pair<GridCell, char>> tiles;
        for (int i = 0; i < c.targets; ++i)
            tiles.push_back({ones[static_cast<std::size_t>(i)], '1'});
        if (c.targets > 2) {
            tiles.push_back({{1, 1}, '2'});
            tiles.push_back({{3, 3}, '2'});
        }
        ComboRound round(SparseBoard(6, 6, tiles), {{colorBomb, MechId::COLOR_BOMB}, {jet, MechId::JET}});
        ASSERT_EQ(round.Load(), 0);
        int doneTime = -1;
        round.Combos().ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { doneTime = round.Now(); });
        ASSERT_TRUE(round.Swipe(jet, colorBomb));
        round.AdvanceTo(3000);
        EXPECT_EQ(doneTime, c.endTime);

        // The swiped tiles stay until the end.
        const auto kills = round.Events("44 kill");
        ASSERT_EQ(kills.size(), 1u);
        EXPECT_EQ(kills[0].time, c.endTime - (c.targets == 0 ? 60 : c.triggerGap + 60));
        const auto jetKills = round.Events("43 kill");
        ASSERT_EQ(jetKills.size(), 1u);
        EXPECT_EQ(jetKills[0].pos, jet);

        const auto hits = round.Events("tile hit");
        const auto fires = round.Events("43 fire");
        ASSERT_EQ(hits.size(), static_cast<std::size_t>(c.targets));
        ASSERT_EQ(fires.size(), static_cast<std::size_t>(c.targets));
        std::set<int> targetKeys;
        for (int i = 0; i < c.targets; ++i) {
            EXPECT_EQ(hits[static_cast<std::size_t>(i)].time, c.firstTransform + i * c.transformGap);
            EXPECT_EQ(fires[static_cast<std::size_t>(i)].time, c.firstTrigger + i * c.triggerGap);
            // Fired in the order they were made.
            EXPECT_EQ(fires[static_cast<std::size_t>(i)].pos, hits[static_cast<std::size_t>(i)].pos);
            targetKeys.insert(Key(hits[static_cast<std::size_t>(i)].pos));
        }
        for (int i = 0; i < c.targets; ++i)
            EXPECT_EQ(targetKeys.count(Key(ones[static_cast<std::size_t>(i)])), 1u);
        EXPECT_EQ(round.Turns().TurnsCountBalance.CurrentCount, 1);
    }
}

// A guarded cell keeps its element: its old tile is removed silently and its
// new booster is never fired. The new boosters take no other hit while the
// combo runs, and the transformed cells are held like the start cells.
TEST(ColorBombAndBoostTileComboTest, GuardedCellsAndProtectedBoosters)
{
    const GridCell colorBomb(5, 4);
    const GridCell bomb(5, 5);
    const GridCell guarded(0, 2);
    ComboRoundOptions options;
    options.protect = true;
    ComboRound round(SparseBoard(6, 6, {{{0, 0}, '1'}, {guarded, '1'}, {{0, 4}, '1'}, {{2, 2}, '2'}}),
                     {{colorBomb, MechId::COLOR_BOMB}, {bomb, MechId::BOMB}}, options);
    ASSERT_EQ(round.Load(), 0);
    round.Protect().Guard(guarded);
    ASSERT_TRUE(round.Swipe(colorBomb, bomb));

    // Transforms at 1140, 1200, 1260; triggers from 1520.
    round.AdvanceTo(1300);
    for (const GridCell& pos : {GridCell{0, 0}, guarded, GridCell{0, 4}}) {
        BoardCell& cell = round.Cell(pos.row, pos.col);
        ASSERT_NE(cell.fixedTile, nullptr) << pos.ToString();
        EXPECT_EQ(cell.fixedTile->ParentMech()->Id(), MechId::BOMB) << pos.ToString();
        EXPECT_TRUE(round.Combos().TestBlocksBoostTrigger(cell)) << "transformed cells are held: " << pos.ToString();
        round.match.Hits().HitOneCellOnly(cell, HitStrength::Strong, 0, 0);
    }
    EXPECT_TRUE(round.Events("42 hit").empty()) << "a new booster is fired only by its own step";

    round.AdvanceTo(3000);
    const auto hits = round.Events("tile hit");
    EXPECT_EQ(hits.size(), 2u);
    for (const TimedEvent& hit : hits)
        EXPECT_NE(hit.pos, guarded);
    const auto fires = round.Events("42 fire");
    ASSERT_EQ(fires.size(), 2u);
    for (const TimedEvent& fire : fires)
        EXPECT_NE(fire.pos, guarded);
    BoardCell& guardedCell = round.Cell(guarded.row, guarded.col);
    ASSERT_NE(guardedCell.fixedTile, nullptr);
    EXPECT_EQ(guardedCell.fixedTile->ParentMech()->Id(), MechId::BOMB) << "the guarded booster stays";
    EXPECT_TRUE(round.Combos().IsStable());
    EXPECT_FALSE(round.Combos().TestBlocksBoostTrigger(guardedCell));
}

// With the real colour bomb and line mechs: the three new lines fire 40 ms
// apart, each once (the waves of the first do not set off the others), and
// both swiped tiles are gone at the end.
TEST(ColorBombAndBoostTileComboTest, RealLinesFireOnceEach)
{
    const GridCell colorBomb(5, 4);
    const GridCell line(5, 5);
    ComboRoundOptions options;
    options.realBoosters = {MechId::LINE, MechId::COLOR_BOMB};
    ComboRound round(SparseBoard(6, 6, {{{0, 0}, '1'}, {{0, 2}, '1'}, {{2, 2}, '1'}, {{3, 3}, '2'}}),
                     {{colorBomb, MechId::COLOR_BOMB}, {line, MechId::LINE, GridOrient::HOR}}, options);
    ASSERT_EQ(round.Load(), 0);
    std::vector<int> waveStarts;
    round.match.Mech<LineMech>().ParquetCarryProcessStartEvent().Add(
        [&](IParquetCarryProcess&) { waveStarts.push_back(round.Now()); });
    int doneTime = -1;
    round.Combos().ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { doneTime = round.Now(); });
    ASSERT_TRUE(round.Swipe(line, colorBomb));
    round.AdvanceTo(4000);
    EXPECT_EQ(doneTime, 1700);
    EXPECT_EQ(waveStarts, (std::vector<int>{1720, 1720, 1760, 1760, 1800, 1800}));
    EXPECT_EQ(round.Cell(colorBomb.row, colorBomb.col).fixedTile, nullptr);
    EXPECT_EQ(round.Cell(line.row, line.col).fixedTile, nullptr);
    EXPECT_TRUE(round.Combos().IsStable());
}

} // namespace

} // namespace ColorBombCombosTests

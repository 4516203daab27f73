/*
 * Checks how a bomb's explosion spreads in rings over round time: which cells each ring hits and
 * when, how long the area stays locked, and what happens when explosions overlap or a hit tile is
 * replaced. Explosions start either from a placed bomb tile or from effect options for a bare
 * cell. The kit's recorder logs the hits by time, and the fake tile owner's hooks decide whether
 * tiles die and what each hit sets off.
 */
#include "BoostRoundKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Norvellan::Match3::Testing::BoostKit::BombMechTests {
namespace {

using Times = std::map<int, std::vector<std::string>>;

// Nothing advances the round before the firing, so the recorded round times equal the delays from
// it. Cells within a ring are compared in order too.
TEST(BombMechTest, TheExplosionReachesItsRingsEvery40msAndEndsAt210)
{
    struct Case {
        const char* name;
        int rows, cols;
        GridCell pos;
        Times hits;
    };
    const std::vector<Case> cases = {
        {"in the open: the 5 x 5 square without its corners", 7, 7, {3, 3},
         {{10, {"3,3"}},
          {50, {"2,3", "4,3", "3,2", "3,4"}},
          {90, {"2,2", "2,4", "4,2", "4,4"}},
          {130, {"1,3", "5,3", "3,1", "3,5"}},
          {170, {"1,2", "1,4", "2,1", "4,1", "5,2", "5,4", "2,5", "4,5"}}}},
        {"in the top-left corner", 5, 5, {0, 0},
         {{10, {"0,0"}}, {50, {"1,0", "0,1"}}, {90, {"1,1"}}, {130, {"2,0", "0,2"}}, {170, {"2,1", "1,2"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoostRound round(WithHoles(PlainPicture(c.rows, c.cols), {c.pos}), {{}, {c.pos}});
        round.Start();
        // A reaction that stops the wave only ends its own hit.
        round.Owner().onHit = [](Tile&, Hit& hit) { hit.StopParentWave(); };
        // Counts the bomb's own tile. In the open that makes 49 tiles, less 21 hit cells, so 28
        // must remain; in the corner 25 less 8 leaves 17.
        const int tilesBefore = static_cast<int>(round.Api().BoardTiles().size());
        round.Bomb().TryTriggerTile(*round.TileAt(c.pos.row, c.pos.col));

        round.RunTo(209);
        EXPECT_FALSE(round.Bomb().IsStable());
        EXPECT_GE(round.FixLocks(c.pos.row + 1, c.pos.col), 1) << "its area stays locked until the end";
        round.RunTo(210);
        EXPECT_TRUE(round.Bomb().IsStable());
        EXPECT_EQ(round.FixLocks(c.pos.row + 1, c.pos.col), 0);
        EXPECT_EQ(round.times->byTime, c.hits);
        int hitCells = 0;
        for (const auto& [time, cells] : c.hits)
            hitCells += static_cast<int>(cells.size());
        EXPECT_EQ(static_cast<int>(round.Api().BoardTiles().size()), tilesBefore - hitCells)
            << "every tile of the area is hit, the bomb's own gone with the firing";
    }
}

// Leaving out the centre brings each ring 10 ms forward, to 40, 80, 120 and 160 ms, and the end to
// 200 ms. The count drops from 21 cells to 20.
TEST(BombMechTest, WithoutTheEpicentreTheRingsComeAt40msStepsAndTheCentreIsSpared)
{
    BoostRound round(PlainPicture(5, 5), {});
    round.Start();
    Match3::BombMech& bomb = round.Bomb();
    BoostEffectOptions& options = bomb.GetEffectOptions(GridCell(2, 2));
    bomb.TriggerBoostEffect(options);
    round.RunTo(200);
    EXPECT_TRUE(bomb.IsStable());
    EXPECT_EQ(round.times->byTime.begin()->first, 40);
    EXPECT_EQ(round.times->byTime.rbegin()->first, 160);
    EXPECT_EQ(round.times->count, 20);
    EXPECT_NE(round.TileAt(2, 2), nullptr);
}

TEST(BombMechTest, OverlappingExplosionsHitSharedCellsOnceEachAndHoldThemUntilTheLaterEnds)
{
    BoostRound round(PlainPicture(5, 7), {});
    round.Start();
    Match3::BombMech& bomb = round.Bomb();
    int hitsOnShared = 0;
    // Tiles must survive their hits, or the second explosion would find no tile in the shared cell
    // to hit.
    round.Owner().killOnHit = false;
    round.Owner().onHit = [&](Tile& tile, Hit&) {
        if (tile.fixedCell == round.Cell(2, 3))
            ++hitsOnShared;
    };
    bomb.TriggerBoostEffect(bomb.GetEffectOptions(GridCell(2, 2)));
    // The first explosion hits (2,3) at 40 ms and ends at 200; the second, started at 100, hits it
    // at 140 and ends at 300.
    round.RunTo(100);
    bomb.TriggerBoostEffect(bomb.GetEffectOptions(GridCell(2, 4)));
    round.RunTo(200);
    EXPECT_EQ(round.FixLocks(2, 3), 1) << "the first has let go, the second not";
    round.RunTo(300);
    EXPECT_EQ(hitsOnShared, 2);
    EXPECT_EQ(round.FixLocks(2, 3), 0);
    EXPECT_TRUE(bomb.IsStable());
}

TEST(BombMechTest, ATileReplacingOneTheExplosionHitIsNotHitAgain)
{
    BoostRound round(PlainPicture(5, 5), {});
    round.Start();
    round.Owner().killOnHit = false;
    std::vector<Tile*> hitTiles;
    Tile* replacement = nullptr;
    round.Owner().onHit = [&](Tile& tile, Hit&) {
        hitTiles.push_back(&tile);
        // Exchanges the tile during its own hit, in the first ring, so later rings still pass by
        // the replacement. The null check limits this to one exchange.
        if (tile.fixedCell == round.Cell(2, 3) && !replacement) {
            replacement = &round.Owner().Create(true, true, 4);
            round.Api().ExchangeOnBoardTile(tile, *replacement);
        }
    };
    Match3::BombMech& bomb = round.Bomb();
    BoostEffectOptions& options = bomb.GetEffectOptions(GridCell(2, 2));
    // Has to be set before the effect is triggered; it adds the centre's hit, so 21 tiles are
    // expected and the end is at 210 ms.
    options.SetEpicenterIncludedInProcess();
    bomb.TriggerBoostEffect(options);
    round.RunTo(210);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(round.TileAt(2, 3), replacement);
    EXPECT_EQ(std::count(hitTiles.begin(), hitTiles.end(), replacement), 0)
        << "the edge hits of the later rings into the cell pass it by";
    // The 25 cells less four corners, so each original tile in the area was hit once and the
    // replacement not at all.
    EXPECT_EQ(hitTiles.size(), 21u);
}

} // namespace
} // namespace Norvellan::Match3::Testing::BoostKit::BombMechTests

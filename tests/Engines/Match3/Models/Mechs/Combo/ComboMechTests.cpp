#include "ComboRoundKit.h"

#include "Engines/Match3/Models/Mechs/Combo/Combo.h"

#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/DoubleBombComboProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ComboMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::ComboKit;

struct StabilityLog {
    explicit StabilityLog(ComboMech& mech)
    {
        mech.HasBecomeUnstable().Add([this] { ++unstable; });
        mech.HasBecomeStable().Add([this] { ++stable; });
    }
    int unstable = 0;
    int stable = 0;
};

// Two double bombs side by side: the turn is spent when each starts, the
// mech is unstable from the first start to the last end, the start cells are
// held and closed to tiles while each runs, and gestures that touch a running
// combo's cells or a plain tile are left to the next mech.
TEST(ComboMechTest, StartsSpendTurnsAndHoldStartCellsUntilTheLastEnds)
{
    const std::vector<GridCell> bombs = {{3, 3}, {3, 4}, {0, 0}, {0, 1}, {6, 6}};
    std::vector<Booster> boosters;
    for (const GridCell& pos : bombs)
        boosters.push_back({pos, MechId::BOMB});
    ComboRound round(PlainBoard(7, 7, bombs), boosters);
    ASSERT_EQ(round.Load(), 0);
    StabilityLog log(round.Combos());
    int doneTime = -1;
    round.Combos().ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { doneTime = round.Now(); });

    EXPECT_FALSE(round.Swipe({3, 2}, {3, 3})) << "a plain tile in the from-cell";
    EXPECT_FALSE(round.Swipe({6, 6}, {6, 5})) << "a plain tile in the to-cell";
    EXPECT_EQ(round.Turns().TurnsCountBalance.CurrentCount, 0);

    ASSERT_TRUE(round.Swipe({3, 4}, {3, 3}));
    EXPECT_EQ(round.Turns().TurnsCountBalance.CurrentCount, 1);
    EXPECT_EQ(log.unstable, 1);
    EXPECT_FALSE(round.Combos().IsStable());

    round.AdvanceTo(100);
    ASSERT_TRUE(round.Swipe({0, 0}, {0, 1}));
    EXPECT_EQ(round.Turns().TurnsCountBalance.CurrentCount, 2);
    EXPECT_EQ(log.unstable, 1) << "only the first start turns the mech unstable";

    BoardCell& from = round.Cell(3, 4);
    BoardCell& to = round.Cell(3, 3);
    BoardCell& open = round.Cell(5, 5);
    Tile& aTile = *round.Cell(5, 0).fixedTile;
    ComboMech& mech = round.Combos();
    EXPECT_FALSE(mech.AllowsFixTilesInCell(from));
    EXPECT_FALSE(mech.AllowsFixTilesInCell(to));
    EXPECT_TRUE(mech.AllowsFixTilesInCell(open));
    EXPECT_TRUE(mech.BlocksGravityMovingTemporary(aTile, open, to));
    EXPECT_TRUE(mech.BlocksGravityMovingTemporary(aTile, from, open));
    EXPECT_FALSE(mech.BlocksGravityMovingTemporary(aTile, open, round.Cell(5, 6)));
    EXPECT_TRUE(mech.BlocksNearbyPosActionTemporary(aTile, round.Cell(2, 3), to));
    EXPECT_TRUE(mech.BlocksNearbyPosActionFromCellTemporary(aTile, from));
    EXPECT_TRUE(mech.TestBlocksBoostTrigger(to));
    EXPECT_FALSE(mech.TestBlocksBoostTrigger(open));

    // A new pair of bombs put into the running combo's cells: every gesture
    // touching them is declined, whichever side.
    ASSERT_TRUE(round.Api().TrySpawnBoostTileForDebug({2, 3}, MechId::BOMB, {}));
    ASSERT_TRUE(round.Api().TrySpawnBoostTileForDebug({3, 3}, MechId::BOMB, {}));
    ASSERT_TRUE(round.Api().TrySpawnBoostTileForDebug({3, 4}, MechId::BOMB, {}));
    for (const auto& [a, b] : {std::pair{GridCell{2, 3}, GridCell{3, 3}}, std::pair{GridCell{3, 3}, GridCell{2, 3}},
                               std::pair{GridCell{3, 4}, GridCell{3, 3}}})
        EXPECT_FALSE(round.Swipe(a, b)) << a.ToString() << " -> " << b.ToString();
    EXPECT_EQ(round.Turns().TurnsCountBalance.CurrentCount, 2);

    round.AdvanceTo(969);
    EXPECT_EQ(log.stable, 0);
    round.AdvanceTo(970);
    EXPECT_EQ(doneTime, 970);
    EXPECT_EQ(log.stable, 0) << "the second combo still runs";
    EXPECT_TRUE(mech.AllowsFixTilesInCell(from));
    EXPECT_FALSE(mech.TestBlocksBoostTrigger(to));
    round.AdvanceTo(1070);
    EXPECT_EQ(doneTime, 1070);
    EXPECT_EQ(log.stable, 1);
    EXPECT_TRUE(mech.IsStable());

    // A process reused from the pool starts afresh: a corner explosion of
    // 13 cells, none left over from the earlier runs.
    ASSERT_TRUE(round.Api().TrySpawnBoostTileForDebug({6, 5}, MechId::BOMB, {}));
    const std::size_t before = round.Events("combo cell").size();
    ASSERT_TRUE(round.Swipe({6, 5}, {6, 6}));
    EXPECT_EQ(log.unstable, 2);
    round.AdvanceTo(1070 + 970);
    EXPECT_EQ(doneTime, 1070 + 970);
    EXPECT_EQ(round.Events("combo cell").size() - before, 13u);
}

// A kept round's pool hands its combo processes to the next load: a load
// cleared mid-combo drops the running process, and the next load plays the
// same combos as a fresh round, event for event.
TEST(ComboMechTest, KeptRoundsNextLoadPlaysCombosAsAFreshRound)
{
    const std::vector<GridCell> bombs = {{3, 3}, {3, 4}, {0, 0}, {0, 1}};
    std::vector<Booster> boosters;
    for (const GridCell& pos : bombs)
        boosters.push_back({pos, MechId::BOMB});
    const auto play = [](ComboRound& round) {
        EXPECT_TRUE(round.Swipe({3, 4}, {3, 3}));
        round.AdvanceTo(100);
        EXPECT_TRUE(round.Swipe({0, 0}, {0, 1}));
        round.AdvanceTo(3000);
        EXPECT_TRUE(round.Combos().IsStable());
        std::vector<std::string> texts;
        for (const TimedEvent& event : round.events)
            texts.push_back(std::to_string(event.time) + " " + event.what + " " + event.pos.ToString());
        return texts;
    };
    // One round at a time: each makes the engine object.
    std::vector<std::string> expected;
    {
        ComboRound fresh(PlainBoard(7, 7, bombs), boosters);
        ASSERT_EQ(fresh.Load(), 0);
        expected = play(fresh);
    }
    ASSERT_FALSE(expected.empty());

    ComboRound kept(PlainBoard(7, 7, bombs), boosters);
    ASSERT_EQ(kept.Load(), 0);
    EXPECT_EQ(play(kept), expected);
    ASSERT_EQ(kept.Reload(), 0);
    ASSERT_TRUE(kept.Swipe({3, 4}, {3, 3}));
    kept.AdvanceTo(500);
    ASSERT_FALSE(kept.Combos().IsStable());
    ASSERT_EQ(kept.Reload(), 0);
    EXPECT_EQ(play(kept), expected);
    ASSERT_EQ(kept.Reload(), 0);
    EXPECT_EQ(play(kept), expected);
}

TEST(ComboMechTest, UnknownPairAndUnknownKindAreGeneralErrors)
{
    ComboRound round(PlainBoard(3, 3), {});
    ASSERT_EQ(round.Load(), 0);
    try {
        round.Combos().GetComboByStartTileTypes(MechId::LINE, MechId::SIMPLE_TILE);
        FAIL() << "no combo for a plain tile";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "combo is not found for boost mech ids: 41 and 40");
    }
    struct NotACombo final : Combo {
        bool TestTileTypesAcceptableForStart(int, int) const override { return false; }
        ComboProcess& GetProcessInstance() override { throw std::logic_error("unused"); }
        void ReleaseProcessInstance(ComboProcess&) override {}
        void AddProcess(ComboProcess&) override {}
        void RemoveProcess(ComboProcess&) override {}
        void Dispose() override {}
        bool BlocksGravityMovingTemporary(BoardCell&, BoardCell&) const override { return false; }
        bool BlocksNearbyPosActionTemporary(BoardCell&, BoardCell&) const override { return false; }
        bool BlocksNearbyPosActionFromCellTemporary(BoardCell&) const override { return false; }
        bool TestBlocksBoostTrigger(BoardCell&) const override { return false; }
    };
    EXPECT_THROW(round.Combos().GetCombo<NotACombo>(), std::runtime_error);
}

// The explosion: the to-cell at 770, ring R of Manhattan distance at 770 +
// 40 R, the fourth ring without its straight tips, clipped to the board; a
// hole is not hit but passes the explosion on.
TEST(DoubleBombComboTest, RingsFromTheToCell)
{
    struct Case {
        const char* name;
        GridCell to;
        GridCell from;
        std::vector<GridCell> holes;
        std::size_t hitCells;
    };
    const Case cases[] = {
        {"open board", {4, 4}, {4, 5}, {}, 37},
        {"corner", {0, 0}, {0, 1}, {}, 13},
        {"hole beside the to-cell", {4, 4}, {3, 4}, {{4, 3}}, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> picture = PlainBoard(9, 9, {c.to, c.from});
        for (const GridCell& hole : c.holes)
            picture[static_cast<std::size_t>(hole.row)][static_cast<std::size_t>(hole.col)] = '#';
        ComboRound round(picture, {{c.to, MechId::BOMB}, {c.from, MechId::BOMB}});
        ASSERT_EQ(round.Load(), 0);
        int doneTime = -1;
        round.Combos().ParquetCarryProcessDoneEvent().Add([&](IParquetCarryProcess&) { doneTime = round.Now(); });
        ASSERT_TRUE(round.Swipe(c.from, c.to));
        EXPECT_EQ(round.Events("42 kill").size(), 2u);
        round.AdvanceTo(2000);

        const auto hits = round.Events("combo cell");
        EXPECT_EQ(hits.size(), c.hitCells);
        std::set<int> seen;
        for (const TimedEvent& hit : hits) {
            const int distance = Manhattan(hit.pos, c.to);
            EXPECT_LE(distance, DoubleBombComboProcess::EXPLOSION_SIZE) << hit.pos.ToString();
            EXPECT_EQ(hit.time, 770 + 40 * distance) << hit.pos.ToString();
            EXPECT_TRUE(seen.insert(hit.pos.row * 100 + hit.pos.col).second) << "twice: " << hit.pos.ToString();
            EXPECT_FALSE(distance == 4 && (hit.pos.row == c.to.row || hit.pos.col == c.to.col))
                << "a straight tip: " << hit.pos.ToString();
        }
        for (const GridCell& hole : c.holes)
            EXPECT_EQ(seen.count(hole.row * 100 + hole.col), 0u);
        // Every plain tile reached was hit by the explosion, at its ring's time.
        for (const TimedEvent& hit : round.Events("tile hit"))
            EXPECT_EQ(hit.time, 770 + 40 * Manhattan(hit.pos, c.to)) << hit.pos.ToString();
        EXPECT_EQ(doneTime, 970);
    }
}

} // namespace

} // namespace ComboMechTests

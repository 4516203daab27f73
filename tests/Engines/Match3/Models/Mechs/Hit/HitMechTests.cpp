/*
 * Checks how hits are delivered to cells, tiles and edges, and how waves, locks, source ids and
 * the stability count behave around a delivery. Fake mechs registered next to the real hit mech
 * write a line to the round's journal for each hit they get, so most tests compare that journal
 * with the expected order of reactions. A line names the receiver, its position, the strength,
 * then the count after "c" and the source id after "s". The fakes can also stop a hit or its wave,
 * start a nested hit or throw, which is how the tests reach the less common paths.
 */
#include "../Match/MatchRoundKit.h"

#include "Engines/Match3/Models/Mechs/Hit/CellHitHelper.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMechState.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ITileHitAffectMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace HitMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::MatchKit;
using Norvellan::Match3Core::M3Exception;

// A cell element of the given order that journals its hits and may stop them.
class FakeCellReactor final : public StatelessTestMech, public ICellHitReactMech {
public:
    FakeCellReactor(std::string name, int order, Journal& journal) : _name(std::move(name)), _order(order), _journal(journal) {}
    int HitReactOrder() const override { return _order; }
    void ReactOnCellHit(BoardCell& cell, Hit& hit) override
    {
        // The entry is written before anything is stopped, so a reactor that stops the hit still
        // appears in the journal itself.
        _journal.push_back(_name + cell.ToString() + " " + HitText(hit));
        if (stop == StopKind::Hit)
            hit.Stop();
        else if (stop == StopKind::Wave)
            hit.StopParentWave();
        // Runs last, after the entry and the stop, so a callback that throws or starts another hit
        // leaves this reactor's line in place.
        if (onHit)
            onHit();
    }
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker&, BoardCell&, Hit&) override {}
    bool WillHaveEffectOnCellStrongHit(BoardCell&) override { return false; }

    StopKind stop = StopKind::None;
    std::function<void()> onHit;

private:
    std::string _name;
    int _order;
    Journal& _journal;
};

class FakeTileGuard final : public StatelessTestMech, public ITileHitAffectMech {
public:
    // With protectedTile null every tile is allowed, since no tile has a null address.
    bool TestAllowsTileHit(Tile& tile) override { return &tile != protectedTile; }
    Tile* protectedTile = nullptr;
};

// Registry ids for the fakes; any free ids do.
constexpr int REACTOR_IDS[] = {61, 65, 84, 86, 90};

// Returns a function that registers the reactors when the round builds its mechs. A reactor's
// place in the list picks its registry id, so the list can hold at most as many entries as
// REACTOR_IDS.
MatchRound::Extras CellReactors(std::vector<std::pair<std::string, int>> reactors)
{
    return [reactors](RulesTestEngine::DescriptorList& list, Journal& journal) {
        for (std::size_t i = 0; i < reactors.size(); ++i) {
            const std::string name = reactors[i].first;
            const int order = reactors[i].second;
            // The factory keeps a pointer because the entries have to land in the round's own
            // journal; a captured copy would swallow them.
            Journal* target = &journal;
            list.push_back(std::make_unique<LambdaDescriptor>(REACTOR_IDS[i], name, [name, order, target] {
                return std::make_unique<FakeCellReactor>(name, order, *target);
            }));
        }
    };
}

// The index is the place in the list given to CellReactors, not the hit order. The result of the
// lookup is dereferenced unchecked, so the reactor must have been registered.
FakeCellReactor& Reactor(const MatchRound& round, int index)
{
    return *round.round->FindMech<FakeCellReactor>(REACTOR_IDS[index]);
}

// The count 2 and the source id 7 are what the journals below show as "c2 s7".
void HitOnce(MatchRound& round, int row, int col)
{
    round.Hits().HitOneCellOnly(*round.Cell(row, col), HitStrength::Strong, 2, 7);
}

// The tile takes its hit between order 0 and order 5: reactors of order 0 or less come before it,
// positive ones after. The two of order 0 keep the order of registration, zeroA before zeroB,
// although "five" was registered between them.
TEST(HitMechTest, CellReactorsRunBeforeAndAfterTheTileInStableOrder)
{
    MatchRound round({"1"}, CellReactors({{"late", 10}, {"early", -10}, {"zeroA", 0}, {"five", 5}, {"zeroB", 0}}));
    ASSERT_EQ(round.Load(), 0);
    round.Owner().killOnHit = false;
    HitOnce(round, 0, 0);
    EXPECT_EQ(round.journal, (Journal{"early(0,0) strong c2 s7", "zeroA(0,0) strong c2 s7", "zeroB(0,0) strong c2 s7",
                                      "tile(0,0) strong c2 s7", "five(0,0) strong c2 s7", "late(0,0) strong c2 s7"}));
}

TEST(HitMechTest, StoppingAHitShieldsEverythingAfterTheReactor)
{
    struct Case {
        const char* name;
        // Index of the reactor that stops the hit, or -1 when no reactor does and the tile may do
        // so instead.
        int stopper;
        bool tileStops;
        Journal expected;
    };
    const Case cases[] = {
        {"before the tile", 0, false, {"early(0,0) strong c2 s7"}},
        {"by the tile", -1, true, {"early(0,0) strong c2 s7", "tile(0,0) strong c2 s7"}},
        {"after the tile", 1, false, {"early(0,0) strong c2 s7", "tile(0,0) strong c2 s7", "five(0,0) strong c2 s7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRound round({"1"}, CellReactors({{"early", -10}, {"five", 5}, {"late", 10}}));
        ASSERT_EQ(round.Load(), 0);
        round.Owner().killOnHit = false;
        round.Owner().stopHits = c.tileStops;
        if (c.stopper >= 0)
            Reactor(round, c.stopper).stop = StopKind::Hit;
        HitOnce(round, 0, 0);
        EXPECT_EQ(round.journal, c.expected);
    }
}

// Two kinds of protection are tried: a hit lock on the tile at (0,0) and a mech that refuses hits
// on the tile at (0,1). The floor has order 1, after the tile, so its two lines also show that a
// refused tile does not end the walk through the cell.
TEST(HitMechTest, ProtectedTilesAreNotHitButTheirCellsStillReact)
{
    MatchRound round({"12"}, [](RulesTestEngine::DescriptorList& list, Journal& journal) {
        CellReactors({{"floor", 1}})(list, journal);
        list.push_back(std::make_unique<LambdaDescriptor>(100, "guard", [] { return std::make_unique<FakeTileGuard>(); }));
    });
    ASSERT_EQ(round.Load(), 0);
    round.Owner().killOnHit = false;
    Tile* locked = round.TileAt(0, 0);
    round.Hits().AddTileHitLock(*locked);
    round.Mech<FakeTileGuard>().protectedTile = round.TileAt(0, 1);
    HitOnce(round, 0, 0);
    HitOnce(round, 0, 1);
    EXPECT_EQ(round.journal, (Journal{"floor(0,0) strong c2 s7", "floor(0,1) strong c2 s7"}));
    EXPECT_FALSE(round.Hits().TestTileHitAllowed(locked));

    // Locks are counted: one added and one removed makes the tile hittable again, and a further
    // removal throws instead of going negative.
    round.Hits().RemoveTileHitLock(*locked);
    EXPECT_TRUE(round.Hits().TestTileHitAllowed(locked));
    try {
        round.Hits().RemoveTileHitLock(*locked);
        FAIL() << "a hit lock went below zero";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "wrong hitLockCount!");
    }
    try {
        round.Hits().TestTileHitAllowed(nullptr);
        FAIL() << "a null tile was tested";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "TestTileHitAllowed error2!");
    }
}

TEST(HitMechTest, AStoppedWaveGivesNoHits)
{
    MatchRound round({"1"});
    ASSERT_EQ(round.Load(), 0);
    // The last two flags are "line" and "hypothetical"; here the wave is a real one along a line.
    HitWaveHandle wave = HitWave::GetInstance(round.Api(), HitStrength::Weak, 3, 4, true, false);
    Hit hit = wave->GetNextHit();
    EXPECT_TRUE(hit.ParentWaveIsLine());
    EXPECT_EQ(hit.Strength(), HitStrength::Weak);
    hit.StopParentWave();
    // Stopping the wave through a hit leaves that hit itself running; only further hits from the
    // wave are refused, until UnStop.
    EXPECT_FALSE(hit.IsStopped());
    EXPECT_TRUE(wave->IsStopped());
    try {
        wave->GetNextHit();
        FAIL() << "a stopped wave gave a hit";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "can't get hit from wave which is stopped");
        EXPECT_EQ(fault.SenderTitle(), "HitWave");
    }
    wave->UnStop();
    EXPECT_EQ(wave->GetNextHit().ParentWave(), wave.get());
}

// Waves go back to the round's pool; a delivery's hit lives in its caller's frame.
TEST(HitMechTest, WavesGoBackToTheRoundsPool)
{
    MatchRound round({"1"});
    ASSERT_EQ(round.Load(), 0);
    HitPools& pools = round.Hits().Pools();
    // The tests compare with this starting number rather than a fixed one, so the pool's size may
    // change. It must be at least 1 for the check of one wave less to hold.
    const int waves = pools.waves.StoredItemCount();
    {
        HitWaveHandle wave = HitWave::GetInstance(pools, HitStrength::Strong, 1, 1, false, true);
        // The hit points to its wave, so it must not outlive the handle. Declared after it, the
        // hit is destroyed first, and the end of the block then returns the wave to the pool.
        const Hit delivered = wave->GetNextHit();
        EXPECT_TRUE(delivered.IsHypo());
        EXPECT_EQ(delivered.ParentWave(), wave.get());
        EXPECT_EQ(pools.waves.StoredItemCount(), waves - 1);
    }
    EXPECT_EQ(pools.waves.StoredItemCount(), waves);
    HitOnce(round, 0, 0);
    EXPECT_EQ(pools.waves.StoredItemCount(), waves);
}

MatchRound::Extras EdgeReactor()
{
    return [](RulesTestEngine::DescriptorList& list, Journal& journal) { list.push_back(EdgeReactorDescriptor(journal)); };
}

// The edge between the cells reacts first in all four cases, and the cell behind it is hit only if
// the wave goes on. A stopped hit is not enough to prevent that, because the cell gets a new hit
// from the same wave. The returned value is true exactly when the cell was hit.
TEST(HitMechTest, ShortNearbyWeakHitGoesOverTheEdgeIntoTheCellUnlessTheWaveStops)
{
    struct Case {
        const char* name;
        bool edgeOnly;
        StopKind stop;
        bool result;
        bool cellHit;
    };
    const Case cases[] = {
        {"plain", false, StopKind::None, true, true},
        {"edge only", true, StopKind::None, false, false},
        {"wave stopped at the edge", false, StopKind::Wave, false, false},
        {"hit stopped at the edge", false, StopKind::Hit, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRound round({"12"}, EdgeReactor());
        ASSERT_EQ(round.Load(), 0);
        round.Mech<FakeEdgeReactor>().stop = c.stop;
        EXPECT_EQ(round.Hits().MakeShortNearbyWeakHit(*round.Cell(0, 0), *round.Cell(0, 1), 5, 9, c.edgeOnly), c.result);
        ASSERT_FALSE(round.journal.empty());
        EXPECT_EQ(round.journal.front(), "edge(0,0)(0,1) weak c5 s9");
        EXPECT_EQ(round.Lines("tile(0,1)").size(), c.cellHit ? 1u : 0u);
    }
}

// In the picture "#" is a disabled cell and "_" an enabled one without a tile. The edge towards
// (1,0) therefore gives nothing, the one towards empty (0,1) reacts, and (0,2), two columns away,
// is refused with an exception.
TEST(HitMechTest, EdgeHitsNeedNeighboursAndAnEnabledTarget)
{
    MatchRound round({"1_1", "#11"}, EdgeReactor());
    ASSERT_EQ(round.Load(), 0);
    round.Hits().HitOneCellEdgeOnly(*round.Cell(0, 0), *round.Cell(1, 0), HitStrength::Strong, 1, 1);
    EXPECT_TRUE(round.journal.empty());
    round.Hits().HitOneCellEdgeOnly(*round.Cell(0, 0), *round.Cell(0, 1), HitStrength::Strong, 1, 1);
    EXPECT_EQ(round.journal, (Journal{"edge(0,0)(0,1) strong c1 s1"}));
    try {
        round.Hits().HitOneCellEdgeOnly(*round.Cell(0, 0), *round.Cell(0, 2), HitStrength::Strong, 1, 1);
        FAIL() << "an edge hit between cells that are not neighbours";
    } catch (const M3Exception& fault) {
        // "Направленный удар не может быть выполнен между ячейками, которые расположены не рядом"
        EXPECT_EQ(fault.Message(),
                  "\xD0\x9D\xD0\xB0\xD0\xBF\xD1\x80\xD0\xB0\xD0\xB2\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB9"
                  "\x20\xD1\x83\xD0\xB4\xD0\xB0\xD1\x80\x20\xD0\xBD\xD0\xB5\x20\xD0\xBC\xD0\xBE\xD0\xB6\xD0\xB5\xD1"
                  "\x82\x20\xD0\xB1\xD1\x8B\xD1\x82\xD1\x8C\x20\xD0\xB2\xD1\x8B\xD0\xBF\xD0\xBE\xD0\xBB\xD0\xBD\xD0"
                  "\xB5\xD0\xBD\x20\xD0\xBC\xD0\xB5\xD0\xB6\xD0\xB4\xD1\x83\x20\xD1\x8F\xD1\x87\xD0\xB5\xD0\xB9\xD0"
                  "\xBA\xD0\xB0\xD0\xBC\xD0\xB8\x2C\x20\xD0\xBA\xD0\xBE\xD1\x82\xD0\xBE\xD1\x80\xD1\x8B\xD0\xB5\x20"
                  "\xD1\x80\xD0\xB0\xD1\x81\xD0\xBF\xD0\xBE\xD0\xBB\xD0\xBE\xD0\xB6\xD0\xB5\xD0\xBD\xD1\x8B\x20\xD0"
                  "\xBD\xD0\xB5\x20\xD1\x80\xD1\x8F\xD0\xB4\xD0\xBE\xD0\xBC");
        EXPECT_EQ(fault.SenderTitle(), "DirectionHitHelper");
    }
    // The refused hit must not leave the mech counted as unstable.
    EXPECT_TRUE(round.Hits().IsStable());
}

TEST(HitMechTest, AnEmptyCellHitsAMovingTileWithinItsDetector)
{
    MatchRound round({"1_", "2_"});
    ASSERT_EQ(round.Load(), 0);
    round.Owner().killOnHit = false;
    Tile& falling = *round.TileAt(0, 0);
    round.Api().UnfixTileFromCell(falling, true);
    struct Case {
        float row;
        float col;
        bool hit;
    };
    // Distances are from the cell at (0,1). Each axis is judged by itself: (-0.14, 0.9) is off by
    // 0.14 and 0.1, about 0.17 in a straight line, and is hit, while (0.0, 1.16) is off by 0.16 on
    // one axis only and is missed.
    for (const Case c : {Case{0.1f, 1.1f, true}, Case{0.0f, 1.16f, false}, Case{-0.14f, 0.9f, true}, Case{0.2f, 1.0f, false}}) {
        round.journal.clear();
        falling.Move(Norvellan::Match3Core::GridPoint(c.row, c.col));
        HitOnce(round, 0, 1);
        EXPECT_EQ(round.journal.size(), c.hit ? 1u : 0u) << c.row << "," << c.col;
    }

    // One effect reaches a moving tile at most once.
    round.journal.clear();
    falling.Move(Norvellan::Match3Core::GridPoint(0.05f, 1.0f));
    HitMech::TileSet reached;
    HitWaveHandle wave = HitWave::GetInstance(round.Api(), HitStrength::Strong, 0, 3, false, false);
    // Both calls share the wave and the set. The first puts the tile into the set, and the second
    // finds it there and leaves it alone, so one line is journaled.
    round.Hits().HitCell(*round.Cell(0, 1), *wave, &reached);
    round.Hits().HitCell(*round.Cell(0, 1), *wave, &reached);
    EXPECT_EQ(round.journal, (Journal{"tilemoving strong c0 s3"}));
    EXPECT_TRUE(reached.Contains(&falling));
}

// The source ids 1, 2 and 3 label the three hits, so the journal shows which of them found the
// tile. The tile stays in column 0 and only its row changes: at 0.3 it is close enough to the edge
// towards (0,1), at 0.6 it is not.
TEST(HitMechTest, EdgeHitsFindTilesMovingAlongAndAcrossTheEdge)
{
    MatchRound round({"1_", "__"});
    ASSERT_EQ(round.Load(), 0);
    round.Owner().killOnHit = false;
    Tile& moving = *round.TileAt(0, 0);
    round.Api().UnfixTileFromCell(moving, true);

    // Falling down the column between (0,0) and (1,0).
    moving.Move(Norvellan::Match3Core::GridPoint(0.5f, 0.0f));
    round.Hits().HitOneCellEdgeOnly(*round.Cell(0, 0), *round.Cell(1, 0), HitStrength::Strong, 0, 1);
    // Passing the edge between (0,0) and (0,1) on its way down: found by the crossing search.
    moving.Move(Norvellan::Match3Core::GridPoint(0.3f, 0.0f));
    round.Hits().HitOneCellEdgeOnly(*round.Cell(0, 0), *round.Cell(0, 1), HitStrength::Strong, 0, 2);
    // Too far from the target row: no score above 0.
    moving.Move(Norvellan::Match3Core::GridPoint(0.6f, 0.0f));
    round.Hits().HitOneCellEdgeOnly(*round.Cell(0, 0), *round.Cell(0, 1), HitStrength::Strong, 0, 3);
    EXPECT_EQ(round.journal, (Journal{"tilemoving strong c0 s1", "tilemoving strong c0 s2"}));
}

TEST(HitMechTest, SourceIdsCountFromOneAndSurviveASnapshot)
{
    MatchRound round({"1"});
    ASSERT_EQ(round.Load(), 0);
    HitMech& hits = round.Hits();
    EXPECT_EQ(hits.GenerateHitSourceId(), 1);
    EXPECT_EQ(hits.GenerateHitSourceId(), 2);
    auto state = hits.CreateState();
    hits.SaveState(*state);
    // The state holds the next id to give, not the last one given: after 1 and 2 it is 3, and
    // loading it makes 3 come out a second time.
    EXPECT_EQ(dynamic_cast<HitMechState&>(*state).nextHitSourceId, 3);
    EXPECT_EQ(hits.GenerateHitSourceId(), 3);
    hits.LoadState(*state);
    EXPECT_EQ(hits.GenerateHitSourceId(), 3);
    // A saved 0 is not given out as an id; counting starts again from 1.
    dynamic_cast<HitMechState&>(*state).nextHitSourceId = 0;
    hits.LoadState(*state);
    EXPECT_EQ(hits.GenerateHitSourceId(), 1);
    EXPECT_EQ(hits.GenerateHitSourceId(), 2);
}

// A reactor starts a second delivery while the first is still running. The mech counts the open
// levels and reports only the change from zero and the return to it, so two deliveries give one
// event of each kind.
TEST(HitMechTest, NestedDeliveriesReportStabilityOnlyAtTheOutermostLevel)
{
    MatchRound round({"12"}, CellReactors({{"chain", 1}}));
    ASSERT_EQ(round.Load(), 0);
    round.Owner().killOnHit = false;
    HitMech& hits = round.Hits();
    bool chained = false;
    Reactor(round, 0).onHit = [&] {
        // The same reactor serves both cells, so the nested hit on (0,1) calls it again; without
        // this flag it would go on starting new hits.
        if (chained)
            return;
        chained = true;
        EXPECT_FALSE(hits.IsStable());
        hits.HitOneCellOnly(*round.Cell(0, 1), HitStrength::Weak, 0, 0);
    };
    int unstable = 0;
    int stable = 0;
    hits.HasBecomeUnstable().Add([&] { ++unstable; });
    hits.HasBecomeStable().Add([&] { ++stable; });
    HitOnce(round, 0, 0);
    EXPECT_EQ(unstable, 1);
    EXPECT_EQ(stable, 1);
    EXPECT_TRUE(hits.IsStable());
    EXPECT_EQ(round.Lines("tile").size(), 2u);
    try {
        hits.RemoveInstability();
        FAIL() << "instability went below zero";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "instabilityCount error!");
    }
}

// A reactor throws, either in a single delivery or in a nested one. The count has to be back at
// zero after the exception has passed, but no stable event is sent, so listeners see 1 unstable
// and 0 stable.
TEST(HitMechTest, AFaultInADeliveryLeavesTheCountAtZeroWithoutReportingStability)
{
    struct Case {
        const char* name;
        bool nested;
    };
    const Case cases[] = {{"outermost", false}, {"nested", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRound round({"12"}, CellReactors({{"faulty", 1}}));
        ASSERT_EQ(round.Load(), 0);
        round.Owner().killOnHit = false;
        HitMech& hits = round.Hits();
        int depth = 0;
        Reactor(round, 0).onHit = [&] {
            ++depth;
            // In the nested case the inner call, at depth 2, throws first, and its exception
            // passes through this line and both deliveries; the outer throw is not reached.
            if (c.nested && depth == 1)
                hits.HitOneCellOnly(*round.Cell(0, 1), HitStrength::Weak, 0, 0);
            throw std::runtime_error("reactor fault");
        };
        int unstable = 0;
        int stable = 0;
        hits.HasBecomeUnstable().Add([&] { ++unstable; });
        hits.HasBecomeStable().Add([&] { ++stable; });
        EXPECT_THROW(HitOnce(round, 0, 0), std::runtime_error);
        EXPECT_TRUE(hits.IsStable());
        EXPECT_EQ(unstable, 1);
        EXPECT_EQ(stable, 0);
        // The next delivery brackets as usual.
        Reactor(round, 0).onHit = nullptr;
        HitOnce(round, 0, 0);
        // A count left over from the fault would hide this change from zero, so the second
        // unstable event shows that nothing was left behind.
        EXPECT_EQ(unstable, 2);
        EXPECT_EQ(stable, 1);
    }
}

} // namespace

} // namespace HitMechTests

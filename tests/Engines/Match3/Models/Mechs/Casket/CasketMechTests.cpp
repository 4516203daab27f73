/*
 * Checks how caskets get their rings, how hits open them, and what a saved state brings back. Each
 * test lays caskets on the same striped board, loads the level text into a PlainRound and reads
 * the mech's casket list and goal. A hit takes one level off a casket and the hit on its last
 * level opens it; the goal counts opened caskets with a ring. Beside that goal the mech keeps a
 * finer progress that counts single levels of ring caskets.
 */
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Casket/CasketMech.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <tuple>
#include <vector>

namespace CasketMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// The listed cells are the ones where the tests put their caskets.
PlainLevel CasketBoard()
{
    PlainLevel plain;
    plain.board = StripedBoard(6, 5, {{3, 1}, {3, 3}, {4, 1}, {1, 2}, {2, 4}});
    return plain;
}

// (row, col, level, ring mode) caskets.
ElementBlock CasketBlock(const PlainLevel& plain, const std::vector<std::tuple<int, int, int, int>>& caskets)
{
    // The ring mode "r" is 1 for a casket that has a ring from the start, 2 for a candidate that
    // may be given one while loading, and 0 for one without a ring.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [row, col, level, ring] : caskets)
        items.push_back({{"p", CellIndex(plain, row, col)}, {"l", level}, {"r", ring}});
    return {"casket", 58, nlohmann::json{{"caskets", items}}.dump()};
}

// The cell must hold a fixed tile. The cast to a reference throws std::bad_cast if that tile is
// not a casket, so a wrong cell cannot pass unnoticed.
const CasketTile& CasketAt(PlainRound& round, GridCell pos)
{
    return dynamic_cast<const CasketTile&>(*CellAt(round, pos).fixedTile);
}

class CasketMechTest : public ::testing::Test {
protected:
    M3 engine;
};

// The goal decides how many rings are needed. Fixed rings count first, and candidates are drawn
// for the rest.
TEST_F(CasketMechTest, MissingRingsGoToSeededCandidates)
{
    const PlainLevel plain = CasketBoard();
    const ElementBlock oneRingFourCandidates = CasketBlock(plain, {{3, 1, 2, 1}, {3, 3, 1, 2}, {4, 1, 3, 2}, {1, 2, 2, 2}, {2, 4, 1, 2}});
    struct Case {
        const char* what;
        ElementBlock block;
        std::vector<GoalEntry> goals;
        int code;
        int rings;
    };
    // With a goal of 3, one fixed ring and four candidates, two candidates are drawn. One fixed
    // ring and one candidate make 2 at most, so that level is refused. Four fixed rings all stay,
    // though 3 would do.
    const Case cases[] = {
        {"two of four candidates", oneRingFourCandidates, {{MechId::CASKET, 0, 3}}, 0, 3},
        {"too few candidates", CasketBlock(plain, {{3, 1, 2, 1}, {3, 3, 1, 2}}), {{MechId::CASKET, 0, 3}},
         LevelLoadingResultCode::NOT_ENOUGH_RING_MARKS, 0},
        {"fixed rings enough", CasketBlock(plain, {{3, 1, 2, 1}, {3, 3, 1, 1}, {4, 1, 1, 1}, {1, 2, 1, 1}}),
         {{MechId::CASKET, 0, 3}}, 0, 4},
        {"no casket goal", oneRingFourCandidates, {{MechId::SIMPLE_TILE, 1, 3}}, LevelLoadingResultCode::CASKET_GOAL_NOT_FOUND,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainRound round(ElementLevelText(plain, {c.block}, c.goals));
        ASSERT_EQ(round.LoadCode(), c.code);
        // A refused level has no caskets to count, so its ring number in the table is not looked
        // at.
        if (c.code != 0)
            continue;
        const auto& caskets = round.Mech<CasketMech>().Caskets();
        EXPECT_EQ(std::count_if(caskets.begin(), caskets.end(), [](const CasketTile* c) { return c->HasRing; }), c.rings);
    }

    // The same seed picks the same candidates; the fine progress sums the ring caskets' levels.
    std::vector<std::vector<bool>> picks;
    // Both rounds are built with the same last argument, 5, the seed, and must agree on every
    // casket, not just on the number of rings.
    for (int run = 0; run < 2; ++run) {
        PlainRound round(ElementLevelText(plain, {oneRingFourCandidates}, {{MechId::CASKET, 0, 3}}), 5);
        ASSERT_EQ(round.LoadCode(), 0);
        auto& mech = round.Mech<CasketMech>();
        std::vector<bool> rings;
        int ringLevels = 0;
        for (const CasketTile* casket : mech.Caskets()) {
            rings.push_back(casket->HasRing);
            // The sum depends on the draw, so it is worked out from the caskets: level 2 of the
            // fixed ring plus two of the levels 1, 3, 2 and 1 gives anything from 4 to 7.
            ringLevels += casket->HasRing ? casket->Level : 0;
        }
        picks.push_back(rings);
        ASSERT_TRUE(mech.AccurateMainGoalProgress().has_value());
        EXPECT_EQ(mech.AccurateMainGoalProgress()->TotalCount, ringLevels);
    }
    EXPECT_EQ(picks[0], picks[1]);
}

// The casket at (3,1) has a ring and 2 levels, the one at (3,3) no ring and 1 level, so three hits
// open both and the goal of 1 is met by the first of them alone.
TEST_F(CasketMechTest, HitsOpenCasketsAndOnlyRingsCount)
{
    const PlainLevel plain = CasketBoard();
    PlainRound round(ElementLevelText(plain, {CasketBlock(plain, {{3, 1, 2, 1}, {3, 3, 1, 0}})}, {{MechId::CASKET, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<CasketMech>();
    // The sub id of a casket tile equals its level, here 2.
    EXPECT_EQ(mech.GetOwnTileSubId(CasketAt(round, {3, 1})), 2);
    EXPECT_THROW(mech.GetOwnTileGenerationSource(1), Norvellan::Match3Core::M3Exception);

    // Unstable while the hit is handled.
    int unstable = 0;
    int stable = 0;
    const auto unstableHandle = mech.HasBecomeUnstable().Add([&] { ++unstable; });
    const auto stableHandle = mech.HasBecomeStable().Add([&] { ++stable; });

    // A ring-less casket goes with a weak hit, behind a short lock, counting nothing.
    HitCellOnce(round, {3, 3}, HitStrength::Weak, 2);
    // The casket is gone right after the hit, but its cell stays locked for a while. The two steps
    // below show that the lock lasts until the end of the time and no longer.
    EXPECT_EQ(CellAt(round, {3, 3}).fixedTile, nullptr);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
    Advance(round, CasketMech::EMPTY_OPEN_LOCK_TIME - 10);
    EXPECT_GT(CellAt(round, {3, 3}).tileFixLockCount, 0);
    Advance(round, 10);
    EXPECT_EQ(CellAt(round, {3, 3}).tileFixLockCount, 0);

    // A strong hit takes a single level, just as a weak one does: 2 becomes 1.
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    EXPECT_EQ(CasketAt(round, {3, 1}).Level, 1);
    HitCellOnce(round, {3, 1}, HitStrength::Weak, 2);
    EXPECT_EQ(CellAt(round, {3, 1}).fixedTile, nullptr);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    Advance(round, CasketMech::RING_OPEN_LOCK_TIME - 10);
    EXPECT_GT(CellAt(round, {3, 1}).tileFixLockCount, 0);
    // One change to unstable and one back for each of the three hits, including the one that did
    // not open its casket.
    EXPECT_EQ(unstable, 3);
    EXPECT_EQ(stable, 3);
    EXPECT_TRUE(mech.IsStable());
    // Ring caskets only, each level once.
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 2);
    EXPECT_EQ(mech.AccurateMainGoalProgress()->TotalCount, 2);
    // The handlers hold references to the two counters, which are destroyed before the round, so
    // they are taken off here.
    mech.HasBecomeUnstable().Remove(unstableHandle);
    mech.HasBecomeStable().Remove(stableHandle);
}

// The only ring for the goal of 1 has to come from the candidate at (3,1), so the draw has one
// possible result.
TEST_F(CasketMechTest, NoSwapTouchesACasketAndASnapshotKeepsItsRing)
{
    const PlainLevel plain = CasketBoard();
    PlainRound round(ElementLevelText(plain, {CasketBlock(plain, {{3, 1, 3, 2}, {3, 3, 2, 0}})}, {{MechId::CASKET, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<CasketMech>();
    EXPECT_TRUE(mech.BlocksCellForNearbyPosActionStably(CellAt(round, {3, 1})));
    // One casket in the pair is enough to block the swap, though (3,0) is an ordinary cell; the
    // pair without a casket stays free.
    EXPECT_TRUE(mech.BlocksNearbyPosActionWithCellsStably(CellAt(round, {3, 0}), CellAt(round, {3, 1})));
    EXPECT_FALSE(mech.BlocksNearbyPosActionWithCellsStably(CellAt(round, {2, 1}), CellAt(round, {2, 2})));

    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    ASSERT_TRUE(CasketAt(round, {3, 1}).HasRing);
    // Three hits use up the 3 levels and open the casket, which meets the goal, so the load has to
    // bring back a tile that is gone.
    for (int hit = 0; hit < 3; ++hit)
        HitCellOnce(round, {3, 1}, HitStrength::Strong);
    HitCellOnce(round, {3, 3}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);

    levelRound.LoadState(*state);
    EXPECT_EQ(CasketAt(round, {3, 1}).Level, 3);
    EXPECT_TRUE(CasketAt(round, {3, 1}).HasRing);
    EXPECT_EQ(CasketAt(round, {3, 3}).Level, 2);
    // The ring belongs to the saved state: the candidate has it again, and the other casket has
    // not gained one.
    EXPECT_FALSE(CasketAt(round, {3, 3}).HasRing);
    EXPECT_EQ(mech.Caskets().size(), 2u);
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 0);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
}

} // namespace

} // namespace CasketMechTests

/*
 * Builds small levels with safes on 2x2 squares, plays hits on them and checks levels, goal
 * counts, cell locks, saved states and import errors. SafeBlock turns a list of corner cells and
 * levels into the text of a "safe" block, a level text is made around it, and PlainRound loads
 * that text. The load code has to be 0 before a test asks the round for its mechs, and the tests
 * that hit safes let the round settle first.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Safe/ISafeMechListener.h"
#include "Engines/Match3/Models/Mechs/Safe/SafeMech.h"
#include "Engines/Match3/Models/Mechs/SquareObjectRoundKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace SafeMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

struct SafeEntry {
    GridCell topLeft;
    int level;
};

// Each entry stores its top left cell as a single index under "p" and its level under "l". The
// default version is one the importer accepts; the import test passes 70 to be refused.
ElementBlock SafeBlock(const PlainLevel& plain, const std::vector<SafeEntry>& safes, int version = 71)
{
    nlohmann::json list = nlohmann::json::array();
    for (const SafeEntry& safe : safes)
        list.push_back({{"p", CellIndex(plain, safe.topLeft.row, safe.topLeft.col)}, {"l", safe.level}});
    return {"safe", version, nlohmann::json{{"safes", list}}.dump()};
}

// Notes the level as it stands at the moment of the call. Damage is reported after the level has
// dropped, so the first hit on a level 5 safe gives "damaged 4", while the last hit leaves the
// level at 1 and gives "destroyed 1".
struct Recorder final : ISafeMechListener {
    void OnSafeDamaged(Safe& safe) override { calls.push_back("damaged " + std::to_string(safe.Level)); }
    void OnSafeDestroyed(Safe& safe) override { calls.push_back("destroyed " + std::to_string(safe.Level)); }
    std::vector<std::string> calls;
};

class SafeMechTest : public ::testing::Test {
protected:
    // The goal that is found is dereferenced at once, so this works only in a round whose level
    // has a safe goal with sub index 0.
    static int GoalCount(PlainRound& round)
    {
        return round.Mech<GoalMech>().FindRoundGoal(round.Mech<SafeMech>(), 0)->Progress.CurrentCount;
    }

    // Constructed before the test body and destroyed after it, so it outlives each round built
    // there.
    M3 engine;
};

TEST_F(SafeMechTest, ALevelFiveSafeTakesFiveStrongHitsAndWeakOnesStopAtIt)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    PlainRound round(ElementLevelText(plain, {SafeBlock(plain, {{{4, 2}, 5}})}, {{MechId::SAFE, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<SafeMech>();
    Recorder recorder;
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    Safe& safe = *mech.Safes().at(0);
    std::vector<CellLayer> layers;
    // Asked at (5,3), the corner opposite the top left (4,2): the safe covers rows 4 to 5 and
    // columns 2 to 3, and each of its cells answers for the whole.
    mech.AppendCellLayers(CellAt(round, {5, 3}), layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].level, 5);

    // A match beside it: stopped and forgotten, so a strong hit of that source still counts.
    const int source = NewSource(round);
    HitWithSource(round, {{4, 2}, {4, 3}}, HitStrength::Weak, source, 1);
    EXPECT_EQ(safe.Level, 5);
    // Both cells belong to the same safe and share one source, so the level goes from 5 to 4 and
    // not to 3.
    HitWithSource(round, {{4, 3}, {5, 3}}, HitStrength::Strong, source);
    EXPECT_EQ(safe.Level, 4) << "one wave over two cells damages it once";
    // Three separate hits on another cell of the square take the level from 4 to 1, one each.
    for (int hit = 0; hit < 3; ++hit)
        HitCellOnce(round, {5, 2}, HitStrength::Strong);
    EXPECT_EQ(safe.Level, 1);
    EXPECT_EQ(GoalCount(round), 0);
    // With one level left, a single strong hit would complete the goal, so the mech can name a
    // cell for it. The addresses are compared: it has to be the round's own top left cell.
    EXPECT_EQ(mech.TryGetTargetCellForGoalCompletionByStrongHit(0), &CellAt(round, {4, 2}));
    // The fifth strong hit destroys the safe, and only now does the goal count move from 0 to 1.
    HitCellOnce(round, {4, 2}, HitStrength::Strong);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"damaged 4", "damaged 3", "damaged 2", "damaged 1", "destroyed 1"}));
    EXPECT_EQ(GoalCount(round), 1);
    EXPECT_TRUE(mech.Safes().empty());
    EXPECT_EQ(CellAt(round, {4, 2}).safe, nullptr);
    // Stops 10 ms before the lock ends, then steps over the edge. The cell looked at is not the
    // one that was hit, because the lock covers the whole square.
    Advance(round, SafeMech::DESTROYED_SAFE_CELL_LOCK_TIME - 10);
    EXPECT_TRUE(IsLocked(round, {5, 3}));
    Advance(round, 10);
    EXPECT_FALSE(IsLocked(round, {5, 3})) << "free after 3000 ms";
    mechListening.Reset();
}

// The goal is compared with the number of safes, not with their levels: levels 1 and 2 add up to
// 3, yet two safes still refuse a goal of 3 with code 146.
TEST_F(SafeMechTest, TheGoalMayNotAskForMoreSafesThanStand)
{
    const PlainLevel plain = SquareObjectBoard({{0, 0}, {4, 2}, {0, 4}});
    const std::vector<SafeEntry> three = {{{0, 0}, 1}, {{4, 2}, 2}, {{0, 4}, 3}};
    const std::vector<SafeEntry> two = {{{0, 0}, 1}, {{4, 2}, 2}};
    EXPECT_EQ(PlainRound(ElementLevelText(plain, {SafeBlock(plain, three)}, {{MechId::SAFE, 0, 3}})).LoadCode(), 0);
    EXPECT_EQ(PlainRound(ElementLevelText(plain, {SafeBlock(plain, two)}, {{MechId::SAFE, 0, 3}})).LoadCode(), 146);
    EXPECT_EQ(PlainRound(ElementLevelText(plain, {SafeBlock(plain, two)}, {})).LoadCode(), 0) << "no safe goal";
}

// A level is spread over the four cells of the square as hit counts. Level 3 gives 1, 1, 1, 0 and
// level 0 gives four zeros. Level 5 gives each cell one and a drawn cell a second, for example 1,
// 2, 1, 1, which is why the test asks for a minimum of 1 and a sum of 5.
TEST_F(SafeMechTest, WeightsFollowTheLevelAndTheFifthHitIsDrawnBySeed)
{
    const PlainLevel plain = SquareObjectBoard({{0, 0}, {4, 2}, {0, 4}, {4, 4}});
    const ElementBlock block = SafeBlock(plain, {{{0, 0}, 1}, {{4, 2}, 3}, {{0, 4}, 5}, {{4, 4}, 0}});
    std::set<std::vector<int>> fifths;
    // The fifth hit is the round's first draw: seeds far apart.
    for (const int seed : {1, 7777, 123457, 987654, 55555555, 1234567890}) {
        std::vector<int> first;
        // Plays each seed twice, since the drawn cell must depend on nothing but the seed.
        for (int run = 0; run < 2; ++run) {
            PlainRound round(ElementLevelText(plain, {block}, {}), seed);
            ASSERT_EQ(round.LoadCode(), 0);
            using Weights = std::vector<int>;
            EXPECT_EQ(WeightsAt<&BoardCellSavedFields::safeHitCount>(round, {0, 0}), (Weights{1, 0, 0, 0}));
            EXPECT_EQ(WeightsAt<&BoardCellSavedFields::safeHitCount>(round, {4, 2}), (Weights{1, 1, 1, 0}));
            EXPECT_EQ(WeightsAt<&BoardCellSavedFields::safeHitCount>(round, {4, 4}), (Weights{0, 0, 0, 0}));
            const Weights fifth = WeightsAt<&BoardCellSavedFields::safeHitCount>(round, {0, 4});
            int sum = 0;
            for (const int weight : fifth) {
                EXPECT_GE(weight, 1);
                sum += weight;
            }
            EXPECT_EQ(sum, 5);
            // On the first run there is nothing to compare with yet, as first is still empty.
            if (run == 1) {
                EXPECT_EQ(fifth, first) << "seed " << seed;
            }
            first = fifth;
        }
        fifths.insert(first);
    }
    // Only four spreads are possible, so six seeds may repeat one, but they must not all agree.
    EXPECT_GT(fifths.size(), 1u);
}

TEST_F(SafeMechTest, AProgressionRemovalCountsAndTheStateBringsTheSafeBack)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    PlainRound round(ElementLevelText(plain, {SafeBlock(plain, {{{4, 2}, 4}})}, {{MechId::SAFE, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<SafeMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    // Saved before the hit, so loading must give back level 4 and not the 3 that the hit leaves.
    levelRound.SaveState(*state);
    HitCellOnce(round, {4, 2}, HitStrength::Strong);
    // Clearing the slot through one cell of the square removes the safe at level 3, and the goal
    // counts it as one.
    mech.UnoccupyCellTileSlot(CellAt(round, {5, 3}));
    EXPECT_EQ(GoalCount(round), 1) << "whatever its level";
    ASSERT_TRUE(round.Settle());
    levelRound.LoadState(*state);
    ASSERT_EQ(mech.Safes().size(), 1u);
    EXPECT_EQ(mech.Safes()[0]->Level, 4);
    // The cells have to point at the very safe the mech lists after loading, not at one from
    // before.
    EXPECT_EQ(CellAt(round, {4, 3}).safe, mech.Safes()[0]);
}

// The loaded round hands out the hit source ids of the saved one again: a
// safe destroyed since the save comes back without the source that destroyed it.
TEST_F(SafeMechTest, ASafeBackFromTheStateTakesTheSourceThatDestroyedIt)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    PlainRound round(ElementLevelText(plain, {SafeBlock(plain, {{{4, 2}, 1}})}, {{MechId::SAFE, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<SafeMech>();
    auto state = SaveRoundState(round);
    const int source = NewSource(round);
    HitWithSource(round, {{4, 2}}, HitStrength::Strong, source);
    ASSERT_TRUE(mech.Safes().empty());
    ASSERT_TRUE(round.Settle());

    LoadRoundState(round, *state);
    ASSERT_EQ(mech.Safes().size(), 1u);
    // Guards the point of the test: if the loaded round gave a new id here, the hit below would
    // not repeat the source that destroyed the safe.
    ASSERT_EQ(NewSource(round), source);
    HitWithSource(round, {{5, 3}}, HitStrength::Strong, source);
    EXPECT_TRUE(mech.Safes().empty());
    // The count is 1 and not 2, because loading also took back the first destruction.
    EXPECT_EQ(GoalCount(round), 1);
}

TEST_F(SafeMechTest, BadBlocksFailTheImport)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    const auto [code, message] = ImportFault(plain, SafeBlock(plain, {{{4, 2}, 1}}, 70));
    EXPECT_NE(message.find("Can't create importer for block: safe, for version: 70"), std::string::npos) << message;
    const int cols = static_cast<int>(plain.board[0].size());
    // The first block puts a safe in the last column, so its square sticks out of the board. In
    // the second, the squares from (4,2) and (5,2) share the cells (5,2) and (5,3).
    for (const ElementBlock& block : {SafeBlock(plain, {{{4, cols - 1}, 1}}), SafeBlock(plain, {{{4, 2}, 1}, {{5, 2}, 1}})}) {
        const auto [badCode, badMessage] = ImportFault(plain, block);
        EXPECT_EQ(badCode, 2) << block.data;
        EXPECT_NE(badMessage.find("SafeMechBlockImporterV71"), std::string::npos) << badMessage;
    }
}

} // namespace

} // namespace SafeMechTests

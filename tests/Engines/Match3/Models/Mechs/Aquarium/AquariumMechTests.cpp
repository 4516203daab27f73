/*
 * Plays the aquarium mech in whole rounds built from generated level text, from import and load
 * checks to flights, target order, removal and saved state. Helpers turn a striped board and lists
 * of cells into a level block; the round is loaded and settled, then hits send fish food to an
 * aquarium while a Recorder notes the listener's calls with their round time. A flight books its
 * aquarium at the hit and lowers the counter at the landing, and many expectations rest on that
 * gap. An aquarium covers two by two cells and is named by its idx, its place in the level's list.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMech.h"
#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMechState.h"
#include "Engines/Match3/Models/Mechs/Aquarium/IAquariumMechListener.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/ReceiverRoundKit.h"
#include "Engines/Match3/Models/Mechs/TileReceiverKit.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace AquariumMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::M3Exception;

// The aquariums' cells and the fish food cells are left free on the board.
PlainLevel AquariumBoard(const std::vector<std::pair<int, int>>& freeCells)
{
    PlainLevel plain;
    // 8 rows of 6 columns. Tests below rely on this size, for example when they use row 7 or step
    // past the last column.
    plain.board = StripedBoard(8, 6, freeCells);
    return plain;
}

// Group 0 means ungrouped and comes last in the target order, so entries written with three
// values, such as {4, 4, 2}, are ungrouped.
struct AquariumEntry {
    int row;
    int col;
    int counter;
    int group = 0;
};

// Positions are written as single cell indexes, not as row and column. The defaults stand for no
// limit of fish food on the page and for a version that has an importer.
ElementBlock AquariumBlock(const PlainLevel& plain, const std::vector<AquariumEntry>& aquariums,
                           const std::vector<GridCell>& fishFoods, int maxOnBoard = 0, int version = 65)
{
    // Made as an explicit array so that an empty list is written as [] and not as null.
    nlohmann::json aquariumList = nlohmann::json::array();
    for (const AquariumEntry& aquarium : aquariums)
        aquariumList.push_back(
            {{"p", CellIndex(plain, aquarium.row, aquarium.col)}, {"c", aquarium.counter}, {"g", aquarium.group}});
    nlohmann::json fishFoodList = nlohmann::json::array();
    for (const GridCell& cell : fishFoods)
        fishFoodList.push_back(CellIndex(plain, cell.row, cell.col));
    return {"aquarium", version,
            nlohmann::json{{"maxFishFoodOnBoard", maxOnBoard}, {"fishFoods", fishFoodList}, {"aquariums", aquariumList}}
                .dump()};
}

// The free cells of aquariums at the given top-left cells plus single cells.
std::vector<std::pair<int, int>> FreeCells(const std::vector<GridCell>& aquariums, const std::vector<GridCell>& cells)
{
    // Each top-left cell grows to a two by two square: {4, 4} frees rows 4 and 5 in columns 4 and
    // 5.
    std::vector<Norvellan::Match3Core::GridRect> rects;
    for (const GridCell& topLeft : aquariums)
        rects.emplace_back(topLeft, 2, 2);
    return CellsOf(rects, cells);
}

// What the view hears, with the round time of each call.
struct Recorder final : IAquariumMechListener, TimedCalls {
    using TimedCalls::TimedCalls;
    void OnFishFoodTransferringStarted(FishFoodTile& /*fishFood*/, Aquarium& aquarium, int duration) override
    {
        Log("started " + std::to_string(aquarium.idx));
        // Kept in the order of the flights' starts, so a test can work out the landing time as the
        // time of the hit plus the duration.
        durations.push_back(duration);
    }
    void OnFishFoodTransferringFinished(int /*fishFoodId*/, Aquarium& aquarium) override
    {
        Log("finished " + std::to_string(aquarium.idx));
    }
    void OnAquariumCounterChanged(Aquarium& aquarium) override
    {
        // Reads the counter at the moment of the call, so the text shows the value after the
        // landing: a counter of 2 logs "=1" first.
        Log("counter " + std::to_string(aquarium.idx) + "=" + std::to_string(aquarium.Counter));
    }
    void OnAquariumRemovalStarted(Aquarium& aquarium) override { Log("removal " + std::to_string(aquarium.idx)); }
    void OnAquariumRemoved(Aquarium& aquarium, bool forced) override
    {
        // The suffix tells a removal forced from outside from one that follows a full aquarium.
        Log("removed " + std::to_string(aquarium.idx) + (forced ? " forced" : ""));
    }
};

class AquariumMechTest : public ::testing::Test {
protected:
    static void Hit(PlainRound& round, GridCell pos, HitStrength strength = HitStrength::Strong)
    {
        HitCell(round, pos, strength);
    }
    // Null when the cell holds no fixed tile, as in a cell under an aquarium.
    static Tile* TileAt(PlainRound& round, GridCell pos) { return ApiOf(round).GetBoardCell(pos)->fixedTile; }
    // For rounds whose level lists an aquarium goal with index 0; the result is dereferenced
    // without a check.
    static const Goal& AquariumGoal(PlainRound& round)
    {
        return *round.Mech<GoalMech>().FindRoundGoal(round.Mech<AquariumMech>(), 0);
    }

    M3 engine;
};

TEST_F(AquariumMechTest, TheLoadChecksCountTheFishFoodAgainstTheCounters)
{
    const PlainLevel plain = AquariumBoard(FreeCells({{4, 4}, {0, 0}}, {{5, 1}, {6, 1}, {7, 1}}));
    struct Case {
        std::vector<AquariumEntry> aquariums;
        std::vector<GridCell> fishFoods;
        int code;
    };
    // The counters must cover the fish food, and none may be zero. 2 + 1 covers three; 1 + 1 does
    // not and gives 137; 5 + 0 would cover the one fish food, yet the zero counter gives 138.
    const std::vector<Case> cases = {
        {{{4, 4, 2}, {0, 0, 1}}, {{5, 1}, {6, 1}, {7, 1}}, 0},
        {{{4, 4, 1}, {0, 0, 1}}, {{5, 1}, {6, 1}, {7, 1}}, 137},
        {{{4, 4, 5}, {0, 0, 0}}, {{5, 1}}, 138},
    };
    for (const Case& c : cases) {
        PlainRound round(ElementLevelText(plain, {AquariumBlock(plain, c.aquariums, c.fishFoods)}, {}));
        EXPECT_EQ(round.LoadCode(), c.code) << c.aquariums[0].counter << " and " << c.aquariums[1].counter;
        if (c.code != 0)
            continue;
        const auto& mech = round.Mech<AquariumMech>();
        EXPECT_EQ(mech.FishFoods().size(), 3u);
        // The total is the sum of the counters, 2 + 1, and the three fish foods placed by the
        // level already count as made.
        EXPECT_EQ(mech.TileCreationProgress().TotalCount, 3);
        EXPECT_TRUE(mech.TileCreationProgress().IsComplete());
        EXPECT_FALSE(mech.TestGenerationSourceIsEnabled(true)) << "the counters' sum is made";
        EXPECT_TRUE(mech.TestGenerationSourceIsEnabled(false)) << "no limit on the page";
        // (5,5) is the corner opposite the top-left (4,4): both cells lead to the same aquarium
        // object.
        EXPECT_EQ(ApiOf(round).GetBoardCell({5, 5})->aquarium, mech.FindAquariumAtCell(*ApiOf(round).GetBoardCell({4, 4})));
        EXPECT_EQ(TileAt(round, {4, 4}), nullptr) << "no tile in an aquarium";
    }
}

TEST_F(AquariumMechTest, BadBlocksFailTheImportNamingTheBlock)
{
    const PlainLevel plain = AquariumBoard(FreeCells({{4, 4}}, {{5, 1}}));
    const auto importError = [&](const ElementBlock& block) { return ImportFault(plain, block); };
    // Version 60 has no importer, so the fault is raised before the block's data matters; the bad
    // blocks below have a known version and fail inside their importer.
    EXPECT_NE(importError(AquariumBlock(plain, {{4, 4, 1}}, {{5, 1}}, 0, 60))
                  .second.find("] Can't create importer for block: aquarium, for version: 60"),
              std::string::npos);
    // Off the board: the top-left cell on the last column, a cell index past the end; two on one cell.
    const int rows = static_cast<int>(plain.board.size());
    const int cols = static_cast<int>(plain.board[0].size());
    // In order: an aquarium whose second column would be off the board; fish food in row 8 of rows
    // 0 to 7; two aquariums sharing (5,5); fish food on an aquarium's last cell.
    const std::vector<ElementBlock> bad = {
        AquariumBlock(plain, {{4, cols - 1, 1}}, {}),
        AquariumBlock(plain, {{4, 4, 1}}, {{rows, 0}}),
        AquariumBlock(plain, {{4, 4, 1}, {5, 5, 1}}, {}),
        AquariumBlock(plain, {{4, 4, 1}}, {{5, 5}}),
    };
    for (const ElementBlock& block : bad) {
        const auto [code, message] = importError(block);
        // An import fault with code 2, as opposed to the 137 and 138 of the load checks, which
        // come from blocks that could be read.
        EXPECT_EQ(code, 2) << block.data;
        EXPECT_NE(message.find("AquariumMechBlockImporterV65"), std::string::npos) << message;
    }
}

TEST_F(AquariumMechTest, FlightTimesFollowTheDirectionOfTheFlight)
{
    using Flight = ReceiverFlight;
    // Sideways (equal offsets too), upwards and downwards; the aquarium adds its extra second.
    const std::vector<std::tuple<float, float, float, float>> cases = {
        {-0.5f, 3.5f, 60.0f, 600.0f}, {2.0f, 2.0f, 60.0f, 600.0f}, {-3.0f, 0.5f, 100.0f, 450.0f}, {3.0f, 0.5f, 80.0f, 900.0f}};
    // Rows grow downwards, so a negative row offset is an upward flight. The larger offset picks
    // the direction and a tie goes sideways: (2.0, 2.0) gets the same pair as (-0.5, 3.5).
    for (const auto& [dRow, dCol, msPerCell, ms] : cases) {
        const Flight::Coefs coefs = Flight::DirectionalCoefs(dRow, dCol);
        EXPECT_EQ(coefs.msPerCell, msPerCell) << dRow << "," << dCol;
        EXPECT_EQ(coefs.ms, ms) << dRow << "," << dCol;
    }
    // Fish food at rest in (5,1), the aquarium from (4,4): 3.5355 cells sideways.
    const float dist = Norvellan::Match3Core::M3Math::Sqrt(0.25f + 12.25f);
    const auto hor = Flight::HOR_TRANSFERRING_DURATION_COEFS;
    // 600 + 60 * 3.5355 = 812.13, cut to 812, plus the extra 1000. The factor scales the flight
    // but not the extra delay: 0.9 * 812.13 = 730.9 gives 1730.
    EXPECT_EQ(Flight::Duration(dist, hor, 1.0f) + AquariumMech::TRANSFERRING_EXTRA_DELAY, 1812);
    EXPECT_EQ(Flight::Duration(dist, hor, 0.9f) + AquariumMech::TRANSFERRING_EXTRA_DELAY, 1730);
    // The largest float below 1.1 stands for the top of the range. The 1730 and 1893 found here
    // are the bounds that the next test puts on a real flight.
    EXPECT_EQ(Flight::Duration(dist, hor, std::nextafter(1.1f, 0.0f)) + AquariumMech::TRANSFERRING_EXTRA_DELAY, 1893);
}

TEST_F(AquariumMechTest, AHitFishFoodFliesLandsAndTheCompleteAquariumLeaves)
{
    const PlainLevel plain = AquariumBoard(FreeCells({{4, 4}}, {{5, 1}, {1, 1}}));
    PlainRound round(ElementLevelText(plain, {AquariumBlock(plain, {{4, 4, 2}}, {{5, 1}, {1, 1}})},
                                      {{MechId::AQUARIUM, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    // The board comes to rest before the recorder subscribes, so the log holds what the hits cause
    // and nothing from the start of the round.
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<AquariumMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    Aquarium& aquarium = *mech.Aquariums().at(0);

    // A hit on the aquarium finds nothing to do there: no hammer on it.
    EXPECT_FALSE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(*ApiOf(round).GetBoardCell({4, 5})));
    // A probe changes nothing; a weak hit (a match beside it) sends it like a strong one.
    round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(*ApiOf(round).GetBoardCell({5, 1}));
    EXPECT_EQ(mech.FishFoods().size(), 2u);
    // Read before the hit, because the recorded calls carry the round's time and not the time
    // since the hit.
    const int hitAt = ApiOf(round).LevelRoundPassedTime();
    Hit(round, {5, 1}, HitStrength::Weak);
    ASSERT_EQ(recorder.durations.size(), 1u);
    const int duration = recorder.durations[0];
    EXPECT_GE(duration, 1730);
    EXPECT_LE(duration, 1893);
    // The fish food leaves the list at the hit, while the counter waits for the landing. In
    // between, the flight shows in the transferring count, and the mech is not stable.
    EXPECT_EQ(mech.FishFoods().size(), 1u) << "killed at once";
    EXPECT_EQ(aquarium.transferringFishFoodCount, 1);
    EXPECT_FALSE(mech.IsStable());
    EXPECT_GT(ApiOf(round).GetBoardCell({5, 1})->tileFixLockCount, 0) << "the cell it left is locked";

    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(aquarium.Counter, 1);
    EXPECT_EQ(AquariumGoal(round).Progress.CurrentCount, 1);
    // Guards the indexed reads below. The first entry is the start; at the landing, the counter
    // changes before the flight is reported finished, both at the same time.
    ASSERT_GE(recorder.calls.size(), 3u);
    EXPECT_EQ(recorder.calls[1], std::make_pair(hitAt + duration, std::string("counter 0=1")));
    EXPECT_EQ(recorder.calls[2], std::make_pair(hitAt + duration, std::string("finished 0")));

    // The last one completes it: removal start 1515 ms after the landing, removal 350 ms later.
    recorder.calls.clear();
    recorder.durations.clear();
    // The fish food may have moved while the board settled, so its cell is read from the mech and
    // not assumed to be (1,1).
    const GridCell secondCell = mech.FishFoods().at(0)->fixedCell->Pos();
    const int secondHitAt = ApiOf(round).LevelRoundPassedTime();
    Hit(round, secondCell);
    const int landing = secondHitAt + recorder.durations.at(0);
    ASSERT_TRUE(round.Settle());
    // The whole log is compared, so an extra call or a swapped pair at the landing would fail too.
    // 1865 is 1515 + 350.
    const std::vector<std::pair<int, std::string>> expected = {{secondHitAt, "started 0"},
                                                               {landing, "counter 0=0"},
                                                               {landing, "finished 0"},
                                                               {landing + 1515, "removal 0"},
                                                               {landing + 1865, "removed 0"}};
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_TRUE(AquariumGoal(round).IsComplete());
    EXPECT_TRUE(mech.Aquariums().empty());
    EXPECT_EQ(ApiOf(round).GetBoardCell({4, 4})->aquarium, nullptr);
    // The same cell held no tile while the aquarium stood on it.
    EXPECT_NE(TileAt(round, {5, 5}), nullptr) << "the freed cells take tiles";
    // Stops the listening while the recorder and the round both still exist.
    mechListening.Reset();
}

TEST_F(AquariumMechTest, TargetsGoByGroupThenBySeedAndTheSameSeedRepeats)
{
    const PlainLevel plain = AquariumBoard(FreeCells({{0, 0}, {0, 2}, {0, 4}, {4, 0}, {4, 2}}, {}));
    // By idx the groups are 2, 0, 1, 0, 2. That puts idx 2 first, then 0 and 4 in either order,
    // then the ungrouped 1 and 3.
    const ElementBlock block =
        AquariumBlock(plain, {{0, 0, 1, 2}, {0, 2, 1, 0}, {0, 4, 1, 1}, {4, 0, 1, 0}, {4, 2, 1, 2}}, {});
    std::set<std::vector<int>> orders;
    for (int seed = 1; seed <= 12; ++seed) {
        std::vector<int> order;
        // The first run stores its order and the second, with the same seed, has to repeat it.
        for (int run = 0; run < 2; ++run) {
            PlainRound round(ElementLevelText(plain, {block}, {}), seed);
            ASSERT_EQ(round.LoadCode(), 0);
            std::vector<int> idxs;
            for (const Aquarium* aquarium : round.Mech<AquariumMech>().Aquariums())
                idxs.push_back(aquarium->idx);
            if (run == 1) {
                EXPECT_EQ(idxs, order) << "seed " << seed;
            }
            order = idxs;
        }
        ASSERT_EQ(order.size(), 5u);
        EXPECT_EQ(order[0], 2) << "group 1 first";
        // Compared as sets, because the order inside a group depends on the seed.
        EXPECT_EQ(std::set<int>(order.begin() + 1, order.begin() + 3), (std::set<int>{0, 4})) << "then group 2";
        EXPECT_EQ(std::set<int>(order.begin() + 3, order.end()), (std::set<int>{1, 3})) << "ungrouped last";
        orders.insert(order);
    }
    // Two pairs can each fall either way, so four orders are possible. Asking for more than one
    // over twelve seeds avoids tying the test to certain random results.
    EXPECT_GT(orders.size(), 1u) << "within a group the seed decides";
}

TEST_F(AquariumMechTest, GroupsAndCountersFarApartInTheFileKeepTheirOrderAndBudget)
{
    const PlainLevel plain = AquariumBoard(FreeCells({{0, 0}, {0, 2}, {0, 4}}, {{5, 1}}));
    // Large enough to overflow an int both ways: the counters add up to 4000000001, and the groups
    // FAR and -FAR lie 4000000000 apart, so neither a plain int sum nor a comparison by
    // subtraction would hold.
    constexpr int FAR = 2000000000;
    const ElementBlock block = AquariumBlock(plain, {{0, 0, FAR, FAR}, {0, 2, FAR, 0}, {0, 4, 1, -FAR}}, {{5, 1}});
    PlainRound round(ElementLevelText(plain, {block}, {}));
    ASSERT_EQ(round.LoadCode(), 0) << "the counters cover the one fish food";
    const auto& mech = round.Mech<AquariumMech>();
    std::vector<int> idxs;
    for (const Aquarium* aquarium : mech.Aquariums())
        idxs.push_back(aquarium->idx);
    // A negative group is a real group and goes first; 0 alone means ungrouped, so idx 1 comes
    // after the largest group.
    EXPECT_EQ(idxs, (std::vector<int>{2, 0, 1})) << "ascending groups, ungrouped last";
    // The sum is capped at the largest int instead of wrapping round, so the one fish food already
    // made leaves the source enabled.
    EXPECT_EQ(mech.TileCreationProgress().TotalCount, std::numeric_limits<int>::max()) << "a budget without limit";
    EXPECT_TRUE(mech.TestGenerationSourceIsEnabled(true));
}

TEST_F(AquariumMechTest, FlightsBookAnAquariumUpToItsCounterThenTheNextTakesOver)
{
    const PlainLevel plain = AquariumBoard(FreeCells({{4, 0}, {4, 4}}, {{1, 1}, {1, 2}, {1, 3}}));
    PlainRound round(ElementLevelText(plain, {AquariumBlock(plain, {{4, 0, 2, 1}, {4, 4, 2, 2}}, {{1, 1}, {1, 2}, {1, 3}})},
                                      {{MechId::AQUARIUM, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<AquariumMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    // No time passes between the hits, so no flight has landed and both counters are still 2. The
    // third fish food goes on to idx 1 because two flights are booked on idx 0.
    for (const int col : {1, 2, 3})
        Hit(round, {1, col});
    const std::vector<std::string> targets = {recorder.calls.at(0).second, recorder.calls.at(1).second,
                                              recorder.calls.at(2).second};
    EXPECT_EQ(targets, (std::vector<std::string>{"started 0", "started 0", "started 1"}));
    EXPECT_EQ(mech.Aquariums()[0]->transferringFishFoodCount, 2);
    ASSERT_TRUE(round.Settle());
    // Three landings of the four the goal asks for; flights to either aquarium count for the same
    // goal.
    EXPECT_EQ(AquariumGoal(round).Progress.CurrentCount, 3);
    mechListening.Reset();
}

TEST_F(AquariumMechTest, WithoutItsGoalAForcedRemovalLeavesLaterFishFoodToGoInPlace)
{
    const PlainLevel plain = AquariumBoard(FreeCells({{4, 4}}, {{5, 1}, {1, 1}}));
    // The empty last list leaves the level without goals, so the mech has no main goal, and the
    // aquarium must work without one.
    PlainRound round(ElementLevelText(plain, {AquariumBlock(plain, {{4, 4, 1}}, {{5, 1}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<AquariumMech>();
    ASSERT_EQ(mech.MainGoal(), nullptr);
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    const auto state = mech.CreateState();

    // Clearing one covered cell, here the lower left, takes the whole aquarium away and reports it
    // as forced.
    mech.UnoccupyCellTileSlot(*ApiOf(round).GetBoardCell({5, 4}));
    EXPECT_TRUE(mech.Aquariums().empty());
    EXPECT_EQ(recorder.calls.at(0).second, "removed 0 forced");
    EXPECT_EQ(dynamic_cast<AquariumMechState&>(*state).aquariumStatesByIdx.size(), 1u) << "sized by the level";

    Hit(round, {5, 1});
    // With no aquarium left to fly to, the hit fish food disappears where it is. The log stays at
    // the single forced removal, so no flight was announced.
    EXPECT_TRUE(mech.FishFoods().empty()) << "destroyed in place";
    EXPECT_TRUE(mech.IsStable()) << "no flight";
    EXPECT_EQ(recorder.calls.size(), 1u);
    ASSERT_TRUE(round.Settle());
    mechListening.Reset();
}

TEST_F(AquariumMechTest, AnAquariumForcedOutWhileItWaitsForItsRemovalIsRemovedOnce)
{
    const PlainLevel plain = AquariumBoard(FreeCells({{4, 4}}, {{5, 1}}));
    PlainRound round(ElementLevelText(plain, {AquariumBlock(plain, {{4, 4, 1}}, {{5, 1}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<AquariumMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    Hit(round, {5, 1});
    // Stops in the 350 ms between the start of the removal and the removal itself.
    Advance(round, recorder.durations.at(0) + AquariumMech::REMOVAL_START_DELAY);
    ASSERT_EQ(recorder.calls.back().second, "removal 0");
    EXPECT_TRUE(mech.IsStable()) << "stable while the view plays the removal";
    // Forces the aquarium out while its own removal is still pending. That one must then do
    // nothing, or "removed" would be logged twice.
    mech.UnoccupyCellTileSlot(*ApiOf(round).GetBoardCell({4, 4}));
    ASSERT_TRUE(round.Settle());
    int removals = 0;
    // True for texts that begin with "removed", forced or not; "removal 0" does not match.
    for (const auto& [time, what] : recorder.calls)
        removals += what.rfind("removed", 0) == 0 ? 1 : 0;
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(recorder.calls.back().second, "removed 0 forced");
    mechListening.Reset();
}

TEST_F(AquariumMechTest, ARoundStateBringsBackAnAquariumRemovedSinceAndItsFishFood)
{
    const PlainLevel plain = AquariumBoard(FreeCells({{4, 4}, {0, 0}}, {{5, 1}}));
    // Both aquariums are ungrouped, so the seed decides which is first. The checks below therefore
    // choose their numbers by the idx of the first one: a counter of 1 for idx 0, of 2 for idx 1.
    PlainRound round(ElementLevelText(plain, {AquariumBlock(plain, {{4, 4, 1}, {0, 0, 2}}, {{5, 1}})},
                                      {{MechId::AQUARIUM, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<AquariumMech>();
    LevelRound& levelRound = round.Round();
    ASSERT_TRUE(levelRound.SaveStateAllowed());
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    // A copy of the pointers, taken before the hit, to compare with the list after loading.
    const std::vector<Aquarium*> order = mech.Aquariums();

    // Fill whichever aquarium takes the fish food first.
    const Aquarium* first = order.front();
    Hit(round, {5, 1});
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(mech.FishFoods().size(), 0u);
    // One landing took one off: 0 + 1 for idx 0, 1 + 1 for idx 1. If idx 0 was first it is
    // complete and gone from the list, yet it is still read here, so the mech has to keep removed
    // aquariums alive.
    EXPECT_EQ(first->Counter + 1, first->idx == 0 ? 1 : 2);

    ASSERT_TRUE(levelRound.LoadStateAllowed());
    levelRound.LoadState(*state);
    // The same objects in the same order: loading puts the removed aquarium back instead of making
    // a new one, so pointers taken earlier still match.
    EXPECT_EQ(mech.Aquariums(), order);
    EXPECT_EQ(mech.Aquariums()[0]->Counter, first->idx == 0 ? 1 : 2);
    ASSERT_EQ(mech.FishFoods().size(), 1u);
    EXPECT_EQ(mech.FishFoods()[0]->fixedCell, ApiOf(round).GetBoardCell({5, 1}));
    // The cell's link is restored as well. idx 0 stands at (4,4), at place 0 in the list if it was
    // first, otherwise at place 1.
    EXPECT_EQ(ApiOf(round).GetBoardCell({4, 4})->aquarium, mech.Aquariums()[first->idx == 0 ? 0 : 1]);
    EXPECT_EQ(mech.TileCreationProgress().CurrentCount, 1);
}

TEST_F(AquariumMechTest, AnAquariumOnTheActivePageIsPreferredToOneBeforeItOffThePage)
{
    // Rows 0-8 are the active page, rows 9-11 come with the second page.
    PlainLevel plain;
    // The aquarium at (10,0) covers rows 10 and 11, off the page; the one at (0,3) is on it.
    plain.board = StripedBoard(12, 5, FreeCells({{10, 0}, {0, 3}}, {{5, 1}, {6, 1}}));
    plain.progressionData = R"({"single":0,"pages":[{"row":0,"col":0},{"row":3,"col":0}]})";
    PlainRound round(ElementLevelText(plain, {AquariumBlock(plain, {{10, 0, 1, 1}, {0, 3, 1, 2}}, {{5, 1}, {6, 1}})},
                                      {{MechId::AQUARIUM, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<AquariumMech>();
    // The page does not change the list, which still follows the groups. It counts when a hit
    // picks its target.
    ASSERT_EQ(mech.Aquariums().front()->idx, 0) << "group 1 first";
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    Hit(round, {5, 1});
    // Hit before the first flight lands. idx 1 is booked up to its counter of 1, so the off-page
    // aquarium is taken: the page is a preference, not a ban.
    Hit(round, {6, 1});
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].second, "started 1") << "the one on the page";
    EXPECT_EQ(recorder.calls[1].second, "started 0") << "the one on the page is booked";
    mechListening.Reset();
}

} // namespace

} // namespace AquariumMechTests

/*
 * Drives bushes and foliage, two elements that spread over the board, through small rounds and
 * checks how they load, take hits, grow and come back from a snapshot. Each test builds a level
 * text, loads it into a PlainRound and then acts through HitMech, the mech's own turn hooks or a
 * swap. Results are read from the Floor picture, the Journal lines and the goal counts. Growth
 * needs OnTurnSpend first and ReactOnSystemStabilization after it, and a hit on a bush between the
 * two cancels the bushes' growth for that turn.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Bush/BushMech.h"
#include "Engines/Match3/Models/Mechs/Foliage/FoliageMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementMechListener.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace SpreadableElementMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridOrient;

// Turns listener callbacks into text, so a test can compare events and their order in one go.
// Journals that share a vector put the events of different mechs into one sequence, and the tag
// tells them apart.
class Journal final : public ISpreadableElementMechListener {
public:
    explicit Journal(std::string tag, std::vector<std::string>& lines) : _tag(std::move(tag)), _lines(lines) {}
    void OnElementLevelChanged(BoardCell& cell, int level) override
    {
        _lines.push_back(_tag + " level " + cell.Pos().ToString() + " " + std::to_string(level));
    }
    void OnElementDestroyed(BoardCell& cell) override { _lines.push_back(_tag + " destroyed " + cell.Pos().ToString()); }
    void OnElementSpawn(BoardCell& cell, int level, Tile* tileToKill) override
    {
        // The tile pointer is only tested for null, giving lines such as "foliage spawn (1,0) 1
        // over a tile".
        _lines.push_back(_tag + " spawn " + cell.Pos().ToString() + " " + std::to_string(level)
                         + (tileToKill ? " over a tile" : " on an empty cell"));
    }

private:
    std::string _tag;
    // Held by reference, so the vector has to outlive the journal.
    std::vector<std::string>& _lines;
};

// Builds the "bushes" array of a level block from ((row, col), level) pairs. On a board four
// columns wide, ((3, 0), 2) becomes p 12 and l 2. Levels pass through unchecked, so negative ones
// can be written too.
nlohmann::json Bushes(const PlainLevel& plain, const std::vector<std::pair<std::pair<int, int>, int>>& bushes)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [cell, level] : bushes)
        list.push_back({{"p", CellIndexes(plain, {cell})[0]}, {"l", level}});
    return list;
}

class SpreadableElementMechTest : public ::testing::Test {
protected:
    // The cast is to a reference, so a round whose API is not a MechApi throws std::bad_cast
    // instead of yielding null.
    static MechApi& Api(PlainRound& round) { return dynamic_cast<MechApi&>(round.Round().GetBaseMechApi()); }
    // The looked-up cell is dereferenced at once, so row and col must lie on the board.
    static BoardCell& Cell(PlainRound& round, int row, int col) { return *Api(round).GetBoardCell({row, col}); }
    // Per cell: 'b'/'B' a level-1/2 bush, 'f' foliage, '.' none.
    static std::vector<std::string> Floor(PlainRound& round)
    {
        const Norvellan::Match3Core::GridRect& area = Api(round).BoardArea();
        std::vector<std::string> rows;
        // The bottom row and right column bounds are exclusive, so a 4 x 4 board gives four
        // strings of four characters.
        for (int row = area.TopRow(); row < area.BottomRow(); ++row) {
            std::string line;
            for (int col = area.LeftCol(); col < area.RightCol(); ++col) {
                const SpreadableElement* element = Cell(round, row, col).spreadableElement;
                if (!element)
                    line += '.';
                else if (element->ParentMech()->Id() == MechId::FOLIAGE)
                    line += 'f';
                else
                    line += element->Level() >= 2 ? 'B' : 'b';
            }
            rows.push_back(line);
        }
        return rows;
    }

    // As a fixture member it is built before the test body runs and outlives the rounds that the
    // body creates.
    M3 engine;
};

// Each case pairs a block version with the floor and the goal it must produce. The versions differ
// in their keys: "weakBushes" appears in the version 41 case, and "goalId" gives way to "goal" in
// the version 44 ones.
TEST_F(SpreadableElementMechTest, OlderBlocksPlaceTheirElementsAndDeclareTheirGoals)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    plain.withGoalBlock = false;
    struct Case {
        const char* id;
        int version;
        nlohmann::json data;
        std::vector<std::string> floor;
        int goalTotal;
    };
    // Cell numbers run row by row over the 3 x 4 board: 4 and 5 are (1,0) and (1,1), and 11 is
    // (2,3). The first case places four bushes but expects a goal total of 2, so the total there
    // is not simply the number of elements on the floor.
    const std::vector<Case> cases = {
        {"bush", 41,
         {{"bushes", Bushes(plain, {{{0, 0}, 2}, {{0, 1}, 1}})}, {"weakBushes", {4, 5}}, {"goalId", 1}},
         {"Bb..", "bb..", "...."}, 2},
        {"bush", 43, {{"bushes", Bushes(plain, {{{2, 3}, 2}})}, {"goalId", 2}}, {"....", "....", "...B"}, 1},
        {"bush", 44, {{"bushes", Bushes(plain, {{{1, 1}, 1}, {{1, 2}, 1}})}, {"goal", 1}}, {"....", ".bb.", "...."}, 2},
        {"foliage", 43, {{"elements", {0, 11}}, {"goalId", 1}}, {"f...", "....", "...f"}, 2},
        {"foliage", 44, {{"elements", {3}}, {"goal", 1}}, {"...f", "....", "...."}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " v" + std::to_string(c.version));
        // The goal list passed here is empty, so the single goal found below has to come from the
        // element block itself.
        PlainRound round(FloorLevelText(plain, {{c.id, c.version, c.data}}, {}));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        EXPECT_EQ(Floor(round), c.floor);
        const int mechId = std::string(c.id) == "bush" ? MechId::BUSH : MechId::FOLIAGE;
        const auto& goals = round.Mech<GoalMech>().RoundGoals();
        // Fatal on purpose of the next lines, which read goals[0] and would run past the end of an
        // empty list.
        ASSERT_EQ(goals.size(), 1u);
        EXPECT_EQ(goals[0]->ProviderMech->Id(), mechId);
        EXPECT_EQ(goals[0]->Progress.TotalCount, c.goalTotal);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                if (c.floor[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != '.') {
                    EXPECT_EQ(Cell(round, row, col).fixedTile, nullptr) << "an element fills its cell";
                }
    }
    // The board has 12 cells, numbered 0 to 11, so 12 is one past the end and -1 one before the
    // start. Both must end in an M3Exception rather than in a round with a load code.
    for (const char* text : {R"({"bushes":[{"p":12,"l":1}]})", R"({"weakBushes":[-1]})"}) {
        try {
            PlainRound round(FloorLevelText(plain, {{"bush", 41, nlohmann::json::parse(text)}}, {}));
            // Reached only when nothing was thrown, which would otherwise let the case pass
            // silently.
            ADD_FAILURE() << text;
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2) << text;
        }
    }
}

// Follows one level-2 bush and one foliage from the first hit to the refilled cell. Two counts are
// compared on the way: the round goal moves only when a bush is gone, while the accurate progress
// moves with each level taken.
TEST_F(SpreadableElementMechTest, EveryRealHitTakesALevelAndARemovedElementsCellStaysLocked400ms)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(FloorLevelText(plain,
                                    {{"bush", 55, {{"bushes", Bushes(plain, {{{3, 0}, 2}})}}},
                                     {"foliage", 55, {{"elements", CellIndexes(plain, {{3, 3}})}}}},
                                    {{MechId::BUSH, 0, 1}, {MechId::FOLIAGE, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    std::vector<std::string> lines;
    Journal bushJournal("bush", lines);
    Journal foliageJournal("foliage", lines);
    auto& bushes = round.Mech<BushMech>();
    auto& foliage = round.Mech<FoliageMech>();
    // Declared after the journals, so on leaving the test, even through a failed ASSERT, the
    // subscriptions are destroyed before the journals they refer to.
    Engine::EventSubscription bushesListening = bushes.listeners.Subscribe(bushJournal);
    Engine::EventSubscription foliageListening = foliage.listeners.Subscribe(foliageJournal);
    auto& hits = round.Mech<HitMech>();
    // The goal found is dereferenced without a check, so the mech passed in must have a goal with
    // index 0 in this round.
    const auto goal = [&round](IGoalProvideMech& mech) {
        return round.Mech<GoalMech>().FindRoundGoal(mech, 0)->Progress.CurrentCount;
    };

    // Asks about a strong hit without making one. The floor and the progress are read straight
    // afterwards to show that the question leaves no trace.
    EXPECT_TRUE(hits.TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 3, 0)));
    EXPECT_EQ(Floor(round)[3], "B..f") << "a hypothetical hit changes nothing";
    EXPECT_EQ(bushes.GetAccurateRoundGoalProgress(0)->CurrentCount, 0);
    EXPECT_EQ(bushes.GetAccurateRoundGoalProgress(0)->TotalCount, 2) << "one bush of two levels";

    // Foliage has a single level here, so one weak hit removes it, while the same hit on the bush
    // only takes it from 2 to 1.
    hits.HitOneCellOnly(Cell(round, 3, 3), HitStrength::Weak, 0, hits.GenerateHitSourceId());
    hits.HitOneCellOnly(Cell(round, 3, 0), HitStrength::Weak, 0, hits.GenerateHitSourceId());
    EXPECT_EQ(Floor(round)[3], "b...");
    EXPECT_EQ(goal(foliage), 1);
    // The bush still stands at level 1, so the goal stays at 0 of 1 although the accurate progress
    // is already at 1 of 2.
    EXPECT_EQ(goal(bushes), 0);
    EXPECT_EQ(bushes.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    // Taken just before the removing hit, with no Update in between, so the difference measured
    // later is exactly the length of the lock.
    const int hitAt = round.Round().PassedTime();
    // A strong hit takes one level just as the weak one did. The last level is reported as
    // destroyed only, with no "level 0" line before it.
    hits.HitOneCellOnly(Cell(round, 3, 0), HitStrength::Strong, 0, hits.GenerateHitSourceId());
    EXPECT_EQ(goal(bushes), 1);
    EXPECT_EQ(bushes.GetAccurateRoundGoalProgress(0)->CurrentCount, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"foliage destroyed (3,3)", "bush level (3,0) 1", "bush destroyed (3,0)"}));

    EXPECT_EQ(Cell(round, 3, 0).tileFixLockCount, 1);
    // Stops one step short of the lock time and then adds the last one, which pins the release to
    // the exact moment. With a lock of 400 the count is still 1 after 399 and 0 after one more.
    // Settling the round before these checks would move time on and blur them.
    round.Round().Update(SpreadableElementMech::REMOVAL_LOCK_TIME - 1);
    EXPECT_EQ(Cell(round, 3, 0).tileFixLockCount, 1);
    round.Round().Update(1);
    EXPECT_EQ(Cell(round, 3, 0).tileFixLockCount, 0);
    EXPECT_EQ(round.Round().PassedTime() - hitAt, SpreadableElementMech::REMOVAL_LOCK_TIME);
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(Cell(round, 3, 0).fixedTile, nullptr) << "a tile fell into the freed cell";
    bushesListening.Reset();
    foliageListening.Reset();
}

// Runs three turns on the same round: one with a hit and two quiet ones. The bush levels start as
// 2 and 1, become 1 and 1 by the hit, and then each quiet turn adds one bush and raises one.
TEST_F(SpreadableElementMechTest, AQuietTurnSpreadsOntoANeighbourAndRaisesABushNextToALevelTwoBush)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(FloorLevelText(plain, {{"bush", 55, {{"bushes", Bushes(plain, {{{3, 0}, 2}, {{3, 3}, 1}})}}}},
                                    {{MechId::BUSH, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& bushes = round.Mech<BushMech>();
    std::vector<std::string> lines;
    Journal journal("bush", lines);
    Engine::EventSubscription bushesListening = bushes.listeners.Subscribe(journal);

    // No turn spent: nothing grows.
    bushes.ReactOnSystemStabilization();
    EXPECT_TRUE(lines.empty());

    // A turn whose cascade hit a bush: nothing grows either.
    bushes.OnTurnSpend();
    auto& hits = round.Mech<HitMech>();
    hits.HitOneCellOnly(Cell(round, 3, 0), HitStrength::Weak, 0, hits.GenerateHitSourceId());
    bushes.ReactOnSystemStabilization();
    EXPECT_EQ(lines, (std::vector<std::string>{"bush level (3,0) 1"}));
    ASSERT_TRUE(round.Settle());

    // Raise it back, then a quiet turn: one spread over a tile beside a bush,
    // then the level-1 bush beside the level-2 one goes up.
    bushes.OnTurnSpend();
    bushes.ReactOnSystemStabilization();
    // Drops the lines of the preparing turns, so the count of two below covers the last turn
    // alone.
    lines.clear();
    const std::vector<std::string> before = Floor(round);
    const int total = round.Mech<GoalMech>().FindRoundGoal(bushes, 0)->Progress.TotalCount;
    bushes.OnTurnSpend();
    bushes.ReactOnSystemStabilization();
    ASSERT_EQ(lines.size(), 2u);
    // Only the start of each line is compared, because the test does not fix which cell is chosen.
    // The order is fixed: the spread comes first, the raise second.
    EXPECT_EQ(lines[0].rfind("bush spawn ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("1 over a tile"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("bush level ", 0), 0u) << lines[1];
    // Two bushes at the start plus one spread in each of the two quiet turns.
    EXPECT_EQ(bushes.Elements().size(), 4u);
    // A bush gained by spreading also has to be collected, so the goal's total grows by one. The
    // raise adds nothing to it.
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(bushes, 0)->Progress.TotalCount, total + 1);
    int level2 = 0;
    for (const auto& element : bushes.Elements())
        level2 += element->Level() == 2 ? 1 : 0;
    // One bush was raised in each quiet turn, so at least two stand at level 2.
    EXPECT_GE(level2, 2);
    EXPECT_NE(Floor(round), before);
    bushesListening.Reset();
}

// Growth is first asked for by direct calls with the way blocked, then left to the round itself
// after a real swap. Both journals write to the same list, which is what shows foliage growing
// before bushes.
TEST_F(SpreadableElementMechTest, NoSpreadOntoBoostersAndAfterAQuietSwapTheFoliageGrowsFirst)
{
    // Foliage in the top left corner, a bush in the bottom right one, both
    // away from the only match (row 2, columns 0 to 2).
    PlainLevel plain = SwapMatchLevel();
    // The two dashes are the cells of the foliage (0,0) and the bush (3,4). Swapping (3,2) with
    // (2,2) brings a 1 up into row 2, which then begins 1 1 1. None of the matched cells touches
    // either element, so the turn counts as quiet for both.
    plain.board = {"-2543", "23432", "11454", "5412-"};
    PlainRound round(FloorLevelText(plain,
                                    {{"bush", 55, {{"bushes", Bushes(plain, {{{3, 4}, 1}})}}},
                                     {"foliage", 55, {{"elements", CellIndexes(plain, {{0, 0}})}}}},
                                    {{MechId::BUSH, 0, 1}, {MechId::FOLIAGE, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    MechApi& api = Api(round);
    auto& foliage = round.Mech<FoliageMech>();
    auto& bushes = round.Mech<BushMech>();
    std::vector<std::string> lines;
    Journal foliageJournal("foliage", lines);
    Journal bushJournal("bush", lines);
    Engine::EventSubscription foliageListening = foliage.listeners.Subscribe(foliageJournal);
    Engine::EventSubscription bushesListening = bushes.listeners.Subscribe(bushJournal);

    // With boosters on both of the foliage's neighbours it has nowhere to go.
    ASSERT_TRUE(api.TrySpawnBoostTileForDebug({0, 1}, MechId::BOMB, GridOrient::NONE));
    ASSERT_TRUE(api.TrySpawnBoostTileForDebug({1, 0}, MechId::BOMB, GridOrient::NONE));
    ASSERT_TRUE(round.Settle());
    foliage.OnTurnSpend();
    foliage.ReactOnSystemStabilization();
    EXPECT_TRUE(lines.empty());
    // The turn is used up even though no cell could be taken; the foliage does not stay waiting to
    // grow.
    EXPECT_FALSE(foliage.NeedsAdvancement());
    // A plain tile in place of one bomb gives the foliage a neighbour it may grow over again.
    ASSERT_TRUE(api.TrySpawnSimpleTileForDebug({1, 0}, 2));
    ASSERT_TRUE(round.Settle());

    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    ASSERT_TRUE(round.Settle());
    // With no level-2 bush about, the second try raises any level-1 bush.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "foliage spawn (1,0) 1 over a tile");
    EXPECT_EQ(lines[1].rfind("bush spawn ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("bush level ", 0), 0u) << lines[2];
    foliageListening.Reset();
    bushesListening.Reset();
}

// Saves a round, changes it by a hit and a turn, and loads the state back into the same round. The
// floor, the order of the elements and the accurate progress must all match the saved moment.
TEST_F(SpreadableElementMechTest, ASnapshotBringsBackTheElementsAndTheLevelExactProgress)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(FloorLevelText(plain, {{"bush", 55, {{"bushes", Bushes(plain, {{{3, 0}, 2}, {{3, 3}, 1}})}}}},
                                    {{MechId::BUSH, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& bushes = round.Mech<BushMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    const std::vector<std::string> before = Floor(round);
    // The level-1 bush is one level down of four: the progress starts at 0 of the other 3.
    EXPECT_EQ(bushes.GetAccurateRoundGoalProgress(0)->CurrentCount, 0);
    EXPECT_EQ(bushes.GetAccurateRoundGoalProgress(0)->TotalCount, 3);

    auto& hits = round.Mech<HitMech>();
    hits.HitOneCellOnly(Cell(round, 3, 3), HitStrength::Strong, 0, hits.GenerateHitSourceId());
    bushes.OnTurnSpend();
    bushes.ReactOnSystemStabilization();
    ASSERT_TRUE(round.Settle());
    // Makes sure the board really changed; otherwise the comparison after loading would hold even
    // if LoadState did nothing.
    ASSERT_NE(Floor(round), before);
    levelRound.LoadState(*state);
    EXPECT_EQ(Floor(round), before);
    ASSERT_EQ(bushes.Elements().size(), 2u);
    // The bush at (3,3) was the one removed by the hit, and it returns to its old second place in
    // the list. The mech reference taken before loading is still the one in use.
    EXPECT_EQ(bushes.Elements()[1]->Cell().Pos(), GridCell(3, 3));
    EXPECT_EQ(bushes.GetAccurateRoundGoalProgress(0)->CurrentCount, 0);
    EXPECT_EQ(bushes.GetAccurateRoundGoalProgress(0)->TotalCount, 3);
}

// The level-exact progress sums how far each bush is below the top level;
// levels from the file whose sum leaves an int keep the goal's own count.
TEST_F(SpreadableElementMechTest, LevelExactProgressOnlyWhileTheLevelsFitAnInt)
{
    // The lowest int lets the cases sit right at the limit. With a top level of 2, MIN + 3 is
    // INT_MAX levels below it and still fits, so 4 is expected: two bushes of two levels. MIN + 2
    // is one more than an int holds, so the goal's plain count of 2 remains.
    constexpr int MIN = std::numeric_limits<int>::min();
    const struct {
        int first;
        int second;
        int total;
    } cases[] = {{2, 2, 4}, {2, MIN + 3, 4}, {2, MIN + 2, 2}, {1, MIN, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
        PlainLevel plain;
        plain.board.assign(4, "....");
        PlainRound round(
            FloorLevelText(plain, {{"bush", 55, {{"bushes", Bushes(plain, {{{3, 0}, c.first}, {{3, 3}, c.second}})}}}},
                           {{MechId::BUSH, 0, 2}}));
        // Levels far below zero do not make loading fail; they only decide which count is used.
        ASSERT_EQ(round.LoadCode(), 0);
        const auto progress = round.Mech<BushMech>().GetAccurateRoundGoalProgress(0);
        // The value is read through the optional on the next line, so an absent progress has to
        // stop the test here.
        ASSERT_TRUE(progress.has_value());
        EXPECT_EQ(progress->TotalCount, c.total);
    }
}

} // namespace

} // namespace SpreadableElementMechTests

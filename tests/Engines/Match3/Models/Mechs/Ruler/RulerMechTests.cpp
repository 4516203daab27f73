/*
 * Plays small levels through the ruler mech and checks loading, goal counting, rolling up, page
 * changes and saved states. A ruler is a strip of cells that a hit shortens from its far end, and
 * it leaves the board once its length is down to one. Tests build a level text from ruler entries,
 * load it into a round, let the board settle, send hits with chosen source ids and then read
 * lengths, goal progress or the listener's journal. Settling matters between hits, because a
 * source id that has shortened a ruler does not count on it again until the board has rested.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Ruler/IRulerMechListener.h"
#include "Engines/Match3/Models/Mechs/Ruler/Levels/Importers/Json/RulerMechBlockData.h"
#include "Engines/Match3/Models/Mechs/Ruler/RulerMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace RulerMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridRect;

// Keeps the listener calls as text in the order they came, so a test can compare a whole sequence
// at once. A step line holds the new length while the others hold the ruler's idx, so "step 1"
// means one cell left, not ruler 1.
class Journal final : public IRulerMechListener {
public:
    void OnRulerReducingStepDone(Ruler& ruler) override { lines.push_back("step " + std::to_string(ruler.Length())); }
    void OnRulerRemoved(Ruler& ruler) override { lines.push_back("removed " + std::to_string(ruler.idx)); }
    void OnRulerReducingStarted(Ruler& ruler) override { lines.push_back("started " + std::to_string(ruler.idx)); }
    void OnRulerReducingStopped(Ruler& ruler) override { lines.push_back("stopped " + std::to_string(ruler.idx)); }

    std::vector<std::string> lines;
};

// A ruler: its head cell, direction id (1 right, 2 down, 3 left, 4 up) and length.
struct RulerEntry {
    // The length counts the head too: {0, 3, 3, 3} lies on (0,3), (0,2) and (0,1).
    int row, col, d, l;
};

class RulerMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    // Turns the entries into the block's JSON, where the head is a cell index running along the
    // rows: on a board of four columns (1,1) is 5. The order of the entries is kept, and the tests
    // rely on it when they take a ruler by its place in the list.
    static nlohmann::json Rulers(const PlainLevel& plain, const std::vector<RulerEntry>& rulers)
    {
        // Made an array explicitly, so that no rulers gives an empty list and not a null.
        nlohmann::json list = nlohmann::json::array();
        for (const RulerEntry& ruler : rulers)
            list.push_back({{"p", CellIndex(plain, ruler.row, ruler.col)}, {"d", ruler.d}, {"l", ruler.l}, {"v", 1}});
        return {{"rulers", list}};
    }
    // Writes the rulers as a version 55 block together with a goal under id 0. Whether goalCount
    // equals the number of rulers matters: it decides how the accurate progress is counted.
    static std::string RulerLevel(const PlainLevel& plain, const std::vector<RulerEntry>& rulers, int goalCount)
    {
        return FloorLevelText(plain, {{"ruler", 55, Rulers(plain, rulers)}}, {{MechId::RULER, 0, goalCount}});
    }
    // Counts rulers gone, not cells rolled up. The level must have a ruler goal under id 0, as the
    // found goal is read directly.
    static int Progress(PlainRound& round)
    {
        return round.Mech<GoalMech>().FindRoundGoal(round.Mech<RulerMech>(), 0)->Progress.CurrentCount;
    }
    // The source id decides whether the hit counts, so a test gives a new id to a hit that should
    // shorten a ruler again before the board has rested.
    static void HitFrom(PlainRound& round, int row, int col, int sourceId, HitStrength strength = HitStrength::Strong)
    {
        round.Mech<HitMech>().HitOneCellOnly(Cell(round, row, col), strength, 0, sourceId);
    }

    M3 engine;
};

TEST_F(RulerMechTest, BadRulersDoNotLoad)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    struct LoadCase {
        const char* what;
        int version;
        std::string data;
        int code;
        // Searched for as a part of the reported text, so it need not be the full message.
        const char* fault;
    };
    // On this 4 x 4 board the indexes run from 0 to 15, so 16 is the first one outside. From index
    // 2 a length of 3 to the right needs columns 2, 3 and 4, one too many. The two rulers cover 0,
    // 4, 8 and 4, 5 and so meet on 4. With the longest int, adding the length to the head's column
    // would overflow, so this case also covers how the far end is worked out.
    const LoadCase cases[] = {
        {"an unknown version", 43, R"({"rulers":[{"p":0,"d":1,"l":2}]})", 0,
         "Can't create importer for block: ruler, for version: 43"},
        {"a head off the board", 55, R"({"rulers":[{"p":16,"d":1,"l":2}]})", 2, "RulerMechBlockImporterV55"},
        {"a ruler reaching off the board", 55, R"({"rulers":[{"p":2,"d":1,"l":3}]})", 2, "RulerMechBlockImporterV55"},
        {"two rulers on one cell", 42, R"({"rulers":[{"p":0,"d":2,"l":3},{"p":4,"d":1,"l":2}]})", 2,
         "RulerMechBlockImporterV42"},
        {"a ruler of one cell", 44, R"({"rulers":[{"p":5,"d":1,"l":1}]})", 2, "Ruler at (1,1) is 1 cells long"},
        {"no main direction", 55, R"({"rulers":[{"p":5,"d":5,"l":2}]})", 2, "Ruler at (1,1) has no main direction"},
        {"a ruler as long as an int reaches", 55, R"({"rulers":[{"p":5,"d":1,"l":2147483647}]})", 2,
         "Ruler at (1,1) is 2147483647 cells long, out of the board area"},
    };
    for (const LoadCase& entry : cases) {
        const LoadOutcome outcome = LoadLevel(FloorLevelText(
            plain, {{"ruler", entry.version, nlohmann::json::parse(entry.data)}}, {{MechId::RULER, 0, 1}}));
        EXPECT_EQ(outcome.code, entry.code) << entry.what << ": " << outcome.fault;
        // The text has to be checked beside the code: an unknown version reports code 0, the same
        // value a round gives when it has loaded.
        EXPECT_NE(outcome.fault.find(entry.fault), std::string::npos) << entry.what << ": " << outcome.fault;
    }
}

TEST_F(RulerMechTest, OldVersionsCarryTheGoalOfALevelWithoutAGoalBlock)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    plain.withGoalBlock = false;
    struct GoalCase {
        int version;
        const char* extra;
    };
    // The two versions name the goal field differently. The value 1 written there does not become
    // the goal's total, which comes out as 2, one for each ruler in the list.
    for (const GoalCase& entry : {GoalCase{42, "goalId"}, GoalCase{44, "goal"}}) {
        nlohmann::json data = Rulers(plain, {{0, 0, 1, 3}, {2, 3, 3, 2}});
        data[entry.extra] = 1;
        PlainRound round(FloorLevelText(plain, {{"ruler", entry.version, data}}, {}));
        ASSERT_EQ(round.LoadCode(), 0) << entry.version;
        const Goal* goal = round.Mech<GoalMech>().FindRoundGoal(round.Mech<RulerMech>(), 0);
        ASSERT_NE(goal, nullptr) << entry.version;
        EXPECT_EQ(goal->Progress.TotalCount, 2) << "every ruler";
        // Lengths 3 and 2 leave 2 + 1 cells behind the heads.
        EXPECT_EQ(round.Mech<RulerMech>().GetAccurateRoundGoalProgress(0)->TotalCount, 2 + 1) << "every cell but the heads";
    }
    // A goal of 0 counts as no goal, so the data asks for no more than version 42 although it was
    // read by the version 44 type.
    RulerMechBlockDataV44 v44;
    v44.ReadJsonText(R"({"goal":0})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 42);
    EXPECT_FALSE(v44.DeclaresLegacyGoal());
    RulerMechBlockDataV55 v55;
    v55.ReadJsonText(R"({"rulers":[{"p":3,"d":4,"l":5,"v":2}],"goalId":1,"goal":1})");
    EXPECT_EQ(v55.strips[0].v, 2);
    EXPECT_EQ(v55.goalId + v55.goal, 0) << "version 55 reads no goal";
}

TEST_F(RulerMechTest, AHitRollsTheReelBackACellAndARulerAtItsHeadLeaves)
{
    PlainLevel plain;
    plain.board.assign(5, "....");
    PlainRound round(RulerLevel(plain, {{0, 3, 3, 3}, {4, 0, 1, 2}}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& rulers = round.Mech<RulerMech>();
    Journal journal;
    // Declared after the journal, so it is destroyed first and the mech is never left calling a
    // journal that is gone.
    Engine::EventSubscription rulersListening = rulers.listeners.Subscribe(journal);
    Ruler& left = *rulers.Rulers()[0];
    EXPECT_EQ(left.headEdge, Norvellan::Match3Core::GridCell(0, 3).RightEdge()) << "anchored behind the head";
    EXPECT_EQ(Cell(round, 0, 1).fixedTile, nullptr) << "a ruler takes the place of tiles";
    // The target is the head of the shorter ruler, which needs one step to leave where the other
    // needs two.
    EXPECT_EQ(rulers.TryGetTargetCellForGoalCompletionByStrongHit(0), &Cell(round, 4, 0));
    EXPECT_EQ(rulers.GetAccurateRoundGoalProgress(0)->TotalCount, 2 + 1);

    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 0, 2))) << "the hammer may";
    HitFrom(round, 0, 2, 1001);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"started 0"}));
    Advance(round, 72);
    // The reel speeds up as it rolls, since the lost length grows with the square of the time:
    // after 72 ms it is 0.2592, giving 2.7408. Length() stays at 3 until the whole step is done.
    EXPECT_FLOAT_EQ(left.GetDynamicLength(ApiOf(round).LevelRoundPassedTime()), 3.0f - 72.0f * 72.0f * 0.00005f);
    Advance(round, 143 - 72);
    EXPECT_EQ(left.Length(), 3);
    Advance(round, 1);
    EXPECT_EQ(left.Length(), 2) << "one cell after 144 ms";
    EXPECT_EQ(left.ReelPos(), Norvellan::Match3Core::GridCell(0, 2));
    EXPECT_EQ(Cell(round, 0, 1).ruler, nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"started 0", "step 2", "stopped 0"}));
    EXPECT_EQ(rulers.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);

    journal.lines.clear();
    // A weak hit is enough to start a roll. The step from length 2 takes 134 ms against 144 ms
    // from length 3, hence the checks one millisecond before and at the end.
    HitFrom(round, 4, 1, 1002, HitStrength::Weak);
    Advance(round, 133);
    EXPECT_EQ(rulers.Rulers().size(), 2u);
    Advance(round, 1);
    // Reaching length 1 removes the ruler within the same step, with no "stopped" line in between.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"started 1", "step 1", "removed 1"})) << "134 ms at length 2";
    EXPECT_EQ(rulers.Rulers().size(), 1u);
    EXPECT_EQ(Progress(round), 1);
    EXPECT_EQ(Cell(round, 4, 0).ruler, nullptr);
    // Read before the board settles, while the lock put on the freed head cell still has its full
    // time.
    EXPECT_EQ(CellLockedFor(round, 4, 0), RulerMech::GONE_LOCK_TIME);
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(Cell(round, 4, 1).fixedTile, nullptr);
    EXPECT_NE(Cell(round, 4, 0).fixedTile, nullptr);
    rulersListening.Reset();
}

TEST_F(RulerMechTest, OneHitSourceShortensARulerOnceUntilTheBoardRests)
{
    PlainLevel plain;
    plain.board.assign(5, "....");
    PlainRound round(RulerLevel(plain, {{0, 0, 2, 4}, {0, 3, 2, 4}}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& rulers = round.Mech<RulerMech>();
    Ruler& first = *rulers.Rulers()[0];
    Ruler& second = *rulers.Rulers()[1];

    for (int row = 0; row < 3; ++row)
        HitFrom(round, row, 0, 2001);
    // Sources are remembered per ruler, so the id already used up on the first ruler still
    // shortens the second from 4 to 3.
    HitFrom(round, 1, 3, 2001);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(first.Length(), 3) << "three cells hit by one source";
    EXPECT_EQ(second.Length(), 3) << "the same source on another ruler";

    HitFrom(round, 0, 0, 2001);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(first.Length(), 2) << "after the board rested, the source counts again";

    // Three sources at once roll the second all the way without a stop, and it leaves.
    Journal journal;
    Engine::EventSubscription rulersListening = rulers.listeners.Subscribe(journal);
    HitFrom(round, 0, 3, 2002);
    HitFrom(round, 0, 3, 2003);
    HitFrom(round, 0, 3, 2004);
    ASSERT_TRUE(round.Settle());
    // From length 3 two steps reach 1, so the third source finds nothing left to shorten.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"started 1", "step 2", "step 1", "removed 1"}));
    EXPECT_EQ(Progress(round), 1);

    // A hit passing between two cells of one ruler stops there and shortens nothing.
    auto& hits = round.Mech<HitMech>();
    // At length 2 the ruler holds rows 0 and 1. The pass from 0 to 1 stays inside it and is
    // stopped, while row 2 was freed earlier, so the pass from 1 to 2 goes on.
    for (auto [from, to, stopped] : {std::tuple{0, 1, true}, std::tuple{1, 2, false}}) {
        HitWaveHandle wave = HitWave::GetInstance(hits.Pools(), HitStrength::Strong, 0, 0, false, false);
        Hit hit = wave->GetNextHit();
        rulers.ReactOnDirectionHit(Cell(round, from, 0), Cell(round, to, 0), hit);
        EXPECT_EQ(hit.IsStopped(), stopped) << from << " -> " << to;
    }
    EXPECT_EQ(first.Length(), 2);
    rulersListening.Reset();
}

TEST_F(RulerMechTest, ALeavingPageRollsARulerUpAndItIgnoresOtherHitsTillThePageChanges)
{
    PlainLevel plain;
    plain.board.assign(6, "....");
    PlainRound round(RulerLevel(plain, {{1, 0, 1, 3}, {4, 1, 2, 2}}, 3));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& rulers = round.Mech<RulerMech>();
    Ruler& top = *rulers.Rulers()[0];

    // The rectangles give row, column, row count and column count. The first next page, rows 2 to
    // 5, leaves out the ruler on row 1; the second, row 5 alone, cuts the one on rows 4 and 5; the
    // third covers the whole board and is allowed.
    const struct {
        GridRect current, next;
        bool allowed;
    } pages[] = {
        {GridRect(0, 0, 4, 4), GridRect(2, 0, 4, 4), false},
        {GridRect(3, 0, 2, 4), GridRect(5, 0, 1, 4), false},
        {GridRect(1, 0, 4, 4), GridRect(0, 0, 6, 4), true},
    };
    for (const auto& page : pages)
        EXPECT_EQ(rulers.AllowsProgressionPageSwitchByOwnRoundGoals({}, page.current, page.next), page.allowed)
            << page.current.ToString() << " -> " << page.next.ToString();
    EXPECT_FALSE(rulers.AllowsRobotMove(Cell(round, 1, 2), Cell(round, 2, 2))) << "nor out of a ruler";
    EXPECT_FALSE(rulers.AllowsConveyorMoving(Cell(round, 0, 1), Cell(round, 1, 1)));
    EXPECT_FALSE(rulers.AllowsParquetPassageAtCell(Cell(round, 5, 1)));

    // Emptying the slot of the ruler's last cell makes the ruler hit itself, which rolls it from 3
    // to 2 and starts the self-hit mode.
    rulers.UnoccupyCellTileSlot(Cell(round, 1, 2));
    HitFrom(round, 1, 0, 3001);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(top.Length(), 2) << "the booster's hit is ignored in self-hit mode";
    HitFrom(round, 1, 0, 3002);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(top.Length(), 2);
    rulers.ReactOnProgressionPageChanged();
    // With the mode over, one hit takes the length from 2 to 1 and the ruler leaves, so the
    // remaining one has idx 1.
    HitFrom(round, 1, 0, 3003);
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(rulers.Rulers().size() == 1u && rulers.Rulers()[0]->idx == 1) << "the page change ends self-hit mode";
    EXPECT_TRUE(rulers.AllowsRobotMove(Cell(round, 1, 2), Cell(round, 2, 2)));
}

TEST_F(RulerMechTest, AGoalForOtherThanEveryRulerKeepsItsOwnProgress)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(RulerLevel(plain, {{0, 0, 1, 3}, {2, 0, 1, 4}}, 3));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& rulers = round.Mech<RulerMech>();
    // The goal of 3 differs from the two rulers, so the total stays 3 and is not the 2 + 3 cells
    // behind the heads.
    EXPECT_EQ(rulers.GetAccurateRoundGoalProgress(0)->TotalCount, 3);

    // Saved at rest, a state brings a gone ruler back at its length.
    ASSERT_TRUE(round.Settle());
    const auto state = SaveRoundState(round);
    HitFrom(round, 0, 0, 4001);
    // A second source is needed, as one source would stop the ruler at length 2 and leave it on
    // the board.
    HitFrom(round, 0, 1, 4002);
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(rulers.Rulers().size(), 1u);
    LoadRoundState(round, *state);
    ASSERT_EQ(rulers.Rulers().size(), 2u);
    EXPECT_EQ(rulers.Rulers()[0]->Length(), 3);
    // The cells must point at the restored ruler again, here checked on its far end, which was the
    // first cell to be freed.
    EXPECT_EQ(Cell(round, 0, 2).ruler, rulers.Rulers()[0]);
}

// A state loaded at rest brings back rulers gone since the save as they rested
// then: the hit sources that rolled them away after the save (the round's
// source count comes back too and gives them out again) and the self hits of
// a page left for good no longer hold them.
TEST_F(RulerMechTest, ARulerBroughtBackByAStateTakesHitsAgain)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    const struct {
        const char* what;
        bool bySelfHits;
    } cases[] = {{"rolled away by hits", false}, {"rolled away by a leaving page", true}};
    for (const auto& entry : cases) {
        PlainRound round(RulerLevel(plain, {{0, 0, 1, 2}, {2, 0, 1, 4}}, 2));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& rulers = round.Mech<RulerMech>();
        ASSERT_TRUE(round.Settle());
        const auto state = SaveRoundState(round);
        if (entry.bySelfHits) {
            rulers.UnoccupyCellTileSlot(Cell(round, 0, 1));
            ASSERT_TRUE(round.Settle());
            // The ruler is already gone here, so the page change finds it off the board and the
            // loaded state has to clear its self-hit mode.
            rulers.ReactOnProgressionPageChanged();
        } else {
            HitFrom(round, 0, 0, 5001);
            ASSERT_TRUE(round.Settle());
        }
        ASSERT_EQ(rulers.Rulers().size(), 1u) << entry.what;
        LoadRoundState(round, *state);
        ASSERT_EQ(rulers.Rulers().size(), 2u) << entry.what;
        // Reuses id 5001 on purpose: if the ruler still remembered that source, it would stay at
        // length 2 and both would remain.
        HitFrom(round, 0, 1, 5001);
        ASSERT_TRUE(round.Settle());
        EXPECT_EQ(rulers.Rulers().size(), 1u) << entry.what << ": the hit rolls it away again";
        // The loaded state takes the progress back as well; otherwise the ruler rolled away by
        // hits would be counted twice and give 2.
        EXPECT_EQ(Progress(round), 1) << entry.what;
    }
}

} // namespace

} // namespace RulerMechTests

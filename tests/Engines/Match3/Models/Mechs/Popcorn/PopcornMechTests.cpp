/*
 * Checks popcorn, a blocker with a level that loses one per hit and bursts at the last, and the
 * delayed blow that follows on the 3 x 3 area round it. Tests write a level as text, load and
 * settle it, then hit cells and move the round's clock by hand to look at the board between steps.
 * Two counts run side by side: the mech's accurate progress adds up levels, while the round goal
 * counts burst popcorn.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockRecord.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Popcorn/IPopcornMechListener.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMech.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PopcornMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Each line holds the event, the cell, the level and the round time at the moment of the call. The
// round is kept by reference, so it must outlive the journal.
class Journal final : public IPopcornMechListener {
public:
    explicit Journal(LevelRound& round) : _round(round) {}
    void OnPopcornLevelChanged(Popcorn& popcorn) override { Add("level", popcorn); }
    void OnPopcornDestroyed(Popcorn& popcorn) override { Add("destroyed", popcorn); }
    void OnPopcornMoved(Popcorn& popcorn) override { Add("moved", popcorn); }

    std::vector<std::string> lines;

private:
    void Add(const char* what, Popcorn& popcorn)
    {
        lines.push_back(std::string(what) + " " + popcorn.Cell().Pos().ToString() + " " + std::to_string(popcorn.Level())
                        + " at " + std::to_string(_round.PassedTime()));
    }
    LevelRound& _round;
};

class PopcornMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    static std::vector<std::string> Popcorns(PlainRound& round)
    {
        return BlockerLayer(round, [](const BoardCell& cell) { return cell.popcorn; });
    }
    // The popcorn block is appended after the blocks in more, which is taken by value so the
    // caller's list stays as it was.
    static std::string PopcornLevel(const PlainLevel& plain, const std::vector<BlockerEntry>& popcorns,
                                    const std::vector<GoalEntry>& goals, std::vector<FloorBlock> more = {})
    {
        more.push_back({"popcorn", 56, {{"popcorns", BlockerEntries(plain, popcorns)}}});
        return FloorLevelText(plain, more, goals);
    }
    // 'L' where the cell is locked against tiles, '.' where not.
    static std::vector<std::string> Locks(PlainRound& round)
    {
        std::vector<std::string> rows;
        for (int row = 0; row < 5; ++row) {
            std::string line;
            for (int col = 0; col < 5; ++col)
                line += Cell(round, row, col).tileFixLockCount > 0 ? 'L' : '.';
            rows.push_back(line);
        }
        return rows;
    }

    M3 engine;
};

// Covers the borders of the import: version 56 is the first with an importer, and on a 3 x 4 board
// the indexes end at 11, so 12 is refused with code 2.
TEST_F(PopcornMechTest, PopcornFillsItsCellAndABadEntryFailsTheImport)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    PlainRound round(PopcornLevel(plain, {{{0, 0}, 3}, {{2, 3}, 1}}, {{MechId::POPCORN, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Popcorns(round), (std::vector<std::string>{"3...", "....", "...1"}));
    EXPECT_EQ(Cell(round, 0, 0).fixedTile, nullptr) << "no start tile under popcorn";
    EXPECT_EQ(Cell(round, 2, 3).fixedTile, nullptr);
    // Even an empty list needs version 56, so the minimum does not depend on the entries.
    PopcornMechBlockDataV56 record;
    record.ReadJsonText(R"({"popcorns":[]})");
    EXPECT_EQ(record.GetMinRequiredVersion(), 56);
    EXPECT_EQ(PopcornMechDescriptor().CreateDataBlockImporter(55), nullptr);
    try {
        PlainRound bad(FloorLevelText(plain, {{"popcorn", 56, nlohmann::json::parse(R"({"popcorns":[{"p":12,"l":1}]})")}},
                                      {{MechId::POPCORN, 0, 1}}));
        ADD_FAILURE() << "popcorn off the board was imported";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
    }
}

// Follows one chain reaction through time. The steps share a round, and each count and journal
// line builds on the hits before it.
TEST_F(PopcornMechTest, EveryRealHitTakesALevelAndTheLastOneBurstsItsArea)
{
    PlainLevel plain;
    plain.board.assign(5, ".....");
    // (0,1) at the top edge; (1,2) beside it, at level 1 too, bursts in its
    // blow; (2,4) is out of reach of both.
    PlainRound round(PopcornLevel(plain, {{{0, 1}, 1}, {{1, 2}, 1}, {{2, 4}, 3}}, {{MechId::POPCORN, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& popcorn = round.Mech<PopcornMech>();
    Journal journal(round.Round());
    Engine::EventSubscription popcornListening = popcorn.listeners.Subscribe(journal);
    // Settling may already have moved the clock, so expected times are counted from here and not
    // from zero.
    const int start = round.Round().PassedTime();
    const std::string at0 = " at " + std::to_string(start);
    const std::string at500 = " at " + std::to_string(start + PopcornMech::BLOW_DELAY);
    // The total is the sum of the levels, 1 + 1 + 3 = 5, not the number of popcorn.
    EXPECT_EQ(popcorn.GetAccurateRoundGoalProgress(0)->TotalCount, 5);

    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 2, 4)));
    HitBlockerCell(round, 2, 4, HitStrength::Weak);
    EXPECT_EQ(Popcorns(round)[2], "....2") << "a probe changes nothing, a weak hit takes a level";
    EXPECT_EQ(popcorn.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);

    // At level 1 the hit bursts the popcorn at once and locks its area. The blow on the neighbours
    // comes BLOW_DELAY later.
    HitBlockerCell(round, 0, 1, HitStrength::Weak);
    EXPECT_EQ(Popcorns(round)[0], ".....");
    EXPECT_EQ(Locks(round), (std::vector<std::string>{"LLL..", "LLL..", ".....", ".....", "....."}))
        << "no row above the top edge";
    // Stopping one tick short and then adding that tick pins the blow to exactly BLOW_DELAY.
    round.Round().Update(PopcornMech::BLOW_DELAY - 1);
    EXPECT_EQ(Popcorns(round)[1], "..1..") << "the blow waits";
    round.Round().Update(1);
    EXPECT_EQ(Popcorns(round)[1], ".....") << "the blow burst the neighbour";
    EXPECT_EQ(Locks(round)[2], ".LLL.") << "whose own area is locked now";
    // This brings the time since the first burst to BLOW_AREA_LOCK_TIME. The first area's locks
    // end, but (0,1) and (0,2) also lie in the area round (1,2), locked BLOW_DELAY later, so their
    // count stays above zero.
    round.Round().Update(PopcornMech::BLOW_AREA_LOCK_TIME - PopcornMech::BLOW_DELAY);
    EXPECT_EQ(Locks(round)[0], ".LLL.") << "(0,0) was only in the first area, whose lock is over";
    // The last hit gives no "level" line, and a destroyed popcorn still reports level 1: the level
    // is not taken down to 0 before the call.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"level (2,4) 2" + at0, "destroyed (0,1) 1" + at0,
                                                       "destroyed (1,2) 1" + at500}));
    // Two popcorn have burst, so the goal stands at 2. The levels taken are one each from (2,4),
    // (0,1) and (1,2), which makes 3.
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(popcorn, 0)->Progress.CurrentCount, 2);
    EXPECT_EQ(popcorn.GetAccurateRoundGoalProgress(0)->CurrentCount, 3);

    // A robot bursts popcorn whatever its level.
    ASSERT_TRUE(round.Settle());
    // The popcorn at (2,4) still has level 2. The robot takes both levels in one go, so the
    // accurate count goes from 3 to 5 but the goal rises by just one.
    EXPECT_TRUE(popcorn.ReactOnRobotMove(Cell(round, 2, 3), Cell(round, 2, 4)));
    EXPECT_EQ(popcorn.GetAccurateRoundGoalProgress(0)->CurrentCount, 5);
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(popcorn, 0)->Progress.CurrentCount, 3);
    popcornListening.Reset();
}

// Parquet under the bursting popcorn is carried to the cells of its blow area, rows 0 to 2 and
// columns 0 to 2 here. Popcorn still standing in that area gets none.
TEST_F(PopcornMechTest, ABlowFromParquetSpreadsItWherePassageIsAllowed)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(PopcornLevel(plain, {{{1, 1}, 1}, {{2, 2}, 3}}, {{MechId::POPCORN, 0, 2}},
                                  {{"parquet", 55, {{"parquetCells", CellIndexes(plain, {{1, 1}})}}}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    HitBlockerCell(round, 1, 1, HitStrength::Strong);
    round.Round().Update(PopcornMech::BLOW_DELAY);
    ASSERT_TRUE(round.Settle());
    std::string picture;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            picture += Cell(round, row, col).hasParquet ? 'P' : '.';
    // The four literals join into one string of 16 characters, row after row, matching the order
    // of the loops above.
    EXPECT_EQ(picture, "PPP." "PPP." "PP.." "....") << "not onto the popcorn at (2,2)";
}

// The state is saved after a hit and a conveyor step, so it differs from the level text in level,
// position and progress. Reloading the start values would not pass.
TEST_F(PopcornMechTest, ASnapshotBringsBackThePopcornAndItsProgress)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(PopcornLevel(plain, {{{3, 0}, 3}, {{0, 3}, 2}}, {{MechId::POPCORN, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& popcorn = round.Mech<PopcornMech>();
    HitBlockerCell(round, 3, 0, HitStrength::Strong);
    // Moves the popcorn, now at level 2, from (3,0) to (3,1), which gives the ".2.." checked
    // below.
    ConveyorStep(popcorn, Cell(round, 3, 0), Cell(round, 3, 1));
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    const std::vector<std::string> before = Popcorns(round);
    EXPECT_EQ(before[3], ".2..");

    // Two hits burst the level 2 popcorn at (0,3), so loading has to bring back a destroyed one
    // and not just reset a level.
    HitBlockerCell(round, 0, 3, HitStrength::Weak);
    HitBlockerCell(round, 0, 3, HitStrength::Weak);
    ASSERT_TRUE(round.Settle());
    levelRound.LoadState(*state);
    EXPECT_EQ(Popcorns(round), before);
    // The order of the list is checked as well as its length: the popcorn at (3,1) comes second,
    // although its entry was written first in the level.
    ASSERT_EQ(popcorn.Popcorns().size(), 2u);
    EXPECT_EQ(popcorn.Popcorns()[1]->Cell().Pos(), GridCell(3, 1)) << "the moved popcorn stays last";
    // One level had been taken at the time of the save; the two taken afterwards are forgotten.
    EXPECT_EQ(popcorn.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
}

} // namespace

} // namespace PopcornMechTests

/*
 * Plays small levels with ice blocks, which stand in a cell in place of a tile, and checks their
 * import, hits, removal and saved states. Levels are built as text, loaded and settled, and then
 * cells are hit directly or swapped. Strong hits take one level at a time, while a robot or a page
 * takes the whole block. The goal counts removed blocks and the accurate progress counts levels.
 * After a break the cell stays locked for a while, so the tests on it move the round's clock by
 * exact steps.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockRecord.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IIceBlockMechListener.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMech.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace IceBlockMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Keeps the events as text in the order they come, so a single comparison also catches an
// unexpected or repeated one.
class Journal final : public IIceBlockMechListener {
public:
    void OnIceBlockElementLevelChanged(IceBlockElement& element) override { Add("level", element); }
    void OnIceBlockElementMoved(IceBlockElement& element) override { Add("moved", element); }
    void OnIceBlockElementDestroyed(IceBlockElement& element) override { Add("destroyed", element); }

    std::vector<std::string> lines;

private:
    void Add(const char* what, IceBlockElement& element)
    {
        // The level is the one the block has while the event is sent: 0 after a breaking strong
        // hit, but still 2 when a full block is removed at once.
        lines.push_back(std::string(what) + " " + element.ParentCell().Pos().ToString() + " "
                        + std::to_string(element.Level()));
    }
};

class IceBlockMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    // One string a row, a digit for a block's level and a dot for a cell without one; a locked
    // cell whose block is gone is already a dot.
    static std::vector<std::string> Blocks(PlainRound& round)
    {
        return BlockerLayer(round, [](const BoardCell& cell) { return cell.iceBlockElement; });
    }
    static std::string BlockLevel(const PlainLevel& plain, const std::vector<BlockerEntry>& blocks,
                                  const std::vector<GoalEntry>& goals)
    {
        return FloorLevelText(plain, {{"ice-block", 74, {{"elems", BlockerEntries(plain, blocks)}}}}, goals);
    }

    M3 engine;
};

TEST_F(IceBlockMechTest, BlocksFillTheirCellsAndABadBlockFailsTheImport)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    PlainRound round(BlockLevel(plain, {{{0, 0}, 2}, {{2, 3}, 1}}, {{MechId::ICE_BLOCK, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Blocks(round), (std::vector<std::string>{"2...", "....", "...1"}));
    // The cells of both blocks hold no tile even after settling, while the free cell (1,0) does,
    // so the board was filled around them.
    EXPECT_EQ(Cell(round, 0, 0).fixedTile, nullptr) << "a block takes the place of a tile";
    EXPECT_EQ(Cell(round, 2, 3).fixedTile, nullptr);
    EXPECT_NE(Cell(round, 1, 0).fixedTile, nullptr);
    IceBlockMechBlockDataV74 record;
    record.ReadJsonText(R"({"elems":[]})");
    EXPECT_EQ(record.GetMinRequiredVersion(), 74);
    EXPECT_EQ(IceBlockMechDescriptor().CreateDataBlockImporter(73), nullptr);
    try {
        // An index below zero is refused just like one past the end, with code 2 thrown while the
        // round is being built.
        PlainRound bad(FloorLevelText(plain, {{"ice-block", 74, nlohmann::json::parse(R"({"elems":[{"p":-1,"l":1}]})")}},
                                      {{MechId::ICE_BLOCK, 0, 1}}));
        ADD_FAILURE() << "a block off the board was imported";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
    }
}

TEST_F(IceBlockMechTest, OnlyStrongHitsLowerABlockAndABrokenOneHoldsItsCell400ms)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(BlockLevel(plain, {{{3, 0}, 2}, {{0, 3}, 2}}, {{MechId::ICE_BLOCK, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& blocks = round.Mech<IceBlockMech>();
    Journal journal;
    Engine::EventSubscription blocksListening = blocks.listeners.Subscribe(journal);

    HitBlockerCell(round, 3, 0, HitStrength::Weak);
    // The journal also rules out a level change that was undone, which the layer alone would not
    // show.
    EXPECT_TRUE(journal.lines.empty()) << "a weak hit is stopped and changes nothing";
    HitBlockerCell(round, 3, 0, HitStrength::Strong);
    EXPECT_EQ(Blocks(round)[3], "1...");
    // Taken just before the breaking hit, as the start of the lock. The hit does not move the
    // clock, so the later difference is the lock time alone.
    const int brokenAt = round.Round().PassedTime();
    HitBlockerCell(round, 3, 0, HitStrength::Strong);
    EXPECT_EQ(Blocks(round)[3], "....");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"level (3,0) 1", "destroyed (3,0) 0"}));
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(blocks, 0)->Progress.CurrentCount, 1);
    // The break counts once for the goal and twice here, one for each level taken.
    EXPECT_EQ(blocks.GetAccurateRoundGoalProgress(0)->CurrentCount, 2);

    // Stops one millisecond before the lock ends. Settling at this point would run the clock on
    // and let the lock expire unseen, so time is moved by hand until the exact end is reached.
    round.Round().Update(IceBlockMech::DESTROY_LOCK_TIME - 1);
    EXPECT_EQ(Cell(round, 3, 0).fixedTile, nullptr) << "no tile enters while the cell is locked";
    EXPECT_GT(Cell(round, 3, 0).tileFixLockCount, 0);
    round.Round().Update(1);
    EXPECT_EQ(round.Round().PassedTime() - brokenAt, IceBlockMech::DESTROY_LOCK_TIME);
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(Cell(round, 3, 0).fixedTile, nullptr) << "a tile came in once the lock ended";

    // A page left behind or a robot removes a block whatever its level.
    journal.lines.clear();
    blocks.UnoccupyCellTileSlot(Cell(round, 0, 3));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"destroyed (0,3) 2"}));
    // Both levels of the untouched block are credited at once, 2 + 2 = 4, while the goal gains one
    // more block.
    EXPECT_EQ(blocks.GetAccurateRoundGoalProgress(0)->CurrentCount, 4);
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(blocks, 0)->Progress.CurrentCount, 2);
    blocksListening.Reset();
}

TEST_F(IceBlockMechTest, AMatchBesideABlockLeavesItAndASnapshotBringsItBack)
{
    // The swap of (3,2) with (2,2) matches row 2, columns 0 to 2; the block
    // stands above (2,1).
    PlainLevel plain = SwapMatchLevel();
    // Leaves (1,1) free for the block, right above a tile that the swap will match. With level 1,
    // a single harmful hit would remove it and be seen.
    plain.board[1] = "2-432";
    // The goal asks for three and the level has two blocks, so breaking one cannot end the round
    // before the state is loaded.
    PlainRound round(BlockLevel(plain, {{{1, 1}, 1}, {{0, 4}, 2}}, {{MechId::ICE_BLOCK, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& blocks = round.Mech<IceBlockMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    const std::vector<std::string> before = Blocks(round);

    ASSERT_TRUE(levelRound.TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    ASSERT_TRUE(round.Settle());
    // The match sends weak hits to its neighbours, and a weak hit leaves a block as it is.
    EXPECT_EQ(Blocks(round), before) << "matches beside a block do not harm it";
    HitBlockerCell(round, 1, 1, HitStrength::Strong);
    // Together with the strong hit, which breaks the block at (1,1), this changes both the number
    // of blocks and a position.
    ConveyorStep(blocks, Cell(round, 0, 4), Cell(round, 1, 4));
    ASSERT_TRUE(round.Settle());
    // Makes sure there is something to restore; otherwise the comparison after the load would pass
    // even if loading did nothing.
    ASSERT_NE(Blocks(round), before);

    levelRound.LoadState(*state);
    EXPECT_EQ(Blocks(round), before);
    ASSERT_EQ(blocks.AllElements().size(), 2u);
    // The broken block is back in first place, as in the level, and its level no longer counts as
    // progress.
    EXPECT_EQ(blocks.AllElements()[0]->ParentCell().Pos(), GridCell(1, 1));
    EXPECT_EQ(blocks.GetAccurateRoundGoalProgress(0)->CurrentCount, 0);
}

} // namespace

} // namespace IceBlockMechTests

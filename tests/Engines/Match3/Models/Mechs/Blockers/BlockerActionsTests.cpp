/*
 * Tests how four blocking elements answer player boosts, and whether a snapshot restores them in
 * mid-round. The fixture loads one level holding all four, and tests trigger glove or hammer
 * actions through the round, settle it, and compare the four levels as one vector. Settling
 * between hammers keeps one action's effects apart from the next.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BaseBox/BaseBox.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeBox.h"
#include "Engines/Match3/Models/Mechs/Gift/Gift.h"
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/HammerBoostAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BlockerActionsTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// A box, a colour box, a gift and an envelope box, each of two levels, on
// the striped board's row 2 (columns 0, 2, 4) and at (4,2).
class BlockerActionsTest : public ::testing::Test {
protected:
    // Builds the level anew for each test, so damage does not carry over. The envelope has no
    // level field; its two colours give it two levels.
    void SetUp() override
    {
        PlainLevel plain;
        plain.board = StripedBoard(5, 5, {{4, 2}});
        const auto at = [&plain](int row, int col) { return CellIndex(plain, row, col); };
        round = std::make_unique<PlainRound>(FloorLevelText(
            plain,
            {{"box", 55, {{"boxes", {{{"p", at(2, 0)}, {"l", 2}}}}}},
             {"color-box", 84, {{"boxes", {{{"p", at(2, 2)}, {"l", 2}, {"c", 3}}}}}},
             {"gift", 55, {{"gifts", {{{"p", at(2, 4)}, {"l", 2}, {"f", 1}}}}}},
             {"envelope", 55, {{"boxes", {{{"p", at(4, 2)}, {"clrs", {1, 2}}}}}}}},
            {{MechId::BOX, 0, 1}, {MechId::COLOR_BOX, 0, 1}, {MechId::GIFT, 0, 1}, {MechId::ENVELOPE, 0, 2}}));
        ASSERT_EQ(round->LoadCode(), 0);
        ASSERT_TRUE(round->Settle());
    }

    BoardCell& Cell(int row, int col) { return *ApiOf(*round).GetBoardCell({row, col}); }
    bool Trigger(std::shared_ptr<Norvellan::Match3Core::BaseInputAction> action)
    {
        return round->Round().TryTriggerInputAction(std::move(action));
    }
    // Each element's level, in the order box, colour box, gift, envelopes; 0 once gone.
    std::vector<int> Levels()
    {
        return {Cell(2, 0).box ? Cell(2, 0).box->Level : 0, Cell(2, 2).colorBox ? Cell(2, 2).colorBox->Level : 0,
                Cell(2, 4).gift ? Cell(2, 4).gift->level : 0,
                Cell(4, 2).envelopeBox ? static_cast<int>(Cell(4, 2).envelopeBox->envelopeColorIds.size()) : 0};
    }

    M3 engine;
    // Declared after the engine and therefore destroyed before it.
    std::unique_ptr<PlainRound> round;
};

TEST_F(BlockerActionsTest, TheGloveIsRefusedOnEveryBlockerAndTheHammerTakesALevel)
{
    // The box and the envelope are tried as both source and target of the swap, the other two as
    // source.
    for (const auto& [from, to] : std::vector<std::pair<GridCell, GridCell>>{
             {{2, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{2, 2}, {1, 2}}, {{2, 4}, {1, 4}}, {{4, 2}, {4, 1}}, {{4, 1}, {4, 2}}}) {
        EXPECT_FALSE(Trigger(std::make_shared<GloveBoostAction>(from, to))) << from.ToString() << " " << to.ToString();
    }
    for (const GridCell& pos : {GridCell(2, 0), GridCell(2, 2), GridCell(2, 4), GridCell(4, 2)}) {
        ASSERT_TRUE(Trigger(std::make_shared<HammerBoostAction>(pos))) << pos.ToString();
        ASSERT_TRUE(round->Settle());
    }
    // Every element started at 2 and took one hammer. A refused glove that still did damage would
    // leave a lower number here.
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(BlockerActionsTest, AMidRoundSnapshotBringsBackAllFour)
{
    ASSERT_TRUE(Trigger(std::make_shared<HammerBoostAction>(GridCell(2, 2))));
    ASSERT_TRUE(round->Settle());
    // The colour box is hit before saving, so the saved levels differ from the loaded ones and
    // from each other.
    ASSERT_EQ(Levels(), (std::vector<int>{2, 1, 2, 2}));
    LevelRound& levelRound = round->Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    for (const GridCell& pos : {GridCell(2, 0), GridCell(2, 2), GridCell(2, 4), GridCell(4, 2)}) {
        ASSERT_TRUE(Trigger(std::make_shared<HammerBoostAction>(pos))) << pos.ToString();
        ASSERT_TRUE(round->Settle());
    }
    // The colour box falls from 1 to 0 and is gone, so the restore has to bring back a missing
    // element as well as raise three levels.
    ASSERT_EQ(Levels(), (std::vector<int>{1, 0, 1, 1}));
    levelRound.LoadState(*state);
    EXPECT_EQ(Levels(), (std::vector<int>{2, 1, 2, 2}));
    ASSERT_NE(Cell(4, 2).fixedTile, nullptr);
    // The colours were given as {1, 2} and the last one lies on top. The hammer took one away, so
    // the tile in the cell must be restored along with the list.
    EXPECT_EQ(Cell(4, 2).fixedTile->ColorId(), 2) << "the envelope's top tile";
    ASSERT_TRUE(Trigger(std::make_shared<HammerBoostAction>(GridCell(2, 2))));
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(Levels(), (std::vector<int>{2, 0, 2, 2})) << "the restored colour box plays on";
}

} // namespace

} // namespace BlockerActionsTests

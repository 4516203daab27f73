/*
 * Plays small rounds to check how GeneratorMech chooses the active generator of a cell, lets tiles
 * in, works through a fixed drop list and restores its state. Each test builds its own PlainRound
 * from the same level text, requires load code 0, and then drives the mech and the round's api
 * directly. Tests that kill tiles settle the round around it, because a drop list moves on when a
 * cell has been refilled. Cells are written as row, then column, so {0, 2} is the top right cell
 * that carries two generators.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMechState.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/PlainRoundKit.h"

#include <gtest/gtest.h>

#include <tuple>

namespace GeneratorMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridDir;
using Norvellan::Match3Core::GridPoint;
using Norvellan::Match3Core::GridRect;

class GeneratorMechTest : public ::testing::Test {
protected:
    M3 engine;
};

// A 3 x 3 board: the usual generators feed columns 0 and 1 from above;
// cell (0, 2) has a downward custom generator with a non-looped drop of two
// yellow tiles, then an upward custom one on the same cell.
std::string TwoGeneratorLevel()
{
    PlainLevel plain;
    plain.board = {"...", "...", "..."};
    // The third weight of the downward custom generator is 0, so its weighted pick cannot give sub
    // id 3. A yellow tile coming in at (0, 2) must therefore be from the drop list, which the
    // snapshot test relies on. "f":0 makes the list non-looped.
    plain.generatorData = R"({"colors":[1,2,3,4,5],
        "tiles":[{"m":40,"t":1},{"m":40,"t":2},{"m":40,"t":3},{"m":40,"t":4},{"m":40,"t":5}],
        "usuals":{"layouts":[{"p":0,"d":2},{"p":1,"d":2}],"props":{"w":[1,1,1,1,1]}},
        "customs":[{"l":{"p":2,"d":2},"p":{"w":[1,1,0,1,1],"d":{"f":0,"i":[{"t":{"m":40,"t":3}},{"t":{"m":40,"t":3}}]}}},
                   {"l":{"p":2,"d":4},"p":{"w":[1,1,1,1,1]}}]})";
    return PlainLevelText(plain);
}

// Four generators load but three are active: the second one listed for (0, 2) stays off until it
// is switched on. Swapping the two customs in the level text would change which one starts.
TEST_F(GeneratorMechTest, TheFirstGeneratorOfACellStartsActive)
{
    PlainRound round(TwoGeneratorLevel());
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<GeneratorMech>();
    ASSERT_EQ(mech.Generators().size(), 4u);
    EXPECT_TRUE(mech.GetGenerator({0, 2}, GridDir::DOWN).isActive);
    EXPECT_FALSE(mech.GetGenerator({0, 2}, GridDir::UP).isActive);
    // One entry for each active generator: (0, 0), (0, 1) and the downward one at (0, 2).
    EXPECT_EQ(mech.cellsWithActiveGenerator.size(), 3u);
    // The upward generator is listed here although it is not active.
    EXPECT_EQ(mech.cellsWithUpGenerator.size(), 1u);
    EXPECT_EQ(mech.GetActiveGeneratorDir({0, 2}), GridDir::DOWN);
    // No generator was laid at row 1, and the answer for such a cell is nullopt, not a default
    // direction.
    EXPECT_EQ(mech.GetActiveGeneratorDir({1, 2}), std::nullopt);
    // The non-looped drop tiles exist from post-load on.
    EXPECT_TRUE(mech.GetGenerator({0, 2}, GridDir::DOWN).HasDropTileWithoutLoop(MechId::SIMPLE_TILE, 3));
}

// A real switch advances the round's random stream, so a needless one would shift all later draws.
// The test compares seeds around the calls to tell a no-op from a change.
TEST_F(GeneratorMechTest, SwitchingDrawsADelayAndTellsGravity)
{
    PlainRound round(TwoGeneratorLevel());
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<GeneratorMech>();
    std::vector<std::tuple<GridCell, GridDir, bool>> heard;
    // Listening starts after the round has settled, so the list holds just what the calls below
    // cause.
    mech.GeneratorIsActiveChanged().Add([&](GridCell pos, GridDir dir, bool isActive) { heard.emplace_back(pos, dir, isActive); });
    auto& random = round.Round().GetBaseMechApi().Random();

    const auto seed = random.CurrentSeed();
    mech.SetGeneratorActive({0, 2}, GridDir::DOWN, true);
    EXPECT_EQ(random.CurrentSeed(), seed) << "the same value draws nothing";
    EXPECT_TRUE(heard.empty());

    mech.SetGeneratorActive({0, 2}, GridDir::UP, true);
    EXPECT_NE(random.CurrentSeed(), seed);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_tuple(GridCell(0, 2), GridDir::UP, true));
    BoardCell* cell = dynamic_cast<MechApi&>(round.Round().GetBaseMechApi()).GetBoardCell({0, 2});
    // The list may name a cell twice, once for each of its active generators. It goes from 3
    // entries to 4 here and back to 3 when the downward one is switched off.
    EXPECT_EQ(std::count(mech.cellsWithActiveGenerator.begin(), mech.cellsWithActiveGenerator.end(), cell), 2);
    // With both active, the downward generator, which comes first in the level, still wins. The
    // upward one takes over once the first is off.
    EXPECT_EQ(mech.GetActiveGenerator({0, 2}), &mech.GetGenerator({0, 2}, GridDir::DOWN));

    mech.SetGeneratorActive({0, 2}, GridDir::DOWN, false);
    EXPECT_EQ(mech.GetActiveGenerator({0, 2}), &mech.GetGenerator({0, 2}, GridDir::UP));
    EXPECT_EQ(mech.cellsWithActiveGenerator.size(), 3u);
    EXPECT_TRUE(round.Settle());
}

TEST_F(GeneratorMechTest, AGeneratedTileStartsOneCellBehindItsGenerator)
{
    PlainRound round(TwoGeneratorLevel());
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& api = dynamic_cast<MechApi&>(round.Round().GetBaseMechApi());
    BoardCell& cell = *api.GetBoardCell({0, 1});
    api.KillTile(*cell.fixedTile, false);
    // The new tile need not appear on the first update, so the loop goes forward one update at a
    // time and stops as soon as a tile is in the air. The limit of 200 turns a generator that
    // never fires into a failed assert below instead of an endless loop.
    for (int step = 0; step < 200 && api.UnfixedTiles().empty(); ++step)
        round.Round().Update(1);
    ASSERT_EQ(api.UnfixedTiles().size(), 1u);
    const GridPoint pos = api.UnfixedTiles()[0]->Pos();
    EXPECT_EQ(pos.col, 1.0f);
    // The tile starts at row -1, one cell above row 0, and may already have moved a little within
    // the update that made it. Reaching row 0 would mean that it had started too low.
    EXPECT_GE(pos.row, -1.0f);
    EXPECT_LT(pos.row, 0.0f);
    // The cell is the destination of that tile now: a second try adds none.
    round.Mech<GeneratorMech>().TryGenerateForCell(cell);
    EXPECT_EQ(api.UnfixedTiles().size(), 1u);
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(cell.fixedTile, nullptr);
    EXPECT_TRUE(api.UnfixedTiles().empty());
}

// A page switch must wait while a generator that the switch leaves behind still owes tiles of the
// asked kind. The drops here are two tiles of sub id 3 at (0, 2).
TEST_F(GeneratorMechTest, NonLoopedDropsHoldThePageOfTheirGenerator)
{
    PlainRound round(TwoGeneratorLevel());
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<GeneratorMech>();
    const GridRect current(0, 0, 9, 11);
    // Starts one further than current, so the top row with its generators is no longer on the
    // page.
    const GridRect below(1, 0, 9, 11);
    EXPECT_FALSE(mech.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, below, std::nullopt));
    EXPECT_FALSE(
        mech.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, below, SubIdRange{1, 3, 1}));
    // The range 1 to 2 misses the waiting sub id 3, while 1 to 3 above includes it, so here the
    // drops are no reason to hold the page.
    EXPECT_TRUE(
        mech.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, below, SubIdRange{1, 2, 1}));
    // A range that ends before it starts contains no sub id, not even the 3 it begins with.
    EXPECT_TRUE(
        mech.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, below, SubIdRange{3, 0, 1}));
    // When the page does not move, nothing is left behind, so the waiting drops do not matter.
    EXPECT_TRUE(mech.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, current, std::nullopt));
    EXPECT_TRUE(mech.AllowsProgressionPageSwitchByTileGeneration(MechId::COOKIE, current, below, std::nullopt));
    // Once both drops have fallen in, the list is done.
    ASSERT_TRUE(round.Settle());
    auto& api = dynamic_cast<MechApi&>(round.Round().GetBaseMechApi());
    // Each kill at (0, 2) makes room for one tile, so two rounds of kill and settle use up both
    // drops. The cell's tile is read anew each time because the earlier one is gone.
    for (int i = 0; i < 2; ++i) {
        BoardCell& cell = *api.GetBoardCell({0, 2});
        api.KillTile(*cell.fixedTile, false);
        ASSERT_TRUE(round.Settle());
    }
    EXPECT_TRUE(mech.AllowsProgressionPageSwitchByTileGeneration(MechId::SIMPLE_TILE, current, below, std::nullopt));
}

TEST_F(GeneratorMechTest, PlainColoursForAllKeepTheDropLists)
{
    PlainRound round(TwoGeneratorLevel());
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<GeneratorMech>();
    mech.SetAllGeneratorsAsSimpleAllColor();
    for (const auto& generator : mech.Generators()) {
        // The level lists five colours, yet each generator ends up with six variants of equal
        // weight. The old variants, including the weight of 0, are replaced and not added to.
        ASSERT_EQ(generator->Variants().size(), 6u);
        for (const Generator::Variant& variant : generator->Variants())
            EXPECT_EQ(variant.weight, 1.0f);
    }
    EXPECT_TRUE(mech.GetGenerator({0, 2}, GridDir::DOWN).DropEnabled());
    EXPECT_TRUE(round.Settle());
}

// The upward generator is off when the state is saved and on when it is loaded. Loading has to
// restore the flag and also the list of active cells, which would otherwise keep a fourth entry.
TEST_F(GeneratorMechTest, StateKeepsSwitchesAndDropPositions)
{
    PlainRound round(TwoGeneratorLevel());
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<GeneratorMech>();
    const int dropped = mech.GetGenerator({0, 2}, GridDir::DOWN).NextDropItemIndex();
    auto state = mech.CreateState();
    mech.SaveState(*state);
    mech.SetGeneratorActive({0, 2}, GridDir::UP, true);
    mech.LoadState(*state);
    EXPECT_FALSE(mech.GetGenerator({0, 2}, GridDir::UP).isActive);
    EXPECT_EQ(mech.cellsWithActiveGenerator.size(), 3u);
    EXPECT_EQ(mech.GetGenerator({0, 2}, GridDir::DOWN).NextDropItemIndex(), dropped);
}

// Loading a round makes its tiles anew, the drop tiles made at load included:
// the drop list hands over the tile loaded from the snapshot.
TEST_F(GeneratorMechTest, ASnapshotTakenBeforeADropDropsTheLoadedTile)
{
    PlainRound round(TwoGeneratorLevel());
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& api = ApiOf(round);
    // This reference is used across both loads, so loading must refill the same Generator object
    // and not replace it.
    const Generator& drop = round.Mech<GeneratorMech>().GetGenerator({0, 2}, GridDir::DOWN);
    ASSERT_EQ(drop.NextDropItemIndex(), 0);
    auto state = SaveRoundState(round);

    // The same steps run twice from the same snapshot. The second run shows that the drop position
    // went back to 0 and that the list points at the newly loaded tile, not at the one from
    // before.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "before loading" : "after loading");
        // Killing the bottom tile of column 2 lets the two above it fall, which frees (0, 2) for
        // one new tile.
        api.KillTile(*CellAt(round, {2, 2}).fixedTile, false);
        ASSERT_TRUE(round.Settle());
        EXPECT_EQ(drop.NextDropItemIndex(), 1);
        const Tile* dropped = CellAt(round, {0, 2}).fixedTile;
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(dropped->ColorId(), 3);
        // Before the kill there are 9 board tiles and 2 waiting drops. One is killed and one drop
        // moves onto the board, which leaves 9 + 1.
        EXPECT_EQ(api.ExistentTileCount(), 9 + 1) << "the board and the drop tile still waiting";
        LoadRoundState(round, *state);
    }
}

} // namespace

} // namespace GeneratorMechTests

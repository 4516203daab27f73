/*
 * Checks how tiles that must reach receivers are collected, generated, restored from a snapshot
 * and offered to a jet, with keys as the main example and ducks as the other element. The tests
 * build level text from a two-page board and blocks of settings, load it into a round and then
 * work on the mechs directly. Visibility on the current page runs through the tests: it decides
 * whether a receiver collects, which tiles count towards the page maximum and which tiles a jet
 * considers. PlaceTile puts a tile into a chosen cell, and Has tells whether its mech still holds
 * it.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Duck/DuckMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableRoundKit.h"
#include "Engines/Match3/Models/Mechs/Key/KeyMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"

#include <gtest/gtest.h>

#include "Engines/Match3Core/Grid/GridPoint.h"

#include <algorithm>

namespace GuidableTileMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// A 12 x 5 board played as two pages, rows 0-8 and rows 3-11: rows 9-11
// are off the page at the start.
PlainLevel TwoPageLevel()
{
    PlainLevel plain;
    plain.board.assign(12, ".....");
    plain.progressionData = R"({"single":0,"pages":[{"row":0,"col":0},{"row":3,"col":0}]})";
    return plain;
}

class GuidableTileMechTest : public ::testing::Test {
protected:
    // The cast is to a reference, so a round whose API is not a MechApi ends in std::bad_cast
    // rather than a null pointer.
    static MechApi& Api(PlainRound& round) { return dynamic_cast<MechApi&>(round.Round().GetBaseMechApi()); }

    // A new tile of the mech in place of the cell's tile, fixed with the
    // usual notices.
    static Tile& PlaceTile(PlainRound& round, BaseGuidableTileMech& mech, GridCell pos)
    {
        // The cell stays locked for the whole swap and is unlocked last, when the new tile is
        // already fixed in it. On a fitting receiver the mech may have given the tile up by the
        // time this returns, so callers should first ask Has before they use more than its
        // address.
        MechApi& api = Api(round);
        BoardCell& cell = *api.GetBoardCell(pos);
        api.AddCellLock(cell);
        if (cell.fixedTile)
            api.KillTile(*cell.fixedTile, true);
        Tile& tile = mech.CreateTile();
        api.AddTileOnBoard(tile);
        api.FixTileInCell(tile, cell, false);
        api.RemoveCellLock(cell);
        return tile;
    }

    // Compares addresses only and never reads the tile, so it can also be asked about a tile that
    // has just been collected.
    static bool Has(const BaseGuidableTileMech& mech, const Tile& tile)
    {
        return std::find(mech.Tiles().begin(), mech.Tiles().end(), &tile) != mech.Tiles().end();
    }

    M3 engine;
};

// Places one key per case and follows the goal's running count. Of the four keys only the one at
// (4,0) is collected at once; the one at (10,0) follows after the page change, which takes the
// count from 1 to 2.
TEST_F(GuidableTileMechTest, OnlyAVisibleReceiverOfTheTilesOwnElementCollectsIt)
{
    GuidableBlock keys;
    keys.maxTotal = 10;
    keys.receivers = {{4, 0}, {10, 0}};
    GuidableBlock ducks;
    ducks.id = "duck";
    ducks.maxTotal = 10;
    ducks.receivers = {{4, 4}};
    PlainRound round(GuidableLevelText(TwoPageLevel(), {keys, ducks}, {{MechId::KEY, 0, 5}, {MechId::DUCK, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    MechApi& api = Api(round);
    auto& keyMech = round.Mech<KeyMech>();
    ASSERT_NE(keyMech.MainGoal(), nullptr);
    // The flag says only that the cell is a receiver, not for which element: it is set at (4,4),
    // yet a key placed there stays.
    EXPECT_TRUE(api.GetBoardCell({4, 4})->isGuidableTileReceiver);
    EXPECT_FALSE(api.GetBoardCell({5, 1})->isGuidableTileReceiver);

    struct Case {
        GridCell pos;
        bool collected;
        const char* why;
    };
    const Case cases[] = {
        {{4, 0}, true, "its own receiver on the page"},
        {{4, 4}, false, "the duck's receiver"},
        {{10, 0}, false, "its own receiver, off the page"},
        {{5, 1}, false, "no receiver"},
    };
    std::vector<Tile*> placed;
    int expectedCount = 0;
    for (const Case& c : cases) {
        Tile& key = PlaceTile(round, keyMech, c.pos);
        placed.push_back(&key);
        // The expected count is cumulative, so a wrongly collected key shows up in its own case:
        // it is 1 after the first case and stays 1 through the other three.
        expectedCount += c.collected ? 1 : 0;
        EXPECT_EQ(!Has(keyMech, key), c.collected) << c.why;
        EXPECT_EQ(keyMech.MainGoal()->Progress.CurrentCount, expectedCount) << c.why;
    }
    EXPECT_EQ(round.Mech<DuckMech>().MainGoal()->Progress.CurrentCount, 0);

    // The hidden receiver gives up its key once its cell is updated on the
    // page; the duck's receiver never does.
    round.Mech<ProgressionMech>().TryDebugChangeCurrentPage(1);
    EXPECT_TRUE(Has(keyMech, *placed[2])) << "a page change alone updates no cell";
    api.UpdateStateForCell(*api.GetBoardCell({10, 0}));
    // Row 4 lies on both pages, so this cell is visible before and after the change; what keeps
    // the key here is the element, not the page.
    api.UpdateStateForCell(*api.GetBoardCell({4, 4}));
    EXPECT_FALSE(Has(keyMech, *placed[2]));
    EXPECT_TRUE(Has(keyMech, *placed[1]));
    EXPECT_EQ(keyMech.MainGoal()->Progress.CurrentCount, 2);

    // Hits and spreading leave keys alone.
    BoardCell& keyCell = *api.GetBoardCell({5, 1});
    EXPECT_FALSE(keyMech.WillHaveEffectOnOwnTileStrongHit(*placed[3]));
    EXPECT_FALSE(keyMech.AllowsSpreadableElementSpreading(*api.GetBoardCell({5, 0}), keyCell));
    // The order of the arguments matters: the answer is false with the key's cell second and true
    // with it first.
    EXPECT_TRUE(keyMech.AllowsSpreadableElementSpreading(keyCell, *api.GetBoardCell({5, 0})));
}

// The total counts the tiles already in the level: 5 in all with 2 placed leaves 3 to generate. A
// page maximum of 0 or -1 sets no limit. With a maximum of 2, keys at rows 5 and 6 block the
// source, while keys at rows 5 and 10 do not, as only the first is on the page.
TEST_F(GuidableTileMechTest, GenerationKeepsToTheTotalAndToTheOnPageMaximum)
{
    struct Case {
        int maxTotal;
        int maxOnBoard;
        std::vector<std::pair<int, int>> tiles;
        // How many tiles the source gives while creation is checked.
        int generated;
        bool enabledUnchecked;
    };
    const Case cases[] = {
        {5, 0, {{5, 1}, {6, 1}}, 3, true},
        {0, 0, {}, 0, true},
        {10, 2, {{5, 1}, {6, 1}}, 0, false},
        {10, 2, {{5, 1}, {10, 1}}, 8, true},
        {10, -1, {{5, 1}, {6, 1}, {7, 1}}, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.maxTotal << " total, " << c.maxOnBoard << " on the page");
        GuidableBlock keys;
        keys.maxTotal = c.maxTotal;
        keys.maxOnBoard = c.maxOnBoard;
        keys.tiles = c.tiles;
        PlainRound round(GuidableLevelText(TwoPageLevel(), {keys}, {}));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& keyMech = round.Mech<KeyMech>();
        TileGenerationSource* source = keyMech.GetOwnTileGenerationSource(7);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source, keyMech.GetOwnTileGenerationSource(1));
        // Without the creation check the total is ignored, so a total of 0 still answers true, but
        // a full page answers false either way.
        EXPECT_EQ(source->IsEnabledForGeneratorMech(false), c.enabledUnchecked);
        int generated = 0;
        // The tiles are created but not put on the board, so they use up the total and not the
        // page maximum: the fourth case gives 8 tiles although only one more key fits the page.
        // The bound of 20 ends the loop if the source never closes.
        while (generated < 20 && source->IsEnabledForGeneratorMech(true)) {
            source->CreateTile();
            ++generated;
        }
        EXPECT_EQ(generated, c.generated);
        EXPECT_EQ(keyMech.Tiles().size(), c.tiles.size() + static_cast<std::size_t>(generated));
    }
}

TEST_F(GuidableTileMechTest, AKeyThatLeavesThePageMakesRoomForANewOne)
{
    GuidableBlock keys;
    keys.maxTotal = 10;
    keys.maxOnBoard = 2;
    keys.tiles = {{5, 1}, {6, 1}};
    PlainRound round(GuidableLevelText(TwoPageLevel(), {keys}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& keyMech = round.Mech<KeyMech>();
    TileGenerationSource& source = *keyMech.GetOwnTileGenerationSource(1);
    ASSERT_FALSE(source.IsEnabledForGeneratorMech(true));
    Api(round).KillTile(*keyMech.Tiles().front(), false);
    EXPECT_TRUE(source.IsEnabledForGeneratorMech(true));
    EXPECT_EQ(keyMech.ActivePageTileCountBalance().CurrentCount(), 1);

    // A round snapshot brings back the tiles, the budget and the page count.
    ASSERT_TRUE(round.Settle());
    LevelRound& levelRound = round.Round();
    ASSERT_TRUE(levelRound.SaveStateAllowed());
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    // The id is kept instead of the tile's address because this very tile is killed next.
    const int keptId = keyMech.Tiles().front()->Id();
    Api(round).KillTile(*keyMech.Tiles().front(), false);
    // One tile is killed and one created, so the number of tiles is 1 again and only the id can
    // show that the old tile came back.
    source.CreateTile();
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(levelRound.LoadStateAllowed());
    levelRound.LoadState(*state);
    ASSERT_EQ(keyMech.Tiles().size(), 1u);
    EXPECT_EQ(keyMech.Tiles().front()->Id(), keptId);
    // Both level tiles count as created, and killing one did not lower the count; the tile created
    // after the save is forgotten.
    EXPECT_EQ(keyMech.TileCreationProgress().CurrentCount, 2);
    EXPECT_EQ(keyMech.ActivePageTileCountBalance().CurrentCount(), 1);
    EXPECT_TRUE(source.IsEnabledForGeneratorMech(true));
}

// Counts what a jet is told; the search marker is itself.
class CountingMarker final : public IJetHitCellMarker {
public:
    void MarkHitCell(BoardCell& cell, int /*hitCount*/) override { marked.push_back(cell.Pos()); }
    void AddTimeout(int timeout) override { timeouts.push_back(timeout); }
    IJetHitCellMarker& MarkerForSearch() override { return *this; }
    void IncrementPriority(int /*value*/) override {}
    void DecrementPriority(int /*value*/) override {}
    IParquetCarryProcess* ParquetCarryProcess() override { return nullptr; }

    std::vector<GridCell> marked;
    std::vector<int> timeouts;
};

TEST_F(GuidableTileMechTest, AJetWaitsForAMovingKeyAndIgnoresKeysOffThePage)
{
    GuidableBlock keys;
    keys.maxTotal = 3;
    keys.tiles = {{10, 1}};
    PlainRound round(GuidableLevelText(TwoPageLevel(), {keys}, {{MechId::KEY, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& keyMech = round.Mech<KeyMech>();
    CountingMarker offPage;
    keyMech.MarkJetHitCellsForOwnGoals(offPage, *keyMech.MainGoal());
    EXPECT_TRUE(offPage.timeouts.empty());
    for (const GridCell& pos : offPage.marked)
        EXPECT_LT(pos.row, 9) << "a mark off the page";

    // The tile is put on the board but not fixed in a cell, which makes it a moving one. At row
    // 4.5 it is between two cells of the first page.
    Tile& moving = keyMech.CreateTile();
    Api(round).AddTileOnBoard(moving);
    moving.Move(Norvellan::Match3Core::GridPoint(4.5f, 2.0f));
    CountingMarker marker;
    keyMech.MarkJetHitCellsForOwnGoals(marker, *keyMech.MainGoal());
    // Exactly one timeout is expected, so the key at (10,1), still off the page, adds none of its
    // own.
    EXPECT_EQ(marker.timeouts, std::vector<int>{BaseGuidableTileMech::MOVING_TILE_JET_TIMEOUT});
}

} // namespace

} // namespace GuidableTileMechTests

/*
 * Checks how a tile reports moves to its subscribers, rounds its position to a cell, prints
 * itself, and is cleared, saved and restored. Most tests take their tile from the fixture's api,
 * so its id, pool and api are filled in by the time the test touches it. The listeners only count
 * calls, and each subscription handle is kept in a local variable while the tile is changed. The
 * last test stands apart and covers the equality, hash and text of a tile variant.
 */
#include "../RoundTestKit.h"

#include "Core/EventSubscription.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace BaseTileTests {

namespace {

using namespace Norvellan::Match3Core;
using namespace Norvellan::Match3Core::Testing;

struct CountingPositionListener : ITilePositionListener {
    int calls = 0;
    void OnTilePositionChanged() override { ++calls; }
};

struct CountingColorListener : ITileColorListener {
    int calls = 0;
    void OnTileColorChanged() override { ++calls; }
};

// A cell of another board type, for the conversion check of LoadState.
class OtherCell final : public BaseTypedBoardCell<OtherCell, TestTile> {
public:
    using BaseTypedBoardCell::BaseTypedBoardCell;

protected:
    void PerformSaveState(BaseBoardCellState&) override {}
    void PerformLoadState(const BaseBoardCellState&) override {}
};

class BaseTileTest : public ::testing::Test {
protected:
    RoundTestEngine engine;
    TestApi api;
};

TEST_F(BaseTileTest, MoveSetsThePositionAndTellsTheListenerOnce)
{
    TestTile& tile = api.CreateTestTile(nullptr);
    tile.Move(GridCell(3, 4));
    EXPECT_EQ(tile.Pos(), GridPoint(3.0f, 4.0f));

    // The first move came before this subscription, so the count covers only the two moves below.
    CountingPositionListener listener;
    Engine::EventSubscription tilePositionListening = tile.positionListeners.Subscribe(listener);
    tile.Move(GridCell(1, 2));
    EXPECT_EQ(listener.calls, 1);
    // A position between two cells notifies the listener just as a whole cell does.
    tile.Move(GridPoint(1.5f, 2.25f));
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(tile.Pos(), GridPoint(1.5f, 2.25f));
}

TEST_F(BaseTileTest, NearestGridCellRoundsHalvesToEven)
{
    struct Case {
        GridPoint pos;
        GridCell cell;
    };
    TestTile& tile = api.CreateTestTile(nullptr);
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0 and -1.5 gives -2.
    // The values 2.49 and 0.51 are no ties and go to the nearest cell, 2 and 1.
    for (const Case& c : {Case{{2.5f, 3.5f}, {2, 4}}, Case{{2.49f, -0.5f}, {2, 0}}, Case{{-1.5f, 0.51f}, {-2, 1}},
                          Case{{7.0f, 7.0f}, {7, 7}}}) {
        tile.Move(c.pos);
        EXPECT_EQ(tile.NearestGridCell(), c.cell) << c.pos.ToString();
    }
}

TEST_F(BaseTileTest, TextFormShowsIdColourAndPositionWithThreeDecimals)
{
    struct Case {
        int colorId;
        GridPoint pos;
        const char* text;
    };
    // Colour ids of zero and below print as noColor, and an id without a name prints as its
    // number, as color9 does. The coordinates are exact in binary, so the three decimals involve
    // no rounding.
    for (const Case& c : {Case{1, {3.0f, 4.5f}, "(id17,red,3.000,4.500)"}, Case{0, {0.0f, -0.5f}, "(id17,noColor,0.000,-0.500)"},
                          Case{-3, {1.25f, 2.0f}, "(id17,noColor,1.250,2.000)"},
                          Case{9, {10.0f, 0.125f}, "(id17,color9,10.000,0.125)"}}) {
        TestTile tile;
        // Loading the tile directly fixes its id at 17, which the expected texts contain.
        tile.Load(17, nullptr, nullptr, nullptr, c.colorId);
        tile.Move(c.pos);
        EXPECT_EQ(tile.ToString(), c.text);
    }
}

TEST_F(BaseTileTest, ClearForgetsTheRoundButKeepsThePosition)
{
    TestTile& tile = api.CreateTestTile(nullptr, 2);
    CountingPositionListener listener;
    Engine::EventSubscription tilePositionListening = tile.positionListeners.Subscribe(listener);
    CountingColorListener colorListener;
    Engine::EventSubscription tileColorListening = tile.colorListeners.Subscribe(colorListener);
    tile.isOnBoard = true;
    tile.kindValue = 5;
    tile.Move(GridCell(6, 1));
    tile.Clear();
    EXPECT_EQ(tile.Id(), 0);
    EXPECT_EQ(tile.ColorId(), 0);
    EXPECT_EQ(tile.ParentMech(), nullptr);
    EXPECT_EQ(tile.ParentPool(), nullptr);
    EXPECT_EQ(tile.Api(), nullptr);
    EXPECT_TRUE(tile.positionListeners.Empty());
    // Clear ends the subscription from the tile's side, and the handle, which is still alive, has
    // to report that.
    EXPECT_FALSE(tilePositionListening.IsSubscribed());
    EXPECT_FALSE(tile.isOnBoard);
    EXPECT_EQ(tile.kindValue, 0);
    EXPECT_EQ(tile.Pos(), GridPoint(6.0f, 1.0f));
    // The object's next tile is not the old view's tile.
    EXPECT_TRUE(tile.colorListeners.Empty());
    tile.ChangeColor(3);
    EXPECT_EQ(colorListener.calls, 0);
}

TEST_F(BaseTileTest, SavedStateRestoresEveryFieldWithoutTellingTheListener)
{
    TestTile& tile = api.CreateTestTile(nullptr, 2);
    TestCell cell(GridCell(4, 4));
    tile.fixedCell = &cell;
    tile.kindValue = 8;
    tile.isOnBoard = true;
    tile.Move(GridPoint(4.0f, 3.5f));
    const std::unique_ptr<BaseTileState> state = tile.CreateSavedState();

    // This tile was never loaded, so the id, pool and api checked below can only come from the
    // saved state.
    TestTile restored;
    CountingPositionListener listener;
    Engine::EventSubscription restoredPositionListening = restored.positionListeners.Subscribe(listener);
    restored.LoadState(*state);
    EXPECT_EQ(restored.Id(), tile.Id());
    EXPECT_EQ(restored.ColorId(), 2);
    EXPECT_EQ(restored.Pos(), GridPoint(4.0f, 3.5f));
    EXPECT_EQ(restored.ParentPool(), tile.ParentPool());
    EXPECT_EQ(restored.Api(), &api);
    EXPECT_TRUE(restored.isOnBoard);
    EXPECT_EQ(restored.fixedCell, &cell);
    EXPECT_EQ(restored.kindValue, 8);
    // LoadState puts the position back without the notification that Move would send.
    EXPECT_EQ(listener.calls, 0);

    // The state's pointer also accepts a cell of another board type. LoadState has to convert it
    // back to the tile's own cell type, and that conversion throws instead of storing a wrong
    // pointer.
    OtherCell otherCell(GridCell(0, 0));
    state->fixedCell = &otherCell;
    EXPECT_THROW(restored.LoadState(*state), std::bad_cast);
}

TEST(TileVariantTests, EqualityHashAndTextForm)
{
    RoundTestEngine engine;
    EXPECT_EQ(TileVariant(3, 1), TileVariant(3, 1));
    // The expected hashes fit 64 times the first number plus the second: 3 * 64 + 1 = 193, and -1
    // * 64 + 0 = -64 below.
    EXPECT_EQ(TileVariant(3, 1).GetHashCode(), 193);
    EXPECT_EQ(std::hash<TileVariant>{}(TileVariant(3, 1)), std::hash<TileVariant>{}(TileVariant(3, 1)));
    EXPECT_NE(TileVariant(3, 1), TileVariant(1, 3));
    EXPECT_EQ(TileVariant(-1, 0).GetHashCode(), -64);
    EXPECT_EQ(TileVariant(1, 2).ToString(), "board.2");
    EXPECT_EQ(TileVariant(13, 2).ToString(), "13.2");
}

} // namespace

} // namespace BaseTileTests

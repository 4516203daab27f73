#include "../RoundKit.h"

#include <gtest/gtest.h>

namespace TileTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridPoint;

class TileTest : public ::testing::Test {
protected:
    GameTestEngine engine;
    GameTestApi api;
};

TEST_F(TileTest, TextFormChoosesTheColourByTheFlags)
{
    struct Case {
        bool isColorType;
        bool hasColor;
        int colorId;
        const char* colorText;
    };
    for (const Case& c : {Case{false, true, 1, "noColor"}, Case{true, true, 3, "yellow"}, Case{true, false, 2, "undefColor"},
                          Case{true, true, 0, "noColor"}}) {
        ColorTile tile;
        tile.Load(17, nullptr, nullptr, nullptr, c.colorId);
        tile.isColorType = c.isColorType;
        tile.hasColor = c.hasColor;
        tile.Move(GridPoint(3.0f, 4.5f));
        EXPECT_EQ(tile.ToString(), std::string("(id17,") + c.colorText + ",3.000,4.500)");
    }
}

TEST_F(TileTest, ReleaseClearsTheKindTheLocksAndTheCell)
{
    ColorTile& tile = api.CreateColorTile(2);
    BoardCell cell(GridCell(1, 1));
    tile.fixedCell = &cell;
    tile.shade = 4;
    tile.colorLockCount = 1;
    tile.movingLockCount = 2;
    tile.hitLockCount = 3;
    tile.Release();
    EXPECT_TRUE(tile.isInPool);
    EXPECT_EQ(tile.shade, 0);
    EXPECT_FALSE(tile.isColorType);
    EXPECT_FALSE(tile.hasColor);
    EXPECT_EQ(tile.colorLockCount + tile.movingLockCount + tile.hitLockCount, 0);
    EXPECT_EQ(tile.fixedCell, nullptr);
    EXPECT_EQ(tile.Id(), 0);
}

TEST_F(TileTest, StateCarriesTheTileLevelAndTheKindsFields)
{
    ColorTile& tile = api.CreateColorTile(1);
    BoardCell cell(GridCell(2, 5));
    tile.fixedCell = &cell;
    tile.shade = 9;
    tile.colorLockCount = 2;
    tile.hitLockCount = 1;
    const auto state = tile.CreateSavedState();
    ASSERT_NE(dynamic_cast<ColorTileState*>(state.get()), nullptr);

    const auto restored = state->CreateLoadedTile();
    auto& typed = dynamic_cast<ColorTile&>(*restored);
    EXPECT_EQ(typed.Id(), tile.Id());
    EXPECT_EQ(typed.ColorId(), 1);
    EXPECT_TRUE(typed.isColorType);
    EXPECT_TRUE(typed.hasColor);
    EXPECT_EQ(typed.colorLockCount, 2);
    EXPECT_EQ(typed.hitLockCount, 1);
    EXPECT_EQ(typed.shade, 9);
    EXPECT_EQ(typed.fixedCell, &cell);
    typed.Clear();
}

} // namespace

} // namespace TileTests

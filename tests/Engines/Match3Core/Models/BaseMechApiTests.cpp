/*
 * Exercises the tile and round-state services of a mech api: id numbering, the list of existent
 * tiles, the tile pool, round-shared objects and snapshots. The fixture gives each test a fresh
 * engine and TestApi, with the engine built first and destroyed last. Tiles move between the
 * existent list and the pool, and the tests follow them by id, by pool count and by the isInPool
 * flag.
 */
#include "RoundTestKit.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace BaseMechApiTests {

namespace {

using namespace Norvellan::Match3Core;
using namespace Norvellan::Match3Core::Testing;
using ::testing::ElementsAre;

class BaseMechApiTest : public ::testing::Test {
protected:
    // Returns ids in enumeration order, so one ElementsAre check covers both which tiles exist and
    // how they are ordered.
    std::vector<int> ExistentIds() const
    {
        std::vector<int> ids;
        for (BaseTile* tile : api.EnumerateExistentTiles())
            ids.push_back(tile->Id());
        return ids;
    }

    RoundTestEngine engine;
    TestApi api;
};

TEST_F(BaseMechApiTest, TileIdsStartAtOneGrowByOneAndRestartAfterClear)
{
    for (int i = 1; i <= 10; ++i) {
        TestTile& tile = api.CreateTestTile(nullptr, 1);
        EXPECT_EQ(tile.Id(), i);
        EXPECT_FALSE(tile.isInPool);
        EXPECT_EQ(tile.Api(), &api);
        EXPECT_EQ(tile.ParentPool(), &api.TilePool());
    }
    // Releasing does not make ids reusable within the round.
    api.EnumerateExistentTiles()[3]->Release();
    // Ten tiles were made and the one at index 3, id 4, was released. The next id is still 11
    // because ids come from a counter, not from freed tiles.
    EXPECT_EQ(api.CreateTestTile(nullptr).Id(), 11);

    api.Clear();
    EXPECT_EQ(api.ExistentTileCount(), 0);
    EXPECT_EQ(api.CreateTestTile(nullptr).Id(), 1);
}

TEST_F(BaseMechApiTest, ExistentTilesKeepCreationOrderAcrossReleases)
{
    std::vector<TestTile*> tiles;
    for (int i = 0; i < 5; ++i)
        tiles.push_back(&api.CreateTestTile(nullptr));
    tiles[2]->Release();
    tiles[0]->Release();
    tiles[4]->Release();
    EXPECT_THAT(ExistentIds(), ElementsAre(2, 4));
    // Five ids are used up, so this tile gets 6 and goes behind the survivors 2 and 4.
    api.CreateTestTile(nullptr);
    EXPECT_THAT(ExistentIds(), ElementsAre(2, 4, 6));
    EXPECT_EQ(api.ExistentTileCount(), 3);
}

TEST_F(BaseMechApiTest, ReleasingATileTwiceIsAFaultAndLeavesThePoolAsItWas)
{
    TestTile& tile = api.CreateTestTile(nullptr);
    // Counted while the tile is out, so one release must add exactly one.
    const int pooled = api.TilePool().StoredItemCount();
    tile.Release();
    EXPECT_TRUE(tile.isInPool);
    EXPECT_EQ(api.TilePool().StoredItemCount(), pooled + 1);
    try {
        tile.Release();
        FAIL() << "expected a fault";
    } catch (const M3Exception& e) {
        EXPECT_EQ(e.Message(), "tile already released!");
        EXPECT_STREQ(e.what(), "M3 Error! [api] tile already released!");
    }
    EXPECT_EQ(api.TilePool().StoredItemCount(), pooled + 1);
    EXPECT_THROW(api.ReleaseTile(tile, api.TilePool()), M3Exception);
}

TEST_F(BaseMechApiTest, ClearReturnsStillExistentTilesToTheirPool)
{
    const int pooled = api.TilePool().StoredItemCount();
    api.CreateTestTile(nullptr);
    api.CreateTestTile(nullptr);
    // One tile goes back by its own release and two by Clear; the count matches the start only if
    // none is returned twice.
    api.CreateTestTile(nullptr).Release();
    api.Clear();
    EXPECT_EQ(api.TilePool().StoredItemCount(), pooled);
    EXPECT_EQ(api.ExistentTileCount(), 0);
    EXPECT_EQ(api.TileIdCounter(), 0);
}

TEST_F(BaseMechApiTest, RoundSharedObjectsAreMadeOncePerApi)
{
    auto& first = api.RoundShared<std::vector<int>>(3, 7);
    first.push_back(1);
    // The arguments matter only when the object is first made: (3, 7) built three sevens, and (99,
    // 99) is ignored because the vector exists.
    auto& again = api.RoundShared<std::vector<int>>(99, 99);
    EXPECT_EQ(&first, &again);
    EXPECT_THAT(again, ElementsAre(7, 7, 7, 1));
    TestApi other;
    EXPECT_TRUE(other.RoundShared<std::vector<int>>().empty());
}

TEST_F(BaseMechApiTest, SnapshotRestoresTilesRandomizerAndIdSequence)
{
    api.Random().SetSeed(42);
    for (int i = 0; i < 4; ++i) {
        TestTile& tile = api.CreateTestTile(nullptr, i % 2 + 1);
        // Ids 1 to 4 get kind values 10 to 13 and cells (i, 2i), so a restored tile can be checked
        // from its id: id 3 must carry 12 and sit at (2, 4).
        tile.kindValue = 10 + i;
        tile.Move(GridCell(i, 2 * i));
    }
    api.EnumerateExistentTiles()[1]->Release();
    api.Random().GetValue();

    const auto state = api.CreateState();
    // SaveState links each existent tile to its record through tempState, and
    // CleanupAfterSaveState drops the links. Loading mirrors this with tempTile on the records.
    api.SaveState(*state);
    for (BaseTile* tile : api.EnumerateExistentTiles())
        EXPECT_NE(tile->tempState, nullptr);
    api.CleanupAfterSaveState();
    for (BaseTile* tile : api.EnumerateExistentTiles())
        EXPECT_EQ(tile->tempState, nullptr);
    // The first draw after the save; the restored randomizer has to repeat it.
    const float drawAfterSave = api.Random().GetValue();

    // Play on, then go back.
    api.CreateTestTile(nullptr);
    // Id 1 is now released and id 5 exists, so the load must bring one tile back and remove
    // another.
    api.EnumerateExistentTiles()[0]->Release();
    api.Random().GetValue();

    api.LoadState(*state);
    EXPECT_THAT(ExistentIds(), ElementsAre(1, 3, 4));
    std::vector<int> kindValues;
    for (BaseTile* tile : api.EnumerateExistentTiles()) {
        kindValues.push_back(dynamic_cast<TestTile*>(tile)->kindValue);
        EXPECT_FALSE(tile->isInPool);
        EXPECT_EQ(tile->Pos(), GridPoint(static_cast<float>(tile->Id() - 1), static_cast<float>(2 * (tile->Id() - 1))));
    }
    EXPECT_THAT(kindValues, ElementsAre(10, 12, 13));
    for (const auto& tileState : state->existentTiles)
        EXPECT_NE(tileState->tempTile, nullptr);
    api.CleanupAfterLoadState(*state);
    for (const auto& tileState : state->existentTiles)
        EXPECT_EQ(tileState->tempTile, nullptr);

    EXPECT_EQ(api.Random().GetValue(), drawAfterSave);
    // Id 5 was already given out after the save. Getting it again shows that the counter went back
    // to 4.
    EXPECT_EQ(api.CreateTestTile(nullptr).Id(), 5);
}

} // namespace

} // namespace BaseMechApiTests

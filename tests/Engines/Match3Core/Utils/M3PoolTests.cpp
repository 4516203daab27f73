/*
 * Checks the object pool, which keeps idle items on a stack and makes a new one when the stack is
 * empty. Ownership passes to the caller on taking and back to the pool on release, and the pool
 * counts only the items it holds. The same stack is also reached through a face typed on the base
 * class, where a returned object's class is checked at run time.
 */
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

namespace M3PoolTests {

namespace {

using namespace Norvellan::Match3Core;

struct Item {
    int id = 0;
};

// Tiles are owned and deleted through this base, which needs the virtual destructor; it also makes
// the run-time class check possible.
struct BaseTile {
    virtual ~BaseTile() = default;
};
struct WaterTile : BaseTile {};
struct KiteTile : BaseTile {};
// Is a WaterTile but not exactly one, which tells the exact class check from the dynamic_cast
// kind.
struct DeepWaterTile : WaterTile {};

TEST(M3PoolTest, IsAStackThatCreatesWhenEmpty)
{
    int made = 0;
    // The 3 fills the pool at once, so ids 1 to 3 exist before the first GetItem.
    M3PoolWithConstructor<Item> pool(
        [&made] {
            auto item = std::make_unique<Item>();
            item->id = ++made;
            return item;
        },
        3);
    EXPECT_EQ(pool.StoredItemCount(), 3);

    std::vector<std::unique_ptr<Item>> taken;
    for (int i = 0; i < 4; ++i)
        taken.push_back(pool.GetItem());
    // The last populated first, then a new one the pool does not count.
    EXPECT_EQ(taken[0]->id, 3);
    EXPECT_EQ(taken[1]->id, 2);
    EXPECT_EQ(taken[2]->id, 1);
    EXPECT_EQ(taken[3]->id, 4);
    EXPECT_EQ(pool.StoredItemCount(), 0);

    // Goes back in the order 3, 2, 1, 4, which leaves 4 on top.
    for (auto& item : taken)
        pool.ReleaseItem(std::move(item));
    EXPECT_EQ(pool.StoredItemCount(), 4);
    EXPECT_EQ(pool.GetItem()->id, 4); // released last, taken first
}

TEST(M3PoolTest, PopulateNeverRemoves)
{
    M3Pool<Item> pool(7);
    // The argument is a total to reach, not a number to add: 5 changes nothing at 7 stored, and 9
    // adds two.
    pool.Populate(5);
    EXPECT_EQ(pool.StoredItemCount(), 7);
    pool.Populate(9);
    EXPECT_EQ(pool.StoredItemCount(), 9);
    EXPECT_THROW(pool.ReleaseItem(nullptr), std::invalid_argument);
    EXPECT_EQ(pool.StoredItemCount(), 9);
}

TEST(M3PoolTest, UntypedFaceChecksTheItemType)
{
    M3Pool<WaterTile, BaseTile> pool(1);
    BaseM3ObjectPool<BaseTile>& untyped = pool;

    std::unique_ptr<BaseTile> tile = untyped.GetObjItem();
    ASSERT_NE(dynamic_cast<WaterTile*>(tile.get()), nullptr);
    untyped.ReleaseObjItem(std::move(tile));
    EXPECT_EQ(pool.StoredItemCount(), 1);

    std::unique_ptr<BaseTile> other = std::make_unique<KiteTile>();
    EXPECT_THROW(untyped.ReleaseObjItem(std::move(other)), std::bad_cast);
    EXPECT_NE(other, nullptr); // still the caller's
    EXPECT_EQ(pool.StoredItemCount(), 1);
}

TEST(M3PoolTest, UntypedFastFaceSharesTheStackAndTakesOnlyItsOwnClass)
{
    M3Pool<WaterTile, BaseTile> pool(2);
    BaseM3ObjectPool<BaseTile>& untyped = pool;

    // This call returns a bare pointer that the caller now owns, so it is wrapped at once.
    std::unique_ptr<BaseTile> first(untyped.TakeStoredObjItem());
    std::unique_ptr<WaterTile> second = pool.GetItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(untyped.TakeStoredObjItem(), nullptr); // empty: GetObjItem makes one
    EXPECT_EQ(pool.StoredItemCount(), 0);

    // Given back through the fast face, taken first by the typed one.
    BaseTile* const firstItem = first.get();
    EXPECT_TRUE(untyped.TryReleaseOwnClassObjItem(first.release()));
    EXPECT_EQ(pool.StoredItemCount(), 1);
    // The temporary returned by GetItem deletes the tile at the end of this statement, so the pool
    // is empty again before second goes back.
    EXPECT_EQ(pool.GetItem().get(), firstItem);
    pool.ReleaseItem(std::move(second));
    EXPECT_EQ(pool.StoredItemCount(), 1);

    // Another class, and a class derived from the pool's, are left to ReleaseObjItem.
    KiteTile kite;
    // On false the pool takes nothing. That is why a tile on the stack can be offered here, and
    // why deep is passed below with get() and not release().
    EXPECT_FALSE(untyped.TryReleaseOwnClassObjItem(&kite));
    EXPECT_FALSE(untyped.TryReleaseOwnClassObjItem(nullptr));
    std::unique_ptr<BaseTile> deep = std::make_unique<DeepWaterTile>();
    EXPECT_FALSE(untyped.TryReleaseOwnClassObjItem(deep.get()));
    EXPECT_EQ(pool.StoredItemCount(), 1);
    BaseTile* const deepItem = deep.get();
    untyped.ReleaseObjItem(std::move(deep));
    EXPECT_EQ(pool.StoredItemCount(), 2);
    const std::unique_ptr<BaseTile> back(untyped.TakeStoredObjItem());
    EXPECT_EQ(back.get(), deepItem);
}

} // namespace

} // namespace M3PoolTests

/*
 * Checks a reference to a pooled tile that notices when the tile has gone. The pool reuses
 * objects, so an equal address doesn't prove it is the same tile; the reference also keeps the id
 * it was made with, and answers null once the tile is released, even when the object serves again.
 */
#include "../Models/RoundTestKit.h"

#include "Engines/Match3Core/Utils/M3PooledRef.h"

#include <gtest/gtest.h>

namespace M3PooledRefTests {

namespace {

using namespace Norvellan::Match3Core;
using namespace Norvellan::Match3Core::Testing;

TEST(M3PooledRefTest, AnswersTheTileUntilItIsReleasedAndNeverTheTileItsObjectServesNext)
{
    RoundTestEngine engine;
    TestApi api;
    TestTile& tile = api.CreateTestTile(nullptr, 2);
    const M3PooledRef<TestTile> ref(tile);
    EXPECT_EQ(ref.Get(), &tile);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.Id(), tile.Id());

    // Saved now because the object will stand for another tile later.
    const int firstId = tile.Id();
    tile.Release();
    EXPECT_EQ(ref.Get(), nullptr);
    // The pool hands the same object out again, as another tile.
    TestTile& next = api.CreateTestTile(nullptr, 3);
    // Without the same object coming back, the null check below would prove nothing about reuse.
    ASSERT_EQ(&next, &tile);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Id(), firstId);
    EXPECT_EQ(M3PooledRef<TestTile>(next).Get(), &next);
}

TEST(M3PooledRefTest, NoObjectAndAResetReferenceAnswerNull)
{
    RoundTestEngine engine;
    TestApi api;
    EXPECT_EQ(M3PooledRef<TestTile>().Get(), nullptr);
    EXPECT_EQ(M3PooledRef<TestTile>(nullptr).Id(), 0);
    M3PooledRef<TestTile> ref(api.CreateTestTile(nullptr));
    ref.Reset();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ref.Id(), 0);
}

} // namespace

} // namespace M3PooledRefTests

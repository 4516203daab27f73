/*
 * Checks how the match-3 object pools hand out, take back and dispose of instances. Taking an
 * instance either pops a resting one or makes a new one, and Release leads back through the parent
 * pool's PutInstance. Pools register with the live context, through which the static calls reach
 * them all at once. Flight counts what is done to it, and the tests read the pool's behaviour from
 * those counts.
 */
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace M3PoolTests {

namespace {

using namespace Norvellan::Game;

// A plain poolable that records what the pool does to it.
struct Flight : IM3Poolable {
    Flight() : id(++made) {}
    void SetParentPool(Pools::M3Pool* pool) override { parent = pool; }
    Pools::M3Pool* ParentPool() const override { return parent; }
    void ClearForPool() override { ++clears; }
    void Dispose() override { ++disposedCount; }
    bool IsInPool() const override { return inPool; }
    void SetIsInPool(bool value) override { inPool = value; }
    void Release() override
    {
        // An instance made outside a pool has no parent, and its release does nothing.
        if (parent)
            parent->PutInstance(this);
    }
    std::string ToString() const override { return "flight " + std::to_string(id); }

    static inline int made = 0;
    int id;
    Pools::M3Pool* parent = nullptr;
    int clears = 0;
    static inline int disposedCount = 0;
    bool inPool = false;
};

struct Other : Flight {};

class M3PoolTest : public ::testing::Test {
protected:
    // The counters are static and would carry over between tests; from zero, the first instance
    // made has id 1.
    void SetUp() override { Flight::made = Flight::disposedCount = 0; }

    // Declared before pool, since a pool can only be made while a context lives; the pool is then
    // also destroyed before the context.
    M3PoolContext context;
    M3Pool<Flight> pool;
};

TEST_F(M3PoolTest, TakesTheLastReturnedFirstAndMakesNewOnlyWhenDry)
{
    Flight* a = pool.GetInstance();
    Flight* b = pool.GetInstance();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->ParentPool(), &pool);
    EXPECT_FALSE(a->IsInPool());
    a->Release();
    b->Release();
    EXPECT_EQ(a->clears, 1);
    EXPECT_TRUE(b->IsInPool());
    EXPECT_EQ(pool.PooledInstanceCount(), 2);
    // b went back last, so it comes out first, then a; with none resting, the next new instance
    // gets id 3.
    EXPECT_EQ(pool.GetInstance(), b);
    EXPECT_EQ(pool.GetInstance(), a);
    EXPECT_EQ(Flight::made, 2);
    EXPECT_EQ(pool.GetInstance()->id, 3);
}

TEST_F(M3PoolTest, PopulateCountsOnlyRestingInstances)
{
    for (int i = 0; i < 3; ++i)
        pool.GetInstance();
    // The three taken ones do not count towards 5, so five more are made: 3 + 5 = 8.
    pool.Populate(5);
    EXPECT_EQ(pool.PooledInstanceCount(), 5);
    EXPECT_EQ(Flight::made, 8);
    pool.Populate(2); // never shrinks
    EXPECT_EQ(pool.PooledInstanceCount(), 5);
    EXPECT_EQ(context.InstanceCount(), 8u);
}

TEST_F(M3PoolTest, ReturningARestingInstanceThrowsWithItsName)
{
    Flight* a = pool.GetInstance();
    a->Release();
    try {
        pool.PutInstance(a);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "instance (flight 1) is already in pool!");
    }
    EXPECT_EQ(pool.PooledInstanceCount(), 1);
}

TEST_F(M3PoolTest, ReleaseAllGivesBackOnlyTheTakenOnes)
{
    Flight* a = pool.GetInstance();
    Flight* b = pool.GetInstance();
    b->Release();
    M3Pool<Flight> second;
    Flight* c = second.GetInstance();
    Pools::M3Pool::ReleaseAllInstancesOfAllPools();
    EXPECT_TRUE(a->IsInPool());
    EXPECT_TRUE(c->IsInPool());
    // b was resting already, so it is not cleared a second time.
    EXPECT_EQ(b->clears, 1);
    EXPECT_EQ(pool.PooledInstanceCount(), 2);
    EXPECT_EQ(second.PooledInstanceCount(), 1);
}

TEST_F(M3PoolTest, DisposeAllEmptiesEveryPoolWhichThenMakesFreshInstances)
{
    pool.Populate(2);
    // This takes one of the two populated instances, so one taken and one resting are disposed.
    pool.GetInstance();
    Pools::M3Pool::DisposeAllInstancesOfAllPools();
    EXPECT_EQ(Flight::disposedCount, 2);
    EXPECT_EQ(context.InstanceCount(), 0u);
    EXPECT_EQ(pool.PooledInstanceCount(), 0);
    EXPECT_EQ(context.PoolCount(), 1u);
    EXPECT_FALSE(context.DisposeAllowed());
    Flight* fresh = pool.GetInstance();
    EXPECT_EQ(fresh->id, 3);
    EXPECT_EQ(fresh->ParentPool(), &pool);
}

TEST_F(M3PoolTest, PoolsRegisterWithTheLiveContextAndLeaveItWhenDestroyed)
{
    {
        M3Pool<Flight> scoped;
        EXPECT_EQ(context.PoolCount(), 2u);
    }
    EXPECT_EQ(context.PoolCount(), 1u);
    Pools::M3Pool::RemoveAllPools();
    EXPECT_EQ(context.PoolCount(), 0u);
}

// Uses no fixture, because M3PoolTest would bring a live context with it.
TEST(M3PoolWithoutContextTest, MakingAPoolNeedsALiveContext)
{
    EXPECT_THROW(M3Pool<Flight>{}, std::logic_error);
}

TEST(M3PoolCastTest, AnInstanceOfAnotherTypeIsABadCast)
{
    Other other;
    Flight flight;
    EXPECT_EQ(M3PoolCast<Flight>(&other), &other);
    EXPECT_EQ(M3PoolCast<Other>(nullptr), nullptr);
    EXPECT_THROW(M3PoolCast<Other>(&flight), std::bad_cast);
}

} // namespace

} // namespace M3PoolTests

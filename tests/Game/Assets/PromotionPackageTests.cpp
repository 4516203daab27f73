#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"

#include <gtest/gtest.h>

namespace PromotionPackageTests {

namespace {

using Norvellan::Game::PromotionPackage;

// The shipped main UI package, loaded from the build's content.
constexpr int SHIPPED_PACKAGE_ID = 703;

class PromotionPackageTest : public TestSupport::ShippedContentHostOn<TestSupport::PlayerWorld> {
protected:
    void SetUp() override
    {
        ShippedContentHostOn::SetUp();
        SetLibrary();
    }
};

TEST_F(PromotionPackageTest, ALoadThatEndsAfterAResetSetsNoFlagAndCallsNobody)
{
    PromotionPackage package;
    ASSERT_NE(package.Find(SHIPPED_PACKAGE_ID), nullptr);
    int stale = 0;
    package.Load([&stale](bool) { ++stale; });
    ASSERT_TRUE(package.Loading()) << "the load has to outlast the reset";
    // The controller's data reloads while its package still loads.
    package.Reset();

    // Another promotion loads the same package: once it hears, the first load has ended too.
    PromotionPackage other;
    ASSERT_NE(other.Find(SHIPPED_PACKAGE_ID), nullptr);
    bool otherReady = false;
    other.Load([&otherReady](bool success) { otherReady = success; });
    ASSERT_TRUE(PumpFramesUntil([&otherReady] { return otherReady; }));
    EXPECT_EQ(stale, 0);
    EXPECT_FALSE(package.Ready()) << "ready without a factory would never load again";
    EXPECT_FALSE(package.Loading());

    // A load after the reset is heard, alone.
    int fresh = 0;
    package.Load([&fresh](bool success) { fresh += success ? 1 : 0; });
    ASSERT_TRUE(PumpFramesUntil([&fresh] { return fresh > 0; }));
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(stale, 0);
    EXPECT_TRUE(package.Ready());
    EXPECT_NE(package.Factory(), nullptr);
}

// A package another load has made ready answers within the call: the caller
// may already make things from the factory then (the balloon does).
TEST_F(PromotionPackageTest, APackageLoadedBeforeIsHeardWithItsFactoryKept)
{
    PromotionPackage first;
    ASSERT_NE(first.Find(SHIPPED_PACKAGE_ID), nullptr);
    bool firstReady = false;
    first.Load([&firstReady](bool success) { firstReady = success; });
    ASSERT_TRUE(PumpFramesUntil([&firstReady] { return firstReady; }));

    PromotionPackage package;
    ASSERT_NE(package.Find(SHIPPED_PACKAGE_ID), nullptr);
    int heard = 0;
    bool factoryWhenHeard = false;
    bool readyWhenHeard = false;
    package.Load([&](bool success) {
        ++heard;
        factoryWhenHeard = success && package.Factory() != nullptr;
        readyWhenHeard = package.Ready();
    });
    ASSERT_TRUE(PumpFramesUntil([&heard] { return heard > 0; }));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(factoryWhenHeard);
    EXPECT_TRUE(readyWhenHeard);
    EXPECT_FALSE(package.Loading());
    EXPECT_EQ(package.Factory(), first.Factory());
}

} // namespace

} // namespace PromotionPackageTests

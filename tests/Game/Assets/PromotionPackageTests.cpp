#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Assets/GameAssetsController.h"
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

// The first download of the package fails and the controller's own retry
// brings it: the package is loaded, and whoever loads it afterwards hears so.
TEST_F(PromotionPackageTest, APackageWhoseRetryBroughtItLoadsForLaterUsers)
{
    constexpr int HOSTED_ID = 8804;
    const std::string hosted = "bundles/promo/recovered";
    const std::string bytes = PutPackage(hosted);
    document["bundle"].push_back({{"id", HOSTED_ID},
                                  {"title", "promo-8804"},
                                  {"file", {{"version", 1}, {"binary", hosted}, {"size", bytes.size()}}}});
    SetLibrary();
    Norvellan::Core::BundleLibItem* item = Norvellan::Core::BundleLibrary::Instance()->GetItem(HOSTED_ID);
    ASSERT_NE(item, nullptr);
    item->crc = TestSupport::CrcOf(bytes);
    SetFault(hosted, QmTest::TestServer::EStaticFault::Http500);
    auto factory = assets->GetAssetFactory(item);
    factory->HandleOnBundleError([this, hosted] { SetFault(hosted, QmTest::TestServer::EStaticFault::None); });
    ASSERT_TRUE(PumpFramesUntil([&factory] { return factory->BundleIsReady(); }));

    PromotionPackage package;
    ASSERT_EQ(package.Find(HOSTED_ID), item);
    std::vector<bool> heard;
    package.Load([&heard](bool success) { heard.push_back(success); });
    ASSERT_TRUE(PumpFramesUntil([&heard] { return !heard.empty(); }));
    app->StepFrames(2, 0.0f);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(package.Ready());

    Norvellan::Game::AssetsLoadingHelper set({item});
    std::vector<bool> setHeard;
    set.LoadAssets([&setHeard](bool success) { setHeard.push_back(success); });
    ASSERT_TRUE(PumpFramesUntil([&setHeard] { return !setHeard.empty(); }));
    EXPECT_EQ(setHeard, std::vector<bool>{true});
    EXPECT_EQ(set.GetBundleFactory(item), factory);
}

} // namespace

} // namespace PromotionPackageTests

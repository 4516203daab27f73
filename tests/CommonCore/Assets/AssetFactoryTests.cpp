/*
 * Checks an asset factory against a small package written to a temporary folder. The fixture
 * points the content path there and makes the factory; loads then advance only as a test steps
 * frames by hand, so it can look at the state before the package arrives, while a load is pending
 * and after it has ended. Refused calls throw, and FailureOf turns the exception into text to
 * compare with the expected message. Two tests work without the fixture: one gives the factory no
 * loader, the other drives a development loader directly.
 */
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Assets/LocalTempAssetBundleLoader.h"
#include "Animation/AnimationClip.h"
#include "Render/Material.h"
#include "Render/Shader.h"
#include "Render/Sprite.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Storage/DataPaths.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"
#include "Support/PackageFiles.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AssetFactoryTests {

namespace {

using namespace Norvellan::Core;

// The shipped copy of "ui/main-0a1b" loads on the frame after it is asked for.
class AssetFactoryTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, because the factory's loads run on
        // the frames it provides.
        JugglerFixture::SetUp();
        // The content path is a static setting that outlives the test, so the old value is kept
        // for TearDown to put back.
        _content = Engine::DataPaths::ContentPath();
        Engine::DataPaths::SetContentPath(dir.Path());
        // The title "ui/main-0a1b" stands for the package "bundles_ui_main": the part from "-" on
        // is dropped, "/" becomes "_" and "bundles_" goes in front. A package written under
        // another name would not be found.
        TestSupport::WritePackage(dir / "bundles_ui_main", "ui");
        factory = AssetFactory::Create(LocalAssetBundleLoader::Create("ui/main-0a1b"));
    }
    void TearDown() override
    {
        // The factory is released while the temporary folder and the base fixture still exist.
        factory.reset();
        Engine::DataPaths::SetContentPath(_content);
        JugglerFixture::TearDown();
    }

    // The message a call fails with, or "" when it does not fail.
    template <typename Call>
    static std::string FailureOf(Call&& call)
    {
        // Only exceptions derived from std::exception become text; anything else leaves this
        // helper and fails the test. An exception with an empty message would look like success.
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }
    static std::string Prefixed(const std::string& message) { return "AssetFactory 'bundles_ui_main': " + message; }

    TestSupport::TempDir dir;
    std::shared_ptr<AssetFactory> factory;

private:
    std::filesystem::path _content;
};

// Walks one factory through three states: nothing asked for, preload asked for but not finished,
// and preload finished. The synchronous getters fail with a different message in each of the first
// two.
TEST_F(AssetFactoryTest, SynchronousGettersWaitForAPreloadAndNameWhatTheyHandOut)
{
    EXPECT_EQ(factory->Name(), "bundles_ui_main");
    EXPECT_EQ(FailureOf([&] { factory->GetSprite("icons/coin.png"); }),
              Prefixed("assets preloading required for this action"));
    bool preloaded = false;
    factory->PreloadAllAtlases([&preloaded] { preloaded = true; });
    EXPECT_FALSE(factory->BundleIsReady());
    // The package itself has not arrived, so neither load request exists yet and both read as
    // null. The scheduled flag concerns PreloadAllAssets and stays False for an atlas preload.
    EXPECT_EQ(FailureOf([&] { factory->GetSprite("icons/coin.png"); }),
              Prefixed("assets preloading is not finished yet; _allAssetsPreloadingScheduled: False; "
                       "_loadAllAssetsRequest is null: True; _loadAllAtlasesRequest is null: True"));
    // This getter's message has no state details behind it, unlike GetSprite's.
    EXPECT_EQ(FailureOf([&] { factory->GetMultiSprites("icons/coin.png"); }),
              Prefixed("assets preloading is not finished yet"));
    // A whole-package preload needs two frames, one for the package and one for the load in it;
    // three leave one to spare.
    app->StepFrames(3, 0.0f);
    ASSERT_TRUE(preloaded);
    EXPECT_TRUE(factory->BundleIsReady());

    auto sprite = factory->GetSprite("icons/coin.png");
    ASSERT_NE(sprite, nullptr);
    // The sprite is asked for by path with extension but is named without folder and extension.
    EXPECT_EQ(sprite->Name(), "coin");
    EXPECT_EQ(factory->GetMultiSprites("icons/coin.png").size(), 1u);
    // The trailing true makes the asset optional: a missing one gives null instead of the "not
    // found" failure expected on the next line.
    EXPECT_EQ(factory->GetSprite("icons/none.png", true), nullptr);
    EXPECT_EQ(FailureOf([&] { factory->GetSprite("icons/none.png"); }), Prefixed("asset 'icons/none.png' not found"));
    // The short name is what follows the last "/"; an empty name has none and is rejected with an
    // exception.
    EXPECT_EQ(AssetFactory::ShortName("Rooms/Fasad/Decor/Decor_10"), "Decor_10");
    EXPECT_THROW(AssetFactory::ShortName(""), std::invalid_argument);

    Engine::GameObject* panel = factory->InstantiateObject("Ui/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "Panel");
    EXPECT_EQ(panel->GetTransform().ChildCount(), 1);
    // The second argument is left null here only to reach the third, which makes the object
    // optional.
    EXPECT_EQ(factory->InstantiateObject("Ui/None", nullptr, true), nullptr);
    EXPECT_EQ(FailureOf([&] { factory->InstantiateObject("Ui/None"); }), Prefixed("asset 'Ui/None' not found"));
    // The template form returns the named component of the new instance rather than the instance,
    // so the test goes back through it to the object.
    EXPECT_EQ(factory->InstantiateObject<Engine::Transform>("Ui/Panel")->GetGameObject().Name(), "Panel");
}

// An atlas preload is enough for materials and animation clips too, although it is asked for by
// the atlas call.
TEST_F(AssetFactoryTest, MaterialsAndClipsComeFromAPreloadedPackage)
{
    EXPECT_EQ(FailureOf([&] { factory->GetMaterial("fx/Glow.mat"); }),
              Prefixed("assets preloading required for this action"));
    EXPECT_EQ(FailureOf([&] { factory->GetAnimationClip("Anims/Pulse.anim"); }),
              Prefixed("assets preloading required for this action"));
    factory->PreloadAllAtlases(nullptr);
    app->StepFrames(3, 0.0f);

    const IAssetFactory::MaterialPtr glow = factory->GetMaterial("fx/Glow.mat");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->Name(), "Glow");
    EXPECT_EQ(glow->GetColor().r, 1.0f);
    EXPECT_EQ(glow->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(glow->GetFloat("greyscale"), 0.25f);
    // One material for every user: a change shows wherever it is drawn.
    EXPECT_EQ(factory->GetMaterial("fx/Glow.mat"), glow);

    const IAssetFactory::AnimationClipPtr pulse = factory->GetAnimationClip("Anims/Pulse.anim");
    ASSERT_NE(pulse, nullptr);
    EXPECT_FLOAT_EQ(pulse->Length(), 0.5f);
    EXPECT_TRUE(pulse->Loop());
    ASSERT_EQ(pulse->State().tracks.size(), 1u);
    EXPECT_EQ(pulse->State().tracks[0].property, "scale");

    // Found only as its own kind.
    EXPECT_EQ(factory->GetMaterial("Anims/Pulse.anim", true), nullptr);
    // The check runs both ways: a clip's path asked for as a material and a material's path asked
    // for as a clip both give null when optional.
    EXPECT_EQ(factory->GetAnimationClip("fx/Glow.mat", true), nullptr);
    EXPECT_EQ(FailureOf([&] { factory->GetMaterial("fx/None.mat"); }), Prefixed("asset 'fx/None.mat' not found"));
    // "Ui/Panel" is in the package as an object, yet asking for it as a clip fails with the same
    // message as a path that does not exist.
    EXPECT_EQ(FailureOf([&] { factory->GetAnimationClip("Ui/Panel"); }), Prefixed("asset 'Ui/Panel' not found"));
}

// Covers getters that need no preload: the request is kept until the package arrives, then
// answered through its callback.
TEST_F(AssetFactoryTest, MaterialsAndShadersLoadOnDemandOnALaterFrame)
{
    std::vector<std::string> got;
    factory->GetMaterialAsync("fx/Glow.mat", [&got](IAssetFactory::MaterialPtr m) {
        got.push_back(m ? "material " + m->Name() : "no material");
    });
    factory->GetShaderAsync("Shaders/UnlitTransparent", [&got](IAssetFactory::ShaderPtr shader) {
        got.push_back(shader ? "shader " + shader->Name() : "no shader");
    });
    // The path exists but holds a material. As the request is optional, its callback still runs
    // and receives null, which is the "no shader" below.
    factory->GetShaderAsync(
        "fx/Glow.mat", [&got](IAssetFactory::ShaderPtr shader) { got.push_back(shader ? "shader" : "no shader"); },
        true);
    EXPECT_TRUE(got.empty()) << "the package arrives on a later frame";
    app->StepFrames(3, 0.0f);
    // The answers are compared as a list, so their order must match the order of the three
    // requests.
    EXPECT_EQ(got, (std::vector<std::string>{"material Glow", "shader UnlitTransparent", "no shader"}));
    EXPECT_TRUE(factory->ReadyToDispose());
    // With the loads over, the factory still remembers that it was used on demand and refuses a
    // preload from then on.
    EXPECT_EQ(FailureOf([&] { factory->PreloadAllAssets(nullptr); }),
              Prefixed("preloading is not allowed after instantiations of assets"));
    // A shader that must be there and is not ends its load with the fault
    // (the frame driver logs it) and no answer.
    TestSupport::LogCapture log;
    // Stays false only if the callback is never run; a callback run with null would set it as
    // well.
    bool answered = false;
    factory->GetShaderAsync("Shaders/None", [&answered](auto) { answered = true; });
    app->StepFrames(2, 0.0f);
    EXPECT_TRUE(log.Mentions(Prefixed("asset 'Shaders/None' not found")));
    EXPECT_FALSE(answered);
}

// No frame is stepped, so the package is still on its way. The whole-package preload is noted as
// scheduled, but its request cannot exist before the package does, hence True for the flag and
// null for both requests.
TEST_F(AssetFactoryTest, WhileAWholePackagePreloadWaitsTheMessageNamesAllThree)
{
    factory->PreloadAllAssets(nullptr);
    EXPECT_EQ(FailureOf([&] { factory->GetSprite("icons/coin.png"); }),
              Prefixed("assets preloading is not finished yet; _allAssetsPreloadingScheduled: True; "
                       "_loadAllAssetsRequest is null: True; _loadAllAtlasesRequest is null: True"));
}

TEST_F(AssetFactoryTest, TwoPreloadsShareOneLoadAndAreAnsweredInCallOrder)
{
    std::vector<int> calls;
    factory->PreloadAllAssets([&calls] { calls.push_back(1); });
    factory->PreloadAllAssets([&calls] { calls.push_back(2); });
    // One frame brings the package and starts the load; the next one finishes it. Stepping them
    // singly exposes the state in between.
    app->StepFrame(0.0f);
    // The package is ready: its one load is pending and serves both.
    EXPECT_TRUE(factory->BundleIsReady());
    EXPECT_TRUE(calls.empty());
    // Compared with the wait for the package, the flag has gone back to False and the
    // whole-package request is no longer null.
    EXPECT_EQ(FailureOf([&] { factory->GetSprite("icons/coin.png"); }),
              Prefixed("assets preloading is not finished yet; _allAssetsPreloadingScheduled: False; "
                       "_loadAllAssetsRequest is null: False; _loadAllAtlasesRequest is null: True"));
    app->StepFrame(0.0f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // After the load has ended, a further preload is answered inside the call, so no frame is
    // stepped before the check.
    factory->PreloadAllAssets([&calls] { calls.push_back(3); });
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(factory->GetSprite("icons/coin.png"), nullptr);
}

// A factory is either preloaded whole or used on demand, and the refusal comes at the call itself,
// without a frame. The third factory shows the mix that is allowed: an atlas preload together with
// an asynchronous getter.
TEST_F(AssetFactoryTest, UsageModesDoNotMix)
{
    factory->PreloadAllAssets(nullptr);
    EXPECT_EQ(FailureOf([&] { factory->GetSpriteAsync("icons/coin.png", [](auto) {}); }),
              Prefixed("async instantiation is not allowed if all assets preloading used"));
    // The refused call still counts as asynchronous use.
    EXPECT_EQ(FailureOf([&] { factory->PreloadAllAtlases(nullptr); }),
              Prefixed("preloading is not allowed after instantiations of assets"));

    // A new factory is needed because the first has by now recorded both kinds of use.
    auto second = AssetFactory::Create(LocalAssetBundleLoader::Create("ui/main-0a1b"));
    second->GetSpriteAsync(
        "icons/coin.png", [](auto) {}, true);
    // The getter's answer is still outstanding here; having asked is enough to rule out a preload.
    EXPECT_EQ(FailureOf([&] { second->PreloadAllAssets(nullptr); }),
              Prefixed("preloading is not allowed after instantiations of assets"));

    auto third = AssetFactory::Create(LocalAssetBundleLoader::Create("ui/main-0a1b"));
    third->PreloadAllAtlases(nullptr);
    IAssetFactory::SpritePtr sprite;
    // Asked for after the atlas preload and before the package has arrived, the sprite is still
    // delivered within the same three frames.
    third->GetSpriteAsync("icons/coin.png", [&sprite](IAssetFactory::SpritePtr got) { sprite = std::move(got); });
    app->StepFrames(3, 0.0f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "coin");
}

TEST_F(AssetFactoryTest, AsynchronousGettersWaitForThePackageAndReportMissingAssets)
{
    std::vector<std::string> got;
    factory->GetSpriteAsync("icons/coin.png",
                            [&got](IAssetFactory::SpritePtr s) { got.push_back(s ? s->Name() : "none"); });
    // Optional, so the missing sprite is reported as null and appears as "none" between the two
    // answers that succeed.
    factory->GetSpriteAsync(
        "icons/none.png", [&got](IAssetFactory::SpritePtr s) { got.push_back(s ? s->Name() : "none"); }, true);
    factory->InstantiateObjectAsync("Ui/Panel",
                                    [&got](Engine::GameObject* o) { got.push_back(o ? o->Name() : "none"); });
    EXPECT_TRUE(got.empty());
    app->StepFrames(3, 0.0f);
    EXPECT_EQ(got, (std::vector<std::string>{"coin", "none", "Panel"}));
}

TEST_F(AssetFactoryTest, DisposeWaitsForAsynchronousLoadsAndHappensOnce)
{
    // The package is brought in first, so that the one thing pending below is the sprite load.
    app->StepFrame(0.0f);
    ASSERT_TRUE(factory->BundleIsReady());
    bool arrived = false;
    factory->GetSpriteAsync("icons/coin.png", [&arrived](auto) { arrived = true; });
    EXPECT_FALSE(factory->ReadyToDispose());
    // The refused call must leave the factory working: the sprite still arrives on the next frame
    // and a later Dispose succeeds.
    EXPECT_EQ(FailureOf([&] { factory->Dispose(false); }),
              Prefixed("dispose is not allowed while any asset instantiating"));
    app->StepFrame(0.0f);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(factory->ReadyToDispose());
    factory->Dispose(true);
    // Not ready here means already disposed, while before it meant a load in progress; the same
    // call answers false for both.
    EXPECT_FALSE(factory->ReadyToDispose());
    EXPECT_FALSE(factory->BundleIsReady());
    EXPECT_EQ(FailureOf([&] { factory->Dispose(true); }), Prefixed("factory was disposed!"));
    EXPECT_EQ(FailureOf([&] { factory->GetSprite("icons/coin.png"); }), Prefixed("factory was disposed!"));
    bool errorCalled = false;
    // Registering on a disposed factory neither throws nor calls the handler, unlike the getters
    // and Dispose, which fail.
    factory->HandleOnBundleError([&errorCalled] { errorCalled = true; });
    EXPECT_FALSE(errorCalled);
}

// Two factories read the same package and differ only in the flag given to Dispose: true takes the
// instances along, false leaves them alive.
TEST_F(AssetFactoryTest, DisposingWithTheLoadedObjectsDestroysTheInstancesMadeFromIt)
{
    auto other = AssetFactory::Create(LocalAssetBundleLoader::Create("ui/main-0a1b"));
    factory->PreloadAllAssets(nullptr);
    other->PreloadAllAssets(nullptr);
    app->StepFrames(3, 0.0f);
    // A Ref can be asked whether its object still exists after the object is destroyed; a plain
    // pointer would dangle.
    Engine::Ref<Engine::GameObject> gone = factory->InstantiateObject("Ui/Panel");
    Engine::Ref<Engine::GameObject> kept = other->InstantiateObject("Ui/Panel");
    ASSERT_TRUE(gone.IsAlive() && kept.IsAlive());
    factory->Dispose(true);
    other->Dispose(false);
    EXPECT_FALSE(gone.IsAlive());
    EXPECT_TRUE(kept.IsAlive());
    // What the kept instance was built from stays usable.
    app->StepFrames(2, 0.0f);
    EXPECT_EQ(kept->Name(), "Panel");
}

TEST_F(AssetFactoryTest, AShippedPackageThatDoesNotLoadIsABuildDefectItsWaitersHear)
{
    TestSupport::LogCapture logs;
    // The path follows from the title by the same rule as in the fixture: "ui/none-1" gives
    // "bundles_ui_none", which was never written to the folder.
    const std::string failure = "Failed to load bundle: " + (dir / "bundles_ui_none").string()
                                + ".\nTry use 'Bundles Updater' util for local bundles updating.";
    auto missing = AssetFactory::Create(LocalAssetBundleLoader::Create("ui/none-1"));
    int errors = 0;
    missing->HandleOnBundleError([&errors] { ++errors; });
    app->StepFrame(0.0f);
    // The count must be exactly 1, so a failure logged twice would not pass.
    EXPECT_EQ(logs.Count(Engine::LogType::Exception, failure), 1);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(missing->BundleIsError());
    EXPECT_FALSE(missing->BundleIsReady());
    // A waiter that comes after the failure hears it at once.
    missing->HandleOnBundleError([&errors] { ++errors; });
    EXPECT_EQ(errors, 2);
}

// Unlike a running asset load, a package still on its way does not block Dispose.
TEST_F(AssetFactoryTest, AFactoryDisposedBeforeItsPackageArrivesLetsItGo)
{
    bool ready = false;
    factory->HandleOnBundleReady([&ready] { ready = true; });
    factory->Dispose(false);
    // The frames give the package time to arrive, so that the handler would run if the factory
    // still passed it on.
    app->StepFrames(2, 0.0f);
    EXPECT_FALSE(ready);
    EXPECT_FALSE(factory->BundleIsReady());
}

// Creating a factory from a null loader does not throw: the name is empty, the package is never
// ready and the mistake shows in the log. The capture is set up before Create so that messages
// from there on are caught.
TEST(AssetFactoryNoLoaderTest, AFactoryWithoutALoaderStaysEmpty)
{
    TestSupport::LogCapture logs;
    auto factory = AssetFactory::Create(nullptr);
    EXPECT_EQ(factory->Name(), "");
    EXPECT_FALSE(factory->BundleIsReady());
    EXPECT_TRUE(logs.Mentions("AssetFactory -> Try call GetBundleName(), but assetBundleLoader is null (1)"));
}

// Needs no frames: the loader answers its handler inside HandleOnComplete. Without the fixture,
// the test saves and restores the content path itself.
TEST(LocalTempLoaderTest, ADevelopmentPackageLoadsFromBesideTheContentFolder)
{
    TestSupport::TempDir dir;
    const std::filesystem::path content = Engine::DataPaths::ContentPath();
    Engine::DataPaths::SetContentPath(dir / "content");
    // The package lies in "BundlesTemp" next to "content", with the title's "/" kept as a folder
    // level; the bundle name checked below has "_" there and no "bundles_" in front.
    TestSupport::WritePackage(dir / "BundlesTemp" / "ui" / "main", "ui");
    auto loader = Norvellan::Core::LocalTempAssetBundleLoader::Create("ui/main");
    auto missing = Norvellan::Core::LocalTempAssetBundleLoader::Create("../outside");
    // The path is restored before the first check, so a failing ASSERT cannot leave it changed for
    // other tests. The loaders must therefore have taken their folder when they were created.
    Engine::DataPaths::SetContentPath(content);

    EXPECT_EQ(loader->GetBundleName(), "ui_main");
    std::shared_ptr<Engine::AssetBundle> bundle;
    loader->HandleOnComplete([&bundle](const std::shared_ptr<Engine::AssetBundle>& got) { bundle = got; });
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "ui");
    // A title that leaves the folder loads nothing, and completes with none.
    EXPECT_TRUE(missing->IsComplete());
    // Starts false so that a handler that is never called fails the test, just as one called with
    // a bundle would.
    bool none = false;
    missing->HandleOnComplete([&none](const std::shared_ptr<Engine::AssetBundle>& got) { none = got == nullptr; });
    EXPECT_TRUE(none);
}

} // namespace

} // namespace AssetFactoryTests

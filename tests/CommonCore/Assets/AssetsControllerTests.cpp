/*
 * Drives AssetsController through package requests and checks where each factory comes from, how
 * long it stays registered, and what the log says about it. A record whose file is on the shipped
 * list is served from the content folder, and other files are fetched from the test host, which
 * can be told to fail or delay an address. The fixture must set the content path and finish
 * AssetsHelper's start-up before it builds the controller. Callbacks usually arrive while frames
 * are stepped, so a typical test registers its handlers, pumps until a state is reached, and then
 * compares flags, counts and log lines.
 */
#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Render/Sprite.h"
#include "Render/SpriteAtlas.h"
#include "Render/SpriteAtlasManager.h"
#include "Storage/DataPaths.h"
#include "Support/ContentHostFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace AssetsControllerTests {

namespace {

using namespace Norvellan::Core;
using Fault = QmTest::TestServer::EStaticFault;

class Online final : public OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// The shipped list names ui/main-0a1b (id 703), whose copy is
// bundles_ui_main in the content folder; everything else downloads.
class AssetsControllerTest : public TestSupport::ContentHostFixture {
protected:
    void SetUp() override
    {
        TestSupport::ContentHostFixture::SetUp();
        // The old path is read before it is replaced, because it is process-wide and TearDown has
        // to put it back for later tests.
        _content = Engine::DataPaths::ContentPath();
        Engine::DataPaths::SetContentPath(contentDir.Path());
        TestSupport::WritePackage(contentDir / "bundles_ui_main", "ui");
        // The list has to be on disk before Init, and the temporary stream closes at the end of
        // this statement, so the text is written out by then.
        std::ofstream(contentDir / "BundlesCacheInfo.txt") << R"({"bundles":[{"id":703,"fileName":"ui/main-0a1b"}]})";
        AssetsHelper::ResetForTests();
        bool ready = false;
        AssetsHelper::Init([&ready] { ready = true; });
        // Init only starts the work, and its callback comes with the next frame. If the list did
        // not load, the assertion below is fatal in SetUp, so the test body does not run.
        app->StepFrame(0.0f);
        ASSERT_TRUE(ready);
        assets = std::make_unique<AssetsController>();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the controller goes first, while the
        // helper, the content path and the host it works with are still in place.
        assets.reset();
        AssetsHelper::ResetForTests();
        Engine::DataPaths::SetContentPath(_content);
        TestSupport::ContentHostFixture::TearDown();
    }

    TestSupport::TempDir contentDir;
    TestSupport::LogCapture logs;
    Online online;
    std::unique_ptr<AssetsController> assets;

private:
    std::filesystem::path _content;
};

TEST_F(AssetsControllerTest, AShippedRecordGetsOneShippedCopyFactoryAndAnotherFileDownloads)
{
    const BundleLibItem shipped = Record(703, "ui/main-0a1b");
    auto factory = assets->GetAssetFactory(&shipped, true);
    // The shipped factory is named after its file: ui/main-0a1b loses "-0a1b", its slash becomes
    // an underscore, and "bundles_" goes in front.
    EXPECT_EQ(factory->Name(), "bundles_ui_main");
    EXPECT_TRUE(logs.Mentions("<color=black>AssetsController.GetAssetFactory: 703 in StreamingAssets</color>"));
    EXPECT_TRUE(logs.Mentions("<color=black>AssetsController.GetLocalAssetFactory: ui/main-0a1b loaded</color>"));
    EXPECT_EQ(assets->GetAssetFactory(&shipped, true), factory);
    // The two log lines tell the routes apart. The first request built the factory from the
    // shipped copy, and the second found that factory already registered.
    EXPECT_TRUE(logs.Mentions("<color=black>AssetsController.GetAssetFactory: 703 in cache</color>"));

    PutPackage("ui/main-0a1c");
    // The id is still 703, but the file name differs in its last character, so the shipped list
    // does not match and the package is downloaded. Matching on the id alone would hand out the
    // outdated shipped copy.
    const BundleLibItem newer = Record(703, "ui/main-0a1c");
    auto downloaded = assets->GetAssetFactory(&newer);
    EXPECT_NE(downloaded, factory);
    EXPECT_EQ(downloaded->Name(), "title-703");
    EXPECT_TRUE(downloaded->BundleIsLoading());
    ASSERT_TRUE(PumpUntil([&] { return downloaded->BundleIsReady(); }));
    // Two stores are checked here. CheckBundleIsInCache asks about package files on disk, while
    // the second GetAssetFactory call shows the factory object itself being reused.
    EXPECT_TRUE(assets->CheckBundleIsInCache(newer));
    EXPECT_EQ(assets->GetAssetFactory(&newer), downloaded);

    const BundleLibItem noFile = Record(703, "");
    // A record with an empty file name finds nothing, even though factories for id 703 are
    // registered. A null record is a caller's error and throws.
    EXPECT_EQ(assets->TryGetFactoryInCache(&noFile), nullptr);
    EXPECT_THROW(assets->GetAssetFactory(nullptr), std::invalid_argument);
}

// Follows a download that fails on both attempts. The controller must then forget the factory, so
// that a later request for the same id can start afresh instead of receiving a dead object.
TEST_F(AssetsControllerTest, TwoFailedAttemptsFreeThePackageId)
{
    PutPackage("ev/x-1");
    SetFault("ev/x-1", Fault::NotFound);
    const BundleLibItem item = Record(7, "ev/x-1");
    auto factory = assets->GetAssetFactory(&item);
    int errors = 0;
    bool readyCalled = false;
    factory->HandleOnBundleError([&errors] { ++errors; });
    factory->HandleOnBundleReady([&readyCalled] { readyCalled = true; });
    bool spriteCalled = false;
    factory->GetSpriteAsync(
        "icons/coin.png", [&spriteCalled](auto) { spriteCalled = true; }, true);
    ASSERT_TRUE(PumpUntil([&] { return logs.Mentions("attempts were used"); }));
    // Two more frames give a late callback the chance to arrive, so the checks for callbacks that
    // must not come are not passed merely by looking too early.
    app->StepFrames(2, 0.0f);
    EXPECT_FALSE(spriteCalled);
    // Each of the two attempts logs its own error, while giving up is logged once. The error
    // handler, registered once, is also called once and not once per attempt.
    EXPECT_EQ(logs.Count(Engine::LogType::Error, "Download error: uri=ev/x-1, bundle id=7"), 2);
    EXPECT_EQ(logs.Count(Engine::LogType::Error, "2 attempts were used to download bundle id=7"), 1);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(readyCalled);
    EXPECT_TRUE(factory->BundleIsError());
    EXPECT_EQ(assets->TryGetFactoryInCache(&item), nullptr);

    // Dropped, not disposed: destroying it does nothing.
    assets->DestroyAssetFactory(factory, false);
    // A disposed factory answers false here, as the destroy test below shows. True therefore
    // proves that the controller let this one go without disposing it, and that
    // DestroyAssetFactory left it alone.
    EXPECT_TRUE(factory->ReadyToDispose());
    SetFault("ev/x-1", Fault::None);
    // The earlier failures do not count against the id: with the fault removed, a new factory is
    // made and its download succeeds.
    auto again = assets->GetAssetFactory(&item);
    EXPECT_NE(again, factory);
    ASSERT_TRUE(PumpUntil([&] { return again->BundleIsReady(); }));
}

TEST_F(AssetsControllerTest, ADownloadGivenUpBeforeItsFactoryIsReturnedIsNotKept)
{
    // A package address without a file name cannot be cached: both attempts
    // fail inside GetAssetFactory itself.
    const BundleLibItem item = Record(9, "ev/");
    auto factory = assets->GetAssetFactory(&item);
    EXPECT_TRUE(factory->BundleIsError());
    EXPECT_EQ(logs.Count(Engine::LogType::Error, "2 attempts were used to download bundle id=9"), 1);
    // The download is given up before GetAssetFactory returns. Registering the factory after that
    // point would leave a failed one under id 9 for later callers to receive.
    EXPECT_EQ(assets->TryGetFactoryInCache(&item), nullptr);
    bool givenUp = false;
    // The subscription comes after the event, so the handler must run during this call. Otherwise
    // a caller given an already failed factory would wait for a notice that had passed.
    assets->HandleOnDownloadGivenUp(factory, [&givenUp] { givenUp = true; });
    EXPECT_TRUE(givenUp);
    EXPECT_NE(assets->GetAssetFactory(&item), factory);
}

TEST_F(AssetsControllerTest, OneFailureThenSuccessLeavesTheFactoryReadyAndMarkedFailed)
{
    PutPackage("ev/y-1");
    SetFault("ev/y-1", Fault::Http500);
    const BundleLibItem item = Record(8, "ev/y-1");
    auto factory = assets->GetAssetFactory(&item);
    int errors = 0;
    bool ready = false;
    IAssetFactory::SpritePtr sprite;
    factory->HandleOnBundleReady([&ready] { ready = true; });
    // The sprite is asked for before the package exists. The request has to outlive the failed
    // first attempt and be answered after the retry, whereas in the test where both attempts fail
    // the callback is not called.
    factory->GetSpriteAsync("icons/coin.png", [&sprite](IAssetFactory::SpritePtr got) { sprite = std::move(got); });
    // The factory hears of the failure before the controller retries.
    factory->HandleOnBundleError([&] {
        // Removing the fault inside the handler makes the outcome certain: it happens after the
        // first failure and before the second attempt, so attempt one gets HTTP 500 and attempt
        // two gets the package.
        ++errors;
        SetFault("ev/y-1", Fault::None);
    });
    ASSERT_TRUE(PumpUntil([&] { return ready; }));
    // The sprite itself loads on the next frame.
    app->StepFrame(0.0f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(factory->BundleIsReady());
    // Ready and failed are not opposites. BundleIsError keeps the record of an earlier failure, so
    // code that needs a usable package has to look at BundleIsReady.
    EXPECT_TRUE(factory->BundleIsError());
    EXPECT_EQ(sprite->Name(), "coin");
    EXPECT_EQ(logs.Count(Engine::LogType::Error, "Download error: uri=ev/y-1, bundle id=8"), 1);
    EXPECT_FALSE(logs.Mentions("attempts were used"));
    EXPECT_EQ(assets->TryGetFactoryInCache(&item), factory);
}

// The failure stays on record, but a user asking after the retry succeeded
// gets a loaded package: it hears that it is ready, not that it failed.
TEST_F(AssetsControllerTest, AUserAskingAfterASuccessfulRetryHearsReadyOnly)
{
    PutPackage("ev/r-1");
    SetFault("ev/r-1", Fault::Http500);
    const BundleLibItem item = Record(12, "ev/r-1");
    auto factory = assets->GetAssetFactory(&item);
    factory->HandleOnBundleError([&] { SetFault("ev/r-1", Fault::None); });
    ASSERT_TRUE(PumpUntil([&] { return factory->BundleIsReady(); }));
    ASSERT_TRUE(factory->BundleIsError());

    auto again = assets->GetAssetFactory(&item);
    ASSERT_EQ(again, factory);
    int failures = 0;
    bool ready = false;
    again->HandleOnBundleError([&failures] { ++failures; });
    again->HandleOnBundleReady([&ready] { ready = true; });
    // Neither handler needs to run during its registration, so two frames are allowed before the
    // check that the old failure was not passed on.
    app->StepFrames(2, 0.0f);
    EXPECT_TRUE(ready);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(again->BundleIsError());
}

// Holds a download open on the host to check the states in between: the factory is loading, it is
// not ready, and one download slot is taken.
TEST_F(AssetsControllerTest, ASlowDownloadKeepsTheFactoryLoadingUntilItsBodyArrives)
{
    PutPackage("ev/slow-1");
    SetFault("ev/slow-1", Fault::Slow);
    const BundleLibItem item = Record(11, "ev/slow-1");
    auto factory = assets->GetAssetFactory(&item);
    std::vector<std::string> starts;
    factory->HandleOnBundleReady([&starts] { starts.push_back("ready"); });
    // Waits until the host has received the request. Without this the loading state could simply
    // mean that nothing had been sent yet.
    ASSERT_TRUE(server->WaitForStaticRequests(1));
    app->StepFrames(2, 0.0f);
    EXPECT_TRUE(factory->BundleIsLoading());
    EXPECT_FALSE(factory->BundleIsReady());
    EXPECT_EQ(WebAssetBundleLoadingManager::ActiveProcessCount(), 1);
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpUntil([&] { return factory->BundleIsReady(); }));
    EXPECT_FALSE(factory->BundleIsLoading());
    // Comparing the whole list proves that ready was reported exactly once; a flag would hide a
    // second call.
    EXPECT_EQ(starts, std::vector<std::string>{"ready"});
    EXPECT_EQ(WebAssetBundleLoadingManager::ActiveProcessCount(), 0);
}

// Checks that a pending sprite load is counted from the call until its callback, for a shipped
// package and a downloaded one alike.
TEST_F(AssetsControllerTest, AnAsynchronousLoadOfAShippedOrDownloadedFactoryHoldsTheCleanUpBack)
{
    PutPackage("ev/w-1");
    const BundleLibItem shipped = Record(703, "ui/main-0a1b");
    const BundleLibItem web = Record(6, "ev/w-1");
    for (const BundleLibItem* item : {&shipped, &web}) {
        SCOPED_TRACE(item->id);
        auto factory = assets->GetAssetFactory(item);
        ASSERT_TRUE(PumpFramesUntil([&] { return factory->BundleIsReady(); }));
        EXPECT_FALSE(assets->IsAnyFactoryInstantiating());
        bool arrived = false;
        factory->GetSpriteAsync("icons/coin.png", [&arrived](auto) { arrived = true; });
        // No frame has been stepped since the request, so the load is still open. The next frame
        // delivers the sprite and the count must fall back, or the controller would look busy for
        // good.
        EXPECT_TRUE(assets->IsAnyFactoryInstantiating());
        app->StepFrame(0.0f);
        ASSERT_TRUE(arrived);
        EXPECT_FALSE(assets->IsAnyFactoryInstantiating());
    }
    assets->CleanUp();
    EXPECT_FALSE(assets->IsAnyFactoryInstantiating());
}

TEST_F(AssetsControllerTest, DestroyingFactoriesDisposesAndUnregistersThem)
{
    const BundleLibItem shipped = Record(703, "ui/main-0a1b");
    auto factory = assets->GetAssetFactory(&shipped);
    app->StepFrame(0.0f);
    assets->DestroyLocalAssetFactory("ui/main-0a1b", true);
    // False here means the factory has already been disposed. It is also off the register, so the
    // next request for the shipped file builds a different factory.
    EXPECT_FALSE(factory->ReadyToDispose());
    EXPECT_EQ(assets->TryGetFactoryInCache(&shipped), nullptr);
    EXPECT_NE(assets->GetAssetFactory(&shipped), factory);

    PutPackage("ev/z-1");
    const BundleLibItem web = Record(9, "ev/z-1");
    auto downloading = assets->GetAssetFactory(&web);
    // No frames are pumped between the request and this call, so the factory is destroyed while
    // its download is still running.
    assets->DestroyWebAssetFactory(web, false);
    EXPECT_EQ(assets->TryGetFactoryInCache(&web), nullptr);
    // The aborted download frees its slot and is neither a failure nor retried.
    EXPECT_EQ(WebAssetBundleLoadingManager::ActiveProcessCount(), 0);
    EXPECT_FALSE(downloading->BundleIsError());
    // Both spellings are searched for because failures are logged in two forms: "Bundle '...'
    // download error!" and "Download error: uri=...".
    EXPECT_FALSE(logs.Mentions("download error"));
    EXPECT_FALSE(logs.Mentions("Download error"));
    // A disposed factory refuses further work with an exception, so its user is not left waiting
    // for a callback.
    EXPECT_THROW(downloading->PreloadAllAssets(nullptr), AssetFactoryException);
}

// Follows three packages, p1-a to p3-a, through the disk cache. Deletion is refused while a
// package is open and works once its factory has been destroyed.
TEST_F(AssetsControllerTest, CacheOperationsWorkOnPackageFolders)
{
    std::vector<BundleLibItem> items;
    for (int i = 1; i <= 3; ++i) {
        items.push_back(Record(i, "pk/p" + std::to_string(i) + "-a"));
        PutPackage(items.back().file.binary);
        auto factory = assets->GetAssetFactory(&items.back());
        ASSERT_TRUE(PumpUntil([&] { return factory->BundleIsReady(); }));
        EXPECT_TRUE(assets->CheckBundleIsInCache(items.back()));
        // Only the first package is preloaded and has an object made from it, so the later
        // deletions meet both a package in use and packages that are merely open.
        if (i == 1) {
            bool preloaded = false;
            factory->PreloadAllAssets([&preloaded] { preloaded = true; });
            ASSERT_TRUE(PumpUntil([&] { return preloaded; }));
            ASSERT_NE(factory->InstantiateObject("Ui/Panel", nullptr, false), nullptr);
        }
    }
    const BundleLibItem noFile = Record(4, "");
    EXPECT_FALSE(assets->CheckBundleIsInCache(noFile));
    EXPECT_TRUE(logs.Mentions("Не задан файл в бандле id4"));

    // A package still open reads its files when first asked: they stay.
    assets->DeleteBundleFromCache(items[0]);
    EXPECT_TRUE(assets->CheckBundleIsInCache(items[0]));
    EXPECT_TRUE(logs.Mentions("DeleteFromCache error. Asset: p1-a"));
    // An empty exception list protects nothing, so p2-a and p3-a stay only because their packages
    // are still open.
    assets->DeleteBundlesFromCacheManuallyWithExceptions({});
    EXPECT_TRUE(assets->CheckBundleIsInCache(items[1]));
    EXPECT_TRUE(logs.Mentions("ManualDeleteFromCache error. A package still open reads from "));
    // Let go (its objects destroyed), a package reads nothing more, at once.
    for (const BundleLibItem& item : items)
        assets->DestroyWebAssetFactory(item, true);

    assets->DeleteBundleFromCache(items[0]);
    EXPECT_FALSE(assets->CheckBundleIsInCache(items[0]));
    EXPECT_TRUE(logs.Mentions("DeleteFromCache. Asset: p1-a"));

    // p1-a is already gone and p3-a is excepted, so p2-a is the one removed. The next call has no
    // exceptions and removes p3-a too.
    assets->DeleteBundlesFromCacheManuallyWithExceptions({&items[2]});
    EXPECT_FALSE(assets->CheckBundleIsInCache(items[1]));
    EXPECT_TRUE(assets->CheckBundleIsInCache(items[2]));
    EXPECT_TRUE(logs.Mentions("Мануальное удаление бандла: "));
    assets->DeleteBundlesFromCacheManuallyWithExceptions({});
    EXPECT_FALSE(assets->CheckBundleIsInCache(items[2]));
    std::size_t left = 0;
    // IsPlainName adds 1 for an entry that has a package folder name and 0 for anything else, so
    // other entries in the cache folder do not upset the count.
    for (const auto& entry : std::filesystem::directory_iterator(Engine::AssetBundleCache::Folder()))
        left += Engine::AssetBundleCache::IsPlainName(entry.path().filename().string());
    EXPECT_EQ(left, 0u);
}

TEST_F(AssetsControllerTest, PreloadedAtlasesAnswerLateRequestsUntilCleanUp)
{
    auto init = assets->CreateInitProcess();
    // The init process has to run before the first atlas request, as it prepares the controller to
    // answer the atlas manager.
    init->Execute();
    std::vector<std::string> answers;
    auto answer = [&answers](std::shared_ptr<const Engine::SpriteAtlas> atlas) {
        // A null atlas is recorded as "none", which keeps an empty answer distinct from no answer
        // at all.
        answers.push_back(atlas ? atlas->Name() : "none");
    };
    // No atlas is loaded yet, so the request is held and not answered with null. The preload below
    // then answers it once.
    Engine::SpriteAtlasManager::RequestAtlas("icons", answer);
    EXPECT_TRUE(answers.empty());

    const BundleLibItem shipped = Record(703, "ui/main-0a1b");
    auto factory = assets->GetAssetFactory(&shipped);
    factory->PreloadAllAtlases(nullptr);
    app->StepFrames(3, 0.0f);
    EXPECT_EQ(answers, std::vector<std::string>{"icons"});
    // The atlas is in memory now, so this answer arrives within the call and no frame is needed.
    Engine::SpriteAtlasManager::RequestAtlas("icons", answer);
    EXPECT_EQ(answers, (std::vector<std::string>{"icons", "icons"}));
    ASSERT_NE(assets->GetSpriteFromAtlasByName("icons", "coin"), nullptr);
    EXPECT_EQ(assets->GetSpriteFromAtlasByName("other", "coin"), nullptr);

    // CleanUp disposes the factories and drops the atlases with them. The next request stays
    // unanswered, which is why the count remains 2.
    assets->CleanUp();
    EXPECT_FALSE(factory->ReadyToDispose());
    EXPECT_EQ(assets->TryGetFactoryInCache(&shipped), nullptr);
    Engine::SpriteAtlasManager::RequestAtlas("icons", answer);
    EXPECT_EQ(answers.size(), 2u);
    // The controller must also leave the atlas event, or the static manager would go on calling it
    // after the clean-up.
    EXPECT_EQ(Engine::SpriteAtlasManager::AtlasRequested().Count(), 0u);
}

} // namespace

} // namespace AssetsControllerTests

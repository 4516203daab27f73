/*
 * Checks the way from a package record to a loaded bundle. WebAssetBundleLoader turns a record
 * into a request, WebAssetBundleLoadingManager runs up to sixteen requests at once and queues the
 * rest, and AssetBundleCache keeps the packages that pass their checks. Some tests go through a
 * loader and others call the manager directly, and the last one covers a local loader that cannot
 * start. Failures found before a request is sent are reported within the call, while network
 * results need frames to be pumped.
 */
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Assets/WebAssetBundleLoader.h"
#include "CommonCore/Assets/WebAssetBundleLoadingManager.h"
#include "Render/Sprite.h"
#include "Storage/DataPaths.h"
#include "Support/ContentHostFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ContentDownloadTests {

namespace {

using namespace Norvellan::Core;
using Engine::AssetBundleCache;
using Fault = QmTest::TestServer::EStaticFault;

class ContentDownloadTest : public TestSupport::ContentHostFixture {
protected:
    TestSupport::LogCapture logs;
};

TEST_F(ContentDownloadTest, TwentyRequestsKeepSixteenInFlightAndStartInOrderOfAddition)
{
    std::vector<int> started;
    std::vector<int> finished;
    // Holds, for each completion, how many requests had started when it was reported. This shows
    // whether a freed slot is filled before or after the callback.
    std::vector<int> startedAtFinish;
    for (int i = 0; i < 20; ++i) {
        const std::string name = "p" + std::to_string(i);
        const std::string bytes = PutPackage(name);
        WebAssetBundleLoadingManager::AddRequestWithoutContent(
            StaticBase() + name, i, 1, TestSupport::CrcOf(bytes), static_cast<std::uint32_t>(bytes.size()),
            [&, i](bool success, const std::string& error) {
                EXPECT_TRUE(success) << error;
                finished.push_back(i);
                startedAtFinish.push_back(static_cast<int>(started.size()));
            },
            [&started, i](const std::shared_ptr<Engine::WebRequest>&) { started.push_back(i); });
    }
    // No frame has been pumped, so the first sixteen start inside the add calls themselves and the
    // last four wait.
    EXPECT_EQ(started.size(), 16u);
    EXPECT_EQ(WebAssetBundleLoadingManager::ActiveProcessCount(), 16);
    EXPECT_EQ(WebAssetBundleLoadingManager::QueuedCount(), 4u);

    ASSERT_TRUE(PumpUntil([&] { return finished.size() == 20; }));
    std::vector<int> inOrder(20);
    for (int i = 0; i < 20; ++i)
        inOrder[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(started, inOrder);
    // The k-th completion starts the next queued request only after it has been reported.
    for (std::size_t k = 0; k < startedAtFinish.size(); ++k)
        EXPECT_EQ(startedAtFinish[k], std::min<int>(20, 16 + static_cast<int>(k))) << k;
    EXPECT_EQ(WebAssetBundleLoadingManager::ActiveProcessCount(), 0);
    EXPECT_TRUE(AssetBundleCache::IsVersionCached("p19", 1));
}

TEST_F(ContentDownloadTest, RequestsStartWhileTheCacheIsNotReadyAndTheWaitRunsOnce)
{
    const std::string bytes = PutPackage("a");
    AssetBundleCache::Hold(true);
    // Taken as a baseline, because other routines may already be running. Three requests may add
    // just one to it: they share a single wait for the cache.
    const std::size_t routines = juggler->Host().RunningCount();
    int done = 0;
    for (int i = 0; i < 3; ++i)
        WebAssetBundleLoadingManager::AddRequestWithoutContent(StaticBase() + "a", 1, 1, 0, 0,
                                                               [&done](bool, const std::string&) { ++done; });
    EXPECT_TRUE(WebAssetBundleLoadingManager::IsWaitingForCaching());
    // All three take a slot although the cache is still held, so its readiness does not delay the
    // start of a download.
    EXPECT_EQ(WebAssetBundleLoadingManager::ActiveProcessCount(), 3);
    EXPECT_EQ(juggler->Host().RunningCount(), routines + 1);
    app->StepFrame(0.0f);
    EXPECT_TRUE(WebAssetBundleLoadingManager::IsWaitingForCaching());
    AssetBundleCache::Hold(false);
    app->StepFrame(0.0f);
    EXPECT_FALSE(WebAssetBundleLoadingManager::IsWaitingForCaching());
    ASSERT_TRUE(PumpUntil([&] { return done == 3; }));
}

// Serves five damaged or refused packages. Each must end in an error, with no completion, no
// cached version and no temporary file left behind.
TEST_F(ContentDownloadTest, AFaultyPackageIsNeverCachedOrLoaded)
{
    struct Case {
        Fault fault;
        const char* error;
    } cases[] = {
        {Fault::WrongSize, "differs from the expected"},
        {Fault::WrongCrc, "package CRC"},
        {Fault::Truncated, ""},
        {Fault::NotFound, "HTTP 404"},
        {Fault::Http500, "HTTP 500"},
    };
    int id = 0;
    for (const Case& c : cases) {
        // Each case has its own name, bad1 to bad5, so what one leaves in the cache cannot affect
        // the next.
        const std::string name = "bad" + std::to_string(++id);
        SCOPED_TRACE(name);
        const std::string bytes = PutPackage(name);
        SetFault(name, c.fault);
        auto loader = WebAssetBundleLoader::Create(Record(id, name, bytes));
        std::vector<std::string> errors;
        bool completed = false;
        loader->HandleOnError([&errors](const std::string& error) { errors.push_back(error); });
        loader->HandleOnComplete([&completed](const auto&) { completed = true; });
        loader->ProcessRequest(true);
        ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
        EXPECT_FALSE(completed);
        EXPECT_FALSE(errors[0].empty());
        // The truncated case expects an empty string, which is found in any text, so for that one
        // only the check above, that some error text exists, has force.
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_FALSE(AssetBundleCache::HasAnyVersion(name));
        EXPECT_TRUE(logs.Mentions("Bundle '" + name + "' download error!"));
    }
    EXPECT_EQ(TempFiles(), 0u);
    EXPECT_TRUE(StrayFiles().empty());
}

// Covers handlers added after the event they wait for. They must be called during registration, as
// the event itself will not come again.
TEST_F(ContentDownloadTest, ALoaderReportsToLateSubscribersAtOnceAndForgetsThePackageWhenDisposed)
{
    const std::string bytes = PutPackage("ui/main-0a1b");
    auto loader = WebAssetBundleLoader::Create(Record(703, "ui/main-0a1b", bytes));
    EXPECT_EQ(loader->GetBundleName(), "title-703");
    std::vector<std::string> events;
    loader->HandleOnStart([&events](Engine::WebRequest* request) {
        events.push_back(request ? "start " + request->Url() : "start none");
    });
    loader->ProcessRequest(true);
    // The start is reported inside ProcessRequest, before a frame is stepped.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "start " + StaticBase() + "ui/main-0a1b");
    EXPECT_GT(loader->LoadingStartTimestamp, 0);
    ASSERT_TRUE(PumpUntil([&] { return loader->IsComplete(); }));
    // The cache name is the last part of the address, so "ui/main-0a1b" is stored as "main-0a1b".
    EXPECT_TRUE(AssetBundleCache::IsVersionCached("main-0a1b", 1));

    std::shared_ptr<Engine::AssetBundle> seen;
    loader->HandleOnComplete([&seen](const std::shared_ptr<Engine::AssetBundle>& bundle) { seen = bundle; });
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->Name(), "ui");
    loader->HandleOnStart([&events](Engine::WebRequest*) { events.push_back("late start"); });
    EXPECT_EQ(events.back(), "late start");

    loader->Dispose();
    bool called = false;
    // After Dispose a late handler is still called, but with null, so its owner is not left
    // waiting. The flag is needed because the check inside the handler proves nothing if the
    // handler does not run.
    loader->HandleOnComplete([&](const std::shared_ptr<Engine::AssetBundle>& bundle) {
        called = true;
        EXPECT_EQ(bundle, nullptr);
    });
    EXPECT_TRUE(called);
}

TEST_F(ContentDownloadTest, AContentDownloadWithoutAPackageFailsWithAnEmptyErrorText)
{
    // Stored fine, but its manifest is unreadable: the download succeeds with no package.
    const std::filesystem::path folder = cacheDir / "broken";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "manifest.json") << "{not json";
    // The archive itself is well formed and only the manifest inside it is bad, so the trouble
    // shows when the package is opened and not during the transfer.
    const auto packed = Engine::PackageArchive::Pack(folder);
    const std::string bytes(packed.begin(), packed.end());
    PutFile("broken", bytes);
    auto loader = WebAssetBundleLoader::Create(Record(9, "broken", bytes));
    std::vector<std::string> errors;
    loader->HandleOnError([&errors](const std::string& error) { errors.push_back(error); });
    loader->ProcessRequest(true);
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    // The error text is empty although the load failed, so a caller must not take an empty text as
    // success. The details are in the two log lines.
    EXPECT_EQ(errors, std::vector<std::string>{""});
    EXPECT_TRUE(logs.Mentions("null web bundle loaded: uri=" + StaticBase() + "broken, bundle id: 9"));
    EXPECT_TRUE(logs.Mentions("Bundle 'broken' download error!"));
    EXPECT_FALSE(AssetBundleCache::HasAnyVersion("broken"));
}

TEST_F(ContentDownloadTest, ACachedVersionIsServedWithoutTheHostAndAnInvalidCacheNameFails)
{
    const std::string bytes = PutPackage("ui/main-0a1b");
    auto first = WebAssetBundleLoader::Create(Record(1, "ui/main-0a1b", bytes));
    first->ProcessRequest(false);
    ASSERT_TRUE(PumpUntil([&] { return first->IsComplete(); }));
    // The count is taken after the first download, so an equal count later proves that the second
    // loader sent nothing.
    const std::size_t asked = server->StaticRequests().size();

    auto again = WebAssetBundleLoader::Create(Record(1, "ui/main-0a1b", bytes));
    again->ProcessRequest(true);
    // No frames are pumped for the second loader: a cached version completes within
    // ProcessRequest.
    EXPECT_TRUE(again->IsComplete());
    EXPECT_EQ(server->StaticRequests().size(), asked);

    std::vector<std::string> errors;
    WebAssetBundleLoadingManager::AddRequestWithContent(StaticBase() + "..", 2, 1, 0, 0,
                                                        [&errors](const auto& bundle, const std::string& error) {
                                                            EXPECT_EQ(bundle, nullptr);
                                                            errors.push_back(error);
                                                        });
    // The last part of the address would become a folder name, and ".." would lead out of the
    // cache folder. It is refused within the call and no slot stays taken.
    EXPECT_EQ(errors, std::vector<std::string>{"invalid bundle name: .."});
    EXPECT_EQ(WebAssetBundleLoadingManager::ActiveProcessCount(), 0);
}

TEST_F(ContentDownloadTest, WithoutARequestControllerTheAddressIsEmptyAndTheDownloadFails)
{
    // Addresses are built through the request controller, so removing it leaves the loader with
    // nothing to ask for.
    controller.reset();
    EXPECT_EQ(WebAssetBundleLoader::GetAssetBundleUrl(nullptr), "");
    EXPECT_TRUE(logs.Mentions("RequestController.Instance is null on GetAssetBundleUrl"));
    auto loader = WebAssetBundleLoader::Create(Record(5, "x", "x"));
    std::vector<std::string> errors;
    loader->HandleOnError([&errors](const std::string& error) { errors.push_back(error); });
    loader->ProcessRequest(true);
    // The error has to arrive without pumping, since there is no request whose result could bring
    // it later.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(loader->IsError());
}

TEST_F(ContentDownloadTest, ALocalLoaderWithNoEngineOperationFailsInsteadOfWaiting)
{
    const std::filesystem::path content = Engine::DataPaths::ContentPath();
    // The path is empty only while the loader is created and is put back at once, because the
    // setting is shared by the whole process.
    Engine::DataPaths::SetContentPath({});
    auto loader = LocalAssetBundleLoader::Create("ui/main-0a1b");
    Engine::DataPaths::SetContentPath(content);
    // The loader is already failed when Create returns. With no engine operation to wait for, a
    // loader left pending would never finish.
    EXPECT_TRUE(loader->IsError());
    EXPECT_EQ(loader->ErrorText(), "AssetBundleCreateRequest is null. Path: ");
    EXPECT_TRUE(logs.Mentions("AssetBundleCreateRequest is null. Path: "));
}

} // namespace

} // namespace ContentDownloadTests

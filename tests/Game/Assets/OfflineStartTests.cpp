/*
 * Plays a first start without network or server and checks that the game comes up on its shipped
 * packages with no transfer started. The single test walks the start in order: asset listing,
 * player and library, request controller, fixed packages, A/B check, player finalisation, assets
 * manager, then shared art and the quests' configuration. Steps that take frames are pumped to
 * their end before the next begins. The HTTP client given to the request controller counts starts,
 * and that count has to be zero at the end.
 */
#include "Assets/AssetBundleCache.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Assets/WebAssetBundleLoadingManager.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Server/PingController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Net/IHttpClient.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"

#include <gtest/gtest.h>

namespace OfflineStartTests {

namespace {

using namespace Norvellan;

// Every transfer the game asks for; none may start.
class CountingClient final : public Engine::IHttpClient {
public:
    // Returns the new count as the id, so the first would be 1, and drops the completion uncalled:
    // a transfer begun here would not finish.
    Engine::HttpTransferId Start(Engine::HttpRequest, Completion) override { return ++starts; }
    void Abort(Engine::HttpTransferId) override {}
    int starts = 0;
};

class NoNetwork final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return false; }
};

// A first start with no server configured and no network: the game comes up
// on what it ships.
class OfflineStartTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        // Static state left by an earlier test is cleared before its first use, so that this run
        // really counts as a first start.
        Core::RequestController::ResetForTests();
        Game::Server::PingController::ResetForTests();
        Core::WebAssetBundleLoadingManager::ResetForTests();
        Game::LevelImporterFactory::ResetForTests();
        Core::AudioController::ResetForTests();
        // A temporary cache folder keeps packages fetched elsewhere from hiding a shipped copy
        // that is missing.
        Engine::AssetBundleCache::SetFolder(cache.Path());
        TestSupport::CopyShippedPackages();
    }
    void TearDown() override
    {
        // The objects go before the static state is reset, and the base world comes down last.
        manager.reset();
        controller.reset();
        assets.reset();
        Core::AssetsHelper::ResetForTests();
        Core::WebAssetBundleLoadingManager::ResetForTests();
        Game::LevelImporterFactory::ResetForTests();
        Core::AudioController::ResetForTests();
        Core::RequestController::ResetForTests();
        Game::Server::PingController::ResetForTests();
        PlayerWorld::TearDown();
    }

    // Steps at most 50 frames of 0.02 s, one second of game time, and returns the condition's last
    // answer, so a step that hangs fails its assertion instead of blocking. A condition that
    // already holds costs no frame.
    bool StepUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 50 && !done(); ++frame)
            app->StepFrame(0.02f);
        return done();
    }

    TestSupport::TempDir cache;
    NoNetwork offline;
    Game::GameWindowManager windows;
    // Shared, so the test can still read the count after the controller has been given its own
    // pointer.
    std::shared_ptr<CountingClient> http = std::make_shared<CountingClient>();
    std::unique_ptr<Game::GameAssetsController> assets;
    std::unique_ptr<Game::Server::GameRequestController> controller;
    std::unique_ptr<Game::AssetsManager> manager;
};

TEST_F(OfflineStartTest, TheGameStartsOnWhatItShipsWithoutOpeningASocket)
{
    // Guards the premise: with a connection reported, the rest would not test an offline start.
    ASSERT_FALSE(Core::InternetChecker::IsConnectionAvailable());
    bool listed = false;
    Core::AssetsHelper::Init([&listed] { listed = true; });
    ASSERT_TRUE(StepUntil([&listed] { return listed; }));

    // The player and the local library (the shipped copy on a first start).
    Start(false);
    ASSERT_NE(library->CurrentData(), nullptr);

    // The request controller of a build with no server configured.
    Game::Server::GameRequestController::Options options;
    options.client = http;
    controller = std::make_unique<Game::Server::GameRequestController>(player->PlayerId(), "en", "", std::move(options));
    controller->Init();

    // The fixed packages, from the shipped copies.
    assets = std::make_unique<Game::GameAssetsController>();
    auto init = assets->CreateInitProcess();
    init->Execute();
    ASSERT_TRUE(StepUntil([&init] { return init->CurrentState() == Core::Process::State::Complete; }))
        << assets->StartupError();
    // A null factory ends the test here, before the readiness check would dereference it.
    for (const auto* factory : {&assets->MainUi(), &assets->MainM3(), &assets->AudioShared(), &assets->FontEu()}) {
        ASSERT_NE(*factory, nullptr);
        EXPECT_TRUE((*factory)->BundleIsReady());
    }

    // The A/B check ends at once and keeps the local library.
    const auto local = library->CurrentData();
    bool checked = false;
    controller->TryCheckAbTest([&checked] { checked = true; });
    // Read without stepping a frame, so the callback has to run within the call itself.
    EXPECT_TRUE(checked);
    EXPECT_EQ(library->CurrentData(), local);

    // Player finalisation, then the assets manager it creates.
    finalization = player->CreateFinalizationProcess();
    ASSERT_TRUE(Run(*finalization));
    manager = std::make_unique<Game::AssetsManager>();
    manager->CheckAssetsForUpdate(true);
    // Five frames give the manager the chance to begin a download before its paused state is read.
    app->StepFrames(5, 0.02f);
    EXPECT_TRUE(manager->DownloadIsPaused());

    // After player finalisation: the shared art and the quests' configuration.
    bool preloaded = false;
    // Each step starts in the callback of the one before, so the flag set by the innermost one
    // stands for all three.
    assets->InitArtdesSharedFactory([this, &preloaded] {
        assets->InitHideableBoxesConfigBundle([this, &preloaded] {
            assets->PreloadHideableBoxesConfig([&preloaded] { preloaded = true; });
        });
    });
    ASSERT_TRUE(StepUntil([&preloaded] { return preloaded; }));

    EXPECT_EQ(http->starts, 0);
    // These counts look at the package loader's own side, where a download that is merely waiting
    // in the queue would show as well.
    EXPECT_EQ(Core::WebAssetBundleLoadingManager::ActiveProcessCount(), 0);
    EXPECT_EQ(Core::WebAssetBundleLoadingManager::QueuedCount(), 0u);
    EXPECT_TRUE(windows.Opened().empty());
}

} // namespace

} // namespace OfflineStartTests

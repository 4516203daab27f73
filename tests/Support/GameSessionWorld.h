#pragma once

#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Utils/ConnectivityMonitor.h"
#include "CommonCore/Utils/IConnectivityProbe.h"
#include "Game/Debugging/HUDDelegate.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/SyncManager.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Server/PingController.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Support/LoopbackServerFixture.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// The connectivity probe of a test: answers what it is told.
class FixedProbe final : public Norvellan::Core::IConnectivityProbe {
public:
    explicit FixedProbe(std::shared_ptr<std::atomic<bool>> reachable) : _reachable(std::move(reachable)) {}
    bool IsReachable() override { return _reachable->load(); }

private:
    std::shared_ptr<std::atomic<bool>> _reachable;
};

// One installation of the game talking to the loopback server: the player
// of PlayerWorld, the online check, the window openers, the game request
// controller and the cloud sync, as the start-up builds them. Another
// installation on the same account is another data folder (SwitchInstallation).
class GameSessionWorld : public LoopbackServerFixtureOn<PlayerWorld> {
protected:
    using GameRequestController = Norvellan::Game::Server::GameRequestController;

    void SetUp() override
    {
        LoopbackServerFixtureOn<PlayerWorld>::SetUp();
        Norvellan::Core::RequestController::ResetForTests();
        Norvellan::Game::Server::PingController::ResetForTests();
        Norvellan::Game::HUDDelegate::ResetForTests();
        ResetHackInputs();
        online = std::make_unique<Norvellan::Core::ConnectivityMonitor>(std::make_unique<FixedProbe>(reachable),
                                                                         std::chrono::milliseconds(0));
        windows = std::make_unique<Norvellan::Game::GameWindowManager>();
        settings.caFile = server->CaFile().string();
    }

    void TearDown() override
    {
        EndSession();
        windows.reset();
        online.reset();
        Norvellan::Game::Server::PingController::ResetForTests();
        Norvellan::Core::RequestController::ResetForTests();
        ResetHackInputs();
        LoopbackServerFixtureOn<PlayerWorld>::TearDown();
    }

    static void ResetHackInputs()
    {
        GameRequestController::enableLibraryHackModeOnUpdate = false;
        GameRequestController::initLibverHackLibrary.clear();
        GameRequestController::targetLibraryHackLibver.clear();
        GameRequestController::disableLibraryHackModeOnUpdate = false;
    }

    // The request controller and the sync manager of the running player.
    void BeginSession(const std::string& proxy = {}, std::string host = {}, std::string key = {},
                      std::shared_ptr<Engine::IHttpClient> httpClient = nullptr)
    {
        GameRequestController::Options options;
        options.serverKey = key.empty() ? server->Key() : key;
        options.PROXY = proxy;
        options.settings = settings;
        options.client = httpClient ? std::move(httpClient) : client;
        options.libraryMaxBytes = libraryMaxBytes;
        controller = std::make_unique<GameRequestController>(player->PlayerId(), player->Settings()->Locale(),
                                                             host.empty() ? server->Host() : host, std::move(options));
        controller->Init();
        sync = std::make_unique<Norvellan::Game::SyncManager>();
    }

    void EndSession()
    {
        sync.reset();
        controller.reset();
    }

    // Runs the process until it completes, pumping replies.
    bool RunOnline(Norvellan::Core::Process& process)
    {
        process.Execute();
        return PumpUntil([&process] { return process.CurrentState() == Norvellan::Core::Process::State::Complete; });
    }

    // The start-up's server steps: init, then the version check, authorise or
    // the first sync.
    void RunStartup()
    {
        auto init = controller->InitProcess();
        ASSERT_TRUE(RunOnline(*init));
        auto continued = controller->InitContinueProcess();
        ASSERT_TRUE(RunOnline(*continued));
    }

    // Another data folder: a second installation of the game. The first is
    // kept and can be returned to.
    void SwitchInstallation(const std::filesystem::path& dataFolder)
    {
        EndSession();
        finalization.reset();
        initProcess.reset();
        player.reset();
        Engine::PrefsStore::CloseDefault();
        Engine::DataPaths::SetPersistentDataPath(dataFolder);
        OpenStorage(PASS);
        // The device hash is the model and the second of the first start.
        clock.nowMs += 7000;
        Start();
    }

    std::vector<std::string> Methods() const
    {
        std::vector<std::string> methods;
        for (const auto& received : server->Requests())
            methods.push_back(received.method);
        return methods;
    }

    std::shared_ptr<std::atomic<bool>> reachable = std::make_shared<std::atomic<bool>>(true);
    std::unique_ptr<Norvellan::Core::ConnectivityMonitor> online;
    std::unique_ptr<Norvellan::Game::GameWindowManager> windows;
    Norvellan::Core::RequestSettings settings;
    std::unique_ptr<GameRequestController> controller;
    // The library document cap the next session runs with.
    std::size_t libraryMaxBytes = GameRequestController::LIBRARY_MAX_BYTES;
    std::unique_ptr<Norvellan::Game::SyncManager> sync;
};

} // namespace TestSupport

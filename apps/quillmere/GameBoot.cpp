#include "GameBoot.h"

#include "AppHost.h"
#include "BootScriptRunner.h"
#include "Game/Ads/TestAdNetwork.h"
#include "Game/Debugging/DebugTools.h"

#include "App/App.h"
#include "App/IAppListener.h"
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Purchasing/ScriptedPurchaseStore.h"
#include "CommonCore/Server/ServerConnectivityProbe.h"
#include "CommonCore/Utils/ConnectivityMonitor.h"
#include "Core/Log.h"
#include "Core/Random.h"
#include "Engines/Match3Host/M3Host.h"
#include "Game/App.h"
#include "Game/AppScenePrefab.h"
#include "Game/Platform/AlertDialog.h"
#include "Game/States/AppStateMachine.h"
#include "Game/States/ScenePlayingAppState.h"
#include "Input/Input.h"
#include "Input/SdlAppBackend.h"
#include "Physics/PhysicsDriver.h"
#include "Platform/Screen.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Texture2D.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Storage/DataFolderLock.h"
#include "Storage/DataPaths.h"
#include "Storage/PrefsStore.h"
#include "Tween/TweenDriver.h"
#include "Ui/CanvasOverlay.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace Norvellan::Quillmere {

namespace {

constexpr float BOOT_HEADLESS_DELTA = 1.0f / 60.0f;
constexpr std::chrono::milliseconds BOOT_PROBE_TIMEOUT{3000};
constexpr std::chrono::milliseconds BOOT_PROBE_INTERVAL{10000};

// The developer's keys of the game from its start, read after the frame's
// input came in: until the debug tools exist, T opens the tester's scene
// from a scene being played. A T typed into a text field is a letter.
class BootDebugKeys final : public Engine::IAppListener {
public:
    explicit BootDebugKeys(Engine::Input& input) : _input(input) {}
    void OnUpdate() override
    {
        if (!_input.GetKeyDown(GameBoot::TEST_SCENE_KEY) || _input.IsTyping())
            return;
        Game::App* app = Game::App::Instance();
        if (app && BootScriptRunner::StateType() == Game::ScenePlayingAppState::TYPE)
            app->StartTestScene();
        else
            Engine::Log::Warning("the tester's scene opens from a scene being played, not in the state "
                                 + BootScriptRunner::StateType());
    }

private:
    Engine::Input& _input;
};

} // namespace

int GameBoot::Run(const Options& options)
{
    const std::filesystem::path folder = Engine::DataPaths::PersistentDataPath();
    // Taken before anything in the data folder opens: a second copy of the
    // game would play the same save and overwrite the first one's progress.
    // Static, so that it is held past the save's last write at exit.
    static const std::optional<Engine::DataFolderLock> folderLock = Engine::DataFolderLock::TryTake(folder);
    if (!folderLock) {
        AppHost::TellFault(options.headless || options.scripted,
                           "the game is already running with the data folder " + folder.string(), std::cerr);
        return EXIT_ALREADY_RUNNING;
    }
    // Looked at before anything opens (and so makes) the save.
    std::string earlierSave;
    if (std::error_code error; std::filesystem::exists(folder / Engine::PrefsStore::FILE_NAME, error))
        earlierSave = folder.string();
    Core::ConfigurationData& configuration = Core::ConfigurationData::Instance();
    if (!options.keyFile.empty())
        configuration.Server().serverKeyFile = options.keyFile;
    if (!options.caFile.empty())
        configuration.Server().requestSettings.caFile = options.caFile;
    // The host the game's server client reads at its start.
    if (!options.host.empty())
        Engine::PrefsStore::Default().SetString(Core::ServerData::DEBUG_HOST_KEY, options.host);
    else
        Engine::PrefsStore::Default().DeleteKey(Core::ServerData::DEBUG_HOST_KEY);
    std::unique_ptr<Core::ConnectivityMonitor> online;
    if (!options.host.empty()) {
        online = std::make_unique<Core::ConnectivityMonitor>(
            std::make_unique<Core::ServerConnectivityProbe>(options.host, true, BOOT_PROBE_TIMEOUT), BOOT_PROBE_INTERVAL);
        online->ProbeNow();
    }

    Game::DebugTools::SetEnabled(options.debug);
    Game::TestAdNetwork::SetEnabled(options.debug && options.testAds);
    if (options.testStore)
        Core::SetPurchaseStoreMaker([] {
            auto store = std::make_unique<Core::ScriptedPurchaseStore>();
            BootScriptRunner::TestStore() = store.get();
            return store;
        });
    if (options.seed)
        Engine::Random::InitState(static_cast<std::uint32_t>(*options.seed));
    AppHost host(options.headless, options.width, options.height, BOOT_HEADLESS_DELTA);
    Engine::App& app = host.App();
    Engine::Input& input = host.Input();
    Engine::SdlAppBackend* windowBackend = host.Window();
    Engine::CanvasOverlay overlay;
    if (windowBackend)
        windowBackend->Scenes().AddOverlay(overlay);
    auto shot = [&overlay, &options](const std::string& file) {
        std::string failure;
        const std::filesystem::path path = std::filesystem::path(file).is_absolute()
                                               ? std::filesystem::path(file)
                                               : std::filesystem::path(options.shotDir) / file;
        auto backend = Engine::SdlRenderBackend::CreateOffscreen(Engine::Screen::Width(), Engine::Screen::Height(),
                                                                 &failure);
        std::shared_ptr<Engine::Texture2D> pixels;
        if (backend) {
            Engine::SceneRenderer renderer;
            renderer.AddOverlay(overlay);
            renderer.Render(*backend);
            pixels = backend->ReadPixels();
        }
        if (!pixels || !pixels->SavePng(path.string(), &failure)) {
            std::cerr << "quillmere: cannot write \"" << path.string() << "\": " << failure << '\n';
            return false;
        }
        return true;
    };
    // A window that could not open leaves a headless run, bounded as one.
    Options run = options;
    run.headless = run.headless || !windowBackend;
    BootScriptRunner runner(app, input, host.OwnInput(), run, shot, earlierSave);
    app.AddListener(runner);
    BootDebugKeys debugKeys(input);
    if (options.debug)
        app.AddListener(debugKeys);
    Core::Juggler juggler(app);
    // Started before the first frame's drain: the connectivity monitor has
    // already queued its first change, which a drain before the start drops.
    Core::Juggler::Execute();
    const Engine::SceneDriver sceneDriver(app);
    // The interface's tweens (fills, fades, delayed calls) step with the frame.
    const Engine::TweenDriver tweens(app);
    const Engine::PhysicsDriver physicsDriver(app);
    Game::AppScenePrefab::Register(input, {static_cast<float>(GameWindow::WIDTH), static_cast<float>(GameWindow::HEIGHT)});
    Engine::SceneManager::LoadScene(Game::AppScenePrefab::SCENE_NAME);
    // A scripted run is watched by its caller, not a player: it never waits on
    // a box, and its alerts answer as a headless run's do.
    Engine::SdlAppBackend* const boxes = options.scripted ? nullptr : windowBackend;
    // An alert raised before any game window exists (a full disk) shows in the window's message box.
    if (boxes)
        Game::AlertDialog::SetMessageBox(
            [boxes](const std::string& title, const std::string& message) { boxes->ShowError(title, message); });
    app.Run();
    Game::AlertDialog::SetMessageBox(nullptr);
    if (options.debug)
        app.RemoveListener(debugKeys);
    app.RemoveListener(runner);
    if (options.testStore)
        Core::SetPurchaseStoreMaker({});
    int code = runner.Failed() ? EXIT_SCRIPT_FAILED : Match3::M3Host::EXIT_OK;
    if (!runner.StartupError().empty()) {
        code = Match3::M3Host::EXIT_ENGINE_FAULT;
        // A player who started the game from a desktop sees no standard error.
        if (boxes)
            boxes->ShowError("Quillmere", "The game cannot start: its content is damaged or missing."
                                          " Installing the game again mends this.\n\n"
                                              + runner.StartupError());
    }
    if (!runner.Failed() && !options.shotFile.empty() && !shot(options.shotFile))
        code = Match3::M3Host::EXIT_ENGINE_FAULT;
    if (windowBackend)
        windowBackend->Scenes().RemoveOverlay(overlay);
    Engine::SceneManager::Reset();
    return code;
}

} // namespace Norvellan::Quillmere

#pragma once

#include "App/RoutineHandle.h"
#include "CommonCore/Processes/Process.h"
#include "Game/App.h"
#include "Game/States/BaseAppState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
class ConditionalProcess;
}

namespace Norvellan::Game {

class BaseScene;
class GameAssetsController;
struct StartupObjects;

// The game starting up behind the welcome screen, on the first start or on a
// restart: one serial main process (the loading process with the start-up
// graph and the start scene, the welcome screen's fill, the main camera at
// the current quest's first cutscene frame, the player's Play on a first
// start), then App::OnStartingDone with the start scene. A restart first
// tears down the scenes, the UI and the controllers in a fixed order; the
// graph then makes again only what went. The mode and the reload flags are
// the run's (static): the welcome screen and the graph ask them.
class StartingAppState : public BaseAppState {
public:
    static constexpr const char* TYPE = "starting";
    // The default wait for the install attribution, in seconds.
    static constexpr float ATTRIBUTION_WAITING_TIME = 5.0f;
    static constexpr float INIT_PROCESS_WEIGHT = 29.0f;
    static constexpr float START_SCENE_PREPARING_WEIGHT = 71.0f;
    static constexpr float CUTSCENE_HIDER_CLOSE_DELAY = 5.0f;
    static constexpr const char* WELCOME_MUSIC = "map_background";
    static constexpr float WELCOME_MUSIC_VOLUME = 0.7f;

    enum class Mode { FirstStart = 0, Restart = 1 };

    // The scene data is not owned; it may be null (logged by the start-up).
    explicit StartingAppState(App::InternalData* internalData);
    ~StartingAppState() override;

    void SetFirstStartMode();
    void SetRestartMode(BaseScene* currentScene, bool reloadLibrary, bool reloadQuillmere);

    static Mode CurrentMode() { return _mode; }
    static bool IsFirstLaunch() { return _mode == Mode::FirstStart; }
    static bool ReloadLibraryOnRestart() { return _reloadLibraryOnRestart; }
    static bool ReloadQuillmereOnRestart() { return _reloadQuillmereOnRestart; }
    // The loading process of the current start; null outside a start.
    static Core::Process* LoadingProcess() { return _loadingProcess; }
    // The attribution service calls it when the install attribution arrives:
    // the graph's attribution wait ends at once. Later calls do nothing.
    static void CallOnAttributionReceived();

    // The scene that was playing when the restart was asked for; null on a first start.
    BaseScene* CurrentSceneForRestart() const { return _currentSceneForRestart; }
    // The start scene once the start-up has chosen it, else null.
    BaseScene* Scene() const { return _startScene; }
    void SetStartScene(BaseScene* scene) { _startScene = scene; }
    App::InternalData* InternalData() const { return _internalData; }
    // The running main process; null outside a start.
    Core::Process* MainProcess() const { return _mainProcess.get(); }
    // The debug tags of the start-up graph's items not yet complete; empty
    // when no graph runs or it has completed.
    std::vector<std::string> IncompleteInitItems() const;
    // What the graph made and this state owns until a restart disposes it.
    StartupObjects& Objects() { return *_objects; }

    // A restart asked for while still starting: the machine calls this and
    // then enters the state again, without exiting it. The running main
    // process is aborted, so that two graphs never run at once.
    virtual void RestartStartingScreen();

    // The processes, as Enter builds them.
    std::unique_ptr<Core::Process> CreateMainProcess();
    std::unique_ptr<Core::Process> CreateLoadingProcess();
    std::unique_ptr<Core::Process> CreateInitProcess();
    std::unique_ptr<Core::Process> CreateStartScenePreparingProcess();
    // The location played last in this run, else the current quest chapter's,
    // else 1; 2 only for the players the map panel's targeting takes.
    static int ChooseStartLocationId();
    void UpdateMainCamProperties(Core::Process::DoneCallback onDone);

protected:
    void PerformEnter() override;
    void PerformExit() override;

private:
    void MainProcessDone();
    void OnFirstShowing_WelcomeScreen(Core::Process::DoneCallback onDone);
    void OnRepeatedShowing_WelcomeScreen(Core::Process::DoneCallback onDone);
    void PlayWelcomeMusic();
    // The restart's tear-down.
    void HideCurrentGui();
    void DeactivateCurrentScene();
    void DisposeSomeControllers(bool reloadLibrary, bool reloadQuillmere);
    void DisposeLocationManagers();
    void ReleaseMainProcess();
    static void StartAttributionWait(Core::Process::DoneCallback onDone);

    static inline Mode _mode = Mode::FirstStart;
    static inline bool _reloadLibraryOnRestart = false;
    static inline bool _reloadQuillmereOnRestart = false;
    static inline Core::Process* _loadingProcess = nullptr;
    static inline Core::Process::DoneCallback _onAttributionReceived;
    static inline Engine::RoutineHandle _attributionCoroutine;

    App::InternalData* _internalData;
    BaseScene* _currentSceneForRestart = nullptr;
    BaseScene* _startScene = nullptr;
    std::unique_ptr<Core::Process> _mainProcess;
    // Processes released by a restart while their callbacks may still be on
    // the stack, each with the frame of its release (none yet: the running
    // start's loading process): a later start frees those of earlier frames.
    struct ReleasedProcess {
        std::unique_ptr<Core::Process> process;
        std::optional<int> releasedOn;
    };
    void FreeEarlierReleasedProcesses();
    std::vector<ReleasedProcess> _releasedProcesses;
    std::unique_ptr<StartupObjects> _objects;
    // The graph of the running start, owned by the loading process.
    Core::ConditionalProcess* _initProcess = nullptr;
    bool _graphBuilt = false;
    std::shared_ptr<char> _life = std::make_shared<char>();
};

} // namespace Norvellan::Game

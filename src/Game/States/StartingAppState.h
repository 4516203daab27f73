#pragma once

#include "Game/App.h"
#include "Game/States/BaseAppState.h"

namespace Norvellan::Game {

class BaseScene;

// The game starting up behind the welcome screen, on the first start or on a
// restart. The mode and the reload flags are the run's (static): the welcome
// screen and the start-up graph ask them. What the state does while entered
// (the main process, the restart's tear-down) is the start-up's; here are its
// mode, its parameters and the hooks the state machine calls.
class StartingAppState : public BaseAppState {
public:
    static constexpr const char* TYPE = "starting";

    enum class Mode { FirstStart = 0, Restart = 1 };

    // The scene data is not owned; it may be null (logged by the start-up).
    explicit StartingAppState(App::InternalData* internalData) : BaseAppState(TYPE), _internalData(internalData) {}

    void SetFirstStartMode();
    void SetRestartMode(BaseScene* currentScene, bool reloadLibrary, bool reloadQuillmere);

    static Mode CurrentMode() { return _mode; }
    static bool IsFirstLaunch() { return _mode == Mode::FirstStart; }
    static bool ReloadLibraryOnRestart() { return _reloadLibraryOnRestart; }
    static bool ReloadQuillmereOnRestart() { return _reloadQuillmereOnRestart; }

    // The scene that was playing when the restart was asked for; null on a first start.
    BaseScene* CurrentSceneForRestart() const { return _currentSceneForRestart; }
    // The start scene once the start-up has chosen it, else null.
    BaseScene* Scene() const { return _startScene; }
    void SetStartScene(BaseScene* scene) { _startScene = scene; }
    App::InternalData* InternalData() const { return _internalData; }

    // A restart asked for while still starting: the machine calls this and
    // then enters the state again, without exiting it.
    virtual void RestartStartingScreen() {}
    void PerformEnter() override {}
    void PerformExit() override {}

private:
    static inline Mode _mode = Mode::FirstStart;
    static inline bool _reloadLibraryOnRestart = false;
    static inline bool _reloadQuillmereOnRestart = false;

    App::InternalData* _internalData;
    BaseScene* _currentSceneForRestart = nullptr;
    BaseScene* _startScene = nullptr;
};

} // namespace Norvellan::Game

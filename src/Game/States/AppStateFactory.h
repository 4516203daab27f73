#pragma once

#include "Game/App.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Game {

class BaseScene;
class HardcoreEventSceneTransitionAppState;
class LevelLibItem;
class LocationSceneTransitionAppState;
class Match3SceneTransitionAppState;
class ScenePlayingAppState;
class ShowroomEventSceneTransitionAppState;
class StartingAppState;
class TestSceneTransitionAppState;

// Makes each application state once, on its first request, and hands out
// that one instance from then on with the parameters of the latest request.
class AppStateFactory {
public:
    // The scene data is not owned and must outlive the factory; it may be null.
    explicit AppStateFactory(App::InternalData* internalData);
    virtual ~AppStateFactory();
    AppStateFactory(const AppStateFactory&) = delete;
    AppStateFactory& operator=(const AppStateFactory&) = delete;

    StartingAppState& GetStartingStateForFirstStart();
    // A welcome screen destroyed by the previous start is made again first
    // (App::CreateWelcomeScreen) and kept in the scene data.
    StartingAppState& GetStartingStateForRestart(BaseScene* currentScene, bool reloadLibrary, bool reloadQuillmere);
    ScenePlayingAppState& GetScenePlayingState(BaseScene* targetScene);
    Match3SceneTransitionAppState& GetMatch3SceneTransitionState(LevelLibItem* levelToPlay,
        std::vector<StartLevelBoostInfo> startBoosts, bool debugMode,
        std::shared_ptr<const Match3Core::BaseReplay> replay);
    LocationSceneTransitionAppState& GetLocationSceneTransitionState(int locationId);
    // The level id is not used: the event scene knows its level.
    HardcoreEventSceneTransitionAppState& GetHardcoreEventSceneTransitionState(int levelId);
    ShowroomEventSceneTransitionAppState& GetShowroomEventSceneTransitionState();
    TestSceneTransitionAppState& GetTestSceneTransitionState();

protected:
    // How the starting state is made, on its first request.
    virtual std::unique_ptr<StartingAppState> CreateStartingState(App::InternalData* internalData);

private:
    StartingAppState& StartingState();

    App::InternalData* _internalData;
    std::unique_ptr<StartingAppState> _startingState;
    std::unique_ptr<ScenePlayingAppState> _scenePlayingState;
    std::unique_ptr<Match3SceneTransitionAppState> _match3SceneTransitionState;
    std::unique_ptr<LocationSceneTransitionAppState> _locationSceneTransitionState;
    std::unique_ptr<HardcoreEventSceneTransitionAppState> _hardcoreEventSceneTransitionState;
    std::unique_ptr<ShowroomEventSceneTransitionAppState> _showroomEventSceneTransitionState;
    std::unique_ptr<TestSceneTransitionAppState> _testSceneTransitionState;
};

} // namespace Norvellan::Game

/*
 * Supplies the state machine with states ready to enter. A getter finds or makes its state, writes
 * the request's parameters, if there are any, into it and returns a reference, while ownership
 * stays here. Since the object is reused, a later request overwrites what an earlier one set, even
 * when that state is the current one.
 */
#include "Game/States/AppStateFactory.h"

#include "Game/States/HardcoreEventSceneTransitionAppState.h"
#include "Game/States/LocationSceneTransitionAppState.h"
#include "Game/States/Match3SceneTransitionAppState.h"
#include "Game/States/ScenePlayingAppState.h"
#include "Game/States/ShowroomEventSceneTransitionAppState.h"
#include "Game/States/StartingAppState.h"
#include "Game/States/TestSceneTransitionAppState.h"
#include "Scene/GameObject.h"

#include <utility>

namespace Norvellan::Game {

namespace {

// T is deduced from the member passed in and must be default constructible. The starting state
// needs the scene data, so it has its own path in StartingState.
template <typename T>
T& Cached(std::unique_ptr<T>& state)
{
    if (!state)
        state = std::make_unique<T>();
    return *state;
}

} // namespace

AppStateFactory::AppStateFactory(App::InternalData* internalData) : _internalData(internalData) {}

// Defined here because the header only forward-declares the states, and a unique_ptr cannot delete
// an incomplete type.
AppStateFactory::~AppStateFactory() = default;

std::unique_ptr<StartingAppState> AppStateFactory::CreateStartingState(App::InternalData* internalData)
{
    return std::make_unique<StartingAppState>(internalData);
}

// Creation waits for the first request, not the constructor: a virtual call made there would not
// reach a subclass's CreateStartingState.
StartingAppState& AppStateFactory::StartingState()
{
    if (!_startingState)
        _startingState = CreateStartingState(_internalData);
    return *_startingState;
}

StartingAppState& AppStateFactory::GetStartingStateForFirstStart()
{
    StartingAppState& state = StartingState();
    state.SetFirstStartMode();
    return state;
}

StartingAppState& AppStateFactory::GetStartingStateForRestart(BaseScene* currentScene, bool reloadLibrary,
                                                              bool reloadQuillmere)
{
    // A welcome screen that still exists is kept. Without scene data or an App this step is
    // skipped and the restart is still prepared.
    if (_internalData && !_internalData->welcomeScreen)
        if (App* app = App::Instance())
            _internalData->welcomeScreen = app->CreateWelcomeScreen();
    StartingAppState& state = StartingState();
    state.SetRestartMode(currentScene, reloadLibrary, reloadQuillmere);
    return state;
}

ScenePlayingAppState& AppStateFactory::GetScenePlayingState(BaseScene* targetScene)
{
    ScenePlayingAppState& state = Cached(_scenePlayingState);
    state.SetTargetScene(targetScene);
    return state;
}

Match3SceneTransitionAppState& AppStateFactory::GetMatch3SceneTransitionState(LevelLibItem* levelToPlay,
    std::vector<StartLevelBoostInfo> startBoosts, bool debugMode, std::shared_ptr<const Match3Core::BaseReplay> replay)
{
    Match3SceneTransitionAppState& state = Cached(_match3SceneTransitionState);
    state.SetLevelToPlay(levelToPlay, std::move(startBoosts), debugMode, std::move(replay));
    return state;
}

LocationSceneTransitionAppState& AppStateFactory::GetLocationSceneTransitionState(int locationId)
{
    LocationSceneTransitionAppState& state = Cached(_locationSceneTransitionState);
    state.SetLocationId(locationId);
    return state;
}

HardcoreEventSceneTransitionAppState& AppStateFactory::GetHardcoreEventSceneTransitionState(int)
{
    return Cached(_hardcoreEventSceneTransitionState);
}

ShowroomEventSceneTransitionAppState& AppStateFactory::GetShowroomEventSceneTransitionState()
{
    return Cached(_showroomEventSceneTransitionState);
}

TestSceneTransitionAppState& AppStateFactory::GetTestSceneTransitionState()
{
    return Cached(_testSceneTransitionState);
}

} // namespace Norvellan::Game

/*
 * Switches the application from state to state. The specific SwitchTo methods take a prepared
 * state from the factory and pass it to SwitchToState, which logs the change, remembers the state
 * being left and then exits, assigns and enters. The factory prepares the target before the
 * current state is exited, so when both are the same object, Exit already sees the new parameters.
 */
#include "Game/States/AppStateMachine.h"

#include "Core/Log.h"
#include "CommonCore/Debugging/Syslog.h"
#include "Game/States/AppStateFactory.h"
#include "Game/States/HardcoreEventSceneTransitionAppState.h"
#include "Game/States/LocationSceneTransitionAppState.h"
#include "Game/States/Match3SceneTransitionAppState.h"
#include "Game/States/ScenePlayingAppState.h"
#include "Game/States/ShowroomEventSceneTransitionAppState.h"
#include "Game/States/StartingAppState.h"
#include "Game/States/TestSceneTransitionAppState.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

AppStateMachine::AppStateMachine(AppStateFactory& stateFactory) : BaseStateMachine(NAME), _stateFactory(stateFactory)
{
}

BaseAppState* AppStateMachine::CurrentState() const
{
    // The base machine starts in its empty state, which is no application state.
    return dynamic_cast<BaseAppState*>(BaseStateMachine::CurrentState());
}

bool AppStateMachine::IsStartingState() const
{
    const BaseAppState* current = CurrentState();
    return current && current->Type == StartingAppState::TYPE;
}

void AppStateMachine::SaveLastActiveSceneState()
{
    // Must run before the new state is assigned. Going from "locationSceneTransition" to
    // "scenePlaying" stores the transition; going on from "scenePlaying" stores nothing, so the
    // transition is still remembered.
    BaseAppState* current = CurrentState();
    if (current && current->Type != ScenePlayingAppState::TYPE)
        _lastActiveSceneState = current;
}

void AppStateMachine::SwitchToState(BaseAppState& targetState)
{
    Core::Syslog::LogAppState(targetState.Type);
    SaveLastActiveSceneState();
    BaseAppState* current = CurrentState();
    Engine::Log::Info("app state " + (current ? current->Type : std::string("none")) + " => " + targetState.Type);
    // Types are compared, not addresses: the current object is the one entered again. Its restart
    // parameters were already written by the factory, and an Exit here would come after them.
    if (current && current->Type == targetState.Type && current->Type == StartingAppState::TYPE) {
        auto& starting = static_cast<StartingAppState&>(*current);
        starting.RestartStartingScreen();
        starting.Enter();
        return;
    }
    if (current)
        current->Exit();
    AssignCurrentState(&targetState);
    // Enter comes last, so a switch made from inside it finds the target already current, and
    // nothing here undoes it.
    targetState.Enter();
}

void AppStateMachine::SwitchToStartingStateForFirstStart()
{
    SwitchToState(_stateFactory.GetStartingStateForFirstStart());
}

void AppStateMachine::SwitchToStartingStateForRestart(bool reloadLibrary, bool reloadQuillmere)
{
    // The scene is read before the factory is asked, because the factory may write the restart
    // mode into this same starting state. The type check makes each static_cast valid, and the
    // throw comes before anything has been changed.
    BaseAppState* current = CurrentState();
    BaseScene* scene = nullptr;
    if (current && current->Type == ScenePlayingAppState::TYPE)
        scene = static_cast<ScenePlayingAppState*>(current)->Scene();
    else if (current && current->Type == StartingAppState::TYPE)
        scene = static_cast<StartingAppState*>(current)->Scene();
    else
        throw std::logic_error("Wrong current state!");
    SwitchToState(_stateFactory.GetStartingStateForRestart(scene, reloadLibrary, reloadQuillmere));
}

void AppStateMachine::SwitchToScenePlayingState(BaseScene* scene)
{
    SwitchToState(_stateFactory.GetScenePlayingState(scene));
}

void AppStateMachine::SwitchToMatch3SceneTransitionState(LevelLibItem* levelToPlay,
    std::vector<StartLevelBoostInfo> startBoosts, bool debugMode, std::shared_ptr<const Match3Core::BaseReplay> replay)
{
    SwitchToState(
        _stateFactory.GetMatch3SceneTransitionState(levelToPlay, std::move(startBoosts), debugMode, std::move(replay)));
}

void AppStateMachine::SwitchToLocationSceneTransitionState(int locationId)
{
    SwitchToState(_stateFactory.GetLocationSceneTransitionState(locationId));
}

void AppStateMachine::SwitchToHardcoreEventSceneTransitionState()
{
    // The 0 only fills the parameter, which the factory ignores.
    SwitchToState(_stateFactory.GetHardcoreEventSceneTransitionState(0));
}

void AppStateMachine::SwitchToShowroomEventSceneTransitionState()
{
    SwitchToState(_stateFactory.GetShowroomEventSceneTransitionState());
}

void AppStateMachine::SwitchToTestSceneTransitionState() { SwitchToState(_stateFactory.GetTestSceneTransitionState()); }

} // namespace Norvellan::Game

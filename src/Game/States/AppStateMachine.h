#pragma once

#include "CommonCore/States/BaseStateMachine.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Game {

class AppStateFactory;
class BaseAppState;
class BaseScene;
class LevelLibItem;

// The application's one current state and the switches between them. A
// switch is synchronous: the current state is exited, the target becomes
// current and is entered. Work that takes longer is started by Enter and
// ends with a later switch. A switch from "starting" to "starting" (a
// restart asked for while starting) restarts the start screen and enters the
// state again without exiting it.
class AppStateMachine final : public Core::BaseStateMachine {
public:
    static constexpr const char* NAME = "AppStateMachine";

    // The factory is not owned and must outlive the machine.
    explicit AppStateMachine(AppStateFactory& stateFactory);

    // Null until the first switch.
    BaseAppState* CurrentState() const;
    // The last state a switch left whose type is not "scenePlaying".
    BaseAppState* LastActiveSceneState() const { return _lastActiveSceneState; }
    bool IsStartingState() const;

    void SwitchToState(BaseAppState& targetState);
    void SwitchToStartingStateForFirstStart();
    // From "scenePlaying" (its scene is the one to deactivate) or "starting"
    // (its start scene, if known); any other state throws std::logic_error
    // "Wrong current state!" and nothing is switched.
    void SwitchToStartingStateForRestart(bool reloadLibrary, bool reloadQuillmere);
    void SwitchToScenePlayingState(BaseScene* scene);
    void SwitchToMatch3SceneTransitionState(LevelLibItem* levelToPlay, std::vector<StartLevelBoostInfo> startBoosts,
        bool debugMode, std::shared_ptr<const Match3Core::BaseReplay> replay);
    void SwitchToLocationSceneTransitionState(int locationId);
    void SwitchToHardcoreEventSceneTransitionState();
    void SwitchToShowroomEventSceneTransitionState();
    void SwitchToTestSceneTransitionState();
    void SaveLastActiveSceneState();

private:
    AppStateFactory& _stateFactory;
    BaseAppState* _lastActiveSceneState = nullptr;
};

} // namespace Norvellan::Game

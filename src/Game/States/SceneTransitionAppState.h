#pragma once

#include "CommonCore/Processes/Process.h"
#include "CommonCore/Utils/LifeToken.h"
#include "Game/States/BaseAppState.h"
#include "Game/UI/LoaderOverlayManager.h"
#include "Scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Norvellan::Core {
class SerialProcess;
}

namespace Norvellan::Game {

class BaseScene;

// What the five scene transitions share: input off from Enter to Exit, the
// loader curtain closed over the screen, the scene being left deactivated,
// the target loaded (when it is not) and prepared, the curtain opened, and
// the hand-over to App, which activates the target in "scenePlaying".
// A target that is missing after its load (or no scene to leave at Enter)
// is logged as an error: the curtain opens and the scene that was left is
// played again, so the player never waits on a closed curtain.
class SceneTransitionAppState : public BaseAppState {
public:
    using Done = std::function<void()>;
    using EClosePlace = LoaderOverlayManager::EClosePlace;

    // The scene being left, as read at Enter; null once destroyed.
    BaseScene* LeftScene() const { return _leftScene.Get(); }
    // The current scene at Enter was the loaded match-3 scene.
    bool LeavingMatch3() const { return _leavingMatch3; }

protected:
    explicit SceneTransitionAppState(std::string type);
    ~SceneTransitionAppState() override;

    void PerformEnter() override;
    // Input on again.
    void PerformExit() override;

    // The curtain's close place for the scene being left.
    virtual EClosePlace ClosePlace() const = 0;
    // The scene controller's load of the target; null when it cannot be had.
    virtual std::unique_ptr<Core::Process> CreateLoadProcess() = 0;
    // The target in its slot now; null when missing.
    virtual BaseScene* TargetScene() const = 0;
    // Hands the target its data before it is prepared.
    virtual void HandDataToTarget(BaseScene&) {}
    // Steps after the curtain opened (the match-3 state's win overlay).
    virtual void AddStepsAfterCurtainOpened(Core::SerialProcess&) {}
    // Undoes what was committed to the target before the transition, as the
    // scene that was left is played again.
    virtual void OnBackToLeftScene() {}
    // The hand-over to App of the scene that was left, played again.
    virtual void HandOverLeftScene(BaseScene* leftScene);
    // The last of the transition, with the prepared target: by default the
    // curtain opens, then App plays the target.
    virtual void Finish(BaseScene& target);

    void ShowCurtains(Done done);
    void HideCurtains(Done done);
    // The mend: logs the reason, opens the curtain and plays the scene that was left.
    void ReturnToLeftScene(const std::string& reason);

private:
    // The running transition; the one before it is kept until this one is
    // replaced, as its completion may still be on the stack.
    std::unique_ptr<Core::SerialProcess> _process;
    std::unique_ptr<Core::SerialProcess> _previousProcess;
    Engine::Ref<BaseScene> _leftScene;
    bool _leavingMatch3 = false;
    // Counts the transitions, so a step of an abandoned one does nothing.
    int _run = 0;
    // Callbacks handed to the load, the curtain and the frame driver may outlive the state.
    Core::LifeToken _life;
};

} // namespace Norvellan::Game

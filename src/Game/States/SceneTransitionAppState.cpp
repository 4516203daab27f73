/*
 * Drives a scene change as a serial chain: close the curtain, deactivate the old scene, load the
 * target, then hand it its data and prepare it. When the chain completes, Finish runs a second,
 * shorter chain that opens the curtain and passes the target to App. A failing step never calls
 * its done callback; it calls ReturnToLeftScene instead, which opens the curtain and plays the old
 * scene. Callbacks that may come late compare a captured run number with the current one, so a
 * newer transition or a failure silences them.
 */
#include "Game/States/SceneTransitionAppState.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Core/Log.h"
#include "Game/App.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/States/AppStateMachine.h"
#include "Game/UI/GameUIController.h"

#include <exception>
#include <utility>

namespace Norvellan::Game {

namespace {

// Where the curtain closed, as the log tells it.
const char* SceneTransitionClosePlaceName(LoaderOverlayManager::EClosePlace place)
{
    // The switch has no default, so a value outside the five falls through to the "?" below.
    switch (place) {
    case LoaderOverlayManager::EClosePlace::Transition:
        return "Transition";
    case LoaderOverlayManager::EClosePlace::Start:
        return "Start";
    case LoaderOverlayManager::EClosePlace::Restart:
        return "Restart";
    case LoaderOverlayManager::EClosePlace::Win:
        return "Win";
    case LoaderOverlayManager::EClosePlace::Lose:
        return "Lose";
    }
    return "?";
}

} // namespace

SceneTransitionAppState::SceneTransitionAppState(std::string type) : BaseAppState(std::move(type)) {}

// Defined here because the header only forward-declares SerialProcess, and destroying the owned
// processes needs the full type.
SceneTransitionAppState::~SceneTransitionAppState() = default;

void SceneTransitionAppState::PerformEnter()
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->DisableEventSystem();
    BaseScene* current = SceneController::CurrentScene();
    _leftScene = current;
    const Match3Scene* match3 = SceneController::Match3Scene();
    // Compared by scene name, and both pointers are checked first: before the match-3 scene is
    // loaded the result is false.
    _leavingMatch3 = match3 && current && match3->SceneName() == current->SceneName();
    _previousProcess = std::move(_process);
    // Example: this Enter makes the run 1. If the load fails, ReturnToLeftScene makes it 2, and a
    // completion still holding 1 then returns without doing anything.
    const int run = ++_run;
    if (!current) {
        ReturnToLeftScene(Type + ": no current scene to leave");
        return;
    }
    _process = std::make_unique<Core::SerialProcess>(false, "");
    Core::SerialProcess& steps = *_process;
    steps.AddAsyncAction([this](Core::Process::DoneCallback done) { ShowCurtains(std::move(done)); });
    steps.AddSyncAction([this] { SceneController::DeactivateScene(LeftScene()); });
    // The load is created inside its step, after the old scene has been deactivated. A null
    // process or an exception leads back to the old scene, and done stays uncalled, so the later
    // steps do not run.
    steps.AddAsyncAction([this, run](Core::Process::DoneCallback done) {
        std::unique_ptr<Core::Process> load;
        try {
            load = CreateLoadProcess();
        } catch (const std::exception& error) {
            ReturnToLeftScene(Type + ": the target scene cannot be loaded: " + error.what());
            return;
        }
        if (!load) {
            ReturnToLeftScene(Type + ": the target scene cannot be loaded");
            return;
        }
        // Taken before the pointer moves into the holder. Moving the pointer leaves the process
        // where it is, so the reference stays valid.
        Core::Process& running = *load;
        // The load lives as long as the transition's steps.
        auto holder = std::make_shared<std::unique_ptr<Core::Process>>(std::move(load));
        try {
            // The life token is tested before the run number, as reading _run through a destroyed
            // state would be invalid.
            running.Execute([this, run, holder, alive = _life.Watch(), done = std::move(done)] {
                if (!alive.expired() && run == _run)
                    done();
            });
        } catch (const std::exception& error) {
            ReturnToLeftScene(Type + ": the target scene cannot be loaded: " + error.what());
        }
    });
    // The target is asked for here and not earlier, since its slot is filled by the load. Its data
    // goes in before the preparation that uses it.
    steps.AddAsyncAction([this](Core::Process::DoneCallback done) {
        BaseScene* target = TargetScene();
        if (!target) {
            ReturnToLeftScene(Type + ": the target scene is missing after its load");
            return;
        }
        HandDataToTarget(*target);
        if (!SceneController::PrepareSceneToActivate(target, std::move(done)))
            ReturnToLeftScene(Type + ": the target scene cannot be prepared");
    });
    _process->Execute([this, run] {
        if (run != _run)
            return;
        // Looked up once more, because the scene may have gone while it was being prepared.
        if (BaseScene* target = TargetScene())
            Finish(*target);
        else
            ReturnToLeftScene(Type + ": the target scene went before it was played");
    });
}

// The run number is not raised here: both chains belong to one transition, so a new Enter or a
// failure cancels either.
void SceneTransitionAppState::Finish(BaseScene&)
{
    auto after = std::make_unique<Core::SerialProcess>(false, "");
    after->AddAsyncAction([this](Core::Process::DoneCallback done) { HideCurtains(std::move(done)); });
    AddStepsAfterCurtainOpened(*after);
    const int run = _run;
    Core::SerialProcess& steps = *after;
    // Finish is called from the completion of _process, so that process is parked rather than
    // destroyed while its callback is still running.
    _previousProcess = std::move(_process);
    _process = std::move(after);
    steps.Execute([this, run] {
        if (run != _run)
            return;
        // Read from its slot now: the scene of the hand-over is the one there.
        if (App* app = App::Instance())
            app->OnSceneTransitionDone(TargetScene());
    });
}

void SceneTransitionAppState::HandOverLeftScene(BaseScene* leftScene)
{
    if (App* app = App::Instance())
        app->OnSceneTransitionDone(leftScene);
}

void SceneTransitionAppState::PerformExit()
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->EnableEventSystem();
}

void SceneTransitionAppState::ShowCurtains(Done done)
{
    const EClosePlace place = ClosePlace();
    Engine::Log::Info(Type + ": the curtain closes at " + SceneTransitionClosePlaceName(place));
    LoaderOverlayManager::Instance().CloseLoader(place, std::move(done));
}

void SceneTransitionAppState::HideCurtains(Done done) { LoaderOverlayManager::Instance().OpenLoader(std::move(done)); }

void SceneTransitionAppState::ReturnToLeftScene(const std::string& reason)
{
    Core::Debug::LogError(reason + "; back to the scene that was left");
    const int run = ++_run;
    // With no current scene at Enter, or one destroyed since, the previous scene is used; that may
    // be null as well.
    BaseScene* back = LeftScene() ? LeftScene() : SceneController::PreviousScene();
    // A Ref rather than a raw pointer: the scene may be destroyed while the curtain opens, and Get
    // then gives null.
    Engine::Ref<BaseScene> backRef = back;
    // Handed over on the next frame, out of the step that failed.
    if (!Core::Juggler::IsStarted()) {
        Core::Debug::LogError(Type + ": no frame driver to go back with");
        return;
    }
    HideCurtains([this, run, backRef, alive = _life.Watch()] {
        if (alive.expired())
            return;
        Core::Juggler::InvokeAfterWaitFrame(
            [this, run, backRef, alive] {
                if (alive.expired() || run != _run)
                    return;
                OnBackToLeftScene();
                // The checks are repeated because preparing the scene may take time, during which
                // another transition can begin.
                auto handOver = [this, run, backRef, alive] {
                    if (alive.expired() || run != _run)
                        return;
                    HandOverLeftScene(backRef.Get());
                };
                // The transition took the scene down: it is shown again as on
                // any visit. A level's scene is left as it is: its preparation
                // needs the level handed to it first.
                BaseScene* scene = backRef.Get();
                // A refused preparation returns false and the hand-over is made directly; an
                // accepted one makes it when it completes. A null scene is handed over too.
                if (!scene || scene->IsActive() || scene->SceneName() == Match3Scene::SCENE_NAME
                    || !SceneController::PrepareSceneToActivate(scene, handOver))
                    handOver();
            },
            1);
    });
}

} // namespace Norvellan::Game

/*
 * Runs a scene in which one fixed timeline can be started and stopped with buttons. The component
 * reader stores object names, and the init process turns them into references and takes the
 * cameras. Preparing switches roots and cameras over and loads the timeline; activation then sets
 * up the player and the cutscenes controller before it attaches the buttons. Leaving undoes this
 * and unloads the engine scene. Most references may be missing, so they are tested at each use.
 */
#include "Game/Scenes/TestScene/TestScene.h"

#include "Animation/Timeline.h"
#include "Animation/TimelinePlayer.h"
#include "Assets/Assets.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Core/Log.h"
#include "Game/App.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Cutscenes/CutscenesController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LoaderOverlayManager.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Norvellan::Game {

namespace {

// Refers to the scene constructed last and owns nothing. Both the destructor and PerformDispose
// clear it.
TestScene* g_testScene = nullptr;

// The object of that name at or below one of the roots, the first in root order.
Engine::GameObject* TestSceneFind(const std::vector<Engine::GameObject*>& roots, const std::string& name)
{
    // An empty name means the scene data gave no reference, which is allowed and so not logged. A
    // name that matches nothing is logged below.
    if (name.empty())
        return nullptr;
    for (Engine::GameObject* root : roots) {
        // A root is tested before its children, and its whole subtree before the next root: a
        // match deep under the first root beats a second root of that name.
        if (root->Name() == name)
            return root;
        if (Engine::GameObject* found = root->FindInChildren(name, true))
            return found;
    }
    Engine::Log::Warning("TestScene: no object \"" + name + "\" in the scene");
    return nullptr;
}

template <typename T>
T* TestSceneFindComponent(const std::vector<Engine::GameObject*>& roots, const std::string& name)
{
    // Null both for a missing object and for one without the component; only the missing object
    // leaves a warning.
    Engine::GameObject* object = TestSceneFind(roots, name);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

TestScene::TestScene() : BaseScene(SCENE_NAME) { g_testScene = this; }

TestScene::~TestScene()
{
    // Guards a newer scene: if A is constructed, then B, and A is destroyed afterwards, the
    // pointer must stay on B.
    if (g_testScene == this)
        g_testScene = nullptr;
}

TestScene* TestScene::Instance() { return g_testScene; }

bool TestScene::ActiveScene() { return g_testScene && g_testScene->IsActive(); }

void TestScene::RegisterComponentReaders(Engine::Assets& assets)
{
    assets.RegisterComponent(COMPONENT_TYPE, [](Engine::GameObject& object, const nlohmann::json& j, Engine::Assets&) {
        auto* scene = object.AddComponent<TestScene>();
        // The names are passed by position, so their order here has to match the fields that
        // SetReferenceNames takes. A missing key gives an empty string, which later resolves to
        // null. Objects are not looked up yet; ResolveReferences does that once the scene has
        // loaded.
        scene->SetReferenceNames({j.value("cutsceneCamera", ""), j.value("characters", ""), j.value("exitBtn", ""),
                                  j.value("startAnimBtn", ""), j.value("stopAnimBtn", ""), j.value("currentAnim", ""),
                                  j.value("canvas", "")});
    });
}

void TestScene::ResolveReferences()
{
    const std::vector<Engine::GameObject*> roots = GetRootGameObjects();
    _references.cutsceneCamera = TestSceneFind(roots, _names.cutsceneCamera);
    _references.characters = TestSceneFind(roots, _names.characters);
    _references.exitBtn = TestSceneFindComponent<Engine::Button>(roots, _names.exitBtn);
    _references.startAnimBtn = TestSceneFindComponent<Engine::Button>(roots, _names.startAnimBtn);
    _references.stopAnimBtn = TestSceneFindComponent<Engine::Button>(roots, _names.stopAnimBtn);
    _references.currentAnim = TestSceneFind(roots, _names.currentAnim);
    _references.canvas = TestSceneFindComponent<Engine::Canvas>(roots, _names.canvas);
}

std::unique_ptr<Core::Process> TestScene::PerformCreateInitProcess()
{
    // Done while the process is being built, not as a step of it, so the references are in place
    // when TakeCameras reads the cutscene camera.
    ResolveReferences();
    auto process = std::make_unique<Core::SerialProcess>(false, "TestScene.PerformCreateInitProcess");
    process->AddSyncAction([this] { TakeCameras(); });
    // Comes after TakeCameras because it hands over both cameras. The controller can be null,
    // which is why each later use tests it.
    process->AddSyncAction([this] {
        _cameraController = CameraController::Instance();
        if (_cameraController)
            _cameraController->Load(_mainCamera.Get(), _cutsceneCamera.Get());
    });
    return process;
}

void TestScene::TakeCameras()
{
    App* app = App::Instance();
    App::InternalData* data = app ? app->SceneData() : nullptr;
    // The main camera belongs to the App's data, not to this scene. It is switched off and on
    // here, so PerformDeactivate has to give it back switched on.
    _mainCamera = data ? data->gameCamera : nullptr;
    _cutsceneCamera = _references.cutsceneCamera ? _references.cutsceneCamera->GetComponent<Engine::SceneCamera>()
                                                 : nullptr;
}

void TestScene::PerformPrepareToActivate(std::function<void()> onDone)
{
    // Off before the steps run: the first switches the scene's roots on.
    SetCanvasEnabled(false);
    auto process = std::make_unique<Core::SerialProcess>(false, "TestScene.PerformPrepareToActivate");
    process->AddSyncAction([this] {
        for (Engine::GameObject* root : GetRootGameObjects())
            root->SetActive(true);
    });
    // Runs after the roots are on, since the cutscene camera is one of the scene's own objects and
    // would not be active below an inactive root.
    process->AddSyncAction([this] {
        if (Engine::SceneCamera* main = _mainCamera.Get())
            main->GetGameObject().SetActive(false);
        if (Engine::SceneCamera* cutscene = _cutsceneCamera.Get())
            cutscene->GetGameObject().SetActive(true);
        if (_cameraController)
            _cameraController->SetCameraForShowroom();
    });
    process->AddSyncAction([] {
        const ControlLibrary* control = ControlLibrary::Instance();
        const ControlClient* client = control ? control->Client() : nullptr;
        if (App* app = App::Instance())
            app->SetTimeScale(client ? client->timeScale : 0.0f, false);
    });
    // The last step, so preparation ends only when LoadTestTimeline calls done. It does so even
    // when the timeline cannot be had, and leaves it out only if the scene is gone by then.
    process->AddAsyncAction([this](Core::Process::DoneCallback done) { LoadTestTimeline(std::move(done)); });
    // Held in a member because the timeline step can finish long after this function has returned.
    _prepareProcess = std::move(process);
    _prepareProcess->Execute([onDone = std::move(onDone)] {
        if (onDone)
            onDone();
    });
}

void TestScene::LoadTestTimeline(std::function<void()> onDone)
{
    GameAssetsController* assets = GameAssetsController::Instance();
    Core::BundleLibrary* bundles = Core::BundleLibrary::Instance();
    Core::BundleLibItem* record = bundles ? bundles->GetItem(TEST_TIMELINE_ID) : nullptr;
    if (!assets || !record) {
        // Nothing to play: the scene still opens, its start button idle.
        Engine::Log::Error("TestScene: the test timeline's package " + std::to_string(TEST_TIMELINE_ID)
                           + " is not known");
        onDone();
        return;
    }
    std::shared_ptr<Core::IAssetFactory> factory = assets->GetAssetFactory(record, false);
    // The scene may unload before the package is ready: then nothing waits for it.
    // The asset controller keeps the factory; the callback only looks at it.
    std::weak_ptr<Core::IAssetFactory> weak = factory;
    // A package that cannot be read never reports its assets preloaded.
    auto finished = std::make_shared<bool>(false);
    // Attached before the preload starts, so an error reported right away is heard. It also has to
    // take its copy of onDone before the next call moves the original away. Whichever callback
    // comes first sets finished, and the other then does nothing.
    factory->HandleOnBundleError([self = Engine::Ref<TestScene>(this), finished, onDone] {
        if (!self.Get() || std::exchange(*finished, true))
            return;
        Engine::Log::Error("TestScene: the test timeline's package " + std::to_string(TEST_TIMELINE_ID)
                           + " could not be read");
        onDone();
    });
    factory->PreloadAllAssets([self = Engine::Ref<TestScene>(this), weak, finished, onDone = std::move(onDone)] {
        TestScene* scene = self.Get();
        const std::shared_ptr<Core::IAssetFactory> ready = weak.lock();
        if (!scene || std::exchange(*finished, true))
            return;
        // Null when the factory is gone or has no timeline at that path. The scene opens all the
        // same, and OnAnimStart ignores clicks while this is null.
        scene->_timeline = ready ? ready->GetTimeline(TEST_TIMELINE_PATH, true) : nullptr;
        if (!scene->_timeline)
            Engine::Log::Error(std::string("TestScene: no timeline \"") + TEST_TIMELINE_PATH + "\" in package "
                               + std::to_string(TEST_TIMELINE_ID));
        onDone();
    });
}

void TestScene::PerformActivate()
{
    // Comes before the canvas and the buttons, so the cutscenes controller exists by the time a
    // click can arrive.
    PlayTestSetup();
    SetCanvasEnabled(true);
    // Hides the label together with the object that holds it. A label that is itself a root has no
    // parent and stays as it is.
    if (_references.currentAnim)
        if (Engine::GameObject* labelParent = _references.currentAnim->Parent())
            labelParent->SetActive(false);
    AttachButtons();
}

void TestScene::PlayTestSetup()
{
    Engine::TimelinePlayer* director = _director.Get();
    if (!director) {
        // Above the characters: the timeline's tracks name their targets below it.
        // Never a root of its own: the engine scene's unload must take it.
        Engine::Transform* parent = _references.characters ? _references.characters->GetTransform().Parent() : nullptr;
        // Taken when there are no characters or they are a root themselves: the player then goes
        // below this component's own object.
        if (!parent)
            parent = &GetGameObject().GetTransform();
        // The player is slipped in between the characters and their former parent:
        // parent/characters becomes parent/player/characters.
        Engine::GameObject* object = Engine::GameObject::Create(DIRECTOR_OBJECT_NAME, parent);
        if (_references.characters)
            _references.characters->GetTransform().SetParent(&object->GetTransform(), true);
        director = object->AddComponent<Engine::TimelinePlayer>();
        _director = director;
    } else {
        director->GetGameObject().SetActive(true);
    }
    // Made anew on each activation, replacing the one before. It receives the player by reference,
    // so the player has to exist first.
    _cutscenesController = std::make_unique<Game::CutscenesController>(*director);
    _cutscenesController->Activate();
}

void TestScene::AttachButtons()
{
    // The handlers capture this directly, so the subscriptions must not outlive the scene. They
    // are kept in members, and DetachButtons drops them.
    if (_references.exitBtn)
        _exitClick = _references.exitBtn->OnClick().Subscribe([this] { OnExit(); });
    if (_references.startAnimBtn)
        _startClick = _references.startAnimBtn->OnClick().Subscribe([this] { OnAnimStart(); });
    if (_references.stopAnimBtn)
        _stopClick = _references.stopAnimBtn->OnClick().Subscribe([this] { OnStop(); });
}

void TestScene::DetachButtons()
{
    _exitClick.Reset();
    _startClick.Reset();
    _stopClick.Reset();
}

void TestScene::SetCanvasEnabled(bool enabled)
{
    if (_references.canvas)
        _references.canvas->SetEnabled(enabled);
}

// Also called straight from OnExit, so it can run twice for one departure; a step added here has
// to bear being repeated.
void TestScene::PerformPrepareToDeactivate()
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->SwitchToEmpty();
    if (_references.characters)
        _references.characters->SetActive(false);
    // The buttons are detached before the cutscene is aborted, so no click can start another one
    // after the abort.
    DetachButtons();
    SetCanvasEnabled(false);
    if (_cutscenesController)
        _cutscenesController->AbortCurrentCutscene();
}

void TestScene::PerformDeactivate()
{
    if (Engine::SceneCamera* cutscene = _cutsceneCamera.Get())
        cutscene->GetGameObject().SetActive(false);
    // The game's main camera comes back on: it clears the screen behind the
    // scenes that come next.
    if (Engine::SceneCamera* main = _mainCamera.Get())
        main->GetGameObject().SetActive(true);
    if (_cameraController) {
        _cameraController->Deactivate();
        _cameraController->DetachWindowManagerEventListeners();
        _cameraController->ResetShowroomSettings();
    }
    for (Engine::GameObject* root : GetRootGameObjects())
        root->SetActive(false);
    // Stays last: it takes away the engine scene whose roots and camera the lines above still use.
    UnloadOwnScene();
}

void TestScene::PerformDispose()
{
    // Cleared here already, so that Instance() no longer hands out a disposed scene while its
    // object still exists.
    if (g_testScene == this)
        g_testScene = nullptr;
    if (_cameraController)
        _cameraController->Dispose();
    // The controller is borrowed from CameraController::Instance(), so it is disposed but not
    // deleted here. The null keeps later tests from reaching it.
    _cameraController = nullptr;
    if (_cutscenesController)
        _cutscenesController->Dispose();
    _cutscenesController.reset();
    // PerformDeactivate unloads the scene too; this call serves a scene that is disposed without
    // having been deactivated.
    UnloadOwnScene();
}

void TestScene::OnAnimStart()
{
    if (_cutscenesController && _timeline)
        _cutscenesController->PlayTestCutSceneDebug(_timeline, nullptr);
}

void TestScene::OnStop()
{
    // The controller itself stays, so the timeline can be started again after a stop.
    if (_cutscenesController)
        _cutscenesController->AbortCurrentCutscene();
}

void TestScene::OnExit()
{
    // Runs before the App is told, so the buttons and the cutscene are already off when it moves
    // on. This happens inside the exit button's click and drops that very subscription.
    PerformPrepareToDeactivate();
    if (App* app = App::Instance())
        app->TestSceneDone();
}

void TestScene::ReloadScene()
{
    // Works on the loader overlay alone: it is closed, and opened again once closing has reported
    // done. The steps capture nothing of the scene, and the member keeps the process alive after
    // this call returns.
    auto process = std::make_unique<Core::SerialProcess>(false, "TestScene.ReloadScene");
    process->AddAsyncAction([](Core::Process::DoneCallback done) {
        LoaderOverlayManager::Instance().CloseLoader(LoaderOverlayManager::EClosePlace::Transition, std::move(done));
    });
    process->AddAsyncAction(
        [](Core::Process::DoneCallback done) { LoaderOverlayManager::Instance().OpenLoader(std::move(done)); });
    _reloadProcess = std::move(process);
    _reloadProcess->Execute();
}

} // namespace Norvellan::Game

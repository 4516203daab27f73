/*
 * Holds one registry of scene references for the whole program and builds the processes that load
 * scenes into it. A running load process adds the engine scene, finds its scene component, stores
 * that in the slot and then runs the init process the component creates. ActivateScene and
 * DeactivateScene then move the references between current, last and previous. Location scenes go
 * through the storage instead, which has to be initialized first; the fixed slots work without it.
 */
#include "Game/Scenes/SceneController.h"

#include "App/AsyncOperation.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Debugging/Debug.h"
#include "Core/Log.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Game/App.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Location/HardcoreEventScene.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/Location/LocationSceneStorage.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/Scenes/Location/ShowroomEventScene.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/TestScene/TestScene.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// The storage is the one member owned here. The scene fields only refer to objects of the engine
// scenes, so each has to be read anew at every use and may have turned empty since.
struct Registry {
    std::unique_ptr<LocationSceneStorage> locationSceneStorage;
    Engine::Ref<LocationScene> lastLocationScene;
    // Kept beside the reference so that the id can still be read once that scene's objects are
    // gone. It is 0 until a location scene is first deactivated.
    int lastLocationId = 0;
    Engine::Ref<LocationScene> currentLocation;
    Engine::Ref<Game::Match3Scene> match3Scene;
    Engine::Ref<Game::HardcoreEventScene> hardcoreEventScene;
    Engine::Ref<Game::ShowroomEventScene> showroomEventScene;
    Engine::Ref<BaseScene> testScene;
    Engine::Ref<BaseScene> currentScene;
    // Not changed when a level is deactivated: after location A and then a level have both been
    // left, previousScene refers to the level and this one still to A.
    Engine::Ref<BaseScene> previousNonMatch3Scene;
    Engine::Ref<BaseScene> previousScene;
};

// The registry keeps one address for the life of the program, even through ResetForTests, which
// assigns over it. The load processes rely on this: they capture a slot by reference and fill it
// much later.
Registry& R()
{
    static Registry registry;
    return registry;
}

// Waits until the content package that holds the scene is ready, and makes
// its scenes loadable by name, with the readers of its scene components. A
// package shipped in the build is taken from there, as GetAssetFactory does.
// done hears false once the package cannot be had: a download only once the
// assets controller has given up its own second attempt.
void PreloadScenePackage(Core::BundleLibItem* bundle, const char* sceneName, void (*registerReaders)(Engine::Assets&),
                         std::function<void(bool)> done)
{
    GameAssetsController* assets = GameAssetsController::Instance();
    // Thrown while the async step starts, before any handler is attached, so done is not called on
    // this path.
    if (!bundle || !assets)
        throw std::runtime_error(std::string("the content package of the scene ") + sceneName
                                 + " is not known: no assets controller or no library record");
    const bool shipped = Core::AssetsHelper::CheckUrlInStreamingAssets(bundle->file.binary);
    std::shared_ptr<Core::AssetFactory> factory = shipped ? assets->GetLocalAssetFactory(bundle->file.binary, false)
                                                          : assets->GetWebAssetFactory(*bundle, false);
    // The factory keeps its handlers: they hold it weakly.
    std::weak_ptr<Core::AssetFactory> weak = factory;
    // Shared by the ready and the error handler, so done is called at most once, whichever reports
    // first and however often. If ready comes first, a later error finds true here and returns
    // without a log line.
    auto settled = std::make_shared<bool>(false);
    factory->HandleOnBundleReady([weak, settled, registerReaders, done] {
        if (std::exchange(*settled, true))
            return;
        if (auto ready = weak.lock())
            if (Engine::Assets* package = ready->PackageAssets()) {
                // The readers go in before the scenes, so that no scene of the package can be
                // loaded by name while its components cannot be read yet. Null for a package that
                // needs none, as for the showroom scene.
                if (registerReaders)
                    registerReaders(*package);
                package->RegisterScenes();
            }
        done(true);
    });
    auto fail = [settled, sceneName, done] {
        if (std::exchange(*settled, true))
            return;
        Core::Debug::LogError(std::string("the content package of the scene ") + sceneName + " could not be loaded");
        done(false);
    };
    // The file name is copied into the handler because the handler can run long after this call;
    // the library record itself is not captured.
    factory->HandleOnBundleError([weak, file = bundle->file.binary, fail] {
        GameAssetsController::HandleOnBundleUnavailable(file, weak.lock(), fail);
    });
}

// The engine load of a fixed scene, its slot filled from it and its init.
template <typename TScene>
std::unique_ptr<Core::SerialProcess> LoadAndInitFixedSceneProcess(Engine::Ref<TScene>& slot, const char* sceneName)
{
    // The weights 7, 1 and 80 add up to 88, which is the weight LoadFixedSceneProcess gives this
    // whole process after a package step of 13. Change one of them and the 88 there should follow.
    auto process = std::make_unique<Core::SerialProcess>(false, "");
    process->AddItem(SceneController::LoadScene(sceneName)).SetWeight(7.0f);
    process->AddSyncAction([&slot, sceneName] {
        BaseScene* found = SceneController::FindSceneAfterLoad(sceneName);
        // The slot's own type decides what is accepted. The test scene's slot is a BaseScene, so
        // there the cast lets through whatever scene component was found.
        auto* scene = dynamic_cast<TScene*>(found);
        if (!scene)
            throw std::runtime_error(std::string("the scene component of the loaded scene ") + sceneName
                                     + " is not the scene of that name");
        slot = scene;
    }).SetWeight(1.0f);
    // Lazy because the slot is still empty while the process is being built. The step before
    // either fills it or throws, so the slot can be dereferenced here.
    process->AddLazyItem([&slot] { return slot->CreateInitProcess(); }).SetWeight(80.0f);
    return process;
}

// The slot of a fixed scene, and how its load is built: the engine scene's
// name and the content package to make ready first (none for most).
template <typename TScene>
std::unique_ptr<Core::Process> LoadFixedSceneProcess(Engine::Ref<TScene>& slot, const char* sceneName,
                                                     Core::BundleLibItem* (*package)(),
                                                     void (*registerReaders)(Engine::Assets&) = nullptr)
{
    // Since the slot is not tested again when the process runs, two processes built while it is
    // empty would each load the scene. Run one to its end before asking for the next.
    if (slot)
        return Core::ProcessFactory::CreateEmpty();
    // Tests the function pointer, not a record: package() itself is called when the step runs, so
    // the library is asked as late as possible.
    if (!package)
        return LoadAndInitFixedSceneProcess(slot, sceneName);
    // Carries the outcome from the package step to the lazy step, since the done callback takes no
    // result. It is shared because both lambdas outlive this function.
    auto packageReady = std::make_shared<bool>(false);
    auto process = std::make_unique<Core::SerialProcess>(false, "");
    process
        ->AddAsyncAction([package, sceneName, registerReaders, packageReady](Core::Process::DoneCallback done) {
            PreloadScenePackage(package(), sceneName, registerReaders, [packageReady, done](bool ready) {
                *packageReady = ready;
                done();
            });
        })
        .SetWeight(13.0f);
    // Without its package the load ends with the slot empty, as a failed load.
    process
        ->AddLazyItem([&slot, sceneName, packageReady]() -> std::unique_ptr<Core::Process> {
            // The process still completes normally here, so a caller learns of the failure by
            // finding the slot empty.
            if (!*packageReady)
                return Core::ProcessFactory::CreateEmpty();
            return LoadAndInitFixedSceneProcess(slot, sceneName);
        })
        .SetWeight(88.0f);
    return process;
}

} // namespace

void SceneController::Initialize(Engine::Transform* dialogueLayer, Engine::RectTransform* bubblesLayer)
{
    R().locationSceneStorage = std::make_unique<LocationSceneStorage>(dialogueLayer, bubblesLayer);
}

void SceneController::Dispose()
{
    Registry& r = R();
    if (!r.locationSceneStorage)
        return;
    // Taken out first: a scene disposed now must not find the storage half gone.
    std::unique_ptr<LocationSceneStorage> storage = std::move(r.locationSceneStorage);
    storage->Dispose();
}

// Destroys the storage by assignment, without the Dispose call that SceneController::Dispose makes
// on it.
void SceneController::ResetForTests() { R() = Registry(); }

LocationSceneStorage* SceneController::GetLocationSceneStorage() { return R().locationSceneStorage.get(); }
LocationScene* SceneController::LastLocationScene() { return R().lastLocationScene.Get(); }
int SceneController::LastLocationId() { return R().lastLocationId; }
LocationScene* SceneController::CurrentLocation() { return R().currentLocation.Get(); }
Game::Match3Scene* SceneController::Match3Scene() { return R().match3Scene.Get(); }
Game::HardcoreEventScene* SceneController::HardcoreEventScene() { return R().hardcoreEventScene.Get(); }
Game::ShowroomEventScene* SceneController::ShowroomEventScene() { return R().showroomEventScene.Get(); }
BaseScene* SceneController::TestScene() { return R().testScene.Get(); }
BaseScene* SceneController::CurrentScene() { return R().currentScene.Get(); }
BaseScene* SceneController::PreviousNonMatch3Scene() { return R().previousNonMatch3Scene.Get(); }
BaseScene* SceneController::PreviousScene() { return R().previousScene.Get(); }

Game::QuillmereScene* SceneController::QuillmereScene()
{
    return dynamic_cast<Game::QuillmereScene*>(GetLocationScene(QUILLMERE_LOCATION_ID));
}

namespace {

// False for null, so callers can pass CurrentScene() untested between two scenes.
bool IsMatch3(const BaseScene* scene) { return scene && scene->SceneName() == Game::Match3Scene::SCENE_NAME; }

} // namespace

// Between two scenes the answer is null, as null does not count as a level. During a level it can
// be null too, when no other scene was deactivated before or that scene has been destroyed.
BaseScene* SceneController::SceneForLog()
{
    BaseScene* current = CurrentScene();
    return IsMatch3(current) ? PreviousNonMatch3Scene() : current;
}

// Unlike the loaders of the fixed scenes, this can return null, so test the result before adding
// it to another process.
std::unique_ptr<Core::Process> SceneController::GetLoadLocationSceneProcess(int locationId)
{
    LocationSceneStorage* storage = GetLocationSceneStorage();
    if (!storage) {
        Core::Debug::LogError("Can't load location " + std::to_string(locationId)
                              + ": SceneController is not initialized or already disposed");
        return nullptr;
    }
    return storage->GetLoadSceneProcess(locationId);
}

std::unique_ptr<Core::Process> SceneController::GetLoadMatch3SceneProcess()
{
    return LoadFixedSceneProcess(R().match3Scene, Game::Match3Scene::SCENE_NAME, nullptr);
}

std::unique_ptr<Core::Process> SceneController::GetLoadHardcoreEventSceneProcess()
{
    return LoadFixedSceneProcess(R().hardcoreEventScene, Game::HardcoreEventScene::SCENE_NAME, nullptr);
}

std::unique_ptr<Core::Process> SceneController::GetLoadShowroomEventSceneProcess()
{
    return LoadFixedSceneProcess(R().showroomEventScene, Game::ShowroomEventScene::SCENE_NAME,
                                 &GameAssetsController::SHOWROOM_EVENT_SCENE_BUNDLE);
}

std::unique_ptr<Core::Process> SceneController::GetLoadTestSceneProcess()
{
    return LoadFixedSceneProcess(R().testScene, Game::TestScene::SCENE_NAME, &GameAssetsController::TEST_SCENE_BUNDLE,
                                 &Game::TestScene::RegisterComponentReaders);
}

LocationScene* SceneController::GetLocationScene(int locationId)
{
    LocationSceneStorage* storage = GetLocationSceneStorage();
    return storage ? storage->GetArtScene(locationId) : nullptr;
}

// Leaves the registry alone: CurrentScene changes only with ActivateScene, not when the
// preparation is done.
bool SceneController::PrepareSceneToActivate(BaseScene* scene, std::function<void()> onDone)
{
    if (!scene) {
        Engine::Log::Warning("Can't PrepareSceneToActivate, scene is null or SceneController already disposed");
        return false;
    }
    scene->PrepareToActivate(std::move(onDone));
    return true;
}

bool SceneController::PrepareLocationSceneToActivate(int locationId, std::function<void()> onDone)
{
    return PrepareSceneToActivate(GetLocationScene(locationId), std::move(onDone));
}

void SceneController::ActivateScene(BaseScene* scene)
{
    if (!scene || scene->IsActive())
        return;
    Registry& r = R();
    r.currentScene = scene;
    // A scene of another kind does not clear currentLocation; DeactivateScene does that for the
    // scene being left.
    if (auto* location = dynamic_cast<LocationScene*>(scene))
        r.currentLocation = location;
    scene->Activate();
}

void SceneController::PrepareSceneToDeactivate(BaseScene* scene)
{
    if (scene)
        scene->PrepareToDeactivate();
}

void SceneController::DeactivateScene(BaseScene* scene)
{
    if (!scene || !scene->IsActive())
        return;
    Registry& r = R();
    if (!IsMatch3(scene))
        r.previousNonMatch3Scene = scene;
    // Recorded before Deactivate, because a scene may unload itself there, as TestScene does, and
    // its id could not be read afterwards.
    if (auto* location = dynamic_cast<LocationScene*>(scene)) {
        r.lastLocationScene = location;
        r.lastLocationId = location->LocationId();
    }
    r.previousScene = scene;
    // Cleared whichever scene is passed. Activating B and only then deactivating A would leave
    // CurrentScene null while B is active, so deactivate the old scene before activating the new
    // one.
    r.currentScene = nullptr;
    r.currentLocation = nullptr;
    scene->Deactivate();
}

bool SceneController::IsLocationScene(const BaseScene* scene) { return dynamic_cast<const LocationScene*>(scene); }

void SceneController::SwitchLocation(int locationId, std::function<void()> onDone)
{
    const bool playingLevel = IsMatch3(CurrentScene());
    LocationScene* target = GetLocationScene(locationId);
    // The null test matters when the location is not loaded and no location is current: both
    // pointers are null and would compare as equal, and the request would pass for already
    // fulfilled. During a level nothing is switched and onDone runs at once.
    if (!playingLevel && (!target || target != CurrentLocation())) {
        App* app = App::Instance();
        if (!app) {
            Core::Debug::LogError("Can't switch to location " + std::to_string(locationId) + ": no App");
            return;
        }
        app->StartLocation(locationId, nullptr, std::move(onDone));
        return;
    }
    if (onDone)
        onDone();
}

std::unique_ptr<Core::Process> SceneController::LoadScene(const std::string& sceneName, std::function<void()> onDone)
{
    // The name is copied because the operation starts only when the process runs; the exception
    // for an unknown name is raised then too, not in this call.
    auto load = Core::ProcessFactory::FromAsyncOperation([sceneName] {
        std::shared_ptr<Engine::AsyncOperation> operation
            = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::ELoadSceneMode::Additive);
        if (!operation)
            throw std::runtime_error("the scene " + sceneName + " could not be loaded: no scene of that name");
        return operation;
    });
    if (!onDone)
        return load;
    auto process = std::make_unique<Core::SerialProcess>(false, "");
    process->AddItem(std::move(load));
    process->AddSyncAction(std::move(onDone)).SetWeight(0.0f);
    return process;
}

BaseScene* SceneController::FindSceneAfterLoad(const std::string& sceneName)
{
    // An unknown scene name and a scene whose roots carry no BaseScene end in the same exception.
    // With several such roots the first one wins.
    if (Engine::Scene* scene = Engine::SceneManager::GetSceneByName(sceneName))
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (auto* found = root->GetComponent<BaseScene>())
                return found;
    throw std::runtime_error("BaseScene component not found in loaded scene: " + sceneName);
}

} // namespace Norvellan::Game

/*
 * Builds the process that brings a location's art scene into play and keeps the scene component by
 * location id. A first load runs four steps in order: preload the package and register its scenes,
 * load the scene by name, find and store its component, run the component's init process. The
 * steps hand over through the scene map rather than return values: the third writes the entry the
 * fourth reads, and a failed init removes it. Exceptions caught in the steps are logged and the
 * chain goes on, so completion alone does not prove success; GetArtScene then returns null.
 */
#include "Game/Scenes/Location/LocationSceneStorage.h"

#include "Assets/Assets.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Core/Log.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/LocationLibrary.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"
#include "Tween/Tweens.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr float LocationSceneStorageRetryDelay = 0.5f;

// Makes the package's scenes loadable by name, with the location scene
// components' readers.
void LocationSceneStorageRegisterScenes(Core::IAssetFactory* factory)
{
    // With no package assets nothing is registered here, and the load step then finds the name
    // unregistered and turns to the main UI package.
    Engine::Assets* package = Core::AssetFactory::PackageAssetsOf(factory);
    if (!package)
        return;
    LocationScene::RegisterComponentReaders(*package);
    package->RegisterScenes();
}

// Builds its inner process when executed, like a lazy process, and turns an
// exception thrown while the inner process is built or started into a
// logged error and a completion, so the load's caller is not left waiting.
class LocationSceneGuardedInit final : public Core::Process {
public:
    using Create = std::function<std::unique_ptr<Core::Process>()>;
    // The failure callback may be null. It runs before the process completes, so whoever waits on
    // the completion already sees its effect.
    LocationSceneGuardedInit(Create create, std::function<void()> onFailure)
        : _create(std::move(create)), _onFailure(std::move(onFailure))
    {
    }

protected:
    void PerformExecute() override
    {
        // Running the inner process can end this object's life, so members are touched afterwards
        // only while this weak handle has not expired.
        auto alive = WatchLife();
        try {
            // The exchange empties the member before the builder runs, so the builder and what it
            // captured are released as soon as the inner process exists.
            _inner = std::exchange(_create, nullptr)();
            if (!_inner)
                throw std::invalid_argument("no init process");
            // Completion has two routes: an inner process that finishes later reports through the
            // callback, while one already complete when Execute returns is picked up by the state
            // check at the end. Without this flag the second case could complete twice.
            _inner->skipExecutionCallbackIfCompletedInstantly = true;
            _inner->Execute(MakeCompletionCallback());
        } catch (const std::exception& error) {
            if (alive.expired())
                return;
            Core::Debug::LogError(error.what());
            if (_onFailure)
                _onFailure();
            SetComplete();
            return;
        }
        if (!alive.expired() && _inner->CurrentState() == State::Complete)
            SetComplete();
    }
    void PerformCleanup() override { _create = nullptr; }
    void PerformProgressionAbort() override
    {
        // The inner process is not an item of the outer chain, so an abort has to be passed on to
        // it by hand.
        if (_inner)
            _inner->KillIfIncomplete();
    }
    float PerformGetInProgressRatio() override { return _inner ? _inner->GetProgress() : 0.0f; }

private:
    Create _create;
    std::function<void()> _onFailure;
    std::unique_ptr<Core::Process> _inner;
};

} // namespace

LocationSceneStorage::LocationSceneStorage(Engine::Transform* dialogueLayer, Engine::RectTransform* bubblesLayer)
    : _dialogueLayer(dialogueLayer), _bubblesLayer(bubblesLayer)
{
}

// Pending callbacks test whether their weak pointer has expired, not this value; it expires when
// the member itself is destroyed, after this body.
LocationSceneStorage::~LocationSceneStorage() { *_alive = false; }

LocationScene* LocationSceneStorage::GetArtScene(int locationId) const
{
    const auto found = _artLocationScenesById.find(locationId);
    return found == _artLocationScenesById.end() ? nullptr : found->second.Get();
}

std::unique_ptr<Core::Process> LocationSceneStorage::GetLoadSceneProcess(int locationId)
{
    // A stored scene is neither loaded nor initialised again: a second request for location 3 just
    // points the decor controller at that scene's rooms, or does nothing when there is no
    // controller.
    if (LocationScene* stored = GetArtScene(locationId)) {
        SceneDecorController* decor = SceneDecorController::Instance();
        return decor ? decor->ChangeCurrentLocationScene(stored->RoomsRootGameObject(), stored->LocationId())
                     : Core::ProcessFactory::CreateEmpty();
    }
    LocationLibrary* locations = LocationLibrary::Instance();
    const LocationLibItem* location = locations ? locations->GetItem(locationId) : nullptr;
    // An unknown id is logged but does not stop the load: the bundle stays null, the preload step
    // finishes at once, and for id 7 the scene "location_7" is still tried by name.
    if (!location && locations)
        Core::Debug::LogErrorFormat("LocationSceneStorage: location {0} is not in the location library", locationId);
    Core::BundleLibItem* bundle = location ? location->AssetBundle() : nullptr;
    const std::string sceneName = LocationScene::GetSceneName(locationId);
    auto process = std::make_unique<Core::SerialProcess>(true, "LocationSceneStorage.GetLoadSceneProcess");
    // The steps capture this storage, so it must outlive the process. The weights given below, 13,
    // 7 and 80, add up to 100, which makes the scene's init the largest part of the reported
    // progress.
    process
        ->AddAsyncAction([this, bundle](Core::Process::DoneCallback done) {
            if (bundle && GameAssetsController::Instance())
                PreloadLocationSceneAssets(bundle, std::move(done));
            else
                done();
        })
        .SetWeight(13.0f)
        .SetDebugTag("PreloadSceneAssets");
    // A scene this build does not have (a location of a newer library) fails
    // here, often on a later frame: logged, the load completes with no scene.
    process
        ->AddItem(std::make_unique<LocationSceneGuardedInit>(
            [sceneName]() -> std::unique_ptr<Core::Process> {
                // Until the location's own package carries its scene, the main
                // UI package's copy serves.
                if (!Engine::SceneManager::IsSceneRegistered(sceneName))
                    if (GameAssetsController* assets = GameAssetsController::Instance())
                        LocationSceneStorageRegisterScenes(assets->MainUi().get());
                // Looked up when the step runs, not when the chain is built, because the preload
                // may just have registered the scene. One that is already loaded, as after a
                // failed init, is reused.
                const Engine::Scene* loaded = Engine::SceneManager::GetSceneByName(sceneName);
                return loaded && loaded->IsLoaded() ? Core::ProcessFactory::CreateEmpty()
                                                    : SceneController::LoadScene(sceneName);
            },
            nullptr))
        .SetWeight(7.0f)
        .SetDebugTag("LoadScene");
    process
        ->AddSyncAction([this, locationId] {
            // Caught here so that the chain goes on; with no entry in the map, the next step runs
            // an empty process.
            try {
                DetectAndPreInitScene(locationId);
            } catch (const std::exception& error) {
                Core::Debug::LogError(error.what());
            }
        })
        .SetDebugTag("DetectAndPreInitScene");
    // The component is fetched inside the builder because the map entry does not exist until the
    // previous step has run. After a failed init the erased entry makes the next request go
    // through the full chain again.
    process
        ->AddItem(std::make_unique<LocationSceneGuardedInit>(
            [this, locationId]() -> std::unique_ptr<Core::Process> {
                LocationScene* scene = GetArtScene(locationId);
                return scene ? scene->CreateInitProcess() : Core::ProcessFactory::CreateEmpty();
            },
            [this, alive = std::weak_ptr<bool>(_alive), locationId] {
                // A location whose init failed is not ready to be shown.
                if (!alive.expired())
                    _artLocationScenesById.erase(locationId);
            }))
        .SetWeight(80.0f)
        .SetDebugTag(sceneName + ".CreateInitProcess");
    return process;
}

void LocationSceneStorage::PreloadLocationSceneAssets(Core::BundleLibItem* bundle, std::function<void()> onDone)
{
    // Callers must have checked that the controller exists.
    GameAssetsController* assets = GameAssetsController::Instance();
    std::shared_ptr<Core::IAssetFactory> factory = assets->GetAssetFactory(bundle, true);
    // One flag per attempt, shared by its callbacks, so that a single attempt calls onDone at most
    // once.
    auto finished = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = _alive;
    // Held weakly because the factory keeps these callbacks; a strong pointer inside them would
    // keep the factory alive through itself.
    std::weak_ptr<Core::IAssetFactory> weakFactory = factory;
    factory->HandleOnBundleReady([finished, weakFactory, onDone] {
        if (*finished)
            return;
        *finished = true;
        // Registration has to come before onDone, since the next step looks the scene up by name.
        if (auto ready = weakFactory.lock())
            LocationSceneStorageRegisterScenes(ready.get());
        onDone();
    });
    factory->HandleOnBundleError([this, finished, alive, weakFactory, bundle, onDone] {
        if (*finished || alive.expired())
            return;
        Engine::Log::Warning("ALERT: location scene");
        // A download is retried once by the assets controller on its own:
        // the player is asked only once it has given up, and until then the
        // package that retry brings completes the preload.
        GameAssetsController::HandleOnBundleUnavailable(bundle->file.binary, weakFactory.lock(),
                                                        [this, finished, alive, bundle, onDone] {
                                                            if (*finished || alive.expired())
                                                                return;
                                                            *finished = true;
                                                            // The flag is set first, so a late ready event of
                                                            // this attempt is ignored and onDone is left to the
                                                            // new attempt, which has its own flag.
                                                            RetryAfterAlert(bundle, onDone);
                                                        });
    });
}

void LocationSceneStorage::RetryAfterAlert(Core::BundleLibItem* bundle, std::function<void()> onDone)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows) {
        Core::Debug::LogError("LocationSceneStorage: the location's package failed and no window can offer a retry");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    windows->OpenInternetAlertWindow(
        [this, alive, bundle, onDone] {
            // The storage or the controller may go away during the delay, so both are checked when
            // it ends, not when the player answers.
            Engine::Tweens::DelayedCall(LocationSceneStorageRetryDelay, [this, alive, bundle, onDone] {
                if (!alive.expired() && GameAssetsController::Instance())
                    PreloadLocationSceneAssets(bundle, onDone);
            });
        },
        true);
}

void LocationSceneStorage::DetectAndPreInitScene(int locationId)
{
    const std::string sceneName = LocationScene::GetSceneName(locationId);
    LocationScene* scene = nullptr;
    if (Engine::Scene* loaded = Engine::SceneManager::GetSceneByName(sceneName))
        for (Engine::GameObject* root : loaded->GetRootGameObjects())
            if (auto* found = root->GetComponent<BaseScene>()) {
                // The search ends at the first root object with a BaseScene; if that one is not a
                // LocationScene, the result stays null and the throw below follows.
                scene = dynamic_cast<LocationScene*>(found);
                break;
            }
    if (!scene)
        throw std::runtime_error("BaseScene component not found in loaded scene: " + sceneName);
    // The id and both layers are set before the entry is stored, so the init process created in
    // the next step finds them in place.
    scene->SetLocationId(locationId);
    scene->SetDialogueLayer(_dialogueLayer);
    scene->SetBubblesLayer(_bubblesLayer);
    _artLocationScenesById[locationId] = scene;
}

void LocationSceneStorage::Dispose()
{
    _dialogueLayer = nullptr;
    _bubblesLayer = nullptr;
    std::map<int, Engine::Ref<LocationScene>> scenes;
    // The map is emptied before any scene is disposed, so code reached from a scene's Dispose
    // finds no stored scene and cannot disturb this loop. Entries whose scene is already gone are
    // skipped.
    scenes.swap(_artLocationScenesById);
    for (auto& [id, scene] : scenes)
        if (LocationScene* live = scene.Get())
            live->Dispose();
}

} // namespace Norvellan::Game

/*
 * Runs one location from loading to unloading: builds the graph that starts its managers, then
 * switches its objects, cameras and cutscenes on and off as the location is entered and left.
 * Control goes from PerformCreateInitProcess through PerformPrepareToActivate to PerformActivate,
 * and back through PerformPrepareToDeactivate, PerformDeactivate and PerformDispose.
 * _firstActivationDone is shared by these steps and decides which of them restores the previous
 * session. Managers are reached through Instance() and tested for null, so an absent one skips its
 * step. Callbacks that may finish late hold a weak copy of _alive and test it before touching the
 * scene.
 */
#include "Game/Scenes/Location/LocationScene.h"

#include "Assets/Assets.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Processes/ConditionalProcess.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/TextCase.h"
#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Game/App.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Cutscenes/GameDialogueManager.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/LocationLibrary.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/AdditionalScene.h"
#include "Game/Scenes/Location/Camera/CameraBounds.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/CurtainController.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Location/LocationSceneStateMachine.h"
#include "Game/Scenes/Location/NpcsManager.h"
#include "Game/Scenes/Location/ObjectsHideController.h"
#include "Game/Scenes/Location/QuestsCutscenesController.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/UI/CharBubbleController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/ImmobileUIController.h"
#include "Game/UI/Panels/QuestReminderIcoController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace Norvellan::Game {

namespace {

// The init process, which tells the scene when it goes.
class LocationSceneInitProcess final : public Core::ConditionalProcess {
public:
    // Writes itself into the slot shared with the scene, which lets IncompleteInitItems query a
    // process that the scene does not own. A later process simply overwrites the entry.
    explicit LocationSceneInitProcess(const std::shared_ptr<Core::ConditionalProcess*>& slot)
        : ConditionalProcess(true, "LocationScene.PerformCreateInitProcess"), _slot(slot)
    {
        *slot = this;
    }
    // Clears the slot only if it still points here: when a second init process has been created
    // meanwhile, the destruction of the first must not wipe the second's entry.
    ~LocationSceneInitProcess() override
    {
        if (auto slot = _slot.lock(); slot && *slot == this)
            *slot = nullptr;
    }

private:
    // Weak, because the process may outlive the scene that holds the slot; the destructor then
    // finds nothing to clear.
    std::weak_ptr<Core::ConditionalProcess*> _slot;
};

// A field that is absent or not a string leaves its path at the default, so scene data may list
// just the objects it has.
LocationScene::ObjectPaths LocationSceneReadPaths(const nlohmann::json& node)
{
    LocationScene::ObjectPaths paths;
    const auto read = [&node](const char* field, std::string& into) {
        if (const auto it = node.find(field); it != node.end() && it->is_string())
            into = it->get<std::string>();
    };
    read("baseGameObject", paths.baseGameObject);
    read("VfxAnimationHelper", paths.VfxAnimationHelper);
    read("roomsRootGameObject", paths.roomsRootGameObject);
    read("charsRootGameObject", paths.charsRootGameObject);
    read("cutsceneCameraGameObject", paths.cutsceneCameraGameObject);
    read("secondaryCutSceneCameraGameObject", paths.secondaryCutSceneCameraGameObject);
    read("uiCutSceneCameraGameObject", paths.uiCutSceneCameraGameObject);
    return paths;
}

// Accepts null, so callers can pass the result of a lookup directly and an object the scene lacks
// is passed over.
void LocationSceneSetActive(Engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Null both for a missing object and for an object without a camera component; callers need one
// test for the two cases.
Engine::SceneCamera* LocationSceneCameraOf(Engine::GameObject* object)
{
    return object ? object->GetComponent<Engine::SceneCamera>() : nullptr;
}

// Null when either the control library or its client section is absent.
const ControlClient* LocationSceneClient()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

LocationSceneStateMachine* LocationSceneMachine() { return LocationSceneStateMachine::Instance(); }

} // namespace

// Leaves the scene name empty; SetLocationId has to be called before the name or the id is relied
// on.
LocationScene::LocationScene() : BaseScene("") {}

LocationScene::LocationScene(int locationId) : BaseScene("") { SetLocationId(locationId); }

LocationScene::~LocationScene() = default;

std::string LocationScene::GetSceneName(int locationId)
{
    return Engine::CompositeFormat(SCENE_NAME_FORMAT, {locationId});
}

// The readers for the two scene types store only the object paths. The location id is not part of
// this data and is set separately through SetLocationId.
void LocationScene::RegisterComponentReaders(Engine::Assets& assets)
{
    assets.RegisterComponent(QuillmereScene::COMPONENT_TYPE,
                             [](Engine::GameObject& object, const nlohmann::json& node, Engine::Assets&) {
                                 object.AddComponent<QuillmereScene>()->SetObjectPaths(LocationSceneReadPaths(node));
                             });
    assets.RegisterComponent(AdditionalScene::COMPONENT_TYPE,
                             [](Engine::GameObject& object, const nlohmann::json& node, Engine::Assets&) {
                                 object.AddComponent<AdditionalScene>()->SetObjectPaths(LocationSceneReadPaths(node));
                             });
    SceneDecor::RegisterComponentReaders(assets);
    CameraBounds::RegisterComponentReader(assets);
}

// Keeps the id and the scene name in step; setting one without the other would load assets for one
// location under the name of another.
void LocationScene::SetLocationId(int locationId)
{
    _locationId = locationId;
    SetSceneName(GetSceneName(locationId));
}

// Resolves a path whose first segment is a root object. For "Rooms/Kitchen/Lamp" the root name is
// "Rooms" and "Kitchen/Lamp" is searched for below it. Names are compared with case. An empty path
// or no match gives null.
Engine::GameObject* LocationScene::Find(const std::string& scenePath) const
{
    if (scenePath.empty())
        return nullptr;
    const std::size_t slash = scenePath.find('/');
    const std::string rootName = scenePath.substr(0, slash);
    for (Engine::GameObject* root : GetRootGameObjects()) {
        if (root->Name() != rootName)
            continue;
        // Without a slash, substr above returned the whole path, so the root itself is the answer.
        if (slash == std::string::npos)
            return root;
        // A miss does not end the search: several roots can share a name, and the next one of that
        // name is tried.
        if (Engine::Transform* found = root->GetTransform().Find(scenePath.substr(slash + 1)))
            return &found->GetGameObject();
    }
    return nullptr;
}

// The scene may exist without a game object or after its object was destroyed; GetGameObject is
// reached only when neither is the case.
void LocationScene::SetOwnObjectActive(bool active)
{
    if (HasGameObject() && !IsDestroyed())
        GetGameObject().SetActive(active);
}

// Reports idle when there is no state machine, so callers always get a state name.
std::string LocationScene::GetCurrentState() const
{
    const LocationSceneStateMachine* machine = LocationSceneMachine();
    return machine ? machine->CurrentStateType() : std::string(IDLE_STATE);
}

// Nothing else happens unless the machine accepts the switch to idle: on a refusal the cameras and
// the UI stay as they are, which keeps them in line with the state.
void LocationScene::DefaultState()
{
    LocationSceneStateMachine* machine = LocationSceneMachine();
    if (!machine || !machine->SwitchToIdleState())
        return;
    // The idle state's entry, until the location states bring their own.
    EnableSceneCamera();
    if (GameUIController* ui = GameUIController::Instance())
        ui->SwitchToLocation();
}

// Empty once the init process has been destroyed, since its destructor nulls the slot, and also
// before one has been created.
std::vector<std::string> LocationScene::IncompleteInitItems() const
{
    return *_initProcess ? (*_initProcess)->IncompleteItemTags() : std::vector<std::string>{};
}

// Order comes from AddRequirements, not from the order of the lines. The longest chain is cameras,
// camera controller, decor, cutscenes, state machine; the characters also have to be ready before
// the cutscenes. An item that reads MainCamera() or CutsceneCamera() must require the cameras
// item, because InitCameras sets both.
std::unique_ptr<Core::Process> LocationScene::PerformCreateInitProcess()
{
    auto process = std::make_unique<LocationSceneInitProcess>(_initProcess);
    // Refers to the object rather than to the unique_ptr, so the item references taken below
    // remain usable until the process is handed to the caller.
    Core::ConditionalProcess& graph = *process;
    const auto sync = [&graph](const char* tag, std::function<void()> work) -> Core::IConditionalProcessItem& {
        return graph.AddSyncAction(std::move(work)).SetDebugTag(tag);
    };

    // No other item requires this one, so a slow bundle download does not hold back the managers;
    // it only has to finish for the process as a whole.
    graph.AddAsyncAction([this](Core::Process::DoneCallback done) { LoadDefaultDuringBundle(std::move(done)); })
        .SetDebugTag("loadDuringBundleInitItem");
    auto& cameras = sync("camerasInitItem", [this] { InitCameras(); });
    auto& cameraController = sync("cameraControllerInitItem", [this] {
        if (CameraController* controller = CameraController::Instance())
            controller->Load(MainCamera(), CutsceneCamera());
    });
    cameraController.AddRequirements(cameras);
    auto& dialogue = sync("dialogueManagerInitItem", [this] {
        if (GameDialogueManager* manager = GameDialogueManager::Instance())
            manager->Load(_dialogueLayer);
    });
    auto& bubbles = sync("charBubbleControllerInitItem", [this] {
        if (CharBubbleController* controller = CharBubbleController::Instance()) {
            // The UI controller may be missing; the bubbles are then loaded with a null UI camera
            // instead of being skipped.
            GameUIController* ui = GameUIController::Instance();
            controller->Load(_bubblesLayer, ui ? ui->uiCamera() : nullptr, MainCamera(), CutsceneCamera());
        }
    });
    bubbles.AddRequirements(cameras);
    auto& questReminders = sync("questReminderIcoControllerInitItem", [this] {
        if (QuestReminderIcoController* controller = QuestReminderIcoController::Instance()) {
            if (GameUIController* ui = GameUIController::Instance())
                controller->Load(ui->uiLowerLayer(), ui->uiCamera(), MainCamera());
            else
                controller->Load(nullptr, nullptr, MainCamera());
        }
    });
    questReminders.AddRequirements(cameras);
    auto& immobile = sync("immobileUIControllerInitItem", [this] {
        if (ImmobileUIController* controller = ImmobileUIController::Instance()) {
            GameUIController* ui = GameUIController::Instance();
            controller->Load(ui ? ui->uiLowerLayer() : nullptr, ui ? ui->uiCamera() : nullptr, MainCamera());
        }
    });
    // The cutscene camera carries no split mode component in this build's
    // scenes: the item finds none and skips it.
    sync("splitModeControllerInitItem", [] {});
    // The character data and the parent transform are each passed as null when absent, so Load
    // runs whenever the manager exists.
    auto& npcs = sync("npcsManagerInitItem", [this] {
        NpcsManager* manager = NpcsManager::Instance();
        Player* player = Player::Instance();
        Engine::GameObject* chars = CharsRootGameObject();
        if (manager)
            manager->Load(player ? player->Npc.get() : nullptr, chars ? &chars->GetTransform() : nullptr);
    });
    auto& decor = graph.AddLazyItem([this]() -> std::unique_ptr<Core::Process> {
        SceneDecorController* controller = SceneDecorController::Instance();
        // An empty process stands in for a missing controller, so the factory hands back a process
        // in either case.
        if (!controller)
            return Core::ProcessFactory::CreateEmpty();
        return controller->CreateInitProcess(RoomsRootGameObject(), _locationId);
    });
    // Decor needs the camera controller to have been loaded, and through it the cameras.
    decor.SetWeight(64.0f).SetDebugTag("sceneDecorControllerInitItem").AddRequirements(cameraController);
    auto& cutscenes = graph.AddLazyItem([]() -> std::unique_ptr<Core::Process> {
        Player* player = Player::Instance();
        QuestsCutscenesController* controller = QuestsCutscenesController::Instance();
        // Without a player or quests there is nothing to restore; an empty serial process lets the
        // item complete, with the warning as the only trace.
        if (!player || !player->Quests) {
            Engine::Log::Warning("Player or QuestsController is null");
            return std::make_unique<Core::SerialProcess>(false, "");
        }
        return controller ? controller->CreateInitProcess(*player->Quests) : Core::ProcessFactory::CreateEmpty();
    });
    // Cutscenes act on characters and decor, so both must be in place first.
    cutscenes.SetWeight(36.0f).SetDebugTag("questsCutscenesControllerInitItem").AddRequirements(npcs, decor);
    // Comes after the managers listed in its requirements, so that the location's states find them
    // loaded. A missing factory is logged and the item still completes.
    sync("stateMachineInitItem", [] {
        LocationSceneStatesFactory* factory = LocationSceneStatesFactory::Instance();
        if (!factory) {
            Core::Debug::LogError("LocationSceneStatesFactory is null");
            return;
        }
        factory->Load();
    }).AddRequirements(bubbles, questReminders, cutscenes, decor, dialogue, immobile);
    return process;
}

// Has to run before anything reads the main or cutscene camera. The main camera can still end up
// null, when neither the scene nor the application has one, which is why users of MainCamera()
// test it.
void LocationScene::InitCameras()
{
    // A scene that brings its own main camera draws through it; otherwise
    // the application's game camera is the location's.
    Engine::SceneCamera* own = nullptr;
    for (Engine::GameObject* root : GetRootGameObjects()) {
        Engine::GameObject* found = root->Name() == MAIN_CAMERA ? root : root->FindInChildren(MAIN_CAMERA, true);
        // An object with the right name but no camera component does not count, and the search
        // moves on to the next root.
        if ((own = LocationSceneCameraOf(found)))
            break;
    }
    App* app = App::Instance();
    App::InternalData* data = app ? app->SceneData() : nullptr;
    _mainCamera = own ? own : (data ? data->gameCamera : nullptr);
    _cutsceneCamera = LocationSceneCameraOf(CutsceneCameraGameObject());
    // One bit per layer: were the layer 5, this would be 32, and a culling mask of 3 would become
    // 35 below.
    constexpr std::uint32_t decorLayerBit = 1u << SCENE_DECOR_LAYER;
    // The OR adds the decor layer and keeps the layers each camera already draws. Either camera
    // may be missing.
    for (Engine::SceneCamera* camera : {_cutsceneCamera.Get(), LocationSceneCameraOf(SecondaryCutSceneCameraGameObject())})
        if (camera)
            camera->SetCullingMask(camera->CullingMask() | decorLayerBit);
}

// Loads the bundle, preloads its assets, then takes the default timeline. The early exits and the
// error handler also call onDone, because a location without this timeline must still finish its
// init.
void LocationScene::LoadDefaultDuringBundle(std::function<void()> onDone)
{
    LocationLibrary* locations = LocationLibrary::Instance();
    if (!locations) {
        Engine::Log::Warning("LocationScene: no location library, so no default During timeline");
        onDone();
        return;
    }
    // An unknown id gives no location and is treated like a location with no bundle.
    const LocationLibItem* location = locations->GetItem(_locationId);
    Core::BundleLibItem* bundle = location ? location->DuringBundle() : nullptr;
    GameAssetsController* assets = GameAssetsController::Instance();
    if (!bundle || !assets) {
        Core::Debug::LogErrorFormat("DefaultDuringBundle is Null! Location id {0}", _locationId);
        onDone();
        return;
    }
    _duringBundleFactory = assets->GetAssetFactory(bundle, false);
    std::weak_ptr<bool> alive = _alive;
    // Shared by all copies of finish: the error and ready handlers each hold one, and if both
    // should fire, onDone still runs once. A plain bool captured by value would be separate in
    // each copy.
    auto finished = std::make_shared<bool>(false);
    auto finish = [finished, onDone = std::move(onDone)] {
        if (*finished)
            return;
        *finished = true;
        onDone();
    };
    const int locationId = _locationId;
    // Captures the id by value and not the scene, so it needs no test of alive.
    _duringBundleFactory->HandleOnBundleError([finish, locationId] {
        Core::Debug::LogErrorFormat("DefaultDuring bundle not loaded! Location id {0}", locationId);
        finish();
    });
    _duringBundleFactory->HandleOnBundleReady([this, alive, finish] {
        // The order of the two tests matters: the member may be read only once the scene is known
        // to exist. An empty factory means PerformDispose has run.
        if (alive.expired() || !_duringBundleFactory)
            return;
        _duringBundleFactory->PreloadAllAssets([this, alive, finish] {
            // Tested again because the preload may finish long after the bundle became ready, and
            // the scene can go in between.
            if (alive.expired() || !_duringBundleFactory)
                return;
            // Taken only after the preload, when the bundle's assets are there to be looked up.
            _defaultDuring = _duringBundleFactory->GetTimeline(DEFAULT_DURING_TIMELINE, true);
            finish();
        });
    });
}

// May return null, after a warning, if the bundle failed or has not finished loading; callers have
// to test the result.
Core::IAssetFactory::TimelinePtr LocationScene::GetDefaultDuring() const
{
    if (!_defaultDuring)
        Engine::Log::Warning("LocationScene: the default During timeline is missing");
    return _defaultDuring;
}

// Switches the location on as a chain in which each step waits for the one before: objects first,
// then decor, characters and cutscenes, which work on those objects. onDone may be empty.
void LocationScene::PerformPrepareToActivate(std::function<void()> onDone)
{
    SetOwnObjectActive(true);
    if (Engine::SceneCamera* main = MainCamera())
        main->GetGameObject().SetActive(true);
    if (GameUIController* ui = GameUIController::Instance())
        ui->ShowedSomeWindowInQuillmereScene = false;
    if (Player* player = Player::Instance(); player && player->Ads)
        player->Ads->OnLocationVisit();

    auto process = std::make_unique<Core::SerialProcess>(true, "QuillmereScene.PerformPrepareToActivate");
    // Holds a reference to the local pointer, so steps can be added only before process is moved
    // into the member below.
    const auto step = [&process](const char* tag, std::function<void()> work) {
        process->AddSyncAction(std::move(work)).SetDebugTag(tag);
    };
    step("baseGameObject.SetActive", [this] { LocationSceneSetActive(BaseGameObject(), true); });
    step("VfxAnimationHelper.SetActive", [this] { LocationSceneSetActive(VfxAnimationHelper(), true); });
    step("roomsRootGameObject.SetActive", [this] { LocationSceneSetActive(RoomsRootGameObject(), true); });
    step("charsRootGameObject.SetActive", [this] { LocationSceneSetActive(CharsRootGameObject(), true); });
    step("SceneDecorController.Activate", [] {
        if (SceneDecorController* decor = SceneDecorController::Instance())
            decor->Activate();
    });
    process->AddAsyncAction([this](Core::Process::DoneCallback done) {
        App* app = App::Instance();
        NpcsManager* npcs = NpcsManager::Instance();
        // Characters are restored on the first activation after loading or after
        // PerformDeactivate, and again when a reload was requested. In the other case done is
        // called at once, as the chain would otherwise stop here.
        if (npcs && (!_firstActivationDone || (app && app->ReloadQuillmere())))
            npcs->RestorePreviousSession(std::move(done));
        else
            done();
    }).SetDebugTag("NpcsManager.RestorePreviousSessionNpcs");
    step("QuestsCutscenesController.Activate", [] {
        if (QuestsCutscenesController* cutscenes = QuestsCutscenesController::Instance())
            cutscenes->Activate();
    });
    step("CurtainController.Activate", [] {
        if (CurtainController* curtain = CurtainController::Instance())
            curtain->Activate();
    });
    // Runs only when the scene is prepared again without a deactivation in between. On a first
    // activation the flag is still false, and PerformActivate chooses the state instead.
    step("_quillmereSceneStateMachine.SwitchToIdleState", [this] {
        if (_firstActivationDone)
            DefaultState();
    });
    // The counterpart of the restore in PerformActivate: this one covers a repeated preparation,
    // that one the first activation, so a single activation does not restore the cutscenes twice.
    step("QuestsCutscenesController.RestorePreviousSessionCutscenes", [this] {
        if (QuestsCutscenesController* cutscenes = QuestsCutscenesController::Instance(); cutscenes && _firstActivationDone)
            cutscenes->RestorePreviousSessionCutscenes();
    });
    process->AddAsyncAction([](Core::Process::DoneCallback done) {
        if (GameUIController* ui = GameUIController::Instance())
            ui->TryShowAdminDropWindow(std::move(done));
        else
            done();
    }).SetDebugTag("GameUIController.Instance.TryShowAdminRewards");
    step("App.Instance.SetTimeScale", [] {
        const ControlClient* client = LocationSceneClient();
        if (App* app = App::Instance(); app && client)
            app->SetTimeScale(client->timeScale, false);
    });
    // Taken before the move, after which the local pointer is null. The process is stored before
    // it is executed, so it is already owned should a step finish at once.
    Core::Process& running = *process;
    // Kept until the next preparation or the disposal.
    _prepareProcess = std::move(process);
    running.Execute([onDone = std::move(onDone)] {
        if (onDone)
            onDone();
    });
}

// Expects PerformPrepareToActivate to have finished. Chooses who frees the location: with no
// current quests it goes idle here and plays the default cutscene; with quests and a cutscene
// controller the state is left alone, and OnShowAllCutscenesDone later leads to idle.
void LocationScene::PerformActivate()
{
    // Load is repeated only if the controller holds another scene's cutscene camera; otherwise the
    // setup from the init process stands.
    if (CameraController* cameras = CameraController::Instance(); cameras && cameras->CutsceneCamera() != CutsceneCamera())
        cameras->Load(MainCamera(), CutsceneCamera());
    if (QuestsCutscenesController* cutscenes = QuestsCutscenesController::Instance(); cutscenes && !_firstActivationDone)
        cutscenes->RestorePreviousSessionCutscenes();
    // Set after the restore above, which tests it, and cleared by PerformDeactivate, so each new
    // visit counts as a first activation.
    _firstActivationDone = true;
    if (App* app = App::Instance())
        app->SetReloadQuillmere(false);
    Player* player = Player::Instance();
    QuestsCutscenesController* cutscenes = QuestsCutscenesController::Instance();
    if (!player || !player->Quests || player->Quests->CurrentQuests().empty()) {
        DefaultState();
        if (cutscenes)
            cutscenes->CreateDefaultDuringForLocation();
    } else if (!cutscenes) {
        // No cutscene would ever free the location.
        DefaultState();
    }
    // The selector starts out blocked and PerformDeactivate blocks it again, so it can open only
    // while the location is active.
    if (SceneDecorController* decor = SceneDecorController::Instance())
        decor->BlockSelector(false);
    ActivatePackagePrizeDecor();
}

// Brings the parcel decor in line with the prize. Offline nothing changes, not even an existing
// tap subscription. Otherwise an unavailable prize hides the decor, one ready to show gets its tap
// listener, and any other case loads the bundle and the decor variant before showing it.
void LocationScene::ActivatePackagePrizeDecor()
{
    Player* player = Player::Instance();
    PackagePrizeController* prize = player ? player->PackagePrize.get() : nullptr;
    SceneDecorController* decors = SceneDecorController::Instance();
    if (!prize || !decors || !Core::InternetChecker::IsConnectionAvailable())
        return;
    SceneDecor* decor = decors->FindDecor(PackagePrizeController::DECOR_FULL_NAME);
    // The subscription is dropped even if the decor was not found, so no tap can reach an expired
    // prize.
    if (!prize->IsAvailable()) {
        _parcelTap = {};
        if (decor)
            decor->Deactivate();
        return;
    }
    if (!decor)
        return;
    if (prize->IsReadyToShow()) {
        // Listens only if the decor already shows the parcel variant; in another variant a tap has
        // nothing to do with the prize.
        if (Core::EqualsIgnoringCase(decor->CurrentVariantName(), PackagePrizeController::DECOR_STATE))
            ListenToParcel(*decor);
        return;
    }
    // A Ref and not a raw pointer, since the decor may be destroyed while the bundle loads; both
    // callbacks below look it up again.
    Engine::Ref<SceneDecor> parcel(decor);
    std::weak_ptr<bool> alive = _alive;
    prize->LoadBundle([this, alive, parcel](bool success) {
        SceneDecor* loaded = parcel.Get();
        if (!success || alive.expired() || !loaded)
            return;
        loaded->LoadDecorVariant(PackagePrizeController::DECOR_STATE, false, false, [this, alive, parcel] {
            // The variant loads asynchronously as well, so scene, decor and player are all checked
            // afresh rather than carried over from the outer callback.
            SceneDecor* shown = parcel.Get();
            Player* current = Player::Instance();
            PackagePrizeController* controller = current ? current->PackagePrize.get() : nullptr;
            if (alive.expired() || !shown || !controller)
                return;
            controller->IsFirstOpenPackagePrizeWindow();
            controller->TrySetShowTime();
            // The variant is changed before the decor is activated, so the former look does not
            // appear first.
            shown->ChangeDecorVariant(PackagePrizeController::DECOR_STATE, true, false, {});
            shown->Activate();
            ListenToParcel(*shown);
            controller->SetTimerPanel(*shown);
            controller->TryMoveAndShowWindow();
        });
    });
}

// Assigning _parcelTap replaces the earlier subscription, so calling this repeatedly leaves one
// listener and not several.
void LocationScene::ListenToParcel(SceneDecor& decor)
{
    _parcelTap = decor.OnPointerUpEvent.Subscribe([this](SceneDecor* tapped, Engine::PointerEventData&) {
        Player* player = Player::Instance();
        PackagePrizeController* prize = player ? player->PackagePrize.get() : nullptr;
        if (!prize || !tapped)
            return;
        // One tap at a time: the answer decides whether the parcel stays.
        _parcelTap = {};
        Engine::Ref<SceneDecor> parcel(tapped);
        std::weak_ptr<bool> alive = _alive;
        prize->OnPackageClick(
            [this, alive, parcel](bool taken) {
                // The answer can arrive much later. A taken parcel is hidden and stays without a
                // listener; a refused one is subscribed again, so the player can tap it once more.
                SceneDecor* answered = parcel.Get();
                if (alive.expired() || !answered)
                    return;
                if (taken)
                    answered->Deactivate();
                else
                    ListenToParcel(*answered);
            },
            PackagePrizeController::LogStatus::TapLocation);
    });
}

// The locked idle state covers the time until PerformDeactivate switches the machine to the empty
// state.
void LocationScene::PerformPrepareToDeactivate()
{
    if (LocationSceneStateMachine* machine = LocationSceneMachine())
        machine->SwitchToLockedIdleState();
}

// For leaving the location: every camera goes off and the controller stops listening to the window
// manager. EnableSceneCamera reverses this for the main camera.
void LocationScene::DisableSceneCameras()
{
    if (CameraController* cameras = CameraController::Instance()) {
        cameras->Deactivate();
        cameras->DetachWindowManagerEventListeners();
    }
    if (Engine::SceneCamera* main = MainCamera())
        main->GetGameObject().SetActive(false);
    LocationSceneSetActive(CutsceneCameraGameObject(), false);
    LocationSceneSetActive(SecondaryCutSceneCameraGameObject(), false);
    LocationSceneSetActive(UiCutSceneCameraGameObject(), false);
}

// Gives the view back to the main camera after a cutscene or on entering idle. The main camera
// goes on before the others go off, so the view is not left without a camera in between.
void LocationScene::EnableSceneCamera()
{
    if (Engine::SceneCamera* main = MainCamera())
        main->GetGameObject().SetActive(true);
    LocationSceneSetActive(CutsceneCameraGameObject(), false);
    LocationSceneSetActive(SecondaryCutSceneCameraGameObject(), false);
    LocationSceneSetActive(UiCutSceneCameraGameObject(), false);
    if (CameraController* cameras = CameraController::Instance()) {
        cameras->Activate();
        cameras->AttachWindowManagerEventListeners();
    }
}

// For the duration of a cutscene: only the main camera gives way, and the window manager listeners
// stay attached, unlike in DisableSceneCameras.
void LocationScene::DisableSceneCamera()
{
    LocationSceneSetActive(CutsceneCameraGameObject(), true);
    if (Engine::SceneCamera* main = MainCamera())
        main->GetGameObject().SetActive(false);
    if (CameraController* cameras = CameraController::Instance())
        cameras->Deactivate();
}

void LocationScene::SetCutsceneCameraToDecor(SceneDecor& currentDecor)
{
    Engine::SceneCamera* camera = CutsceneCamera();
    if (!camera) {
        Engine::Log::Warning("LocationScene: no cutscene camera to point at a decor");
        return;
    }
    // The infinity is tested before use, as moving the camera there would make its transform
    // useless; in that case the camera keeps its position and only the zoom changes.
    const Engine::Vector3 position = currentDecor.GetPosition();
    // A decor with no focus point and nothing drawn answers negative infinity.
    const bool noPosition = std::isinf(position.x) && position.x < 0.0f;
    if (!noPosition)
        camera->GetTransform().SetPosition(position);
    const DecorLibItem* item = currentDecor.DecorLibItem();
    // The decor's own zoom wins if it is above zero, so 0 means the client default. With neither
    // at hand the size stays as it was.
    if (item && item->zoom > 0.0f)
        camera->SetOrthographicSize(item->zoom);
    else if (const ControlClient* client = LocationSceneClient())
        camera->SetOrthographicSize(client->defaultDecorZoom);
}

// Undoes both activation steps. The cutscenes are stopped while rooms and characters are still
// active, and those are switched off afterwards.
void LocationScene::PerformDeactivate()
{
    DisableSceneCameras();
    if (QuestsCutscenesController* cutscenes = QuestsCutscenesController::Instance())
        cutscenes->Deactivate();
    LocationSceneSetActive(RoomsRootGameObject(), false);
    LocationSceneSetActive(CharsRootGameObject(), false);
    if (SceneDecorController* decor = SceneDecorController::Instance()) {
        decor->BlockSelector(true);
        decor->Deactivate();
    }
    if (CurtainController* curtain = CurtainController::Instance())
        curtain->Deactivate();
    SetOwnObjectActive(false);
    LocationSceneSetActive(BaseGameObject(), false);
    LocationSceneSetActive(VfxAnimationHelper(), false);
    // Makes the next preparation restore the characters again and the next PerformActivate restore
    // the cutscenes.
    _firstActivationDone = false;
    if (LocationSceneStateMachine* machine = LocationSceneMachine())
        machine->SwitchToEmptyState();
}

void LocationScene::PerformDispose()
{
    // The managers go with the scene they were loaded with; the start-up
    // makes them again for the next one.
    if (CameraController* cameras = CameraController::Instance())
        cameras->Dispose();
    if (NpcsManager* npcs = NpcsManager::Instance())
        npcs->Dispose();
    if (QuestsCutscenesController* cutscenes = QuestsCutscenesController::Instance())
        cutscenes->Dispose();
    if (CurtainController* curtain = CurtainController::Instance())
        curtain->Dispose();
    if (CharBubbleController* bubbles = CharBubbleController::Instance())
        bubbles->Dispose();
    // The running sequences go first, then the bundle factory and its timeline. Bundle callbacks
    // still pending find the factory empty and return.
    _factWindows.reset();
    _prepareProcess.reset();
    _duringBundleFactory.reset();
    _defaultDuring.reset();
    UnloadOwnScene();
}

// Leaves the cutscene state either by starting a level or by going idle. Any state other than
// empty or cutscene means the location has already moved on, so nothing is done.
void LocationScene::ExitStateCutscene()
{
    const std::string state = GetCurrentState();
    if (state != LocationSceneStateMachine::EMPTY && state != LocationSceneStateMachine::CUTSCENE)
        return;
    Player* player = Player::Instance();
    LevelController* levels = player ? player->Levels.get() : nullptr;
    const ControlClient* client = LocationSceneClient();
    const std::uint32_t order = levels ? levels->CurrentLevelOrder() : 0;
    const bool ftue = client && client->isFTUE;
    // Order 1 starts by itself, order 2 only with isFTUE set, and neither while a usual level is
    // recorded as played. With order 2 and isFTUE false the location just goes idle. A missing
    // level controller gives order 0, which never starts.
    const bool autoStart = levels && client && client->firstLevelAutoStart && (order == 1 || (ftue && order == 2))
                        && !levels->CurrentPlayedUsualLevel();
    if (autoStart) {
        LevelLibrary* library = LevelLibrary::Instance();
        // The conditional yields a temporary vector, which the const reference keeps alive to the
        // end of the block.
        const auto& byOrder = library ? library->LevelsByOrder() : std::vector<LevelLibItem*>{};
        // The list is indexed by order.
        LevelLibItem* level = order < byOrder.size() ? byOrder[order] : nullptr;
        if (level) {
            if (App* app = App::Instance()) {
                StartLevelEventData start;
                start.level = level;
                app->TryStartLevel(start);
                return;
            }
        }
    }
    // Clears a finished first level's record. With order 2 and level id 1 recorded, autoStart is
    // false on this call and the location goes idle; once the record is cleared, a later call can
    // start the second level.
    if (levels && ftue && order == 2 && levels->CurrentPlayedUsualLevel()
        && levels->CurrentPlayedUsualLevel()->id == 1)
        levels->ClearCurrentPlayerUsualLevel();
    DefaultState();
}

// The characters are saved first, before a level start or a change of state can follow from
// ExitStateCutscene.
void LocationScene::OnShowAllCutscenesDone()
{
    if (NpcsManager* npcs = NpcsManager::Instance())
        npcs->Save();
    ExitStateCutscene();
    OpenNewFactWindows();
}

// Queues one window for each new fact that asks for one.
void LocationScene::OpenNewFactWindows()
{
    Player* player = Player::Instance();
    if (!player || !player->Npc)
        return;
    auto process = std::make_unique<Core::SerialProcess>(false, "");
    for (const NpcController::NpcNewFact& fact : player->Npc->NewFactsForReminder()) {
        if (!fact.showWindow)
            continue;
        // Each window opens once the one before has closed.
        process->AddAsyncAction([](Core::Process::DoneCallback done) {
            GameWindowManager* windows = GameWindowManager::Instance();
            if (!windows) {
                done();
                return;
            }
            windows->OpenNpcSkinsWindow(std::move(done), true, nullptr);
        });
    }
    // Returns before the member is replaced, so having no new facts does not cut off a sequence
    // still open from an earlier call.
    if (process->IsEmpty())
        return;
    // Held as a member because the windows close long after this method returns; a local process
    // would be destroyed with the first one still open.
    _factWindows = std::move(process);
    _factWindows->Execute();
}

} // namespace Norvellan::Game

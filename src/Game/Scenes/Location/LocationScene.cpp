#include "Game/Scenes/Location/LocationScene.h"

#include "Assets/Assets.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "Core/CompositeFormat.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Camera/CameraBounds.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/LocationSceneStateMachine.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/UI/GameUIController.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Game {

LocationScene::LocationScene(int locationId) : BaseScene(SceneNameFor(locationId)), _locationId(locationId) {}

std::string LocationScene::SceneNameFor(int locationId)
{
    return Engine::CompositeFormat(SCENE_NAME_FORMAT, {locationId});
}

void LocationScene::RegisterComponentReaders(Engine::Assets& assets)
{
    assets.RegisterComponent(COMPONENT_TYPE, [](Engine::GameObject& object, const nlohmann::json&, Engine::Assets&) {
        object.AddComponent<LocationScene>();
    });
    assets.RegisterComponent(QuillmereScene::COMPONENT_TYPE,
                             [](Engine::GameObject& object, const nlohmann::json&, Engine::Assets&) {
                                 object.AddComponent<QuillmereScene>();
                             });
    SceneDecor::RegisterComponentReaders(assets);
    CameraBounds::RegisterComponentReader(assets);
}

void LocationScene::SetLocationId(int locationId)
{
    _locationId = locationId;
    SetSceneName(SceneNameFor(locationId));
}

void LocationScene::SetLayers(Engine::Transform* dialogueLayer, Engine::RectTransform* bubblesLayer)
{
    _dialogueLayer = dialogueLayer;
    _bubblesLayer = bubblesLayer;
}

std::string LocationScene::GetCurrentState() const
{
    const LocationSceneStateMachine* machine = LocationSceneStateMachine::Instance();
    return machine ? machine->CurrentStateType() : std::string(IDLE_STATE);
}

Engine::SceneCamera* LocationScene::MainCamera() const { return FindCamera(MAIN_CAMERA); }

Engine::SceneCamera* LocationScene::CutsceneCamera() const { return FindCamera(CUTSCENE_CAMERA); }

Engine::SceneCamera* LocationScene::FindCamera(const char* name) const
{
    for (Engine::GameObject* root : GetRootGameObjects()) {
        Engine::GameObject* found = root->Name() == name ? root : root->FindInChildren(name, true);
        if (auto* camera = found ? found->GetComponent<Engine::SceneCamera>() : nullptr)
            return camera;
    }
    return nullptr;
}

std::unique_ptr<Core::Process> LocationScene::PerformCreateInitProcess()
{
    if (CameraController* cameras = CameraController::Instance())
        cameras->Load(MainCamera(), CutsceneCamera());
    return Core::ProcessFactory::CreateEmpty();
}

void LocationScene::PerformActivate()
{
    SetOtherRootsActive(true);
    if (CameraController* cameras = CameraController::Instance())
        cameras->Activate();
    // A new visit: its window chain has shown nothing yet.
    if (Player* player = Player::Instance(); player && player->Ads)
        player->Ads->OnLocationVisit();
    if (GameUIController* ui = GameUIController::Instance()) {
        ui->ShowedSomeWindowInQuillmereScene = false;
        ui->SwitchToLocation();
    }
}

void LocationScene::PerformDeactivate()
{
    if (CameraController* cameras = CameraController::Instance())
        cameras->Deactivate();
    SetOtherRootsActive(false);
}

void LocationScene::PerformDispose() { UnloadOwnScene(); }

void LocationScene::SetOtherRootsActive(bool active)
{
    for (Engine::GameObject* root : GetRootGameObjects())
        if (root != &GetGameObject())
            root->SetActive(active);
}

} // namespace Norvellan::Game

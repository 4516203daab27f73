#pragma once

#include "CommonCore/Assets/IAssetFactory.h"
#include "Core/EventSubscription.h"
#include "Game/Scenes/BaseScene.h"
#include "Scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Assets;
class GameObject;
class RectTransform;
class SceneCamera;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class ConditionalProcess;
}

namespace Norvellan::Game {

class SceneDecor;

// The scene component of a location's art scene, "location_{0}" with the
// location id. It hands the scene's rooms, characters and cameras to the
// location managers in its init process, shows and hides them with the
// scene, loads the location's default During timeline and is the one entry
// point through which the rest of the game moves the location's states.
class LocationScene : public BaseScene {
public:
    static constexpr const char* SCENE_NAME_FORMAT = "location_{0}";
    // The render layer of scene decor; both cutscene cameras draw it.
    static constexpr int SCENE_DECOR_LAYER = 9;
    static constexpr const char* DEFAULT_DURING_TIMELINE = "During_All";
    // A scene object of this name carries the location's own main camera;
    // without one the application's game camera is the main camera.
    static constexpr const char* MAIN_CAMERA = "MainCamera";

    // The scene paths of the seven objects the art scene sets, by prefab
    // field name ("baseGameObject", ...), with these paths by default.
    struct ObjectPaths {
        std::string baseGameObject = "Base";
        std::string VfxAnimationHelper = "VfxAnimationHelper";
        std::string roomsRootGameObject = "Rooms";
        std::string charsRootGameObject = "Characters";
        std::string cutsceneCameraGameObject = "CutSceneCamera";
        std::string secondaryCutSceneCameraGameObject = "SecondaryCutSceneCamera";
        std::string uiCutSceneCameraGameObject = "UICutSceneCamera";
    };

    static constexpr const char* IDLE_STATE = "Idle";

    LocationScene();
    // Named for the location at once (scenes made in code).
    explicit LocationScene(int locationId);
    ~LocationScene() override;

    static std::string GetSceneName(int locationId);
    // The prefab readers of "QuillmereScene" and "AdditionalScene", whose
    // fields are the ObjectPaths.
    static void RegisterComponentReaders(Engine::Assets& assets);

    int LocationId() const { return _locationId; }
    // Sets LocationId and the scene name.
    virtual void SetLocationId(int locationId);

    void SetDialogueLayer(Engine::Transform* layer) { _dialogueLayer = layer; }
    void SetBubblesLayer(Engine::RectTransform* layer) { _bubblesLayer = layer; }
    Engine::Transform* DialogueLayer() const { return _dialogueLayer; }
    Engine::RectTransform* BubblesLayer() const { return _bubblesLayer; }

    void SetObjectPaths(ObjectPaths paths) { _paths = std::move(paths); }
    // Null when the scene has no object at that path.
    Engine::GameObject* BaseGameObject() const { return Find(_paths.baseGameObject); }
    Engine::GameObject* VfxAnimationHelper() const { return Find(_paths.VfxAnimationHelper); }
    Engine::GameObject* RoomsRootGameObject() const { return Find(_paths.roomsRootGameObject); }
    Engine::GameObject* CharsRootGameObject() const { return Find(_paths.charsRootGameObject); }
    Engine::GameObject* CutsceneCameraGameObject() const { return Find(_paths.cutsceneCameraGameObject); }
    Engine::GameObject* SecondaryCutSceneCameraGameObject() const
    {
        return Find(_paths.secondaryCutSceneCameraGameObject);
    }
    Engine::GameObject* UiCutSceneCameraGameObject() const { return Find(_paths.uiCutSceneCameraGameObject); }

    // Set by the init process's camera item; null before.
    Engine::SceneCamera* MainCamera() const { return _mainCamera.Get(); }
    Engine::SceneCamera* CutsceneCamera() const { return _cutsceneCamera.Get(); }

    // The type of the location state machine's current state; "Idle"
    // without a machine.
    virtual std::string GetCurrentState() const;
    // To Idle, unless the location is in Idle already.
    void DefaultState();
    // Leaves the cutscene state ("Cutscene" or "Empty"): starts the first
    // level by itself during the first-time experience, else goes to Idle.
    virtual void ExitStateCutscene();

    void EnableSceneCamera();
    void DisableSceneCamera();
    // The cutscene camera onto the decor's position (kept when the decor has
    // none), zoomed to the decor's library zoom, else to defaultDecorZoom.
    void SetCutsceneCameraToDecor(SceneDecor& currentDecor);

    // The location's default During timeline; none (warned) without one.
    Core::IAssetFactory::TimelinePtr GetDefaultDuring() const;

    // The quest cutscenes are all done: the characters' states are saved,
    // the cutscene state is left, and the windows of the characters' new
    // facts open one after another, each when the one before has closed.
    void OnShowAllCutscenesDone();

    // The debug tags of the init process's items not complete yet, in list
    // order; empty before the process is made and once it has completed.
    std::vector<std::string> IncompleteInitItems() const;

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override;
    void PerformPrepareToActivate(std::function<void()> onDone) override;
    void PerformActivate() override;
    void PerformPrepareToDeactivate() override;
    void PerformDeactivate() override;
    void PerformDispose() override;

private:
    Engine::GameObject* Find(const std::string& scenePath) const;
    void SetOwnObjectActive(bool active);
    void InitCameras();
    void LoadDefaultDuringBundle(std::function<void()> onDone);
    void DisableSceneCameras();
    void OpenNewFactWindows();
    // The package prize's parcel on its decor with its countdown panel, once
    // its package has loaded; hidden when the prize is not for this player.
    void ActivatePackagePrizeDecor();
    void ListenToParcel(SceneDecor& decor);

    int _locationId = 0;
    ObjectPaths _paths;
    Engine::Transform* _dialogueLayer = nullptr;
    Engine::RectTransform* _bubblesLayer = nullptr;
    Engine::Ref<Engine::SceneCamera> _mainCamera;
    Engine::Ref<Engine::SceneCamera> _cutsceneCamera;
    bool _firstActivationDone = false;
    Core::IAssetFactory::TimelinePtr _defaultDuring;
    std::shared_ptr<Core::IAssetFactory> _duringBundleFactory;
    // The init process while it exists (its owner holds it and clears this
    // when it goes).
    std::shared_ptr<Core::ConditionalProcess*> _initProcess = std::make_shared<Core::ConditionalProcess*>(nullptr);
    std::unique_ptr<Core::Process> _prepareProcess;
    std::unique_ptr<Core::Process> _factWindows;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::EventSubscription _parcelTap;
};

} // namespace Norvellan::Game

#pragma once

#include "CommonCore/Processes/Process.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class BaseScene;
class HardcoreEventScene;
class LocationScene;
class LocationSceneStorage;
class Match3Scene;
class QuillmereScene;
class ShowroomEventScene;

// The registry of the loaded scenes: the location scenes (in the storage),
// the match-3, event and test scenes (one slot each), which one is current
// and which were before. It builds the processes that load a scene that is
// not loaded yet, and it is the one place where scenes are activated and
// deactivated, so the registry is updated before the scene's own hooks run.
// A slot whose scene's objects were destroyed (the scene's disposal unloads
// its engine scene) reads as empty. Main thread only; all static.
class SceneController {
public:
    static constexpr int QUILLMERE_LOCATION_ID = 1;

    SceneController() = delete;

    // The storage of the location scenes, handing them the two layers.
    static void Initialize(Engine::Transform* dialogueLayer, Engine::RectTransform* bubblesLayer);
    // Disposes the storage with every location scene in it; the other slots stay.
    static void Dispose();

    // Null before Initialize and after Dispose.
    static LocationSceneStorage* GetLocationSceneStorage();
    static LocationScene* LastLocationScene();
    static int LastLocationId();
    // The current scene when it is a location scene.
    static LocationScene* CurrentLocation();
    static Game::Match3Scene* Match3Scene();
    static Game::HardcoreEventScene* HardcoreEventScene();
    static Game::ShowroomEventScene* ShowroomEventScene();
    static BaseScene* TestScene();
    // Null between a deactivation and the next activation.
    static BaseScene* CurrentScene();
    static BaseScene* PreviousNonMatch3Scene();
    static BaseScene* PreviousScene();
    // Location 1 from the storage; null while it is not loaded.
    static Game::QuillmereScene* QuillmereScene();
    // Where the player plays from: during a level, the scene before it.
    static BaseScene* SceneForLog();

    // The storage's process for the location; null without a storage.
    static std::unique_ptr<Core::Process> GetLoadLocationSceneProcess(int locationId);
    // A process that completes at once while the slot holds a scene, else one
    // that loads the engine scene (after its content package for the
    // showroom and test scenes), fills the slot and initialises the scene.
    // The slot is tested now, not when the process runs.
    static std::unique_ptr<Core::Process> GetLoadMatch3SceneProcess();
    static std::unique_ptr<Core::Process> GetLoadHardcoreEventSceneProcess();
    static std::unique_ptr<Core::Process> GetLoadShowroomEventSceneProcess();
    static std::unique_ptr<Core::Process> GetLoadTestSceneProcess();
    static LocationScene* GetLocationScene(int locationId);

    // A null scene is logged: "Can't PrepareSceneToActivate, scene is null or
    // SceneController already disposed", onDone is not called and the
    // answer is false, so the caller can go another way.
    static bool PrepareSceneToActivate(BaseScene* scene, std::function<void()> onDone);
    static bool PrepareLocationSceneToActivate(int locationId, std::function<void()> onDone);
    // Null and already active scenes are ignored.
    static void ActivateScene(BaseScene* scene);
    static void PrepareSceneToDeactivate(BaseScene* scene);
    // Null and inactive scenes are ignored.
    static void DeactivateScene(BaseScene* scene);
    static bool IsLocationScene(const BaseScene* scene);
    // Brings the player to the location unless a level is being played or
    // the location is shown already; onDone (may be empty) once it is shown,
    // or once the scene left is shown again when the location cannot be.
    static void SwitchLocation(int locationId, std::function<void()> onDone);

    // The engine's additive load of the named scene as a process; onDone (may
    // be empty) when it has loaded. A scene of no registered name fails the
    // process with std::runtime_error.
    static std::unique_ptr<Core::Process> LoadScene(const std::string& sceneName, std::function<void()> onDone = {});
    // The scene component on the first root object of the loaded engine
    // scene that carries one (children are not searched). Throws
    // std::runtime_error "BaseScene component not found in loaded scene: "
    // and the name.
    static BaseScene* FindSceneAfterLoad(const std::string& sceneName);

    // Tests only: forgets every slot and the storage.
    static void ResetForTests();
};

} // namespace Norvellan::Game

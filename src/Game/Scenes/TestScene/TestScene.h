#pragma once

#include "Core/EventSubscription.h"
#include "Game/Scenes/BaseScene.h"
#include "Scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Assets;
class Button;
class Canvas;
class GameObject;
class SceneCamera;
class Timeline;
class TimelinePlayer;
} // namespace Engine

namespace Norvellan::Game {

class CameraController;
class CutscenesController;

// The tester's scene, "TestScene": one timeline of the test timeline package
// shown through the scene's cutscene camera in the showroom set-up, with a
// start, a stop and an exit button. Entered from the debug tools; the exit
// button goes back to the last location. It unloads its engine scene when
// deactivated, so every visit loads it anew.
class TestScene final : public BaseScene {
public:
    static constexpr const char* SCENE_NAME = "TestScene";
    static constexpr const char* COMPONENT_TYPE = "TestScene";
    // The content-package item that holds the test timeline, and its name there.
    static constexpr std::int32_t TEST_TIMELINE_ID = 4912;
    static constexpr const char* TEST_TIMELINE_PATH = "test_animations";
    // The timeline player's object, made on first use above the characters'
    // root: the timeline's tracks name their targets below it.
    static constexpr const char* DIRECTOR_OBJECT_NAME = "TestCutSceneDirector";

    // The scene's objects the component works with.
    struct References {
        Engine::GameObject* cutsceneCamera = nullptr;
        Engine::GameObject* characters = nullptr;
        Engine::Button* exitBtn = nullptr;
        Engine::Button* startAnimBtn = nullptr;
        Engine::Button* stopAnimBtn = nullptr;
        // The label of the current animation; its parent is hidden.
        Engine::GameObject* currentAnim = nullptr;
        Engine::Canvas* canvas = nullptr;
    };
    // The scene file names them: the object names of its fields
    // "cutsceneCamera", "characters", "exitBtn", "startAnimBtn", "stopAnimBtn",
    // "currentAnim" and "canvas", found below the scene's roots at its init.
    struct ReferenceNames {
        std::string cutsceneCamera;
        std::string characters;
        std::string exitBtn;
        std::string startAnimBtn;
        std::string stopAnimBtn;
        std::string currentAnim;
        std::string canvas;
    };

    TestScene();
    ~TestScene() override;

    static TestScene* Instance();
    // An instance exists and is active.
    static bool ActiveScene();
    // The scene component's prefab reader ("TestScene").
    static void RegisterComponentReaders(Engine::Assets& assets);

    void SetReferenceNames(ReferenceNames names) { _names = std::move(names); }
    const References& GetReferences() const { return _references; }

    // The button handlers: play the loaded timeline once from its start; jump
    // it to its end; leave for the last location.
    void OnAnimStart();
    void OnStop();
    void OnExit();
    // Closes the loader curtain and opens it again.
    void ReloadScene();

    const std::shared_ptr<const Engine::Timeline>& Timeline() const { return _timeline; }
    Engine::TimelinePlayer* Director() const { return _director.Get(); }
    Game::CutscenesController* CutscenesController() const { return _cutscenesController.get(); }

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override;
    void PerformPrepareToActivate(std::function<void()> onDone) override;
    void PerformActivate() override;
    void PerformPrepareToDeactivate() override;
    void PerformDeactivate() override;
    void PerformDispose() override;

private:
    void ResolveReferences();
    void TakeCameras();
    void LoadTestTimeline(std::function<void()> onDone);
    void PlayTestSetup();
    void AttachButtons();
    void DetachButtons();
    void SetCanvasEnabled(bool enabled);

    ReferenceNames _names;
    References _references;
    Engine::Ref<Engine::SceneCamera> _mainCamera;
    Engine::Ref<Engine::SceneCamera> _cutsceneCamera;
    Game::CameraController* _cameraController = nullptr;
    std::shared_ptr<const Engine::Timeline> _timeline;
    Engine::Ref<Engine::TimelinePlayer> _director;
    std::unique_ptr<Game::CutscenesController> _cutscenesController;
    std::unique_ptr<Core::Process> _prepareProcess;
    std::unique_ptr<Core::Process> _reloadProcess;
    Engine::EventSubscription _exitClick;
    Engine::EventSubscription _startClick;
    Engine::EventSubscription _stopClick;
};

} // namespace Norvellan::Game

#pragma once

#include "Game/Scenes/BaseScene.h"

#include <string>

namespace Engine {
class Assets;
class RectTransform;
class SceneCamera;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// A renovation location's scene, "location_{0}" with its location id. The
// rooms, decor, characters and the location's own states come with the
// location scene; until then it shows and hides its engine scene's objects,
// hands its cameras to the location camera controller and puts the game UI
// on the location when shown.
class LocationScene : public BaseScene {
public:
    static constexpr const char* SCENE_NAME_FORMAT = "location_{0}";
    static constexpr const char* COMPONENT_TYPE = "LocationScene";
    static constexpr const char* IDLE_STATE = "Idle";
    // The scene's objects holding its two cameras (the cutscene one off).
    static constexpr const char* MAIN_CAMERA = "MainCamera";
    static constexpr const char* CUTSCENE_CAMERA = "CutSceneCamera";

    explicit LocationScene(int locationId = 0);

    static std::string SceneNameFor(int locationId);
    // The prefab readers of the location scene components ("LocationScene",
    // "QuillmereScene").
    static void RegisterComponentReaders(Engine::Assets& assets);

    int LocationId() const { return _locationId; }
    // The storage names the scene it found after the load.
    void SetLocationId(int locationId);
    void SetLayers(Engine::Transform* dialogueLayer, Engine::RectTransform* bubblesLayer);
    Engine::Transform* DialogueLayer() const { return _dialogueLayer; }
    Engine::RectTransform* BubblesLayer() const { return _bubblesLayer; }

    // The type name of the location state machine's current state; "Idle"
    // without one.
    virtual std::string GetCurrentState() const;
    // Null when the scene has no such camera.
    Engine::SceneCamera* MainCamera() const;
    Engine::SceneCamera* CutsceneCamera() const;

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override;
    void PerformActivate() override;
    void PerformDeactivate() override;
    void PerformDispose() override;

private:
    void SetOtherRootsActive(bool active);
    Engine::SceneCamera* FindCamera(const char* name) const;

    int _locationId = 0;
    Engine::Transform* _dialogueLayer = nullptr;
    Engine::RectTransform* _bubblesLayer = nullptr;
};

} // namespace Norvellan::Game

#pragma once

#include "Game/Scenes/BaseScene.h"

#include <string>

namespace Engine {
class Assets;
class RectTransform;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// A renovation location's scene, "location_{0}" with its location id. The
// rooms, decor, characters and the location's own states come with the
// location scene; until then it shows and hides its engine scene's objects
// and its state machine rests in "Idle".
class LocationScene : public BaseScene {
public:
    static constexpr const char* SCENE_NAME_FORMAT = "location_{0}";
    static constexpr const char* COMPONENT_TYPE = "LocationScene";
    static constexpr const char* IDLE_STATE = "Idle";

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

    // The type name of the location state machine's current state.
    virtual std::string GetCurrentState() const { return IDLE_STATE; }

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override;
    void PerformActivate() override;
    void PerformDeactivate() override;
    void PerformDispose() override;

private:
    void SetOtherRootsActive(bool active);

    int _locationId = 0;
    Engine::Transform* _dialogueLayer = nullptr;
    Engine::RectTransform* _bubblesLayer = nullptr;
};

} // namespace Norvellan::Game

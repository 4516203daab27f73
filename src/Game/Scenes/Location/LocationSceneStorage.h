#pragma once

#include "CommonCore/Processes/Process.h"
#include "Scene/Object.h"

#include <functional>
#include <map>
#include <memory>

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

class LocationScene;

// The loaded location scenes by location id, and the processes that load
// them: a location is loaded once, and going back to it only makes its decor
// current again. A location whose scene's objects were destroyed counts as
// not loaded.
class LocationSceneStorage {
public:
    // The layers (not owned) are handed to every location scene it stores.
    LocationSceneStorage(Engine::Transform* dialogueLayer, Engine::RectTransform* bubblesLayer);
    ~LocationSceneStorage();
    LocationSceneStorage(const LocationSceneStorage&) = delete;
    LocationSceneStorage& operator=(const LocationSceneStorage&) = delete;

    // The stored scene, or null.
    LocationScene* GetArtScene(int locationId) const;
    // For a stored location the decor controller's switch to it; else the
    // preload of the location's art package (13), the additive load of
    // "location_{id}" unless it is loaded already (7), the registration of
    // its scene component and its init process (80). A load that fails (no
    // scene component, an init that throws) is logged and completes with
    // the location not stored, so whoever waits for it goes on.
    std::unique_ptr<Core::Process> GetLoadSceneProcess(int locationId);
    // Drops the layers, disposes every stored scene and empties the store.
    void Dispose();
    // The layers handed to the scenes it stores; null after Dispose.
    Engine::Transform* DialogueLayer() const { return _dialogueLayer; }
    Engine::RectTransform* BubblesLayer() const { return _bubblesLayer; }

private:
    // A failed package shows the internet alert; 0.5 s of real time after it
    // closes the package is asked for again, as often as it takes.
    void PreloadLocationSceneAssets(Core::BundleLibItem* bundle, std::function<void()> onDone);
    void RetryAfterAlert(Core::BundleLibItem* bundle, std::function<void()> onDone);
    // Throws std::runtime_error "BaseScene component not found in loaded
    // scene: " and the scene name.
    void DetectAndPreInitScene(int locationId);

    Engine::Transform* _dialogueLayer;
    Engine::RectTransform* _bubblesLayer;
    std::map<int, Engine::Ref<LocationScene>> _artLocationScenesById;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Game

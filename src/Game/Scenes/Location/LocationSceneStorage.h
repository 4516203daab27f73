#pragma once

#include "CommonCore/Processes/Process.h"
#include "Scene/Object.h"

#include <map>
#include <memory>

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class LocationScene;

// The loaded location scenes by location id, and the processes that load
// them. A location whose scene's objects were destroyed counts as not loaded.
class LocationSceneStorage {
public:
    // The layers (not owned) are handed to every location scene it stores.
    LocationSceneStorage(Engine::Transform* dialogueLayer, Engine::RectTransform* bubblesLayer);
    ~LocationSceneStorage();
    LocationSceneStorage(const LocationSceneStorage&) = delete;
    LocationSceneStorage& operator=(const LocationSceneStorage&) = delete;

    // The stored scene, or null.
    LocationScene* GetArtScene(int locationId) const;
    // For a stored location a process that completes at once; else the
    // additive load of "location_{id}" unless it is loaded already, the
    // registration of its scene component and its init process.
    std::unique_ptr<Core::Process> GetLoadSceneProcess(int locationId);
    // Drops the layers, disposes every stored scene and empties the store.
    void Dispose();

private:
    void DetectAndPreInitScene(int locationId);

    Engine::Transform* _dialogueLayer;
    Engine::RectTransform* _bubblesLayer;
    std::map<int, Engine::Ref<LocationScene>> _scenes;
    // The art package of each location asked for, kept while its scene lives.
    std::map<int, std::shared_ptr<Core::IAssetFactory>> _artFactories;
};

} // namespace Norvellan::Game

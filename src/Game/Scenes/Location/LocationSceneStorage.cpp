#include "Game/Scenes/Location/LocationSceneStorage.h"

#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Assets/AssetsController.h"
#include "Game/Library/Catalogues/LocationLibrary.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Assets/Assets.h"
#include "Scene/SceneManager.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {

// The scenes of a location's art package, made loadable by name once the
// package is ready.
void RegisterArtScenes(Core::IAssetFactory* factory)
{
    auto* art = dynamic_cast<Core::AssetFactory*>(factory);
    Engine::Assets* package = art ? art->PackageAssets() : nullptr;
    if (!package)
        return;
    LocationScene::RegisterComponentReaders(*package);
    package->RegisterScenes();
}

} // namespace

LocationSceneStorage::LocationSceneStorage(Engine::Transform* dialogueLayer, Engine::RectTransform* bubblesLayer)
    : _dialogueLayer(dialogueLayer), _bubblesLayer(bubblesLayer)
{
}

LocationSceneStorage::~LocationSceneStorage() = default;

LocationScene* LocationSceneStorage::GetArtScene(int locationId) const
{
    const auto found = _scenes.find(locationId);
    return found == _scenes.end() ? nullptr : found->second.Get();
}

std::unique_ptr<Core::Process> LocationSceneStorage::GetLoadSceneProcess(int locationId)
{
    if (GetArtScene(locationId))
        return Core::ProcessFactory::CreateEmpty();
    const std::string sceneName = LocationScene::SceneNameFor(locationId);
    auto process = std::make_unique<Core::SerialProcess>(false, "LocationSceneStorage.GetLoadSceneProcess");
    process
        ->AddAsyncAction([this, locationId, sceneName](Core::Process::DoneCallback done) {
            if (Engine::SceneManager::IsSceneRegistered(sceneName)) {
                done();
                return;
            }
            // The location's art package (library key "bundle") holds its scene.
            LocationLibrary* locations = LocationLibrary::Instance();
            const LocationLibItem* location = locations ? locations->GetItem(locationId) : nullptr;
            Core::AssetsController* assets = Core::AssetsController::Instance();
            std::shared_ptr<Core::IAssetFactory> factory
                = location && assets ? assets->GetAssetFactory(location->AssetBundle(), false) : nullptr;
            if (!factory) {
                done();
                return;
            }
            _artFactories[locationId] = factory;
            auto shared = std::make_shared<Core::Process::DoneCallback>(std::move(done));
            factory->HandleOnBundleError([shared] { (*shared)(); });
            factory->HandleOnBundleReady([factory, shared] {
                RegisterArtScenes(factory.get());
                (*shared)();
            });
        })
        .SetWeight(13.0f)
        .SetDebugTag("PreloadArtPackage");
    process
        ->AddLazyItem([sceneName] {
            return Engine::SceneManager::GetSceneByName(sceneName) ? Core::ProcessFactory::CreateEmpty()
                                                                    : SceneController::LoadScene(sceneName);
        })
        .SetWeight(7.0f)
        .SetDebugTag("LoadScene");
    process->AddSyncAction([this, locationId] { DetectAndPreInitScene(locationId); })
        .SetWeight(1.0f)
        .SetDebugTag("DetectAndPreInitScene");
    process->AddLazyItem([this, locationId] { return GetArtScene(locationId)->CreateInitProcess(); })
        .SetWeight(80.0f);
    return process;
}

void LocationSceneStorage::DetectAndPreInitScene(int locationId)
{
    const std::string sceneName = LocationScene::SceneNameFor(locationId);
    auto* scene = dynamic_cast<LocationScene*>(SceneController::FindSceneAfterLoad(sceneName));
    if (!scene)
        throw std::runtime_error("the scene component of the loaded scene " + sceneName + " is not a location scene");
    scene->SetLocationId(locationId);
    scene->SetLayers(_dialogueLayer, _bubblesLayer);
    _scenes[locationId] = scene;
}

void LocationSceneStorage::Dispose()
{
    _dialogueLayer = nullptr;
    _bubblesLayer = nullptr;
    _artFactories.clear();
    std::map<int, Engine::Ref<LocationScene>> scenes;
    scenes.swap(_scenes);
    for (auto& [id, scene] : scenes)
        if (LocationScene* live = scene.Get())
            live->Dispose();
}

} // namespace Norvellan::Game

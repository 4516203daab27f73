/*
 * Finds a loaded scene's root objects by name, gathers them into the references a Match3Scene
 * works with, and registers the two component readers that run while assets build objects. The
 * scene reader adds the caller's main camera to those references and attaches the Match3Scene. The
 * other reader attaches an M3AssetFactory and fills it from a JSON document. A missing root leaves
 * a null reference and a missing document is logged, but a component object without a scene
 * throws.
 */
#include "Game/Scenes/Match3/Match3ScenePrefab.h"

#include "Assets/Assets.h"
#include "Game/Scenes/Match3/Gfxs/M3AssetFactory.h"
#include "Game/Scenes/Match3/Gfxs/M3AssetFactoryDocument.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardCameraMaskController.h"
#include "Core/Log.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Norvellan::Game {

namespace {

Engine::GameObject* Root(const Engine::Scene& scene, std::string_view name)
{
    // Only roots are compared, by exact name, and the first match wins: a child called "Board" is
    // not found, and a second root of that name is ignored.
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (scene.GetRootAt(i)->Name() == name)
            return scene.GetRootAt(i);
    return nullptr;
}

template <typename T>
T* RootComponent(const Engine::Scene& scene, std::string_view name)
{
    // Null covers two cases alike: no such root, or a root without a T.
    Engine::GameObject* root = Root(scene, name);
    return root ? root->GetComponent<T>() : nullptr;
}

} // namespace

Match3SceneReferences Match3ScenePrefab::ReadReferences(const Engine::Scene& scene)
{
    Match3SceneReferences references;
    references.boardCamera = RootComponent<Engine::SceneCamera>(scene, "BoardCamera");
    references.bgCamera = RootComponent<Engine::SceneCamera>(scene, "BgCamera");
    references.screenBg = RootComponent<Engine::SpriteRenderer>(scene, "ScreenBg");
    references.maskCamera = Root(scene, "MaskCamera");
    if (Engine::GameObject* pools = Root(scene, "Pools"))
        references.poolContainer = &pools->GetTransform();
    references.board = Root(scene, "Board");
    if (references.board)
        references.boardLayers = Match3SceneReferences::BoardLayers::Build(references.board->GetTransform());
    // The page masks switch it on, fitted to the board camera.
    if (references.maskCamera && !references.maskCamera->GetComponent<BoardCameraMaskController>())
        references.maskCamera->AddComponent<BoardCameraMaskController>()->SetBoardCamera(references.boardCamera);
    return references;
}

// The reader keeps mainCamera as a plain pointer, so the camera must still exist whenever a scene
// is read.
void Match3ScenePrefab::RegisterComponentReader(Engine::Assets& assets, ControlLibraryClient control,
                                                LevelSoundPool::SourceFactory createSoundSource,
                                                Engine::SceneCamera* mainCamera)
{
    assets.RegisterComponent(COMPONENT_TYPE, [control = std::move(control), createSoundSource = std::move(createSoundSource),
                                              mainCamera](Engine::GameObject& object, const nlohmann::json&, Engine::Assets&) {
        Engine::Scene* scene = object.GetScene();
        if (!scene)
            throw std::runtime_error("the match-3 scene component belongs on a root object of its scene");
        Match3SceneReferences references = ReadReferences(*scene);
        references.mainCamera = mainCamera;
        // The lambda is not mutable, so its captures are const here and cannot be moved out: a
        // later read finds them intact.
        object.AddComponent<Match3Scene>(control, createSoundSource, references);
    });
    assets.RegisterComponent(ASSET_FACTORY_COMPONENT_TYPE, [](Engine::GameObject& object, const nlohmann::json& j,
                                                              Engine::Assets& a) {
        auto* factory = object.AddComponent<M3AssetFactory>();
        // An absent "data" key gives the default name; a value that is not a string makes the JSON
        // library throw.
        const std::string name = j.value("data", std::string(M3AssetFactoryDocument::DATA_ASSET));
        const std::shared_ptr<const nlohmann::json> document = a.GetDataAsset(name, true);
        if (!document)
            Engine::Log::Error("M3AssetFactory: no data asset \"" + name + "\"; the colours stay the code defaults");
        // Without a document an empty object is read, so assets is still assigned.
        factory->assets = M3AssetFactoryDocument::Read(document ? *document : nlohmann::json::object());
    });
}

} // namespace Norvellan::Game

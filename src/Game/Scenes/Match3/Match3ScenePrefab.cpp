#include "Game/Scenes/Match3/Match3ScenePrefab.h"

#include "Assets/Assets.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Norvellan::Game {

namespace {

Engine::GameObject* Root(const Engine::Scene& scene, std::string_view name)
{
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (scene.GetRootAt(i)->Name() == name)
            return scene.GetRootAt(i);
    return nullptr;
}

template <typename T>
T* RootComponent(const Engine::Scene& scene, std::string_view name)
{
    Engine::GameObject* root = Root(scene, name);
    return root ? root->GetComponent<T>() : nullptr;
}

Engine::Transform* Child(Engine::Transform* parent, std::string_view path)
{
    return parent ? parent->Find(path) : nullptr;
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
    Engine::Transform* board = references.board ? &references.board->GetTransform() : nullptr;
    Match3SceneReferences::BoardLayers& layers = references.boardLayers;
    layers.back = Child(board, "back");
    layers.foliageBack = Child(board, "foliageBack");
    layers.bushBack = Child(board, "bushBack");
    layers.fig1 = Child(board, "fig1");
    layers.fig2 = Child(board, "fig2");
    layers.highFig = Child(board, "highFig");
    layers.front = Child(board, "front");
    Engine::Transform* explosion = Child(board, "explosion");
    layers.explosion.back = Child(explosion, "back");
    layers.explosion.fig1 = Child(explosion, "fig1");
    layers.explosion.fig2 = Child(explosion, "fig2");
    layers.explosion.front = Child(explosion, "front");
    layers.explosion.fx = Child(explosion, "fx");
    return references;
}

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
        object.AddComponent<Match3Scene>(control, createSoundSource, references);
    });
}

} // namespace Norvellan::Game

#pragma once

namespace Engine {
class SceneCamera;
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The objects of the "Match3" scene prefab the scene works with; whoever
// instantiates the prefab fills them. Not owned; any may be null while the
// prefab is not loaded (tests, the round host).
struct Match3SceneReferences {
    struct ExplosionLayers {
        Engine::Transform* back = nullptr;
        Engine::Transform* fig1 = nullptr;
        Engine::Transform* fig2 = nullptr;
        Engine::Transform* front = nullptr;
        Engine::Transform* fx = nullptr;
    };
    // Parents of the views' objects, back to front.
    struct BoardLayers {
        Engine::Transform* back = nullptr;
        Engine::Transform* foliageBack = nullptr;
        Engine::Transform* bushBack = nullptr;
        Engine::Transform* fig1 = nullptr;
        Engine::Transform* fig2 = nullptr;
        Engine::Transform* highFig = nullptr;
        Engine::Transform* front = nullptr;
        ExplosionLayers explosion;

        // Every layer as a child of the board root, in this order, named as
        // here ("explosion.fx" for the effects): what the game's window and
        // the scene's own prefab both lay out. Objects of equal sorting order
        // draw in it.
        static BoardLayers Build(Engine::Transform& board);
    };

    Engine::SceneCamera* boardCamera = nullptr;
    Engine::GameObject* board = nullptr;
    BoardLayers boardLayers;
    Engine::Transform* poolContainer = nullptr;
    Engine::SceneCamera* bgCamera = nullptr;
    Engine::SpriteRenderer* screenBg = nullptr;
    Engine::GameObject* maskCamera = nullptr;
    // The game's main camera, not the prefab's: the board and background
    // cameras take its viewport when the scene is created.
    Engine::SceneCamera* mainCamera = nullptr;
};

} // namespace Norvellan::Game

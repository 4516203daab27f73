/*
 * Creates one named child object under the board for each layer and gathers their transforms into
 * a BoardLayers. The calls run from back to front, and the children take their order from them, so
 * moving a line changes how objects of equal sorting order overlap.
 */
#include "Game/Scenes/Match3/Match3SceneReferences.h"

#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

Match3SceneReferences::BoardLayers Match3SceneReferences::BoardLayers::Build(Engine::Transform& board)
{
    const auto layer = [&board](const char* name) { return &Engine::GameObject::Create(name, &board)->GetTransform(); };
    BoardLayers layers;
    layers.back = layer("back");
    layers.foliageBack = layer("foliageBack");
    layers.bushBack = layer("bushBack");
    layers.fig1 = layer("fig1");
    layers.fig2 = layer("fig2");
    layers.highFig = layer("highFig");
    layers.front = layer("front");
    layers.explosion.back = layer("explosion.back");
    layers.explosion.fig1 = layer("explosion.fig1");
    layers.explosion.fig2 = layer("explosion.fig2");
    layers.explosion.front = layer("explosion.front");
    layers.explosion.fx = layer("explosion.fx");
    return layers;
}

} // namespace Norvellan::Game
